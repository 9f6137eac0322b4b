#!/usr/bin/env python3
"""Writes the versification table of the synthetic Bible text.

Usage: versification.py [--headers DIR] [--check]

Reads the versification headers of the SWORD project as Debian's libsword-dev
installs them (DIR, by default /usr/include/sword: canon.h, canon_mt.h,
canon_vulg.h, canon_nrsva.h, canon_lxx.h) and writes
tools/bibletext/versificationtable.cpp: the verse count of every chapter of the
73 books, in the numbering of the reading tables. With --check it writes
nothing and fails when the file differs from what the headers give.

Where each book's numbering comes from:
- the Hebrew books: the Masoretic text (MT), with psalm titles counted as
  verses, Joel in 4 chapters and Malachi in 3;
- Daniel: MT, chapter 3 from the Vulgate (100 verses, the Greek 3:24-90
  inside), chapters 13 and 14 from Susanna and Bel of NRSVA;
- Tobit: the long Greek text (LXX), which the Catholic editions translate;
- the other deuterocanonical books and the New Testament: NRSVA;
- Esther: MT, with the Greek additions as lettered verses (ESTHER_ADDITIONS).
"""

import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUTPUT = os.path.join(HERE, 'bibletext', 'versificationtable.cpp')

# The 73 books in the program's order: Bangla abbreviation, system, book of that system.
BOOKS = [
    ('আদি', 'mt', 'Gen'), ('যাত্রা', 'mt', 'Exod'), ('লেবীয়', 'mt', 'Lev'),
    ('গণনা', 'mt', 'Num'), ('দ্বিঃবিঃ', 'mt', 'Deut'), ('যোশুয়া', 'mt', 'Josh'),
    ('বিচারক', 'mt', 'Judg'), ('রুথ', 'mt', 'Ruth'), ('১ শামু', 'mt', '1Sam'),
    ('২ শামু', 'mt', '2Sam'), ('১ রাজা', 'mt', '1Kgs'), ('২ রাজা', 'mt', '2Kgs'),
    ('১ বংশ', 'mt', '1Chr'), ('২ বংশ', 'mt', '2Chr'), ('এজরা', 'mt', 'Ezra'),
    ('নেহে', 'mt', 'Neh'), ('তোবিত', 'lxx', 'Tob'), ('যুদিথ', 'nrsva', 'Jdt'),
    ('এস্থার', 'mt', 'Esth'), ('১ মাকা', 'nrsva', '1Macc'), ('২ মাকা', 'nrsva', '2Macc'),
    ('যোব', 'mt', 'Job'), ('সাম', 'mt', 'Ps'), ('প্রবচন', 'mt', 'Prov'),
    ('উপ', 'mt', 'Eccl'), ('পরমগীত', 'mt', 'Song'), ('প্রজ্ঞা', 'nrsva', 'Wis'),
    ('সিরা', 'nrsva', 'Sir'), ('ইশা', 'mt', 'Isa'), ('যেরে', 'mt', 'Jer'),
    ('বিলাপ', 'mt', 'Lam'), ('বারুক', 'nrsva', 'Bar'), ('এজে', 'mt', 'Ezek'),
    ('দা', 'daniel', 'Dan'), ('হোশেয়া', 'mt', 'Hos'), ('যোয়েল', 'mt', 'Joel'),
    ('আমোস', 'mt', 'Amos'), ('ওবাদিয়া', 'mt', 'Obad'), ('যোনা', 'mt', 'Jonah'),
    ('মিখা', 'mt', 'Mic'), ('নাহুম', 'mt', 'Nah'), ('হাবা', 'mt', 'Hab'),
    ('জেফা', 'mt', 'Zeph'), ('হগয়', 'mt', 'Hag'), ('জাখা', 'mt', 'Zech'),
    ('মালাখি', 'mt', 'Mal'), ('মথি', 'nrsva', 'Matt'), ('মার্ক', 'nrsva', 'Mark'),
    ('লুক', 'nrsva', 'Luke'), ('যোহন', 'nrsva', 'John'), ('প্রেরিত', 'nrsva', 'Acts'),
    ('রো', 'nrsva', 'Rom'), ('১ করি', 'nrsva', '1Cor'), ('২ করি', 'nrsva', '2Cor'),
    ('গা', 'nrsva', 'Gal'), ('এফে', 'nrsva', 'Eph'), ('ফিলি', 'nrsva', 'Phil'),
    ('কল', 'nrsva', 'Col'), ('১ থে', 'nrsva', '1Thess'), ('২ থে', 'nrsva', '2Thess'),
    ('১ তি', 'nrsva', '1Tim'), ('২ তি', 'nrsva', '2Tim'), ('তীত', 'nrsva', 'Titus'),
    ('ফিলে', 'nrsva', 'Phlm'), ('হিব্রু', 'nrsva', 'Heb'), ('যাকোব', 'nrsva', 'Jas'),
    ('১ পি', 'nrsva', '1Pet'), ('২ পি', 'nrsva', '2Pet'), ('১ যোহন', 'nrsva', '1John'),
    ('২ যোহন', 'nrsva', '2John'), ('৩ যোহন', 'nrsva', '3John'), ('যুদা', 'nrsva', 'Jude'),
    ('প্রকাশ', 'nrsva', 'Rev'),
]

