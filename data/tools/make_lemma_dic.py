#!/usr/bin/env python3
"""Packs a plain word list into the lemma dictionary lemma.dic.

Usage: make_lemma_dic.py [word list] [output]
(default: lemma-words.txt beside this script, and ../lemma.dic).

The word list is UTF-8, one dictionary line ("lemma type code", or
"-lemma type code" to remove the entries before it) per line; empty lines and
lines beginning with "#" are skipped, and a line with a control character is
refused. lemma.dic is code page 1257: each entry is written without the
characters it shares with the end of the entry before it, followed by one
byte below 32 that gives their number; a byte 26 ends the file, so 26 is
never used as a count.
"""
import os
import sys

MAX_SHARED = 31
END_OF_FILE = 26


def shared_end(previous, line):
    n = 0
    while n < min(len(previous), len(line), MAX_SHARED) and previous[-1 - n] == line[-1 - n]:
        n += 1
    return n - 1 if n == END_OF_FILE else n


def arranged(lines):
    """Lines that end alike stand together, so that they share the most. A
    removal line ("-lemma type code") removes only the entries before it, so
    it keeps its place, and no line moves across it."""
    out = []
    run = []
    for line in lines + [None]:
        if line is None or line.startswith(b"-"):
            out += sorted(run, key=lambda l: l[::-1])
            run = []
            if line is not None:
                out.append(line)
        else:
            run.append(line)
    return out


def pack(lines):
    out = bytearray()
    previous = b""
    for line in arranged(lines):
        n = shared_end(previous, line)
        out += line[: len(line) - n] + bytes([n])
        previous = line
    out.append(END_OF_FILE)
    return bytes(out)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    source = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "lemma-words.txt")
    target = sys.argv[2] if len(sys.argv) > 2 else os.path.join(here, "..", "lemma.dic")
    lines = []
    with open(source, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if line and not line.startswith("#"):
                # A byte below 32 inside an entry would end it there.
                if any(ord(c) < 32 for c in line):
                    sys.exit(f"{source}:{number}: a control character (a tab?) in the line")
                lines.append(line.encode("cp1257"))
    with open(target, "wb") as f:
        f.write(pack(lines))


if __name__ == "__main__":
    main()
