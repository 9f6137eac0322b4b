#!/usr/bin/env python3
"""Builds the fifteen Office reading tables (day Hours, Office of Readings, feasts, memorials).

Usage: office_tables.py <breviarium folder> [<output folder>]
       office_tables.py --check <breviarium folder>

Run from the repository root. The references of the seasons and of the feasts' Office of
Readings come from the Spanish breviary data (converted by office_refs.py); the short
readings of the feasts are typed in below as the program gives them; the memorials take
their titles from the Mass memorial table. Places where the published Liturgy of the Hours
differs from the source are in OVERRIDES and REFERENCE_OVERRIDES; what the source lacks is
filled by the rules of the season (psalter weeks, First Vespers) or in MISSING_PSALMS.
The script checks the result against the entries the program relies on (QUOTED) and the
shape of every table. --check rebuilds into a temporary folder and compares with
data/tables/office.
"""

import filecmp
import json
import os
import re
import sys
import tempfile
from collections import Counter

from office_chapter_ends import CHAPTER_ENDS
from office_refs import Books, bn, convert, from_display, hebrew_psalm
from mass_refs import PSALM_TITLE_VERSES

OUT = 'data/tables/office'

# ---------------------------------------------------------------- titles

DAYS = ['রবিবার', 'সোমবার', 'মঙ্গলবার', 'বুধবার', 'বৃহস্পতিবার', 'শুক্রবার', 'শনিবার']
DAY_IDS = ['sunday', 'monday', 'tuesday', 'wednesday', 'thursday', 'friday', 'saturday']
DECEMBER = 'ডিসেম্বর'
JANUARY = 'জানুয়ারী'
BEFORE_EPIPHANY = ' (আত্মপ্রকাশের আগে)'


def ordinal(n):
    suffix = {1: 'ম', 2: 'য়', 3: 'য়', 4: 'র্থ', 5: 'ম', 6: 'ষ্ঠ', 7: 'ম', 8: 'ম', 9: 'ম', 10: 'ম'}
    return bn(n) + suffix.get(n, 'শ')


def week(w, d):
    return ordinal(w) + ' সপ্তাহ - ' + DAYS[d]


# ---------------------------------------------------------------- rows of the seasons
# A row: (title, source id of the day, kind). The kinds decide the Vespers line:
# 'sunday' First Vespers "#" Second Vespers, 'eve' empty (the evening belongs to the next
# day), 'day' the day's own Vespers.

def kind_of(d):
    return {0: 'sunday', 6: 'eve'}.get(d, 'day')


def advent_rows():
    rows = [(week(w, d), 'advent_%d_%s' % (w, DAY_IDS[d]), kind_of(d))
            for w in (1, 2, 3) for d in range(7) if (w, d) != (3, 6)]
    rows.append((week(4, 0), 'advent_4_sunday', 'sunday'))
    rows += [(bn(day) + ' ' + DECEMBER, 'advent_december_%d' % day, 'eve' if day == 24 else 'day')
             for day in range(17, 25)]
    return rows


def christmas_rows():
    after = ['monday', 'tuesday', 'wednesday', 'thursday', 'friday', 'saturday']
    rows = [('২৫ ডিসেম্বর: প্রভুর জন্মোৎসব', 'nativity_of_the_lord', 'sunday'),
            ('পবিত্র পরিবার', 'holy_family_of_jesus_mary_and_joseph', 'sunday')]
    rows += [(bn(day) + ' ' + DECEMBER, 'christmas_octave_day_%d' % (day - 24), 'eve' if day == 31 else 'day')
             for day in (29, 30, 31)]
    rows.append(('১ জানুয়ারী: ঈশ্বরজননী ধন্যা কুমারী মারীয়া', 'mary_mother_of_god', 'day'))
    rows.append(('২য় রবিবার', 'second_sunday_after_christmas', 'sunday'))
    rows += [(bn(day) + ' ' + JANUARY, 'christmas_time_january_%d' % day, 'day') for day in range(2, 6)]
    rows.append(('৬ ' + JANUARY + BEFORE_EPIPHANY, 'january_6_before_epiphany', 'day'))
    rows.append(('৭ ' + JANUARY + BEFORE_EPIPHANY, 'january_7_before_epiphany', 'eve'))
    rows.append(('প্রভুর আত্মপ্রকাশ', 'epiphany_of_the_lord', 'sunday'))
    rows += [(DAYS[i + 1] + ' অথবা ' + bn(i + 7) + ' ' + JANUARY, day + '_after_epiphany',
              'eve' if i == 5 else 'day') for i, day in enumerate(after)]
    rows.append(('প্রভুর বাপ্তিস্ম', 'baptism_of_the_lord', 'day'))
    return rows


def lent_rows():
    ash = 'ভস্ম বুধবারের পরবর্তী '
    rows = [('ভস্ম বুধবার', 'ash_wednesday', 'day'),
            (ash + DAYS[4], 'thursday_after_ash_wednesday', 'day'),
            (ash + DAYS[5], 'friday_after_ash_wednesday', 'day'),
            (ash + DAYS[6], 'saturday_after_ash_wednesday', 'eve')]
    rows += [(week(w, d), 'lent_%d_%s' % (w, DAY_IDS[d]), kind_of(d)) for w in range(1, 6) for d in range(7)]
    rows.append(('তালপত্র রবিবার', 'palm_sunday_of_the_passion_of_the_lord', 'sunday'))
    holy = ['holy_monday', 'holy_tuesday', 'holy_wednesday', 'holy_thursday',
            'friday_of_the_passion_of_the_lord', 'holy_saturday']
    rows += [('পুণ্য সপ্তাহ - ' + DAYS[i + 1], day, 'day') for i, day in enumerate(holy)]
    return rows


ASCENSION = 'স্বর্গারোহণ পর্ব'


def easter_rows(octave_mark):
    octave = ['easter_monday', 'easter_tuesday', 'easter_wednesday', 'easter_thursday', 'easter_friday',
              'easter_saturday']
    rows = [('পাস্কা রবিবার', 'easter_sunday', 'day')]
    rows += [('পাস্কা' + octave_mark + 'অষ্টাহ - ' + DAYS[i + 1], day, 'eve' if i == 5 else 'day')
             for i, day in enumerate(octave)]
    for w in range(2, 8):
        for d in range(7):
            day = 'divine_mercy_sunday' if (w, d) == (2, 0) else 'easter_time_%d_%s' % (w, DAY_IDS[d])
            rows.append((week(w, d), day, kind_of(d)))
    rows.append(('পঞ্চাশত্তমী পর্ব', 'pentecost_sunday', 'sunday'))
    return rows


def ordinary_rows():
    rows = [('পবিত্রতম ত্রিত্ব', 'most_holy_trinity', 'sunday'),
            ('খ্রিষ্টের দেহরক্ত', 'most_holy_body_and_blood_of_christ', 'sunday'),
            ('যিশুহৃদয়', 'most_sacred_heart_of_jesus', 'sunday')]
    for w in range(1, 35):
        for d in range(7):
            rows.append((week(w, d), 'ordinary_time_%d_%s' % (w, DAY_IDS[d]), kind_of(d)))
    rows[234] = (week(34, 0) + ' - বিশ্বরাজ যিশু খ্রিষ্ট', 'our_lord_jesus_christ_king_of_the_universe', 'sunday')
    return rows


