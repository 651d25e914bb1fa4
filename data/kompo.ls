# Further boundary rules, same syntax as reeglid.ls.
[no cut before the endings isse, ist and ilt at the end of a word]
_isse$
_ist$
_ilt$
*****
Nothing after the line of stars is read.
