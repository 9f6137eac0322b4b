#!/usr/bin/env python3
"""Builds the ten Mass season tables (Sundays and weekdays of the five seasons).

Usage: mass_season_tables.py <readings__list.sql> [<output folder>]

The references come from the index of the Tamil lectionary (converted by
mass_refs.py); the places where the published Lectionary differs from that source,
or where the source lacks a celebration, are in CORRECTIONS and MISSING below.
The script checks the result against the entries the program relies on (QUOTED)
and the shape of every table, and writes one UTF-8 file per table.
"""

import os
import re
import sys

from mass_refs import convert

# ---------------------------------------------------------------- titles

def ordinal(n):
    suffix = {1: 'ম', 2: 'য়', 3: 'য়', 4: 'র্থ', 5: 'ম', 6: 'ষ্ঠ', 7: 'ম', 8: 'ম', 9: 'ম', 10: 'ম'}
    return bn_number(n) + suffix.get(n, 'শ')


def bn_number(n):
    return str(n).translate(str.maketrans('0123456789', '০১২৩৪৫৬৭৮৯'))


DAYS = ['সোমবার', 'মঙ্গলবার', 'বুধবার', 'বৃহস্পতিবার', 'শুক্রবার', 'শনিবার']
SUNDAY = 'রবিবার'
MARKS = ['—ক', '—খ', '—গ']
CYCLES = 'ABC'
SOLEMNITY = ', মহাপর্ব'
FEAST = ', পর্ব'
DECEMBER = 'ডিসেম্বর'
JANUARY = 'জানুয়ারী'


def week(n, day, blanks=' '):
    return ordinal(n) + ' সপ্তাহ -' + blanks + day


# ---------------------------------------------------------------- source

def load(path):
    text = open(path, encoding='utf-8').read()
    rows = re.findall(r"^\('((?:[^'\\]|\\.)*)', ([\d.]+), '((?:[^'\\]|\\.)*)'\)", text, re.M)
    source = {}
    for day, kind, ref in rows:
        source.setdefault(day, []).append((kind, ref))
    return source


class Source:
    def __init__(self, rows):
        self.rows = rows
        self.converted = 0

    def ref(self, ids, kind, pick=None):
        """The first alternative of reading `kind` under the first of `ids` that has one."""
        for day in ids:
            found = [(k, r) for k, r in self.rows.get(day, []) if k.split('.')[0] == str(kind)]
            if pick:
                found = [(k, r) for k, r in found if k == pick]
            if found:
                try:
                    line = convert(min(found, key=lambda kr: kr[0])[1])
                except ValueError:
                    return ''  # malformed in the source: CORRECTIONS must give it
                self.converted += 1
                return line
        raise KeyError('%s has no reading %s' % (ids, kind))


# ---------------------------------------------------------------- hand-decided entries

# Where the published Lectionary (or the form the program relies on) differs from
# what the conversion gives: (table, entry, line) -> reference.
CORRECTIONS = {
    # 1st Sunday of Advent B: the program's form of Is 63:16b-17, 19b; 64:2-7.
    ('sunday-advent', 1, 1): 'ইশা*৬৩:১৬-১৭; ৬৪:১, ৩-৭',
    # 3rd Sunday of Advent B: the Magnificat begins at Lk 1:46 (the source has 47).
    ('sunday-advent', 7, 2): 'লুক*১:৪৬-৫০, ৫৩-৫৪',
    # Christmas, Mass at Midnight: Is 9:1-6, the whole passage.
    ('sunday-christmas', 1, 1): 'ইশা*৯:১-৬',
    # 2nd Sunday C and 7 January: the wedding at Cana is Jn 2:1-11.
    ('sunday-ordinary', 2, 4): 'যোহন*২:১-১১',
    ('weekday-christmas', 8, 3): 'যোহন*২:১-১১',
    # Thursday of the 1st week of Lent: the lettered verses of Esther's prayer.
    ('weekday-lent', 6, 1): 'এস্থার*৪:১৭ঞ-১৭ভ',
    # Tuesday of the 3rd week of Lent: Dn 3:25, 34-43 (the source stops at 42).
    ('weekday-lent', 17, 1): 'দা*৩:২৫, ৩৪-৪৩',
    # Monday of the 2nd week of Lent: Dn 9:4b-10 (the source runs to 11a).
    ('weekday-lent', 9, 1): 'দা*৯:৪-১০',
    # 2nd Sunday B: the same psalm as year A, Ps 40:2, 4, 7-10 (the source shifts its first verses).
    ('sunday-ordinary', 1, 2): 'সাম*৪০:২, ৪, ৭-১০',
    # 15th Sunday C: Ps 69:14, 17, 30-31, 33-34, 36-37 (the source lacks 33-34).
    ('sunday-ordinary', 41, 2): 'সাম*৬৯:১৪, ১৭, ৩০-৩১, ৩৩-৩৪, ৩৬-৩৭',
    # Thursday of the 6th week and Monday of the 26th, year I, Thursday of the 15th,
    # year II: Ps 102 in the published order (the source gives 18, 20, 19).
    ('weekday-ordinary', 33, 2): 'সাম*১০২:১৬-২১, ২৯, ২২-২৩',
    ('weekday-ordinary', 87, 4): 'সাম*১০২:১৩-২১',
    ('weekday-ordinary', 150, 2): 'সাম*১০২:১৬-২১, ২৯, ২২-২৩',
    # Monday of the 27th week, year I: Jon 1:1–2:1, 11 (the source lacks 2:11).
    ('weekday-ordinary', 156, 1): 'যোনা*১:১–২:১, ১১',
    # Saturday of the 12th week, year I: the Magnificat begins at Lk 1:46.
    ('weekday-ordinary', 71, 2): 'লুক*১:৪৬-৫০, ৫৩-৫৫',
    # 31st Sunday A: Mal 1:14b–2:2b, 8-10 (the source's range is malformed).
    ('sunday-ordinary', 87, 1): 'মালাখি*১:১৪–২:২, ৮-১০',
}

