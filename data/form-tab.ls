; Headword mode: the forms under which words are listed.
0,SG-NOM--,,160,170,190,020,220,260
ma,V-MA----,,270,340
0,--------,,41
