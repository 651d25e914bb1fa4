# Particle verbs: particle "_" verb (with its "ma"); a particle with "_"
# alone admits every verb after it.
läbi_lugema
ette_
