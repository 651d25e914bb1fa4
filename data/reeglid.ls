# Compound boundary rules: left context, "_" (no cut there) or "=" (a cut
# there is allowed), right context. An upper-case letter stands for its
# character class and "." for any character; "^" ties the left context to
# the start of the word, "$" the right context to its end. A rule that
# allows a cut wins over every rule that forbids it.
[no cut before a plural case ending]
_dega$
_tega$
_desse$
_tesse$
_dele$
_tele$
[no cut before two consonants after a consonant]
C_CC
[except before a loan-word "str"]
C=str