# Celebrations the source lacks: the optional Masses of the 3rd, 4th and 5th weeks of Lent.
MISSING = {
    ('weekday-lent', 15): ['যাত্রা*১৭:১-৭', 'সাম*৯৫:১-২, ৬-৯', 'যোহন*৪:৫-৪২'],
    ('weekday-lent', 22): ['মিখা*৭:৭-৯', 'সাম*২৭:১, ৭-৯, ১৩-১৪', 'যোহন*৯:১-৪১'],
    ('weekday-lent', 29): ['২ রাজা*৪:১৮-২১, ৩২-৩৭', 'সাম*১৭:১, ৬-৮, ১৫', 'যোহন*১১:১-৪৫'],
}

# Entries and references the program relies on, byte for byte:
# (table, entry) -> full entry lines, or (table, entry, line) -> one line.
QUOTED = {
    ('sunday-easter', 0): ['পাস্কা - রাত্রি জাগরণী—ক, মহাপর্ব', '', 'রো*৬:৩-১১',
                           'সাম*১১৮:১-২, ১৬-১৭, ২২-২৩', 'মথি*২৮:১-১০'],
    ('weekday-lent', 15): ['৩য় সপ্তাহ - সপ্তাহ (বিকল্প)', 'যাত্রা*১৭:১-৭',
                           'সাম*৯৫:১-২, ৬-৯', 'যোহন*৪:৫-৪২'],
    ('weekday-ordinary', 0): ['১ম সপ্তাহ - সোমবার', 'হিব্রু*১:১-৬', 'সাম*৯৭:১-২, ৬-৭, ৯',
                              '১ শামু*১:১-৮', 'সাম*১১৬:১২-১৪, ১৭-১৯', 'মার্ক*১:১৪-২০'],
    ('sunday-advent', 0, 0): '১ম সপ্তাহ -  রবিবার—ক',
    ('sunday-advent', 0, 4): 'মথি*২৪:৩৭-৪৪',
    ('sunday-advent', 1, 1): 'ইশা*৬৩:১৬-১৭; ৬৪:১, ৩-৭',
    ('sunday-advent', 7, 2): 'লুক*১:৪৬-৫০, ৫৩-৫৪',
    ('weekday-advent', 0, 0): '১ম সপ্তাহ -  সোমবার',
    ('weekday-advent', 5, 3): 'মথি*৯:৩৫–১০:১, ৬-৮',
    ('weekday-advent', 17, 0): '১৭ ডিসেম্বর',
    ('weekday-advent', 22, 2): '১ শামু*২:১, ৪-৮',
    ('sunday-christmas', 4, 0): 'পবিত্র পরিবার—ক, পর্ব',
    ('weekday-christmas', 3, 0): '২ জানুয়ারী',
    ('weekday-christmas', 9, 0): 'সোমবার অথবা ৭ জানুয়ারী',
    ('weekday-lent', 6, 1): 'এস্থার*৪:১৭ঞ-১৭ভ',
    ('sunday-easter', 4, 0): '২য় রবিবার—ক',
    ('weekday-easter', 0, 0): 'পাস্কা-অষ্টাহ - সোমবার',
    ('weekday-easter', 1, 3): 'যোহন*২০:১১-১৮',
    ('weekday-easter', 41, 0): '৭ম সপ্তাহ - শনিবার (সকাল)',
    ('sunday-ordinary', 96, 0): '৩৪শ সপ্তাহ - রবিবার - বিশ্বরাজ যিশু খ্রিষ্ট—ক, মহাপর্ব',
    ('weekday-ordinary', 47, 3): 'যুদা*০:১৭, ২০-২৫',
    ('weekday-ordinary', 198, 2): 'দা*৩:৫২-৫৬',
}

