"""Last verse of every chapter of the 73 books, keyed by the Latin abbreviation of the
book table: the verse counts of the program's Bible text, read from the versification
table of the generated text (tools/bibletext/versificationtable.cpp). The Office tables
split ranges that run into a later chapter with it, and a verse past its chapter's end
(a numbering other than the program's Bible) is refused."""

import os
import re

from office_refs import Books

_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def _chapter_ends(root):
    latin_of = {bangla: latin for latin, bangla in Books(root).bangla_of.items()}
    with open(os.path.join(root, 'tools', 'bibletext', 'versificationtable.cpp'), encoding='utf-8') as f:
        text = f.read()
    ends = {}
    for book, counts in re.findall(r'QStringLiteral\("([^"]+)"\), \{([^}]*)\}', text):
        ends[latin_of[book]] = [int(n) for n in counts.split(',')]
    if len(ends) != 73:
        raise ValueError('versification table not found')
    return ends


CHAPTER_ENDS = _chapter_ends(_ROOT)
