# Indeclinable words: the word ("+" between compound parts), a blank, its
# type code; " >" after the type code lets the normal analysis go on.
ja 41_J
ka 41_D
väga 41_D
hilja 41_D
kõige+pealt 41_D
vissi 41_D >