# Words other parts of the program search the titles for: table -> words.
SEARCHED = {
    'sunday-christmas': ['মধ্যরাত্রি', ' দিন', 'পরিবার', 'ঈশ্বরজননী', 'আত্মপ্রকাশ', '২য় রবিবার'],
    'sunday-lent': ['বুধবার', 'সন্ধ্যা', 'শুক্রবার', 'পুণ্য বৃহ', 'পুণ্য শু'],
    'sunday-easter': ['পাস্কা রবি', 'পাস্কা - রাত্রি'],
}

# ---------------------------------------------------------------- tables

LINES = {'sunday': 5, 'weekday': 4, 'weekday-ordinary': 6}
COUNTS = {'sunday-advent': 12, 'sunday-christmas': 13, 'sunday-lent': 22, 'sunday-easter': 29,
          'sunday-ordinary': 108, 'weekday-advent': 25, 'weekday-christmas': 15,
          'weekday-lent': 39, 'weekday-easter': 42, 'weekday-ordinary': 204}


def sunday_entry(src, title, ids):
    return [title] + [src.ref(ids, kind) for kind in (1, 2, 3, 6)]


def weekday_entry(src, title, ids):
    return [title] + [src.ref(ids, kind) for kind in (1, 2, 6)]


def cycle_entries(src, title, ids_of, rank=''):
    """Three entries A, B, C of one celebration; ids_of(letter) gives the source keys."""
    return [sunday_entry(src, title + MARKS[i] + rank, ids_of(c)) for i, c in enumerate(CYCLES)]


def sunday_advent(src):
    out = []
    for w in range(1, 5):
        out += cycle_entries(src, week(w, SUNDAY, '  '),
                             lambda c, w=w: ['AW0%d-0Sun %s' % (w, c), 'AW0%d-0Sun' % w])
    return out


def sunday_christmas(src):
    nativity = 'প্রভুর জন্মোৎসব - '
    out = [sunday_entry(src, nativity + part + SOLEMNITY, ['Nativity of the Lord %d' % (i + 1)])
           for i, part in enumerate(['পূর্বসন্ধ্যা', 'মধ্যরাত্রি', 'ভোর', 'দিন'])]
    out += cycle_entries(src, 'পবিত্র পরিবার', lambda c: ['CW01-HolyFamily ' + c], FEAST)
    out.append(sunday_entry(src, 'ঈশ্বরজননী ধন্যা কুমারী মারীয়া' + SOLEMNITY,
                            ['Blessed Virgin Mary, the Mother of God']))
    out.append(sunday_entry(src, 'জন্মোৎসবের পরে ২য় রবিবার', ['CW02-0Sun']))
    out.append(sunday_entry(src, 'প্রভুর আত্মপ্রকাশ' + SOLEMNITY, ['CW03-Epiphany']))
    out += cycle_entries(src, 'প্রভুর বাপ্তিস্ম', lambda c: ['CW04-Baptism ' + c], FEAST)
    return out


def sunday_lent(src):
    out = [sunday_entry(src, 'ভস্ম বুধবার', ['LW00-3Wed'])]
    for w in range(1, 6):
        out += cycle_entries(src, week(w, SUNDAY),
                             lambda c, w=w: ['LW0%d-0Sun %s' % (w, c), 'LW0%d-0Sun' % w])
    out += cycle_entries(src, 'পুণ্য সপ্তাহ - তালপত্র রবিবার',
                         lambda c: ['LW06-0Sun ' + c, 'LW06-0Sun'])
    out.append(sunday_entry(src, 'পুণ্য বৃহস্পতিবার (সকাল)', ['LW06-4Thu~Chrism']))
    out.append(sunday_entry(src, 'পুণ্য বৃহস্পতিবার (সন্ধ্যা)', ['LW06-4Thu']))
    out.append(sunday_entry(src, 'পুণ্য শুক্রবার', ['LW06-5Fri']))
    return out


