# Words that must not be cut into compound parts.
kalamees
*****
