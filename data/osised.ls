kala
maja
isa
laulu
läbi
ette