def sunday_easter(src):
    # The Vigil keeps the order of proclamation: Epistle, psalm, Gospel.
    out = [['পাস্কা - রাত্রি জাগরণী' + MARKS[i] + SOLEMNITY, '',
            src.ref(['LW06-6Sat'], 1, '1.8'), src.ref(['LW06-6Sat'], 2, '2.8'),
            src.ref(['LW06-6Sat ' + c], 6)] for i, c in enumerate(CYCLES)]
    out.append(sunday_entry(src, 'পাস্কা রবিবার' + SOLEMNITY, ['EW01-0Sun']))
    for w in range(2, 7):
        out += cycle_entries(src, ordinal(w) + ' ' + SUNDAY,
                             lambda c, w=w: ['EW0%d-0Sun %s' % (w, c), 'EW0%d-0Sun' % w])
    out += cycle_entries(src, 'প্রভুর স্বর্গারোহণ',
                         lambda c: ['EW07-Ascension ' + c, 'EW07-Ascension'], SOLEMNITY)
    out += cycle_entries(src, ordinal(7) + ' ' + SUNDAY, lambda c: ['EW07-0Sun ' + c, 'EW07-0Sun'])
    out.append(sunday_entry(src, 'পঞ্চাশত্তমী - পূর্বসন্ধ্যা' + SOLEMNITY,
                            ['EW08-Pentecost - Vigil']))
    out += cycle_entries(src, 'পঞ্চাশত্তমী', lambda c: ['EW08-Pentecost ' + c, 'EW08-Pentecost'],
                         SOLEMNITY)
    return out


def sunday_ordinary(src):
    out = []
    for w in range(2, 34):
        out += cycle_entries(src, week(w, SUNDAY),
                             lambda c, w=w: ['OW%02d-0Sun %s' % (w, c), 'OW%02d-0Sun' % w])
    out += cycle_entries(src, week(34, SUNDAY) + ' - বিশ্বরাজ যিশু খ্রিষ্ট',
                         lambda c: ['OW34-0Sun ' + c, 'OW34-0Sun'], SOLEMNITY)
    for name, key in [('পবিত্রতম ত্রিত্ব', 'Trinity'), ('খ্রিষ্টের দেহরক্ত', 'CorpusChristi'),
                      ('পবিত্র যিশুহৃদয়', 'SacredHeart')]:
        out += cycle_entries(src, name, lambda c, key=key: ['OW00-%s %s' % (key, c), 'OW00-' + key],
                             SOLEMNITY)
    return out


DAY_KEYS = ['1Mon', '2Tue', '3Wed', '4Thu', '5Fri', '6Sat']


def weekday_advent(src):
    out = []
    for w, days in [(1, 6), (2, 6), (3, 5)]:
        out += [weekday_entry(src, week(w, DAYS[d], '  '), ['AW0%d-%s' % (w, DAY_KEYS[d])])
                for d in range(days)]
    out += [weekday_entry(src, bn_number(d) + ' ' + DECEMBER, ['AW05-Dec%d' % d])
            for d in range(17, 25)]
    return out


def weekday_christmas(src):
    out = [weekday_entry(src, bn_number(d) + ' ' + DECEMBER, ['CW01-Dec%d' % d])
           for d in (29, 30, 31)]
    out += [weekday_entry(src, bn_number(d) + ' ' + JANUARY, ['CW02-Jan%d' % d]) for d in range(2, 6)]
    out += [weekday_entry(src, bn_number(d) + ' ' + JANUARY + ' (আত্মপ্রকাশের আগে)',
                          ['CW02-Jan%d' % d]) for d in (6, 7)]
    out += [weekday_entry(src, DAYS[i] + ' অথবা ' + bn_number(7 + i) + ' ' + JANUARY,
                          ['CW03-Day%d' % (i + 1)]) for i in range(6)]
    return out