# The Greek additions to Esther as the Catholic editions letter them (a to z
# without j): (chapter, verse, number of lettered verses, before the verse).
# A 1:1a-1r stands before 1:1, the others follow their verse: B 3:13a-13g,
# C 4:17a-17z, D 5:1a-1f and 5:2a-2b, E 8:12a-12v, F 10:3a-3l.
ESTHER_ADDITIONS = [(1, 1, 17, True), (3, 13, 7, False), (4, 17, 25, False), (5, 1, 6, False),
                    (5, 2, 2, False), (8, 12, 21, False), (10, 3, 11, False)]


def read_books(text, part):
    m = re.search(r'struct sbook ' + part + r'(?:_\w+)?\[\] = \{(.*?)\n\};', text, re.S)
    if not m:
        return None
    found = re.findall(r'\{"[^"]*", "([^"]*)", "[^"]*", (\d+)\}', m.group(1))
    return [(name, int(chapters)) for name, chapters in found if chapters != '0']


def read_system(headers, system):
    """Book -> verse counts of its chapters, from canon_<system>.h."""
    text = open(os.path.join(headers, 'canon_%s.h' % system), encoding='utf-8').read()
    books = read_books(text, 'otbooks') or []
    nt = read_books(text, 'ntbooks')
    if nt is None and not re.search(r'use ntbooks_null', text):  # the default New Testament
        nt = read_books(open(os.path.join(headers, 'canon.h'), encoding='utf-8').read(), 'ntbooks')
    books += nt or []
    m = re.search(r'int vm_\w+\[\] = \{(.*?)\};', text, re.S)
    counts = [int(n) for n in re.findall(r'\d+', re.sub(r'//[^\n]*', '', m.group(1)))]
    table, at = {}, 0
    for name, chapters in books:
        table[name] = counts[at:at + chapters]
        at += chapters
    if at != len(counts):
        raise ValueError('canon_%s.h: %d chapters named, %d counted' % (system, at, len(counts)))
    return table


def chapters_of(systems, system, book):
    if system == 'daniel':
        hebrew = list(systems['mt']['Dan'])
        hebrew[2] = systems['vulg']['Dan'][2]
        return hebrew + systems['nrsva']['Sus'] + systems['nrsva']['Bel']
    return systems[system][book]


def table_text(headers):
    systems = {name: read_system(headers, name) for name in ('mt', 'vulg', 'nrsva', 'lxx')}
    out = ['// Written by tools/versification.py from the versification headers of the',
           '// SWORD project (Debian package libsword-dev, GPL-2); run it again instead',
           '// of editing this file.',
           '#include "versificationtable.h"',
           '',
           '// clang-format off',
           'const QList<BookVerses> &versificationTable()',
           '{',
           '    static const QList<BookVerses> table {']
    verses = chapters = 0
    for bangla, system, book in BOOKS:
        counts = chapters_of(systems, system, book)
        chapters += len(counts)
        verses += sum(counts)
        out.append('        { QStringLiteral("%s"), { %s } },' % (bangla, ', '.join(map(str, counts))))
    out += ['    };', '    return table;', '}', '',
            'const QList<LetteredVerses> &letteredVerses()',
            '{',
            '    static const QList<LetteredVerses> table {']
    for chapter, verse, count, before in ESTHER_ADDITIONS:
        out.append('        { QStringLiteral("এস্থার"), %d, %d, %d, %s },'
                   % (chapter, verse, count, 'true' if before else 'false'))
        verses += count
    out += ['    };', '    return table;', '}', '// clang-format on', '']
    return '\n'.join(out), (len(BOOKS), chapters, verses)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--headers', default='/usr/include/sword')
    parser.add_argument('--check', action='store_true')
    args = parser.parse_args()
    text, (books, chapters, verses) = table_text(args.headers)
    if args.check:
        current = open(OUTPUT, encoding='utf-8').read() if os.path.exists(OUTPUT) else ''
        if current != text:
            print('%s differs from what the headers give' % OUTPUT, file=sys.stderr)
            return 1
    else:
        with open(OUTPUT + '.tmp', 'w', encoding='utf-8') as f:
            f.write(text)
        os.replace(OUTPUT + '.tmp', OUTPUT)
    print('%d books, %d chapters, %d verses' % (books, chapters, verses))
    return 0


if __name__ == '__main__':
    sys.exit(main())