# ---------------------------------------------------------------- source

class Source:
    HOURS = ['laudes', 'tertia', 'sexta', 'nona', 'vesperae']

    def __init__(self, folder, books):
        def load(name):
            with open(os.path.join(folder, name + '.json'), encoding='utf-8') as f:
                return json.load(f)

        def by_id(name):
            return {r['id']: r for r in load(name)}

        self.books = books
        self.hours = {h: by_id('all_' + h) for h in self.HOURS}
        self.officium = by_id('all_officium')
        self.short = {r['id']: r['val'] for r in load('lectura_breve_citas')}
        self.readings = {r['id']: r['val'] for r in load('oficio_citas')}
        self.psalms = {r['id']: r['val'] for r in load('salmos_citas')}
        self.converted = 0
        self.failed = []

    def ref(self, text):
        if text.strip() in REFERENCE_OVERRIDES:
            self.converted += 1
            return REFERENCE_OVERRIDES[text.strip()]
        try:
            line = convert(text, self.books, CHAPTER_ENDS)
        except ValueError:
            self.failed.append(text)  # OVERRIDES must give the line
            return ''
        self.converted += line.count('#') + 1
        return line

    def short_reading(self, hour, day):
        record = self.hours[hour].get(day)
        text = self.short.get(record['lb_c'], '') if record else ''
        return self.ref(text) if text.strip() else None

    def office_reading(self, day, field):
        record = self.officium.get(day)
        text = self.readings.get(record[field], '') if record else ''
        if '$' not in text:
            return None
        return self.ref(text.split('$')[1])

    def psalm(self, day, field):
        record = self.officium.get(day)
        text = self.psalms.get(record[field], '') if record else ''
        return psalm_line(text) if text else None


# "Salmo 91 I: Alabanza ..." -> the Hebrew psalm and the verses of that part.
# Parts of psalms divided in the Office (Hebrew psalm: verses of each part).
PSALM_PARTS = {
    (19, 'A'): (1, 7),  # the first half of Psalm 19, as the program's psalm tables write it
    (31, 'I'): (2, 9), (31, 'II'): (10, 17), (31, 'III'): (20, 25),
    (33, 'I'): (1, 9), (33, 'II'): (10, 22),
    (37, 'I'): (1, 11), (37, 'II'): (12, 29), (37, 'III'): (30, 40),
    (40, 'I'): (2, 9), (40, 'II'): (10, 14),
    (45, 'I'): (2, 10), (45, 'II'): (11, 18),
    (66, 'I'): (1, 12), (66, 'II'): (13, 20),
    (92, 'I'): (2, 9), (92, 'II'): (10, 16),
    (103, 'I'): (1, 12), (103, 'II'): (13, 22),
}
# Extra verses a part carries after a gap (Ps 40 II ends with 17-18).
PSALM_PART_TAILS = {(40, 'II'): [(17, 18)]}
# Verses the source names for a whole psalm that the Office shortens.
PSALM_SELECTIONS = {21: [(2, 8), (14, 14)]}


def psalm_line(text):
    head = text.split(':')[0].strip()
    m = re.match(r'Salmo (\d+)(?:,[^A-Z]*?)?(?:[- ]+([IV]+|A|B))?$', head)
    if not m:
        raise ValueError('psalm ' + text)
    greek, part = int(m.group(1)), m.group(2) or ''
    hebrew = hebrew_psalm(greek)[0]
    book = 'সাম*' + bn(hebrew) + ':'
    if (hebrew, part) in PSALM_PARTS:
        first, last = PSALM_PARTS[(hebrew, part)]
        groups = [(first, last)] + PSALM_PART_TAILS.get((hebrew, part), [])
    elif hebrew in PSALM_SELECTIONS:
        groups = PSALM_SELECTIONS[hebrew]
    else:
        groups = [(1 + PSALM_TITLE_VERSES.get(hebrew, 0), CHAPTER_ENDS['Ps'][hebrew - 1])]
    return book + ', '.join(bn(a) + ('' if a == b else '-' + bn(b)) for a, b in groups)


# ---------------------------------------------------------------- hand-decided entries

# Where the published Liturgy of the Hours differs from the converted source:
# (table, row, line) -> line.
OVERRIDES = {
    # Christmas: the Office of Readings of 25 December is Is 9:1-6 (the source gives Is 11).
    ('matins-christmas', 0, 1): 'ইশা*৯:১-৬',
    ('matins-christmas', 0, 2): 'ইশা*৯:১-৬',
    # 4 January: Col 3:18–4:1 and Song 6:2–7:10 (the source starts at 3:17 and 6:4).
    ('matins-christmas', 9, 1): 'কল*৩:১৮-২৫; ৪:১',
    ('matins-christmas', 9, 2): 'পরমগীত*৬:২-১২; ৭:১-১০',
    # 2 January: Lauds Is 49:8b-9, Vespers Col 1:13-15 (the source keeps only the memorial
    # of Sts Basil and Gregory for that day).
    ('lit-christmas', 7, 1): 'ইশা*৪৯:৮-৯',
    ('lit-christmas', 7, 3): 'কল*১:১৩-১৫',
    # 2nd Sunday after Christmas: First Vespers 1 Jn 5:20, Second Vespers 1 Jn 1:1-3; the
    # source has only the First Vespers (its psalmody is Saturday evening's).
    ('lit-christmas', 6, 3): '১ যোহন*৫:২০#১ যোহন*১:১-৩',
    # 4 January, Vespers: Rom 8:3b-4 (the source repeats the 2nd Sunday's First Vespers there).
    ('lit-christmas', 9, 3): 'রো*৮:৩-৪',
    # Tuesday to Saturday after the Epiphany (8 to 12 January): Lauds and Vespers repeat 31
    # December and 2 to 5 January; the source gives Tuesday Monday's readings and each later
    # day those of the day before.
    ('lit-christmas', 15, 1): 'ইশা*৪:২-৩',  # Is 4:2-3
    ('lit-christmas', 15, 3): 'এফে*২:৩-৫',  # Eph 2:3b-5
    ('lit-christmas', 16, 1): 'ইশা*৪৯:৮-৯',  # Is 49:8b-9
    ('lit-christmas', 16, 3): 'কল*১:১৩-১৫',  # Col 1:13-15
    ('lit-christmas', 17, 1): 'ইশা*৬২:১১-১২',  # Is 62:11b-12a
    ('lit-christmas', 17, 3): '১ যোহন*১:৫-৭',  # 1 Jn 1:5b, 7
    ('lit-christmas', 18, 1): 'ইশা*৪৫:২২-২৪',  # Is 45:22-24
    ('lit-christmas', 18, 3): 'রো*৮:৩-৪',  # Rom 8:3b-4
    ('lit-christmas', 19, 1): 'প্রজ্ঞা*৭:২৬-২৭',  # Wis 7:26-27; the evening is the Baptism's
    # Thursday of the 6th week of Easter, year I: 1 Jn 3:1-11 (the source stops at 10).
    ('matins-easteropt', 39, 1): '১ যোহন*৩:১-১১',
    ('matins-easter', 40, 1): '১ যোহন*৩:১-১১',
    # Holy Saturday, year II: Jr 20:7-18 (the source repeats the one-year Heb 4:1-13).
    ('matins-lent', 45, 2): 'যেরে*২০:৭-১৮',
    # Christ the King: year I Daniel 7, year II Revelation (the source swaps the years).
    ('matins-ordinary', 234, 1): 'দা*৭:১-২৭',
    ('matins-ordinary', 234, 2): 'প্রকাশ*১:৪-৬, ১০, ১২-১৮; ২:২৬-২৮; ৩:৫, ১২, ২০-২১',
    # 19th Sunday and Monday, year II: Jonah (the source's abbreviation "Jo" is unknown).
    ('matins-ordinary', 129, 2): 'যোনা*১:১-১৬; ২:১, ১১',
    ('matins-ordinary', 130, 2): 'যোনা*৩:১-১০; ৪:১-১১',
    # 24th Sunday, year II: Est 1:1-3, 9-13, 15-16, 19; 2:5-10, 16-17 (dashes lost in the source).
    ('matins-ordinary', 164, 2): 'এস্থার*১:১-৩, ৯-১৩, ১৫-১৬, ১৯; ২:৫-১০, ১৬-১৭',
    # 30th Friday, year I: Jr 28:1-17 (the source lacks the book).
    ('matins-ordinary', 211, 1): 'যেরে*২৮:১-১৭',
    # 34th Monday, year II: Dn 5:1-2, 5-9, 13-17, 25-30; 6:1 (dashes lost in the source).
    ('matins-ordinary', 235, 2): 'দা*৫:১-২, ৫-৯, ১৩-১৭, ২৫-৩০; ৬:১',
    # 17th Saturday, year I: 1 K 18:16-40 (the source writes it without its reference mark).
    ('matins-ordinary', 121, 1): '১ রাজা*১৮:১৬-৪০',
    # St Luke: Ac 9:27-31; 11:19-26 (the source's reference is garbled).
    ('matins-feasts', 31, 4): 'প্রেরিত*৯:২৭-৩১; ১১:১৯-২৬',
}

