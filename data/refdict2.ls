maja
isa
raamat
