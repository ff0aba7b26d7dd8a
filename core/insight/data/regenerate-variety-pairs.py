#!/usr/bin/env python3
"""Writes ../VarietyPairs.inc: the British and American spellings of one word, one pair a line,
as plain text inside a C++ raw string literal that LetterAlignment.cpp includes.

A pair is a word of Debian's British list (wbritish) and a word of its American list (wamerican)
that turn into each other by one of the usual differences of spelling (-our/-or, -re/-er,
-ise/-ize, -yse/-yze, -ogue/-og, -ence/-ense, a doubled or single L, ae/e, oe/e, -mme/-m), where
at least one of the two is in one list only: a pair of words that both lists hold (FILLED /
FILED, SHOE / SHE) is two words, not two spellings. variety-reviewed.txt, reviewed by hand, adds
the true pairs that both lists hold (FOETUS / FETUS) and drops the few false ones.

Run from anywhere: python3 core/insight/data/regenerate-variety-pairs.py [BRITISH AMERICAN]
(the lists default to Debian's /usr/share/dict/british-english and american-english).
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RULES = [
    ("OUR", "OR"), ("RE", "ER"), ("RED", "ERED"), ("RING", "ERING"), ("IS", "IZ"), ("YS", "YZ"),
    ("OGUE", "OG"), ("ENCE", "ENSE"), ("LL", "L"), ("L", "LL"), ("AE", "E"), ("OE", "E"),
    ("MME", "M"),
]


def load(path):
    words = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            word = line.strip()
            if re.fullmatch(r"[a-z]{3,37}", word):
                words.add(word.upper())
    return words


def reviewed():
    add, drop = set(), set()
    with open(os.path.join(HERE, "variety-reviewed.txt"), encoding="utf-8") as f:
        for line in f:
            fields = line.split("#", 1)[0].split()
            if not fields:
                continue
            if len(fields) != 3 or fields[0] not in "+-":
                sys.exit(f"variety-reviewed.txt: bad line: {line.strip()}")
            (add if fields[0] == "+" else drop).add((fields[1], fields[2]))
    return add, drop


def main():
    british_path = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/dict/british-english"
    american_path = sys.argv[2] if len(sys.argv) > 2 else "/usr/share/dict/american-english"
    uk, us = load(british_path), load(american_path)
    add, drop = reviewed()
    pairs = set()
    for b in uk:
        for old, new in RULES:
            at = b.find(old)
            while at >= 0:
                a = b[:at] + new + b[at + len(old):]
                if a != b and a in us and (b not in us or a not in uk):
                    pairs.add((b, a))
                at = b.find(old, at + 1)
    for pair in add:
        if pair[0] not in uk or pair[1] not in us:
            sys.exit(f"variety-reviewed.txt: {pair[0]} / {pair[1]} is not in the lists")
    pairs = (pairs | add) - drop
    with open(os.path.join(HERE, "..", "VarietyPairs.inc"), "w", encoding="ascii") as out:
        out.write("// BRITISH AMERICAN, one pair a line, sorted: made by\n"
                  "// data/regenerate-variety-pairs.py from Debian's wbritish and wamerican lists\n"
                  "// and data/variety-reviewed.txt; do not edit.\n"
                  'R"pairs(\n')
        for b, a in sorted(pairs):
            out.write(f"{b} {a}\n")
        out.write(')pairs"\n')
    print(f"{len(pairs)} pairs")


main()