# The overrides above that stand for a source reference the converter cannot read.
UNCONVERTED_FIXES = {('matins-ordinary', 129, 2), ('matins-ordinary', 130, 2), ('matins-ordinary', 164, 2),
                     ('matins-ordinary', 211, 1), ('matins-ordinary', 235, 2), ('matins-feasts', 31, 4)}

# Source references written as the program writes them: source reference -> stored form.
REFERENCE_OVERRIDES = {
    # Is 11:1-3a is read as Is 11:1-2 (the half verse 3a belongs to the gift of counsel).
    'Is 11, 1-3a': 'ইশা*১১:১-২',
    # The source lost the end of the range: the reading runs to 25:4, as the source gives it
    # for the same reading elsewhere ("Dt 24, 1-25, 4").
    'Dt 24, 1-25': 'দ্বিঃবিঃ*২৪:১-২২; ২৫:১-৪',
    # Verses the source numbers as the Vulgate does, in the numbering of the program's Bible:
    # the Vulgate's 2 K 11:21 is the Hebrew 12:1;
    '2 Re 11, 1-21': '২ রাজা*১১:১-২০; ১২:১',
    # Amos 6 to its end: the Vulgate splits verse 10 in two, so its 6:15 is 6:14;
    'Am 5, 18-6, 15': 'আমোস*৫:১৮-২৭; ৬:১-১৪',
    # Tobit 1 whole: 25 verses in the Vulgate, 22 in the Greek text;
    'Tb 1, 1-25': 'তোবিত*১:১-২২',
    # Wisdom 6 whole: the Vulgate adds a verse before 6:1 and splits another, 27 for 25;
    'Sb 6, 1-27': 'প্রজ্ঞা*৬:১-২৫',
    # 2 Maccabees 12 to its end: the Vulgate splits 12:45 in two (12:45-46);
    '2 Mac 12, 32-46': '২ মাকা*১২:৩২-৪৫',
    # the Vulgate's Est 10:9 is the sixth verse of the addition after 10:3, lettered 10:3f.
    'Est 10, 9': 'এস্থার*১০:৩চ',
}