def weekday_lent(src):
    after_ash = ' (ভস্ম বুধবারের পরে)'
    out = [weekday_entry(src, DAYS[d] + after_ash, ['LW00-%s' % DAY_KEYS[d]]) for d in (3, 4, 5)]
    for w in range(1, 6):
        if w >= 3:
            out.append([week(w, 'সপ্তাহ (বিকল্প)')] + MISSING[('weekday-lent', len(out))])
        out += [weekday_entry(src, week(w, DAYS[d]), ['LW0%d-%s' % (w, DAY_KEYS[d])])
                for d in range(6)]
    out += [weekday_entry(src, 'পুণ্য সপ্তাহ - ' + DAYS[d], ['LW06-%s' % DAY_KEYS[d]])
            for d in range(3)]
    return out


def weekday_easter(src):
    out = [weekday_entry(src, 'পাস্কা-অষ্টাহ - ' + DAYS[d], ['EW01-%s' % DAY_KEYS[d]])
           for d in range(6)]
    for w in range(2, 8):
        out += [weekday_entry(src, week(w, DAYS[d]) + (' (সকাল)' if (w, d) == (7, 5) else ''),
                              ['EW0%d-%s' % (w, DAY_KEYS[d])]) for d in range(6)]
    return out


def weekday_ordinary(src):
    out = []
    for w in range(1, 35):
        for d in range(6):
            key = 'OW%02d-%s' % (w, DAY_KEYS[d])
            out.append([week(w, DAYS[d]), src.ref([key + ' 1'], 1), src.ref([key + ' 1'], 2),
                        src.ref([key + ' 2'], 1), src.ref([key + ' 2'], 2), src.ref([key], 6)])
    return out


BUILDERS = {
    'sunday-advent': sunday_advent, 'sunday-christmas': sunday_christmas,
    'sunday-lent': sunday_lent, 'sunday-easter': sunday_easter,
    'sunday-ordinary': sunday_ordinary, 'weekday-advent': weekday_advent,
    'weekday-christmas': weekday_christmas, 'weekday-lent': weekday_lent,
    'weekday-easter': weekday_easter, 'weekday-ordinary': weekday_ordinary,
}

# ---------------------------------------------------------------- checks and output


def check(tables):
    problems = []
    for name, entries in tables.items():
        lines = LINES.get(name, LINES[name.split('-')[0]])
        if len(entries) != COUNTS[name]:
            problems.append('%s: %d entries' % (name, len(entries)))
        for i, entry in enumerate(entries):
            if len(entry) != lines:
                problems.append('%s %d: %d lines' % (name, i, len(entry)))
            if '\u09af\u09bc' in ''.join(entry):  # য় must stay one code point
                problems.append('%s %d: decomposed য়' % (name, i))
            for n, line in enumerate(entry[1:], 1):
                if not line and not (name == 'sunday-easter' and i < 3 and n == 1):
                    problems.append('%s %d: line %d empty' % (name, i, n))
                if re.search(r'[0-9a-zA-Z]', line) or (line and line.count('*') != 1):
                    problems.append('%s %d: bad reference %s' % (name, i, line))
    for key, want in QUOTED.items():
        entries = tables[key[0]]
        got = entries[key[1]] if len(key) == 2 else entries[key[1]][key[2]]
        if got != want:
            problems.append('quoted %s: %r != %r' % (key, got, want))
    for name, words in SEARCHED.items():
        titles = ''.join(e[0] for e in tables[name])
        problems += ['%s lacks %r' % (name, w) for w in words if w not in titles]
    return problems


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    src = Source(load(argv[1]))
    out_dir = argv[2] if len(argv) > 2 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'tables', 'mass')
    tables = {name: build(src) for name, build in BUILDERS.items()}
    problems = []
    for (name, entry, line), ref in CORRECTIONS.items():
        # A correction changes the verses of a reading, never the reading itself.
        was = tables[name][entry][line]
        if was and was.split('*')[0] != ref.split('*')[0]:
            problems.append('correction %s %d %d replaces %s' % (name, entry, line, was))
        tables[name][entry][line] = ref
    problems += check(tables)
    if problems:
        sys.exit('\n'.join(problems))
    os.makedirs(out_dir, exist_ok=True)
    for name, entries in tables.items():
        text = '\n/'.join('\n'.join(entry) for entry in entries)
        with open(os.path.join(out_dir, name + '.txt'), 'w', encoding='utf-8', newline='\n') as f:
            f.write(text)
    references = sum(1 for t in tables.values() for e in t for line in e[1:] if line)
    print('%d references, %d converted from the source, %d corrected by hand, %d added by hand'
          % (references, src.converted, len(CORRECTIONS), sum(len(v) for v in MISSING.values())))


if __name__ == '__main__':
    main(sys.argv)
