# Tails that pass the shape check although their shape would not.
ei
ea
au
õe
ao
oa
eo
äi
õu
öö
mis
kus
ui