# Entries and lines the program relies on, byte for byte:
# (table, row) -> whole entry, or (table, row, line) -> one line.
QUOTED = {
    ('matins-advent', 0): ['১ম সপ্তাহ - রবিবার', 'ইশা*৬:১-১৩', 'ইশা*১:১-১৮'],
    ('matins-advent', 20): ['৪র্থ সপ্তাহ - রবিবার', '', ''],
    ('matins-advent', 21): ['১৭ ডিসেম্বর', 'ইশা*৪০:১-১১', 'ইশা*৪৫:১-১৩'],
    ('matins-advent', 28): ['২৪ ডিসেম্বর', 'ইশা*৪৪:১-৮, ২১-২৩', 'ইশা*৫১:১৭-২৩; ৫২:১-২, ৭-১০'],
    ('lit-advent', 0): ['১ম সপ্তাহ - রবিবার', 'রো*১৩:১১-১২', 'রো*১৩:১৩-১৪#১ থে*৩:১২-১৩#২ থে*১:৬, ৭, ১০',
                        '১ থে*৫:২৩-২৪#ফিলি*৪:৪-৫'],
    ('lit-advent', 6): ['১ম সপ্তাহ - শনিবার', 'ইশা*১১:১-২', 'ইশা*৪:২#ইশা*৪:৩#ইশা*৬১:১১', ''],
    ('lit-advent', 28): ['২৪ ডিসেম্বর', 'ইশা*১১:১-২', 'ইশা*৪:২#ইশা*৪:৩#ইশা*৬১:১১', ''],
    ('lit-christmas', 0, 0): '২৫ ডিসেম্বর: প্রভুর জন্মোৎসব',
    ('matins-christmas', 0): ['২৫ ডিসেম্বর: প্রভুর জন্মোৎসব', 'ইশা*৯:১-৬', 'ইশা*৯:১-৬'],
    ('matins-christmas', 6): ['২য় রবিবার', '', ''],
    ('matins-christmas', 9): ['৪ জানুয়ারী', 'কল*৩:১৮-২৫; ৪:১', 'পরমগীত*৬:২-১২; ৭:১-১০'],
    ('lit-christmas', 11, 0): '৬ জানুয়ারী (আত্মপ্রকাশের আগে)',
    ('lit-christmas', 13, 0): 'প্রভুর আত্মপ্রকাশ',
    ('matins-christmas', 13): ['প্রভুর আত্মপ্রকাশ', 'ইশা*৬০:১-২২', 'ইশা*৬০:১-২২'],
    ('lit-christmas', 14, 0): 'সোমবার অথবা ৭ জানুয়ারী',
    ('matins-christmas', 20): ['প্রভুর বাপ্তিস্ম', 'ইশা*৪২:১-৯; ৪৯:১-৯', 'ইশা*৪২:১-৯; ৪৯:১-৯'],
    ('lit-lent', 0, 0): 'ভস্ম বুধবার',
    ('matins-lent', 0): ['ভস্ম বুধবার', 'ইশা*৫৮:১-১২', 'ইশা*৫৮:১-১২'],
    ('lit-lent', 1, 0): 'ভস্ম বুধবারের পরবর্তী বৃহস্পতিবার',
    ('matins-lent', 4): ['১ম সপ্তাহ - রবিবার', 'দ্বিঃবিঃ*৬:৪-২৫', 'যাত্রা*৫:১-২৩; ৬:১'],
    ('lit-lent', 39, 0): 'তালপত্র রবিবার',
    ('lit-lent', 40, 0): 'পুণ্য সপ্তাহ - সোমবার',
    ('matins-lent', 45): ['পুণ্য সপ্তাহ - শনিবার', 'বিলাপ*৫:১-২২', 'যেরে*২০:৭-১৮'],
    ('matins-easter', 0): ['পাস্কা রবিবার', '', ''],
    ('lit-easter', 0): ['পাস্কা রবিবার', 'প্রেরিত*১০:৪০-৪৩', '১ করি*১৫:৩-৫#এফে*২:৪-৬#রো*৬:৪', 'হিব্রু*১০:১২-১৪'],
    ('matins-easter', 1, 0): 'পাস্কা-অষ্টাহ - সোমবার',
    ('matins-easteropt', 1, 0): 'পাস্কা-অষ্টাহ - সোমবার',
    ('lit-easter', 1, 0): 'পাস্কা অষ্টাহ - সোমবার',
    ('lit-easteropt', 1, 0): 'পাস্কা অষ্টাহ - সোমবার',
    ('matins-easter', 39): ['স্বর্গারোহণ পর্ব', 'এফে*৪:১-২৪', 'এফে*৪:১-২৪'],
    ('matins-easteropt', 39): ['৬ষ্ঠ সপ্তাহ - বৃহস্পতিবার', '১ যোহন*৩:১-১১', 'প্রেরিত*২২:২২-৩০; ২৩:১-১১'],
    ('matins-easteropt', 42): ['স্বর্গারোহণ পর্ব', 'এফে*৪:১-২৪', 'এফে*৪:১-২৪'],
    ('matins-easter', 42): ['৭ম সপ্তাহ - রবিবার', '১ যোহন*৩:১৮-২৪', 'প্রেরিত*২৪:১-২৭'],
    ('matins-easter', 47): ['৭ম সপ্তাহ - শুক্রবার', '২ যোহন*০:১-১৩', 'প্রেরিত*২৮:১-১৪'],
    ('matins-easter', 49): ['পঞ্চাশত্তমী পর্ব', 'রো*৮:৫-২৭', 'রো*৮:৫-২৭'],
    ('matins-easteropt', 49): ['পঞ্চাশত্তমী পর্ব', 'রো*৮:৫-২৭', 'রো*৮:৫-২৭'],
    ('matins-ordinary', 0): ['পবিত্রতম ত্রিত্ব', '১ করি*২:১-১৬', '১ করি*২:১-১৬'],
    ('matins-ordinary', 1): ['খ্রিষ্টের দেহরক্ত', 'যাত্রা*২৪:১-১১', 'যাত্রা*২৪:১-১১'],
    ('matins-ordinary', 2): ['যিশুহৃদয়', 'রো*৮:২৮-৩৯', 'রো*৮:২৮-৩৯'],
    ('lit-ordinary', 0, 0): 'পবিত্রতম ত্রিত্ব',
    ('lit-ordinary', 1, 0): 'খ্রিষ্টের দেহরক্ত',
    ('lit-ordinary', 2, 0): 'যিশুহৃদয়',
    ('matins-ordinary', 3): ['১ম সপ্তাহ - রবিবার', '', ''],
    ('matins-ordinary', 4): ['১ম সপ্তাহ - সোমবার', 'রো*১:১-১৭', 'আদি*১:১-৩১; ২:১-৪'],
    ('lit-ordinary', 9): ['১ম সপ্তাহ - শনিবার', '২ পি*১:১০-১১', '১ রাজা*৮:৬০-৬১#যেরে*১৭:৯-১০#প্রজ্ঞা*৭:২৭; ৮:১', ''],
    ('matins-ordinary', 101): ['১৫শ সপ্তাহ - রবিবার', '১ শামু*৩১:১-৪#২ শামু*১:১-১৬', 'যোব*১:১-২২'],
    ('lit-ordinary', 234, 0): '৩৪শ সপ্তাহ - রবিবার - বিশ্বরাজ যিশু খ্রিষ্ট',
    ('matins-ordinary', 234): ['৩৪শ সপ্তাহ - রবিবার - বিশ্বরাজ যিশু খ্রিষ্ট', 'দা*৭:১-২৭',
                               'প্রকাশ*১:৪-৬, ১০, ১২-১৮; ২:২৬-২৮; ৩:৫, ১২, ২০-২১'],
    ('matins-ordinary', 240): ['৩৪শ সপ্তাহ - শনিবার', 'এজে*৪৭:১-১২', 'দা*১২:১-১৩'],
    ('lit-feasts', 0): ['21.1.]২১ জানুয়ারী - সাধ্বী আগ্নেস, চিরকুমারী ও সাক্ষ্যমর, স্মরণ', '২ করি*১:৩-৫', '^^^',
                        '১ পি*৪:১৩-১৪'],
    ('lit-feasts', 1): ['25.1.]২৫ জানুয়ারী - সাধু পলের অন্তরে খ্রিষ্টবিশ্বাস-জাগরণ, পর্ব', 'প্রেরিত*২৬:১৬-১৮',
                        '১ তি*১:১২-১৩#১ তি*১:১৪-১৫#১ তি*১:১৬', '১ করি*১৫:৯-১০'],
    ('lit-feasts', 10, 0): '!!!] - মণ্ডলীর মাতা ধন্যা কুমারী মারীয়া, স্মরণ',
    ('lit-feasts', 11, 0): '+++] - চিরকালীন মহাযাজক আমাদের প্রভু যিশু খ্রিষ্ট, পর্ব',
    ('lit-feasts', 12): ['???] - নির্মলহৃদয়া ধন্যা কুমারী মারীয়া, স্মরণ', 'ইশা*৬১:১০', '^^^', ''],
    ('lit-feasts', 41): ['28.12.]২৮ ডিসেম্বর - নিরপরাধী শিশুগণ, সাক্ষ্যমর, পর্ব', 'যেরে*৩১:১৫',
                         'বিলাপ*১:১৬#বিলাপ*২:১১#যেরে*৩১:১৬-১৭', 'এফে*২:৩-৫'],
    ('matins-feasts', 0): ['21.1.]২১ জানুয়ারী - সাধ্বী আগ্নেস, চিরকুমারী ও সাক্ষ্যমর, স্মরণ', '^^^', '^^^', '^^^',
                           '^^^'],
    ('matins-feasts', 1): ['25.1.]২৫ জানুয়ারী - সাধু পলের অন্তরে খ্রিষ্টবিশ্বাস-জাগরণ, পর্ব', 'সাম*১৯:১-৭',
                           'সাম*৬৪:২-১১', 'সাম*৯৭:১-১২', 'গা*১:১১-২৪'],
    ('matins-feasts', 10, 0): '!!!] - মণ্ডলীর মাতা ধন্যা কুমারী মারীয়া, স্মরণ',
    ('matins-feasts', 11, 0): '+++] - চিরকালীন মহাযাজক আমাদের প্রভু যিশু খ্রিষ্ট, পর্ব',
    ('matins-feasts', 12, 0): '???] - নির্মলহৃদয়া ধন্যা কুমারী মারীয়া, স্মরণ',
    ('lit-memorials', 0): ['2.1.]২ জানুয়ারী - মহাপ্রাণ সাধু বাসিল ও নাজিয়াঞ্জুসের সাধু গ্রেগরি, বিশপ ও মণ্ডলীর আচার্য, '
                           'স্মরণ', 'doctors'],
    ('lit-memorials', 1, 0): '3.1.]৩ জানুয়ারী - ‘যিশু’ পবিত্রতম নাম',
    ('lit-memorials', 179, 0): '29.12.]২৯ ডিসেম্বর - সাধু টমাস বেকেট, বিশপ ও সাক্ষ্যমর',
    ('lit-memorials', 2): ['7.1.]৭ জানুয়ারী - সাধু রেমণ্ড দ্য পেনাফর্ট, পুরোহিত', 'priests'],
    ('lit-memorials', 180): ['31.12.]৩১ ডিসেম্বর - পোপ সাধু প্রথম সিলভেস্তার', 'pastors'],
}

