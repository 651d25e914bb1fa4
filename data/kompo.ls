# Further boundary rules, same syntax as reeglid.ls.
[no cut before an ending after a vowel]
_isse$
_ist$
_ilt$
*****
Nothing after the line of stars is read.
