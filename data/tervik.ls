# Whole compounds: the word with "+" between its parts, a blank, its type text.
# The compound is accepted as a whole even where its last part alone would
# not be, and is shown with this type text.
maja+isa 17_S