# ---------------------------------------------------------------- feasts

# Key, source day of the Office of Readings (None: memorial rank, "^^^" in every line),
# and the short readings of the day Hours as the program gives them (Lauds, Terce, Sext,
# None, Vespers; "I | II" for First and Second Vespers; Latin book abbreviations).
FEASTS = [
    ('21.1.', None, '2 Co 1:3-5', '^^^', '1 P 4:13-14'),
    ('25.1.', 'conversion_of_saint_paul_the_apostle', 'Ac 26:16-18',
     '1 Tm 1:12-13 / 1 Tm 1:14-15 / 1 Tm 1:16', '1 Co 15:9-10'),
    ('2.2.', 'presentation_of_the_lord', 'Ml 3:1', 'Is 8:13-14 / Is 49:6 / Is 12:5-6', 'Heb 10:5-7 | Heb 4:15-16'),
    ('22.2.', 'chair_of_saint_peter_the_apostle', 'Ac 15:7-9', 'Is 22:22 / 1 P 5:1-2 / 2 P 1:16', '1 P 1:3-5'),
    ('19.3.', 'joseph_spouse_of_mary', '2 S 7:28-29', 'Pr 2:7-8 / Ws 10:10 / Si 2:15-16', 'Col 3:23-24'),
    ('25.3.', 'annunciation_of_the_lord', 'Ph 2:6-8', 'Ep 1:9-10 / 1 Jn 4:10 / 1 Tm 2:5-6', '1 Jn 1:1-3'),
    ('25.4.', 'mark_evangelist', '1 Co 15:1-4', 'Rm 1:16-17 / 1 Th 2:2-4 / 2 Tm 1:8-9', 'Col 1:3-6'),
    ('3.5.', 'philip_and_james_apostles', 'Ep 2:19-22', '2 Co 5:19-20 / Ac 5:12, 14 / Ac 5:41-42', 'Ep 4:11-13'),
    ('14.5.', 'matthias_apostle', 'Ep 2:19-22', '2 Co 5:19-20 / Ac 5:12, 14 / Ac 5:41-42', 'Ep 4:11-13'),
    ('31.5.', 'visitation_of_mary', 'Jl 2:27; 3:1', 'Jdt 13:31 / Tb 12:6 / Ws 7:27-28', '1 P 5:5-7'),
    ('!!!]', None, 'Is 61:10', '^^^', 'Ga 4:4-5'),
    ('+++]', 'our_lord_jesus_christ_the_eternal_high_priest', 'Heb 10:5-19',
     'Heb 7:26-27 / 1 P 2:4-5 / 1 P 2:9-10', 'Heb 10:19-23'),
    ('???]', None, 'Is 61:10', '^^^', ''),
    ('11.6.', None, '1 Co 15:1-4', 'Rm 1:16-17 / 1 Th 1:2-4 / 2 Tm 1:8-9', 'Col 1:3-6'),
    ('24.6.', 'nativity_of_john_the_baptist', 'Ml 3:23-24', 'Is 49:1 / Is 49:5-6 / Is 49:7', 'Ac 13:23-25'),
    ('29.6.', 'peter_and_paul_apostles', '1 P 4:13-14', 'Ac 15:7-9 / Ga 1:15-18 / 2 Co 4:13-14',
     '1 Co 15:3-5, 8'),
    ('3.7.', 'thomas_apostle', 'Ep 2:19-22', '2 Co 5:19-20 / Ac 5:12, 14 / Ac 5:41-42', 'Ep 4:11-13'),
    ('22.7.', 'mary_magdalene', 'Rm 12:1-2', 'Ga 6:7-8 / 1 Co 9:26-27 / Ph 4:8-9', 'Rm 8:28-30'),
    ('25.7.', 'james_apostle', 'Ep 2:19-22', '2 Co 5:19-20 / Ac 5:12, 14 / Ac 5:41-42', 'Ep 4:11-13'),
    ('6.8.', 'transfiguration_of_the_lord', 'Rv 21:10, 23', 'Ex 19:9 / Ex 33:9, 11 / 2 Co 3:18',
     'Ph 3:20-21 | Rm 8:16-17'),
    ('10.8.', 'lawrence_of_rome_deacon', '2 Co 1:3-5', '1 P 5:10-11 / Jm 1:12 / Ws 3:1-3', '1 P 4:13-14'),
    ('15.8.', 'assumption_of_the_blessed_virgin_mary', 'Is 61:10', 'Jdt 13:22-23 / Rv 12:1 / 2 Co 5:1',
     'Rm 8:30 | 1 Co 15:22-23'),
    ('24.8.', 'bartholomew_apostle', 'Ep 2:19-22', '2 Co 5:19-20 / Ac 5:12, 14 / Ac 5:41-42', 'Ep 4:11-13'),
    ('29.8.', None, 'Is 49:1-2', '^^^', 'Ac 13:23-25'),
    ('8.9.', 'nativity_of_the_blessed_virgin_mary', 'Is 11:1-3', 'Sg 6:10 / Jdt 13:24-25 / Rv 21:3', 'Rm 9:4-5'),
    ('14.9.', 'exaltation_of_the_holy_cross', 'Heb 2:9-10', 'Heb 5:7-9 / Ep 1:7-8 / 1 P 1:18-19', '1 Co 1:23-24'),
    ('15.9.', None, 'Col 1:24-25', '^^^', '2 Tm 2:10-12'),
    ('21.9.', 'matthew_apostle', 'Ep 2:19-22', '2 Co 5:19-20 / Ac 5:12, 14 / Ac 5:41-42', 'Ep 4:11-13'),
    ('29.9.', 'michael_gabriel_and_raphael_archangels', 'Gn 28:12-13', 'Dn 12:1 / Dn 9:22-23 / Tb 12:15, 18, 20',
     'Rv 1:4-5'),
    ('2.10.', None, 'Ex 23:20-22', 'Ac 5:17-20 / Ac 12:6-7 / Ac 10:3-5', 'Rv 8:3-4'),
    ('7.10.', None, 'Is 61:10', '^^^', 'Ga 4:4-5'),
    ('18.10.', 'luke_evangelist', '1 Co 15:1-4', 'Rm 1:16-17 / 1 Th 2:2-4 / 2 Tm 1:8-9', 'Col 1:3-6'),
    ('28.10.', 'simon_and_jude_apostles', 'Ep 2:19-22', '2 Co 5:19-20 / Ac 5:12, 14 / Ac 5:41-42', 'Ep 4:11-13'),
    ('1.11.', 'all_saints', 'Ep 1:17-18', 'Is 65:18-19 / 1 P 1:15-16 / Rv 21:10-11; 22:3-4',
     'Heb 12:22-24 | 2 Co 6:16; 7:1'),
    ('2.11.', 'commemoration_of_all_the_faithful_departed', '1 Th 4:14', 'Jb 19:25-26 / Ws 1:13-15 / Is 25:8',
     '1 Co 15:55-57'),
    ('9.11.', 'dedication_of_the_lateran_basilica', 'Is 56:7', '1 Co 3:16-17 / 2 Co 6:16 / Jr 7:2, 4-5, 7',
     'Ep 2:19-22 | Rv 21:2-3, 22, 27'),
    ('11.11.', None, 'Heb 13:7-8', '^^^', '1 P 5:1-4'),
    ('30.11.', 'andrew_apostle', 'Ep 2:19-22', '2 Co 5:19-20 / Ac 5:12, 14 / Ac 5:41-42', 'Ep 4:11-13'),
    ('8.12.', 'immaculate_conception_of_the_blessed_virgin_mary', 'Is 43:1', 'Ep 1:4 / Ep 1:11-12 / Ep 5:25-27',
     'Rm 8:29-30 | Rm 5:20-21'),
    ('26.12.', 'stephen_the_first_martyr', 'Ac 6:2-5', '1 P 5:10-11 / Jm 1:12 / Ws 3:1-3', '1 Jn 1:5, 7'),
    ('27.12.', 'john_apostle', 'Ac 4:19-20', '2 Co 5:19-20 / Ac 5:12, 14 / Ac 5:41-42', 'Rm 8:3-4'),
    ('28.12.', 'holy_innocents_martyrs', 'Jr 31:15', 'Lm 1:16 / Lm 2:11 / Jr 31:16-17', 'Ep 2:3-5'),
]

