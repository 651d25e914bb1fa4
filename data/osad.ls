# Compound components. "+word type class form-code" is a back component:
# a word that stands as the last part of a compound only in a whole compound
# of tervik.ls. Other lines are front components: word and class. Class and
# form code may be comma lists.
+isa 17_S 0,1 SG-NOM--,SG-GEN--
kala 0,1
maja 0