# Memorial-rank rows of the Office of Readings whose source day is named above for the day
# Hours' sake: the Office of Readings takes the psalter and the season ("^^^").
MATINS_MEMORIALS = {'11.6.', '2.10.'}

# The Office of Readings psalms the source lacks (Ss Michael, Gabriel and Raphael: Pss 97
# and 103 in two parts, as in the published Office).
MISSING_PSALMS = {'29.9.': ['সাম*৯৭:১-১২', 'সাম*১০৩:১-১২', 'সাম*১০৩:১৩-২২']}

# Bangla titles the Mass feasts table does not hold.
FEAST_TITLES = {
    '21.1.': '২১ জানুয়ারী - সাধ্বী আগ্নেস, চিরকুমারী ও সাক্ষ্যমর, স্মরণ',
    '25.1.': '২৫ জানুয়ারী - সাধু পলের অন্তরে খ্রিষ্টবিশ্বাস-জাগরণ, পর্ব',
    '!!!]': ' - মণ্ডলীর মাতা ধন্যা কুমারী মারীয়া, স্মরণ',
    '+++]': ' - চিরকালীন মহাযাজক আমাদের প্রভু যিশু খ্রিষ্ট, পর্ব',
    '???]': ' - নির্মলহৃদয়া ধন্যা কুমারী মারীয়া, স্মরণ',
    '2.11.': '২ নভেম্বর - পরলোকগত ভক্তবৃন্দের স্মরণ',
}


def mass_feast_titles():
    """Key -> Bangla title of the Mass feasts tables (the day's own Mass, without the cycle mark)."""
    titles = {}
    for name in ('feasts_full.txt', 'feasts_partial.txt', 'memorials.txt'):
        with open('data/tables/mass/' + name, encoding='utf-8') as f:
            text = f.read()
        for entry in text.split('/'):
            first = entry.split('\n')[0]
            if ']' not in first:
                continue
            key, title = first.split(']', 1)
            key = key.rstrip('ABC')
            title = title.replace(' (পর্বদিন)', '')
            for mark in ('—ক', '—খ', '—গ'):
                title = title.replace(mark, '')
            if '(পূর্বদিন)' not in title:
                titles.setdefault(key, title)
    return titles


def feast_title(key, mass_titles):
    if key in FEAST_TITLES:
        title = FEAST_TITLES[key]
    else:
        title = mass_titles[key]
    return (key if key.endswith(']') else key + ']') + title


def lit_feasts(books):
    def stored(display):
        return '#'.join(from_display(p.strip(), books) for p in display.replace('|', '/').split(' / ') if p)

    titles = mass_feast_titles()
    entries = []
    for key, _, lauds, midday, vespers in FEASTS:
        midday = midday if midday == '^^^' else stored(midday)
        entries.append([feast_title(key, titles), stored(lauds), midday, stored(vespers)])
    return entries


def matins_feasts(src):
    titles = mass_feast_titles()
    entries = []
    for key, day, *_ in FEASTS:
        title = feast_title(key, titles)
        if day is None or key in MATINS_MEMORIALS:
            entries.append([title] + ['^^^'] * 4)
            continue
        psalms = MISSING_PSALMS.get(key) or [src.psalm(day, f) for f in ('s1_c', 's2_c', 's3_c')]
        entries.append([title] + psalms + [src.office_reading(day, 'lb_cita_a')])
    return entries


# ---------------------------------------------------------------- memorials

MEMORIAL_KEYS = (
    '2.1 3.1 7.1 13.1 17.1 20.1 20.1 21.1 22.1 24.1 26.1 27.1 28.1 31.1 3.2 3.2 5.2 6.2 8.2 8.2 10.2 11.2 '
    '14.2 17.2 21.2 23.2 27.2 4.3 7.3 8.3 9.3 17.3 18.3 23.3 2.4 4.4 5.4 7.4 11.4 13.4 21.4 23.4 23.4 24.4 '
    '28.4 28.4 29.4 30.4 1.5 2.5 10.5 12.5 12.5 13.5 18.5 20.5 21.5 22.5 25.5 25.5 25.5 26.5 27.5 29.5 1.6 '
    '2.6 3.6 5.6 6.6 9.6 13.6 19.6 21.6 22.6 22.6 27.6 28.6 30.6 4.7 5.7 6.7 9.7 11.7 13.7 14.7 15.7 16.7 '
    '20.7 21.7 23.7 24.7 26.7 29.7 30.7 31.7 1.8 2.8 2.8 4.8 5.8 7.8 7.8 8.8 9.8 11.8 12.8 13.8 14.8 16.8 '
    '19.8 20.8 21.8 22.8 23.8 25.8 25.8 27.8 28.8 3.9 9.9 12.9 13.9 16.9 17.9 17.9 19.9 20.9 23.9 26.9 27.9 '
    '28.9 28.9 30.9 1.10 4.10 5.10 6.10 7.10 9.10 9.10 11.10 14.10 15.10 16.10 16.10 17.10 19.10 19.10 '
    '22.10 23.10 24.10 3.11 4.11 10.11 11.11 12.11 15.11 16.11 16.11 17.11 18.11 21.11 22.11 23.11 23.11 '
    '24.11 25.11 3.12 4.12 6.12 7.12 9.12 10.12 11.12 12.12 13.12 14.12 21.12 23.12 29.12 31.12').split()

MEMORIAL_TAGS = {
    1: '2 doctors, 3 Xst, 7 priests, 13 doctors, 17 saintsM, 20 martyrone, 20 martyrone, 21 martyrone, '
       '22 martyrone, 24 doctors, 26 pastors, 27 virgins, 28 doctors, 31 priests',
    2: '3 martyrone, 3 pastors, 5 martyrone, 6 martyrs, 8 saintsM, 8 virgins, 10 virgins, 11 BVM, 14 pastors, '
       '17 saintsM, 21 doctors, 23 martyrone, 27 doctors',
    3: '4 saintsM, 7 martyrs, 8 saintsM, 9 saintsF, 17 pastors, 18 doctors, 23 pastors',
    4: '2 saintsM, 4 doctors, 5 priests, 7 priests, 11 martyrone, 13 martyrone, 21 doctors, 23 martyrone, '
       '23 martyrone, 24 martyrone, 28 martyrone, 28 pastors, 29 doctors, 30 pastors',
    5: '1 saintsM, 2 doctors, 10 doctors, 12 martyrs, 12 martyrone, 13 BVM, 18 martyrone, 20 priests, 21 martyrs, '
       '22 saintsF, 25 doctors, 25 pastors, 25 virgins, 26 priests, 27 pastors, 29 pastors',
    6: '1 martyrone, 2 martyrs, 3 martyrs, 5 martyrone, 6 pastors, 9 doctors, 13 doctors, 19 saintsM, 21 saintsM, '
       '22 pastors, 22 martyrs, 27 doctors, 28 martyrone, 30 martyrs',
    7: '4 saintsF, 5 priests, 6 martyrone, 9 martyrs, 11 saintsM, 13 saintsM, 14 saintsM, 15 doctors, 16 BVM, '
       '20 martyrone, 21 doctors, 23 saintsF, 24 pastors, 26 saintsM, 29 saintsF, 30 doctors, 31 priests',
    8: '1 doctors, 2 pastors, 2 pastors, 4 priests, 5 BVM, 7 martyrs, 7 priests, 8 priests, 9 martyrone, '
       '11 virgins, 12 saintsF, 13 martyrs, 14 martyrone, 16 saintsM, 19 priests, 20 doctors, 21 pastors, 22 BVM, '
       '23 virgins, 25 saintsM, 25 saintsM, 27 saintsF, 28 doctors',
    9: '3 doctors, 9 pastors, 12 BVM, 13 doctors, 16 martyrs, 17 doctors, 17 doctors, 19 martyrone, 20 martyrs, '
       '23 pastors, 26 martyrs, 27 priests, 28 martyrone, 28 martyrs, 30 doctors',
    10: '1 doctors, 4 saintsM, 5 virgins, 6 priests, 7 BVM, 9 martyrs, 9 priests, 11 pastors, 14 martyrone, '
        '15 doctors, 16 saintsF, 16 virgins, 17 martyrone, 19 martyrs, 19 priests, 22 pastors, 23 priests, '
        '24 pastors',
    11: '3 saintsM, 4 pastors, 10 doctors, 11 pastors, 12 martyrone, 15 doctors, 16 saintsF, 16 virgins, '
        '17 saintsF, 18 apostles, 21 BVM, 22 martyrone, 23 martyrone, 23 priests, 24 martyrs, 25 martyrone',
    12: '3 priests, 4 doctors, 6 pastors, 7 doctors, 9 saintsM, 10 BVM, 11 pastors, 12 BVM, 13 martyrone, '
        '14 doctors, 21 doctors, 23 priests, 29 martyrone, 31 pastors',
}

# The Mass has a memorial on 5 September; the Office table has no row for it.
MASS_ONLY_MEMORIALS = {'5.9.'}


def lit_memorials():
    """Rows with the Mass memorial titles, paired by date key: the n-th Office row of a day
    takes the n-th Mass title of that day."""
    mass = {}
    with open('data/tables/mass/memorials.txt', encoding='utf-8') as f:
        text = f.read()
    for entry in text.split('/'):
        key, title = entry.split('\n')[0].split(']', 1)
        mass.setdefault(key, []).append(title)
    tags = []
    for month in range(1, 13):
        for item in MEMORIAL_TAGS[month].split(', '):
            day, tag = item.split()
            tags.append(('%s.%d.' % (day, month), tag))
    keys = [k + '.' for k in MEMORIAL_KEYS]
    if [k for k, _ in tags] != keys:
        raise ValueError('memorial keys and tags differ')
    office = Counter(keys)
    for key, titles in mass.items():
        expected = 0 if key in MASS_ONLY_MEMORIALS else len(titles)
        if office[key] != expected:
            raise ValueError('memorials of %s: Mass %d, Office %d' % (key, len(titles), office[key]))
    seen = Counter()
    entries = []
    for key, tag in tags:
        title = mass[key][seen[key]]
        seen[key] += 1
        entries.append([key + ']' + title, tag])
    return entries


# ---------------------------------------------------------------- seasons

def psalter_vote(src, hour):
    """Ordinary Time repeats the short readings of the four-week psalter: each weekday of
    psalter week p takes the reading most of the source's weeks w = p + 4k give it (the
    source lacks some days and misplaces a few)."""
    votes = {}
    for w in range(1, 35):
        for d in range(7):
            day = 'ordinary_time_%d_%s' % (w, DAY_IDS[d])
            if day in src.hours[hour]:
                record = src.hours[hour][day]
                text = src.short.get(record['lb_c'], '')
                if text.strip():
                    votes.setdefault(((w - 1) % 4, d), Counter())[text] += 1
    return {key: counter.most_common(1)[0][0] for key, counter in votes.items()}


class SeasonBuilder:
    def __init__(self, src):
        self.src = src
        self.votes = {hour: psalter_vote(src, hour) for hour in Source.HOURS}

    def short(self, hour, day):
        if day.startswith('ordinary_time_'):
            _, _, w, d = day.split('_')
            text = self.votes[hour].get(((int(w) - 1) % 4, DAY_IDS.index(d)))
            return self.reference(text) if text else None
        record = self.src.hours[hour].get(day)
        text = self.src.short.get(record['lb_c'], '') if record else ''
        return self.reference(text) if text.strip() else None

    def reference(self, text):
        return self.src.ref(text)

    def first_vespers(self, day, before):
        record = self.src.hours['vesperae'].get(day + '_1v')
        if record:
            return self.reference(self.src.short[record['lb_c']])
        return self.short('vesperae', before) if before else None

    def lit(self, rows):
        entries = []
        for i, (title, day, kind) in enumerate(rows):
            lauds = self.short('laudes', day)
            midday = [self.short(h, day) for h in ('tertia', 'sexta', 'nona')]
            if kind == 'eve':
                vespers = ''
            else:
                second = self.short('vesperae', day)
                if kind == 'sunday':
                    first = self.first_vespers(day, saturday_before(rows, i))
                    vespers = '#'.join([first or '', second or ''])
                else:
                    vespers = second
            entries.append([title, lauds or '', '#'.join(m or '' for m in midday) if any(midday) else '',
                            vespers or ''])
        return entries

    def matins(self, rows):
        entries = []
        for title, day, _ in rows:
            day = SOURCE_DAYS.get(day, day)
            entries.append([title, self.src.office_reading(day, 'lb_cita_i') or '',
                            self.src.office_reading(day, 'lb_cita_p') or ''])
        return entries


# The source files the 3rd Sunday of Ordinary Time under its Spanish name.
SOURCE_DAYS = {'ordinary_time_3_sunday': 'sunday_of_the_word_of_god'}


# Sundays whose eve is not the row before: Advent's first Sunday follows Ordinary Time, its
# fourth one a dated day; every Advent Sunday has the same First Vespers reading.
FIRST_VESPERS = {'advent_1_sunday': 'advent_1_saturday', 'advent_4_sunday': 'advent_1_saturday'}


def saturday_before(rows, i):
    """The source day whose Vespers are the First Vespers of the Sunday on row i."""
    title, day, _ = rows[i]
    if day in FIRST_VESPERS:
        return FIRST_VESPERS[day]
    if day.startswith('ordinary_time_'):
        w = int(day.split('_')[2])
        return 'ordinary_time_%d_saturday' % (w - 1 + (4 if w == 1 else 0))
    if i > 0 and rows[i - 1][2] == 'eve':
        return rows[i - 1][1]
    return None


def build(src):
    b = SeasonBuilder(src)
    easter = easter_rows(' ')
    easter_thursday = list(easter)
    easter_thursday[39] = (ASCENSION, 'ascension_of_the_lord', 'sunday')
    # The 7th Sunday of Easter, which the source (Ascension on Sunday) lacks, takes the
    # Sunday readings of Easter Time and the Saturday's First Vespers.
    easter_thursday[42] = (easter[42][0], 'easter_time_6_sunday', 'sunday')
    easter_sunday = list(easter)
    easter_sunday[42] = (ASCENSION, 'ascension_of_the_lord', 'sunday')
    tables = {
        'lit-advent': b.lit(advent_rows()),
        'lit-christmas': b.lit(christmas_rows()),
        'lit-lent': b.lit(lent_rows()),
        'lit-easter': b.lit(easter_thursday),
        'lit-easteropt': b.lit(easter_sunday),
        'lit-ordinary': b.lit(ordinary_rows()),
    }
    tables['lit-easter'][42][3] = (b.short('vesperae', 'easter_time_5_saturday') + '#'
                                   + tables['lit-easter'][42][3].split('#')[1])
    matins_easter = [(t.replace('পাস্কা অষ্টাহ', 'পাস্কা-অষ্টাহ'), d, k) for t, d, k in easter]
    opt = list(matins_easter)
    opt[42] = (ASCENSION, 'ascension_of_the_lord', 'day')
    # With the Ascension on Thursday the weekday course goes on after it: Friday and Saturday
    # of the 6th week and the 7th Sunday read what Thursday to Saturday read otherwise.
    thursday = list(matins_easter)
    thursday[39] = (ASCENSION, 'ascension_of_the_lord', 'day')
    for row in (40, 41, 42):
        thursday[row] = (matins_easter[row][0], matins_easter[row - 1][1], 'day')
    tables.update({
        'matins-advent': b.matins(advent_rows()),
        'matins-christmas': b.matins(christmas_rows()),
        'matins-lent': b.matins(lent_rows()),
        'matins-easter': b.matins(thursday),
        'matins-easteropt': b.matins(opt),
        'matins-ordinary': b.matins(ordinary_rows()),
        'lit-feasts': lit_feasts(src.books),
        'matins-feasts': matins_feasts(src),
        'lit-memorials': lit_memorials(),
    })
    # Rows whose readings the Office of Readings builder supplies itself.
    for name, row in (('matins-advent', 20), ('matins-christmas', 6), ('matins-easter', 0),
                      ('matins-easteropt', 0), ('matins-ordinary', 3)):
        tables[name][row][1:] = ['', '']
    corrected = 0
    for (name, row, line), value in OVERRIDES.items():
        if tables[name][row][line] != value:
            corrected += 1
        tables[name][row][line] = value
    tables['lit-memorials'][-1].append('endoflist')
    return tables, corrected


# ---------------------------------------------------------------- checks and output

COUNTS = {'advent': 29, 'christmas': 21, 'lent': 46, 'easter': 50, 'easteropt': 50, 'ordinary': 241,
          'feasts': 42, 'memorials': 181}


def check(tables):
    problems = []
    for name, entries in tables.items():
        if len(entries) != COUNTS[name.split('-')[1]]:
            problems.append('%s: %d entries' % (name, len(entries)))
    for key, value in QUOTED.items():
        name, row = key[0], key[1]
        got = tables[name][row] if len(key) == 2 else tables[name][row][key[2]]
        if len(key) == 2 and name == 'lit-memorials' and row == 180:
            got = got[:2]
        if got != value:
            problems.append('%s: %r, expected %r' % (key, got, value))
    return problems


def text_of(entries):
    # Every entry but the last ends with a line end; the last keeps its own last line.
    return '/'.join(['\n'.join(e) + '\n' for e in entries[:-1]] + ['\n'.join(entries[-1])])


def write(tables, folder):
    os.makedirs(folder, exist_ok=True)
    for name, entries in tables.items():
        with open(os.path.join(folder, name + '.txt'), 'w', encoding='utf-8', newline='\n') as f:
            f.write(text_of(entries))


def main(argv):
    checking = argv[1:2] == ['--check']
    args = argv[2:] if checking else argv[1:]
    if not args:
        print(__doc__)
        return 2
    books = Books('.')
    src = Source(args[0], books)
    tables, corrected = build(src)
    problems = check(tables)
    if len(src.failed) != len(UNCONVERTED_FIXES):
        problems += ['unconverted: ' + t for t in src.failed]
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        return 1
    if checking:
        with tempfile.TemporaryDirectory() as tmp:
            write(tables, tmp)
            names = sorted(os.listdir(tmp))
            _, mismatch, errors = filecmp.cmpfiles(tmp, OUT, names, shallow=False)
            for name in mismatch + errors:
                print('differs: ' + name, file=sys.stderr)
            return 1 if mismatch or errors else 0
    write(tables, args[1] if len(args) > 1 else OUT)
    print('references converted from the source: %d; lines corrected by hand: %d; psalms added from the book: %d'
          % (src.converted, corrected, sum(len(p) for p in MISSING_PSALMS.values())))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
