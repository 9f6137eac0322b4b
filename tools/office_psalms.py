#!/usr/bin/env python3
"""Writes the psalm tables of the Office (and the other small Office tables that
are given in full) into data/tables/office/psalms/.

Usage: office_psalms.py [--check] [<output folder>]

Run from the repository root. The tables are typed below, either in the stored
Bangla notation or in the English display form (book abbreviation, Latin
digits; "a + b + c" for the three psalms of an Hour, "I: … / II: …" for First
and Second Vespers, "Terce: … / Sext: … / None: …" for a Midday line of three
parts), which is converted with the program's own book table. The whole-season
tables of Advent, Lent and Easter Time and the strong-season psalter of the
Office of Readings are derived from the four-week psalters. With --check the
script writes nothing and fails when a file differs from what it would write.
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, 'data', 'tables', 'office', 'psalms')

# ---------------------------------------------------------------- notation

def book_tables():
    """The English and the Bangla book abbreviations, in canonical order."""
    books = open(os.path.join(ROOT, 'src', 'text', 'books.cpp'), encoding='utf-8').read()
    english = re.search(r'booksTagEnglish\(\)\s*\{\s*return QStringLiteral\((.*?)\);', books, re.S).group(1)
    english = ''.join(re.findall(r'"([^"]*)"', english)).split('*')
    index = open(os.path.join(ROOT, 'src', 'text', 'bookindex.cpp'), encoding='utf-8').read()
    bangla = re.findall(r'"([^"*]+)\*\d+(?:\\n)?"', index)
    assert len(english) == 73 and len(bangla) == 73, (len(english), len(bangla))
    return dict(zip(english, bangla))


BOOKS = book_tables()
DIGITS = str.maketrans('0123456789', '০১২৩৪৫৬৭৮৯')


def ref(display):
    """'Ps 5:2-10, 12-13' -> 'সাম*৫:২-১০, ১২-১৩'."""
    candidates = [b for b in BOOKS if display.startswith(b + ' ')]
    if not candidates:
        raise ValueError('no book in %r' % display)
    book = max(candidates, key=len)
    rest = display[len(book) + 1:]
    if not re.fullmatch(r'\d+:\d+(-\d+)?(, \d+(-\d+)?)*(; \d+:\d+(-\d+)?(, \d+(-\d+)?)*)*', rest):
        raise ValueError('not a reference: %r' % display)
    return BOOKS[book] + '*' + rest.translate(DIGITS)


def psalmody(display):
    return '%'.join(ref(r) for r in display.split(' + '))


MARKERS = ('^^^', '%%%', '%%%A', '%%%M', '%%%Xst', '%%%Xsa')


def hour(display):
    """One Hour line of a day-Hours psalm table."""
    if display == '(none)':
        return ''
    if display in MARKERS:
        return display
    if display.startswith('I: '):
        first, second = display[3:].split(' / II: ')
        return psalmody(first) + '#' + psalmody(second)
    if display.startswith('Terce: '):
        m = re.fullmatch(r'Terce: (.*) / Sext: (.*) / None: (.*)', display)
        return '#'.join(psalmody(p) for p in m.groups())
    return psalmody(display)


def day(lauds, midday, vespers):
    return [hour(lauds), hour(midday), hour(vespers)]

# ---------------------------------------------------------------- day Hours

# The four-week psalter of the day Hours, week I Sunday to week IV Saturday.
PSALTER_DISPLAY = [
    ('Ps 63:2-9 + Dn 3:57-88, 56 + Ps 149:1-9', 'Ps 118:1-9 + Ps 118:10-18 + Ps 118:19-29', 'I: Ps 141:1-9 + Ps 142:2-8 + Ph 2:6-11 / II: Ps 110:1-5, 7 + Ps 114:1-8 + Rv 19:1-2, 5-7'),
    ('Ps 5:2-10, 12-13 + 1 Ch 29:10-13 + Ps 29:1-11', 'Ps 19:8-15 + Ps 7:1-10 + Ps 7:11-18', 'Ps 11:1-7 + Ps 15:1-5 + Ep 1:3-10'),
    ('Ps 24:1-10 + Tb 13:2-10 + Ps 33:1-22', 'Ps 119:1-8 + Ps 13:2-6 + Ps 14:1-7', 'Ps 20:2-10 + Ps 21:2-8, 14 + Rv 4:11; 5:9-10, 12'),
    ('Ps 36:2-13 + Jdt 16:1-2, 13-15 + Ps 47:2-10', 'Ps 119:9-16 + Ps 17:1-9 + Ps 17:10-15', 'Ps 27:1-6 + Ps 27:7-14 + Col 1:3, 12-20'),
    ('Ps 57:2-12 + Jr 31:10-14 + Ps 48:2-15', 'Ps 119:17-24 + Ps 25:1-11 + Ps 25:12-22', 'Ps 30:2-13 + Ps 32:1-11 + Rv 11:17-18; 12:10-12'),
    ('Ps 51:3-21 + Is 45:15-25 + Ps 100:1-5', 'Ps 119:25-32 + Ps 26:1-12 + Ps 28:1-3, 6-9', 'Ps 41:2-14 + Ps 46:2-12 + Rv 15:3-4'),
    ('Ps 119:145-152 + Ex 15:1-4, 8-13, 17-18 + Ps 117:1-2', 'Ps 119:33-40 + Ps 34:2-11 + Ps 34:12-23', '(none)'),
    ('Ps 118:1-29 + Dn 3:52-57 + Ps 150:1-6', 'Ps 23:1-6 + Ps 76:2-7 + Ps 76:8-13', 'I: Ps 119:105-112 + Ps 16:1-11 + Ph 2:6-11 / II: Ps 110:1-5, 7 + Ps 115:1-18 + Rv 19:1-2, 5-7'),
    ('Ps 42:2-12 + Si 36:1-5, 10-13 + Ps 19:2-7', 'Ps 119:41-48 + Ps 40:2-9 + Ps 40:10-14, 17-18', 'Ps 45:2-10 + Ps 45:11-18 + Ep 1:3-10'),
    ('Ps 43:1-5 + Is 38:10-14, 17-20 + Ps 65:2-14', 'Ps 119:49-56 + Ps 53:2-7 + Ps 54:1-6, 8-9', 'Ps 49:1-13 + Ps 49:14-21 + Rv 4:11; 5:9-10, 12'),
    ('Ps 77:2-21 + 1 S 2:1-10 + Ps 97:1-12', 'Ps 119:57-64 + Ps 55:2-12 + Ps 55:13-15, 17-24', 'Ps 62:2-13 + Ps 67:2-8 + Col 1:3, 12-20'),
    ('Ps 80:2-20 + Is 12:1-6 + Ps 81:2-17', 'Ps 119:65-72 + Ps 56:2-7, 9-14 + Ps 57:2-12', 'Ps 72:1-11 + Ps 72:12-19 + Rv 11:17-18; 12:10-12'),
    ('Ps 51:3-21 + Hab 3:2-4, 13, 15-19 + Ps 147:12-20', 'Ps 119:73-80 + Ps 59:2-5, 10-11, 17-18 + Ps 60:3-14', 'Ps 116:1-9 + Ps 121:1-8 + Rv 15:3-4'),
    ('Ps 92:2-16 + Dt 32:1-12 + Ps 8:2-10', 'Ps 119:81-88 + Ps 61:2-9 + Ps 64:2-11', '(none)'),
    ('Ps 93:1-5 + Dn 3:57-88, 56 + Ps 148:1-14', 'Ps 118:1-9 + Ps 118:10-18 + Ps 118:19-29', 'I: Ps 113:1-9 + Ps 116:10-19 + Ph 2:6-11 / II: Ps 110:1-5, 7 + Ps 111:1-10 + Rv 19:1-2, 5-7'),
    ('Ps 84:2-13 + Is 2:2-5 + Ps 96:1-13', 'Ps 119:89-96 + Ps 71:1-13 + Ps 71:14-24', 'Ps 123:1-4 + Ps 124:1-8 + Ep 1:3-10'),
    ('Ps 85:2-14 + Is 26:1-4, 7-9, 12 + Ps 67:2-8', 'Ps 119:97-104 + Ps 74:1-12 + Ps 74:13-23', 'Ps 125:1-5 + Ps 131:1-3 + Rv 4:11; 5:9-10, 12'),
    ('Ps 86:1-17 + Is 33:13-16 + Ps 98:1-8', 'Ps 119:105-112 + Ps 70:2-6 + Ps 75:2-11', 'Ps 126:1-6 + Ps 127:1-5 + Col 1:3, 12-20'),
    ('Ps 87:1-7 + Is 40:10-17 + Ps 99:1-9', 'Ps 119:113-120 + Ps 79:1-5, 8-11, 13 + Ps 80:2-20', 'Ps 132:1-10 + Ps 132:11-18 + Rv 11:17-18; 12:10-12'),
    ('Ps 51:3-21 + Jr 14:17-21 + Ps 100:1-5', 'Ps 22:2-12 + Ps 22:13-23 + Ps 22:24-32', 'Ps 135:1-12 + Ps 135:13-21 + Rv 15:3-4'),
    ('Ps 119:145-152 + Ws 9:1-6, 9-11 + Ps 117:1-2', 'Ps 119:121-128 + Ps 34:2-11 + Ps 34:12-23', '(none)'),
    ('Ps 118:1-29 + Dn 3:52-57 + Ps 150:1-6', 'Ps 23:1-6 + Ps 76:2-7 + Ps 76:8-13', 'I: Ps 122:1-9 + Ps 130:1-8 + Ph 2:6-11 / II: Ps 110:1-5, 7 + Ps 112:1-10 + Rv 19:1-2, 5-7'),
    ('Ps 90:1-17 + Is 42:10-16 + Ps 135:1-12', 'Ps 119:129-136 + Ps 82:1-8 + Ps 120:1-7', 'Ps 136:1-10 + Ps 136:11-26 + Ep 1:3-10'),
    ('Ps 101:1-8 + Dn 3:26-27, 29, 34-41 + Ps 144:1-10', 'Ps 119:137-144 + Ps 88:2-8 + Ps 88:9-19', 'Ps 137:1-6 + Ps 138:1-8 + Rv 4:11; 5:9-10, 12'),
    ('Ps 108:2-14 + Is 61:10-11; 62:1-5 + Ps 146:1-10', 'Ps 119:145-152 + Ps 94:1-11 + Ps 94:12-23', 'Ps 139:1-12 + Ps 139:13-18, 23-24 + Col 1:3, 12-20'),
    ('Ps 143:1-11 + Is 66:10-14 + Ps 147:1-11', 'Ps 119:153-160 + Ps 128:1-6 + Ps 129:1-6', 'Ps 144:1-8 + Ps 144:9-15 + Rv 11:17-18; 12:10-12'),
    ('Ps 51:3-21 + Tb 13:10-13, 15, 16-17 + Ps 147:12-20', 'Ps 119:161-168 + Ps 133:1-3 + Ps 140:1-9, 13-14', 'Ps 145:1-13 + Ps 145:14-21 + Rv 15:3-4'),
    ('Ps 92:2-16 + Ezk 36:24-28 + Ps 8:1-10', 'Ps 119:169-176 + Ps 45:2-10 + Ps 45:11-18', '(none)'),
]
PSALTER = [day(*d) for d in PSALTER_DISPLAY]

SUNDAY_LAUDS = 'Ps 63:2-9 + Dn 3:57-88, 56 + Ps 149:1-9'
PSALM_118 = 'Ps 118:1-9 + Ps 118:10-18 + Ps 118:19-29'
EASTER_VESPERS = 'Ps 110:1-5, 7 + Ps 114:1-8 + Rv 19:1-2, 5-7'
ASCENSION_MIDDAY = 'Ps 8:1-10 + Ps 19:2-7 + Ps 19:8-15'

CHRISTMAS = [
    day(SUNDAY_LAUDS, 'Ps 19:8-15 + Ps 47:2-10 + Ps 48:2-15',
        'I: Ps 113:1-9 + Ps 147:12-20 + Ph 2:6-11 / II: Ps 110:1-5, 7 + Ps 130:1-8 + Col 1:3, 12-20'),
    day(SUNDAY_LAUDS, '%%%M',
        'I: Ps 113:1-9 + Ps 147:12-20 + Ep 1:3-10 / II: Ps 122:1-8 + Ps 127:1-5 + Ep 1:3-10'),
    day(SUNDAY_LAUDS, '(none)', 'Ps 110:1-5, 7 + Ps 130:1-8 + Col 1:3, 12-20'),
    day(SUNDAY_LAUDS, '(none)', 'Ps 110:1-5, 7 + Ps 130:1-8 + Col 1:3, 12-20'),
    day(SUNDAY_LAUDS, '(none)', '(none)'),
    day(SUNDAY_LAUDS,
        'Terce: Ps 120:1-7 + Ps 121:1-8 + Ps 129:1-8 / Sext: Ps 123:1-4 + Ps 124:1-8 + Ps 125:1-5 / '
        'None: Ps 126:1-6 + Ps 131:1-3 + Ps 128:1-6',
        'I: Ps 113:1-9 + Ps 147:12-20 + Ep 1:3-10 / II: Ps 122:1-8 + Ps 127:1-5 + Ep 1:3-10'),
    day('Ps 118:1-29 + Dn 3:52-57 + Ps 150:1-6', 'Ps 23:1-6 + Ps 76:2-7 + Ps 76:8-13',
        'I: Ps 119:105-112 + Ps 16:1-11 + Ph 2:6-11 / II: Ps 110:1-5, 7 + Ps 115:1-18 + Rv 19:1-2, 5-7'),
]

# Good Friday: the published Liturgy of the Hours (Lauds as on Friday of week II).
GOOD_FRIDAY = day('Ps 51:3-21 + Hab 3:2-4, 13, 15-19 + Ps 147:12-20',
                  'Ps 40:2-14, 17-18 + Ps 54:3-6, 8-9 + Ps 88:2-19',
                  'Ps 116:10-19 + Ps 143:1-11 + Ph 2:6-11')
HOLY_SATURDAY = day('Ps 64:2-11 + Is 38:10-14, 17-20 + Ps 150:1-6',
                    'Ps 27:1-14 + Ps 30:2-13 + Ps 76:2-13',
                    'Ps 116:10-19 + Ps 143:1-11 + Ph 2:6-11')

EASTER_SUNDAY = day(SUNDAY_LAUDS, PSALM_118, EASTER_VESPERS)
OCTAVE_MIDDAY = [ASCENSION_MIDDAY,
                 'Ps 119:1-8 + Ps 16:1-11 + Ps 23:1-6',
                 'Ps 119:9-16 + Ps 28:1-3, 6-9 + Ps 116:10-19',
                 'Ps 119:17-24 + Ps 30:2-6 + Ps 30:7-13',
                 'Ps 119:25-32 + Ps 76:2-7 + Ps 76:8-13',
                 'Ps 119:33-40 + Ps 96:1-6 + Ps 96:7-13']
ASCENSION = day(SUNDAY_LAUDS, ASCENSION_MIDDAY,
                'I: Ps 113:1-9 + Ps 117:1-2 + Rv 11:17-18; 12:10-12 / '
                'II: Ps 110:1-5, 7 + Ps 47:2-10 + Rv 11:17-18; 12:10-12')
PENTECOST = day(SUNDAY_LAUDS, PSALM_118,
                'I: Ps 113:1-9 + Ps 147:1-11 + Rv 15:3-4 / II: Ps 110:1-5, 7 + Ps 114:1-8 + Rv 19:1-2, 5-7')

# Midday and Vespers of the 42 feasts; Lauds is the Sunday Lauds of week I but
# for the three memorials ("^^^") and All Souls.
FEASTS_DISPLAY = [
    ('%%%', 'Ps 116:1-9 + Ps 116:10-19 + Rv 4:11; 5:9-10, 12'),  # St Agnes
    ('%%%A', 'Ps 116:10-19 + Ps 126:1-6 + Ep 1:3-10'),  # Conversion of St Paul
    ('%%%', 'I: Ps 113:1-9 + Ps 147:12-20 + Ph 2:6-11 / II: Ps 110:1-5, 7 + Ps 130:1-8 + Col 1:3, 12-20'),  # Presentation
    ('%%%A', 'Ps 116:10-19 + Ps 126:1-6 + Ep 1:3-10'),  # See of St Peter
    ('Terce: Ps 120:1-7 + Ps 121:1-8 + Ps 122:1-9 / Sext: Ps 123:1-4 + Ps 124:1-8 + Ps 125:1-5 / None: Ps 126:1-6 + Ps 127:1-5 + Ps 128:1-6', 'I: Ps 113:1-9 + Ps 146:1-10 + Ep 1:3-10 / II: Ps 15:1-5 + Ps 112:1-10 + Rv 15:3-4'),  # St Joseph
    ('Terce: Ps 120:1-7 + Ps 121:1-8 + Ps 122:1-9 / Sext: Ps 123:1-4 + Ps 124:1-8 + Ps 125:1-5 / None: Ps 126:1-6 + Ps 127:1-5 + Ps 128:1-6', 'I: Ps 113:1-9 + Ps 147:12-20 + Ph 2:6-11 / II: Ps 116:10-19 + Ps 130:1-8 + Col 1:3, 12-20'),  # Annunciation
    ('%%%A', 'Ps 116:10-19 + Ps 126:1-6 + Ep 1:3-10'),  # St Mark
    ('%%%A', 'Ps 116:10-19 + Ps 126:1-6 + Ep 1:3-10'),  # Ss Philip and James
    ('%%%A', 'Ps 116:10-19 + Ps 126:1-6 + Ep 1:3-10'),  # St Matthias
    ('%%%M', 'Ps 122:1-9 + Ps 127:1-5 + Ep 1:3-10'),  # Visitation
    ('%%%', '^^^'),  # Mary, Mother of the Church
    ('%%%', 'Ps 110:1-5, 7 + Ps 111:1-10 + Col 1:12-20'),  # Christ the Eternal High Priest
    ('%%%', '^^^'),  # Immaculate Heart of Mary
    ('%%%', '^^^'),  # St Barnabas
    ('Terce: Ps 120:1-7 + Ps 121:1-8 + Ps 122:1-9 / Sext: Ps 123:1-4 + Ps 124:1-8 + Ps 125:1-5 / None: Ps 126:1-6 + Ps 127:1-5 + Ps 128:1-6', 'I: Ps 113:1-9 + Ps 146:1-10 + Ep 1:3-10 / II: Ps 15:1-5 + Ps 112:1-10 + Rv 15:3-4'),  # Birth of St John the Baptist
    ('Terce: Ps 120:1-7 + Ps 121:1-8 + Ps 122:1-9 / Sext: Ps 123:1-4 + Ps 124:1-8 + Ps 125:1-5 / None: Ps 126:1-6 + Ps 127:1-5 + Ps 128:1-6', 'I: Ps 117:1-2 + Ps 147:12-20 + Ep 1:3-10 / II: Ps 116:10-19 + Ps 126:1-6 + Ep 1:3-10'),  # Ss Peter and Paul
    ('%%%A', 'Ps 116:10-19 + Ps 126:1-6 + Ep 1:3-10'),  # St Thomas
    ('%%%M', 'Ps 122:1-9 + Ps 127:1-5 + Ep 1:3-10'),  # St Mary Magdalene
    ('%%%A', 'Ps 116:10-19 + Ps 126:1-6 + Ep 1:3-10'),  # St James
    ('%%%Xst', 'I: Ps 113:1-9 + Ps 117:1-2 + Rv 19:1-2, 5-7 / II: Ps 110:1-5, 7 + Ps 121:1-8 + 1 Tm 3:16'),  # Transfiguration
    ('%%%', 'Ps 116:1-9 + Ps 116:10-19 + Rv 4:11; 5:9-10, 12'),  # St Lawrence
    ('Terce: Ps 120:1-7 + Ps 121:1-8 + Ps 129:1-8 / Sext: Ps 123:1-4 + Ps 124:1-8 + Ps 125:1-5 / None: Ps 126:1-6 + Ps 131:1-3 + Ps 128:1-6', 'I: Ps 113:1-9 + Ps 147:12-20 + Ep 1:3-10 / II: Ps 122:1-9 + Ps 127:1-5 + Ep 1:3-10'),  # Assumption
    ('%%%A', 'Ps 116:10-19 + Ps 126:1-6 + Ep 1:3-10'),  # St Bartholomew
    ('%%%', 'Ps 116:1-9 + Ps 116:10-19 + Rv 4:11; 5:9-10, 12'),  # Beheading of St John the Baptist
    ('%%%M', 'Ps 122:1-9 + Ps 127:1-5 + Ep 1:3-10'),  # Birth of Mary
    ('%%%', 'I: Ps 147:1-11 + Ps 147:12-20 + Ph 2:6-11 / II: Ps 110:1-5, 7 + Ps 116:10-19 + Rv 4:11; 5:9-10, 12'),  # Holy Cross
    ('%%%', 'Ps 122:1-9 + Ps 127:1-5 + Ep 1:3-10'),  # Our Lady of Sorrows
    ('%%%A', 'Ps 116:10-19 + Ps 126:1-6 + Ep 1:3-10'),  # St Matthew
    ('%%%', 'Ps 8:1-10 + Ps 138:1-8 + Col 1:3, 12-20'),  # Archangels
    ('%%%', 'Ps 34:1-11 + Ps 34:12-23 + Rv 11:17-18; 12:10-12'),  # Guardian Angels
    ('%%%', 'Ps 122:1-9 + Ps 127:1-5 + Ep 1:3-10'),  # Our Lady of the Rosary
    ('%%%A', 'Ps 116:10-19 + Ps 126:1-6 + Ep 1:3-10'),  # St Luke
    ('%%%A', 'Ps 116:10-19 + Ps 126:1-6 + Ep 1:3-10'),  # Ss Simon and Jude
    ('Terce: Ps 120:1-7 + Ps 121:1-8 + Ps 122:1-9 / Sext: Ps 123:1-4 + Ps 124:1-8 + Ps 125:1-5 / None: Ps 126:1-6 + Ps 127:1-5 + Ps 128:1-6', 'I: Ps 113:1-9 + Ps 147:12-20 + Rv 19:1-2, 5-7 / II: Ps 110:1-5, 7 + Ps 116:10-19 + Rv 4:11; 5:9-10, 12'),  # All Saints
    ('Terce: Ps 123:1-4 + Ps 124:1-8 + Ps 125:1-5 / Sext: Ps 70:2-6 + Ps 85:2-14 + Ps 86:1-17 / None: Ps 126:1-6 + Ps 127:1-5 + Ps 128:1-6', 'Ps 121:1-8 + Ps 130:1-8 + Ph 2:6-11'),  # All Souls
    ('%%%Xsa', 'I: Ps 147:1-11 + Ps 147:12-20 + Rv 19:1-7 / II: Ps 46:2-12 + Ps 122:1-9 + Rv 19:1-2, 5-7'),  # Lateran Basilica
    ('%%%', 'Ps 15:1-5 + Ps 112:1-10 + Rv 15:3-4'),  # St Martin of Tours
    ('%%%A', 'Ps 116:10-19 + Ps 126:1-6 + Ep 1:3-10'),  # St Andrew
    ('Terce: Ps 120:1-7 + Ps 121:1-8 + Ps 129:1-8 / Sext: Ps 123:1-4 + Ps 124:1-8 + Ps 125:1-5 / None: Ps 126:1-6 + Ps 131:1-3 + Ps 128:1-6', 'I: Ps 113:1-9 + Ps 147:12-20 + Ep 1:3-10 / II: Ps 122:1-9 + Ps 127:1-5 + Ep 1:3-10'),  # Immaculate Conception
    ('%%%', 'Ps 110:1-5, 7 + Ps 130:1-8 + Col 1:3, 12-20'),  # St Stephen
    ('%%%', 'Ps 110:1-5, 7 + Ps 130:1-8 + Col 1:3, 12-20'),  # St John
    ('%%%', 'Ps 110:1-5, 7 + Ps 130:1-8 + Col 1:3, 12-20'),  # Holy Innocents
]
FEASTS_FROM_PSALTER = (10, 12, 13)
ALL_SOULS = 34
ALL_SOULS_LAUDS = 'Ps 51:3-21 + Is 38:10-14, 17-20 + Ps 146:1-10'


def feast_lauds(i):
    if i in FEASTS_FROM_PSALTER:
        return '^^^'
    return ALL_SOULS_LAUDS if i == ALL_SOULS else SUNDAY_LAUDS


FEASTS = [day(feast_lauds(i), midday, vespers) for i, (midday, vespers) in enumerate(FEASTS_DISPLAY)]

# Given in the stored notation.
LAUDS_I = 'সাম*৬৩:২-৯%দা*৩:৫৭-৮৮, ৫৬%সাম*১৪৯:১-৯'
STANDARD_GRADUAL = ('সাম*১২০:১-৭%সাম*১২১:১-৮%সাম*১২২:১-৯#সাম*১২৩:১-৪%সাম*১২৪:১-৮%সাম*১২৫:১-৫#'
                    'সাম*১২৬:১-৬%সাম*১২৭:১-৫%সাম*১২৮:১-৬')
COMPLEMENTARY = [  # standard, Xst, Xsa, A, M
    STANDARD_GRADUAL,
    '#সাম*১২৩:১-৪%সাম*১২৪:১-৮%সাম*১২৫:১-৫#সাম*১২৬:১-৬%সাম*১২৭:১-৫%সাম*১২৮:১-৬',
    'সাম*১২০:১-৭%সাম*১২১:১-৮%সাম*১২৯:১-৮#সাম*১২৩:১-৪%সাম*১২৪:১-৮%সাম*১২৫:১-৫#সাম*১২৬:১-৬%সাম*১২৭:১-৫%সাম*১২৮:১-৬',
    'সাম*১২০:১-৭%সাম*১২১:১-৮%সাম*১২২:১-৯#সাম*১২৩:১-৪%সাম*১২৪:১-৮%সাম*১২৫:১-৫#সাম*১২৯:১-৮%সাম*১২৭:১-৫%সাম*১২৮:১-৬',
    'সাম*১২০:১-৭%সাম*১২১:১-৮%সাম*১২৯:১-৮#সাম*১২৩:১-৪%সাম*১২৪:১-৮%সাম*১২৫:১-৫#সাম*১২৬:১-৬%সাম*১৩১:১-৩%সাম*১২৮:১-৬',
]
WEEK_ONE_MIDDAY = [
    'সাম*১১৮:১-৯%সাম*১১৮:১০-১৮%সাম*১১৮:১৯-২৯',
    'সাম*১৯:৮-১৫%সাম*৭:১-১০%সাম*৭:১১-১৮',
    'সাম*১১৯:১-৮%সাম*১৩:২-৬%সাম*১৪:১-৭',
    'সাম*১১৯:৯-১৬%সাম*১৭:১-৯%সাম*১৭:১০-১৫',
    'সাম*১১৯:১৭-২৪%সাম*২৫:১-১১%সাম*২৫:১২-২২',
    'সাম*১১৯:২৫-৩২%সাম*২৬:১-১২%সাম*২৮:১-৩, ৬-৯',
    'সাম*১১৯:৩৩-৪০%সাম*৩৪:২-১১%সাম*৩৪:১২-২৩',
]
CHRISTMAS_OCTAVE = [LAUDS_I, 'সাম*১১০:১-৫, ৭%সাম*১১৪:১-৮%প্রকাশ*১৯:১-২, ৫-৭']
ORDINARY_FEASTS = [
    [LAUDS_I, 'সাম*১১৮:১-৯%সাম*১১৮:১০-১৮%সাম*১১৮:১৯-২৯',
     'সাম*১১৩:১-৯%সাম*১৪৭:১২-২০%এফে*১:৩-১০#সাম*১১০:১-৫, ৭%সাম*১১৪:১-৮%প্রকাশ*১৯:১-২, ৫-৭'],
    [LAUDS_I, STANDARD_GRADUAL,
     'সাম*১১১:১-১০%সাম*১৪৭:১২-২০%প্রকাশ*১১:১৭-১৮; ১২:১০-১২#সাম*১১০:১-৫, ৭%সাম*১১৬:১০-১৯%প্রকাশ*১৯:১-২, ৫-৭'],
    [LAUDS_I, STANDARD_GRADUAL,
     'সাম*১১৩:১-৯%সাম*১৪৬:১-১০%প্রকাশ*৪:১১; ৫:৯-১০, ১২#সাম*১১০:১-৫, ৭%সাম*১১১:১-১০%ফিলি*২:৬-১১'],
]
KING = [LAUDS_I, 'সাম*১১৮:১-৯%সাম*১১৮:১০-১৮%সাম*১১৮:১৯-২৯',
        'সাম*১১৩:১-৯%সাম*১১৭:১-২%প্রকাশ*৪:১১; ৫:৯-১০, ১২#সাম*১১০:১-৫, ৭%সাম*১৪৫:১-১৩%প্রকাশ*১৯:১-২, ৫-৭']
EPIPHANY_VESPERS = 'সাম*১৩৫:১-১২%সাম*১৩৫:১৩-২১%১ তি*৩:১৬#সাম*১১০:১-৫, ৭%সাম*১১২:১-১০%প্রকাশ*১৫:৩-৪'
EPIPHANY_BAPTISM = [
    [LAUDS_I, 'সাম*৪৭:২-১০%সাম*৮৬:১-১০%সাম*৯৮:১-৮', EPIPHANY_VESPERS],
    [LAUDS_I, 'সাম*১১৮:১-৯%সাম*১১৮:১০-১৮%সাম*১১৮:১৯-২৯', EPIPHANY_VESPERS],
]

# Commons of saints of the day Hours: (tag, Lauds, Midday, Vespers).
COMMONS_READINGS = [
    ('church', 'ইশা*৫৬:৭', '১ করি*৩:১৬-১৭#২ করি*৬:১৬#যেরে*৭:২, ৪-৫, ৭', 'প্রকাশ*২১:২-৩, ২২, ২৭'),
    ('Xst', 'প্রেরিত*৪:১২', 'প্রেরিত*৫:৪০-৪২#কল*৩:১৪-১৭#প্রেরিত*৩:১-৭', '২ থে*১:১১-১২'),
    ('BVM', 'ইশা*৬১:১০', 'জেফা*৩:১৪-১৫#জাখা*৯:৯#যুদিথ*১৩:৩১', 'গা*৪:৪-৫'),
    ('apostles', 'এফে*২:১৯-২২', '২ করি*৫:১৯-২০#প্রেরিত*৫:১২, ১৪#প্রেরিত*৫:৪১-৪২', 'এফে*৪:১১-১৩'),
    ('martyrs', '২ করি*১:৩-৫$২ করি*১:৩-৫$১ যোহন*৫:৩-৫',
     '১ পি*৫:১০-১১#হিব্রু*১১:৩৩#প্রজ্ঞা*৩:১-৩$১ পি*৫:১০-১১#হিব্রু*১১:৩৩#প্রজ্ঞা*৩:১-৩$প্রকাশ*২:১০-১১#প্রকাশ*৩:২১#প্রকাশ*১৯:৭, ৯',
     '১ পি*৪:১৩-১৪$১ পি*৪:১৩-১৪$প্রকাশ*৭:১৪-১৭'),
    ('martyrone', '২ করি*১:৩-৫$২ করি*১:৩-৫$১ যোহন*৫:৩-৫',
     '১ পি*৫:১০-১১#যাকোব*১:১২#প্রজ্ঞা*৩:১-৩$১ পি*৫:১০-১১#যাকোব*১:১২#প্রজ্ঞা*৩:১-৩$প্রকাশ*২:১০-১১#প্রকাশ*৩:২১#প্রকাশ*১৯:৭, ৯',
     '১ পি*৪:১৩-১৪$১ পি*৪:১৩-১৪$প্রকাশ*৭:১৪-১৭'),
    ('pastors', 'হিব্রু*১৩:৭-৯', '১ তি*৪:১৬#১ তি*১:১২#১ তি*৩:১৩', '১ পি*৫:১-৪'),
    ('doctors', 'প্রজ্ঞা*৭:১৩-১৪', '১ তি*৪:১৬#১ তি*১:১২#১ তি*৩:১৩', 'যাকোব*৩:১৭-১৮'),
    ('priests', 'হিব্রু*১৩:৭-৯', '১ তি*৪:১৬#১ তি*১:১২#১ তি*৩:১৩', '১ পি*৫:১-৪'),
    ('virgins', 'পরমগীত*৮:৭', 'প্রজ্ঞা*৮:২১#১ করি*৭:২৫#প্রকাশ*১৯:৬-৭', '১ করি*৭:৩২, ৩৪'),
    ('saintsM', 'রো*১২:১-২', 'গা*৬:৭-৮#১ করি*৯:২৬-২৭#ফিলি*৪:৮-৯', 'রো*৮:২৮-৩০'),
    ('saintsF', 'রো*১২:১-২', 'গা*৬:৭-৮#১ করি*৯:২৬-২৭#ফিলি*৪:৮-৯', 'রো*৮:২৮-৩০'),
]
COMMONS_PSALMS = [
    ('church', '%%%Xsa', 'সাম*৪৬:২-১২%সাম*১২২:১-৯%প্রকাশ*১৯:১-৭'),
    ('Xst', '%%%Xst', 'সাম*৪৬:২-১২%সাম*১১৬:১০-১৯%ফিলি*২:৬-১১'),
    ('BVM', '%%%M', 'সাম*১২২:১-৯%সাম*১২৭:১-৫%এফে*১:৩-১০'),
    ('apostles', '%%%A', 'সাম*১১৬:১০-১৯%সাম*১২৬:১-৬%এফে*১:৩-১০'),
    ('martyrs', '%%%', 'সাম*১১৬:১-৯%সাম*১১৬:১০-১৯%প্রকাশ*৪:১১; ৫:৯-১০, ১২'),
    ('martyrone', '%%%', 'সাম*১১৬:১-৯%সাম*১১৬:১০-১৯%প্রকাশ*৪:১১; ৫:৯-১০, ১২'),
    ('pastors', '%%%', 'সাম*১৫:১-৫%সাম*১১২:১-১০%প্রকাশ*১৫:৩-৪'),
    ('doctors', '%%%', 'সাম*১৫:১-৫%সাম*১১২:১-১০%প্রকাশ*১৫:৩-৪'),
    ('priests', '%%%', 'সাম*১৫:১-৫%সাম*১১২:১-১০%প্রকাশ*১৫:৩-৪'),
    ('virgins', '%%%M', 'সাম*১২২:১-৯%সাম*১২৭:১-৫%এফে*১:৩-১০'),
    ('saintsM', '%%%', 'সাম*১৫:১-৫%সাম*১১২:১-১০%প্রকাশ*১৫:৩-৪'),
    ('saintsF', '%%%M', 'সাম*১২২:১-৯%সাম*১২৭:১-৫%এফে*১:৩-১০'),
]

# ---------------------------------------------------------------- Office of Readings

# Psalm 2 whole: twelve verses in the Hebrew numbering of the program's Bible (the "2:1-13"
# once written here named a verse the psalm lacks).
PSALM_2 = 'সাম*২:১-১২'

# The four-week psalter of Ordinary Time, week I Sunday to week IV Saturday.
# Week III Sunday divides Psalm 145 as the published psalter does: 1-9, 10-13, 14-21.
ORDINARY_MATINS = [
    'সাম*১:১-৬%' + PSALM_2 + '%সাম*৩:২-৯',
    'সাম*৬:২-১১%সাম*৯:১-১১%সাম*৯:১২-২১',
    'সাম*১০:১-১১%সাম*১০:১২-১৮%সাম*১২:২-৯',
    'সাম*১৮:২-৭%সাম*১৮:৮-২০%সাম*১৮:২১-৩০',
    'সাম*১৮:৩১-৩৫%সাম*১৮:৩৬-৪৬%সাম*১৮:৪৭-৫১',
    'সাম*৩৫:১-৩, ৯-১২%সাম*৩৫:১৩-১৬%সাম*৩৫:১৭-১৯, ২২-২৩, ২৭-২৮',
    'সাম*১৩১:১-৩%সাম*১৩২:১-১০%সাম*১৩২:১১-১৮',
    'সাম*১০৪:১-১২%সাম*১০৪:১৩-২৩%সাম*১০৪:২৪-৩৫',
    'সাম*৩১:২-৯%সাম*৩১:১০-১৭%সাম*৩১:২০-২৫',
    'সাম*৩৭:১-১১%সাম*৩৭:১২-২৯%সাম*৩৭:৩০-৪০',
    'সাম*৩৯:২-৭%সাম*৩৯:৮-১৪%সাম*৫২:৩-১১',
    'সাম*৪৪:২-৯%সাম*৪৪:১০-১৭%সাম*৪৪:১৮-২৭',
    'সাম*৩৮:২-৫%সাম*৩৮:৬-১৩%সাম*৩৮:১৪-২৩',
    'সাম*১৩৬:১-৯%সাম*১৩৬:১০-১৫%সাম*১৩৬:১৬-২৬',
    'সাম*১৪৫:১-৯%সাম*১৪৫:১০-১৩%সাম*১৪৫:১৪-২১',
    'সাম*৫০:১-৬%সাম*৫০:৭-১৫%সাম*৫০:১৬-২৩',
    'সাম*৬৮:২-১১%সাম*৬৮:১২-২৪%সাম*৬৮:২৫-৩৬',
    'সাম*৮৯:২-১৯%সাম*৮৯:২০-৩০%সাম*৮৯:৩১-৩৮',
    'সাম*৮৯:৩৯-৪৬%সাম*৮৯:৪৭-৫৩%সাম*৯০:১-১৭',
    'সাম*৬৯:২-১৩%সাম*৬৯:১৪-২২%সাম*৬৯:৩০-৩৭',
    'সাম*১০৭:১-১৬%সাম*১০৭:১৭-৩২%সাম*১০৭:৩৩-৪৩',
    'সাম*২৪:১-১০%সাম*৬৬:১-১২%সাম*৬৬:১৩-২০',
    'সাম*৭৩:১-১২%সাম*৭৩:১৩-২০%সাম*৭৩:২১-২৮',
    'সাম*১০২:২-১২%সাম*১০২:১৩-২৩%সাম*১০২:২৪-২৯',
    'সাম*১০৩:১-৭%সাম*১০৩:৮-১৬%সাম*১০৩:১৭-২২',
    'সাম*৪৪:২-৯%সাম*৪৪:১০-১৭%সাম*৪৪:১৮-২৭',
    'সাম*৫৫:২-৯%সাম*৫৫:১০-১৫%সাম*৫৫:১৭-২৪',
    'সাম*৫০:১-৬%সাম*৫০:৭-১৫%সাম*৫০:১৬-২৩',
]
# The strong seasons differ on four days (psalter day numbers).
SEASON_MATINS_DAYS = {
    6: 'সাম*১০৫:১-১৫%সাম*১০৫:১৬-২২%সাম*১০৫:২৩-৪৫',
    13: 'সাম*১০৬:১-১৮%সাম*১০৬:১৯-৩৩%সাম*১০৬:৩৪-৪৮',
    26: 'সাম*৭৮:১-১৬%সাম*৭৮:১৭-৩১%সাম*৭৮:৩২-৩৯',
    27: 'সাম*৭৮:৪০-৫১%সাম*৭৮:৫২-৬৪%সাম*৭৮:৬৫-৭২',
}
SEASON_MATINS = [SEASON_MATINS_DAYS.get(n, line) for n, line in enumerate(ORDINARY_MATINS)]

CHRISTMAS_MATINS_PROPER = [
    'সাম*২:১-১০%সাম*১৯:২-৭%সাম*৪৫:২-১৮',
    'সাম*২৪:১-১০%সাম*৪৬:২-১২%সাম*৮৭:১-৭',
    'সাম*৪৬:২-১২%সাম*৭২:১-১১%সাম*৭২:১২-১৯',
    'সাম*৮৫:২-১৪%সাম*৮৯:২-১৯%সাম*৮৯:২০-৩০',
    'সাম*৯৬:১-১৩%সাম*৯৭:১-১২%সাম*৯৮:১-৮',
    'সাম*২৪:১-১০%সাম*৪৬:২-১২%সাম*৮৭:১-৭',
]
GOOD_FRIDAY_MATINS = PSALM_2 + '%সাম*২২:২-২৩%সাম*৩৮:২-২৩'
HOLY_SATURDAY_MATINS = 'সাম*৪:২-৯%সাম*১৬:১-১১%সাম*২৪:১-১০'
EASTER_SUNDAY_MATINS = 'যাত্রা*১৪:১৫-৩১; ১৫:১%যাত্রা*১৫:১-৬, ১৭-১৮%এজে*৩৬:১৬-২৮%সাম*৪২:২-৩, ৫; ৪৩:৩-৪'
OCTAVE_MATINS = {
    4: 'সাম*১১৮:১-৯%সাম*১১৮:১০-১৮%সাম*১১৮:১৯-২৯',
    5: 'সাম*১৩৬:১-৯%সাম*১৩৬:১০-১৫%সাম*১৩৬:১৬-২৬',
    6: 'সাম*১৪৫:১-৯%সাম*১৪৫:১০-১৩%সাম*১৪৫:১৪-২১',
}
ASCENSION_MATINS = 'সাম*৬৮:২-১১%সাম*৬৮:১২-২৪%সাম*৬৮:২৫-৩৬'
ORDINARY_FEASTS_MATINS = [
    'সাম*৮:১-১০%সাম*৩৩:১-১১%সাম*৩৩:১২-২২',
    'সাম*২৩:১-৬%সাম*৪২:২-১২%সাম*৮১:২-১৭',
    'সাম*৩৬:২-১৩%সাম*৬১:২-৯%সাম*৯৮:১-৮',
]
KING_MATINS = 'সাম*২:১-১০%সাম*৭২:১-১১%সাম*৭২:১২-১৯'
EPIPHANY_BAPTISM_MATINS = [
    'সাম*৭২:১-১৯%সাম*৯৬:১-১৩%সাম*৯৭:১-১২',
    'সাম*২৯:১-১১%সাম*৬৬:১-১২%সাম*৬৬:১৩-২০',
]
# (tag, first psalm, second psalm, third psalm, reading)
MATINS_COMMONS = [
    ('Xst', 'সাম*৮:২-১০', 'সাম*১৯:২-১৫', 'সাম*২৪:১-১০', 'প্রেরিত*৩:১-১০; ৪:৮-১২'),
    ('church', 'সাম*২৪:১-১০', 'সাম*৮৪:২-১৩', 'সাম*৮৭:১-৭', 'প্রকাশ*২১:৯-২৭$১ রাজা*৮:১-৪, ১০-১৩, ২২-৩০$প্রকাশ*২১:৯-২৭'),
    ('BVM', 'সাম*২৪:১-১০', 'সাম*৪৬:২-১২', 'সাম*৮৭:১-৭', '১ বংশ*১৭:১-১৫$১ বংশ*১৭:১-১৫$প্রকাশ*১১:১৯; ১২:১-১৭'),
    ('apostles', 'সাম*১৯:২-৭', 'সাম*৬৪:২-১১', 'সাম*৯৭:১-১২', '১ করি*১:১৮-৩১; ২:১-৫$১ করি*১:১৮-৩১; ২:১-৫$প্রেরিত*৫:১২-৩২'),
    ('martyrs', PSALM_2, 'সাম*৩৩:১-১১', 'সাম*৩৩:১২-২২', 'প্রজ্ঞা*৩:১-১৫$প্রজ্ঞা*৩:১-১৫$প্রকাশ*৭:৯-১৭'),
    ('martyrone', PSALM_2, 'সাম*১১:১-৭', 'সাম*১৭:১-১৫', 'সিরা*৫১:১-১২$সিরা*৫১:১-১২$প্রকাশ*৭:৯-১৭'),
    ('pastors', 'সাম*২১:২-৪, ১৪', 'সাম*৯২:১-৯', 'সাম*৯২:১০-১৬', '১ থে*২:১-১৩, ১৯-২০$১ থে*২:১-১৩, ১৯-২০$প্রেরিত*২০:১৭-৩৬'),
    ('doctors', 'সাম*২১:২-৪, ১৪', 'সাম*৯২:১-৯', 'সাম*৯২:১০-১৬', 'প্রজ্ঞা*৭:৭-১৬, ২২-৩০$প্রজ্ঞা*৭:৭-১৬, ২২-৩০$১ করি*২:১-১৬'),
    ('priests', 'সাম*২১:২-৪, ১৪', 'সাম*৯২:১-৯', 'সাম*৯২:১০-১৬', '১ তি*৫:১৭-২২; ৬:১০-১৪'),
    ('virgins', 'সাম*১৯:২-৭', 'সাম*৪৫:২-১০', 'সাম*৪৫:১১-১৮', '১ করি*৭:২৫-৪০'),
    ('saintsM', 'সাম*২১:২-৪, ১৪', 'সাম*৯২:১-৯', 'সাম*৯২:১০-১৬', 'প্রজ্ঞা*৫:১-১৬$ফিলি*১:২৯-৩০; ২:১-১৬$প্রকাশ*১৪:১-৫; ১৯:৫-৯'),
    ('saintsF', 'সাম*১৯:২-৭', 'সাম*৪৫:২-১০', 'সাম*৪৫:১১-১৮', 'প্রজ্ঞা*৫:১-১৬$ফিলি*১:২৯-৩০; ২:১-১৬$প্রকাশ*১৪:১-৫; ১৯:৫-৯'),
]

# ---------------------------------------------------------------- Compline, Invitatory

COMPLINE = [
    ('রবিবার (এবং মহাপর্বে)', 'সাম*৯১:১-১৬', 'প্রকাশ*২২:৪-৫'),
    ('সোমবার', 'সাম*৮৬:১-১৭', '১ থে*৫:৯-১০'),
    ('মঙ্গলবার', 'সাম*১৪৩:১-১১', '১ পি*৫:৮-৯'),
    ('বুধবার', 'সাম*৩১:২-৬; ১৩০:১-৮', 'এফে*৪:২৬-২৭, ৩১-৩২'),
    ('বৃহস্পতিবার', 'সাম*১৬:১-১১', '১ থে*৫:২৩'),
    ('শুক্রবার', 'সাম*৮৮:২-১৯', 'যেরে*১৪:৯'),
    ('শনিবার (এবং মহাপর্বের আগের রাত্রি)', 'সাম*৪:২-৯; ১৩৪:১-৩', 'দ্বিঃবিঃ*৬:৪-৭'),
]
NUNC_DIMITTIS = 'লুক*২:২৯-৩২'
INVITATORY = ['সাম*৯৫:১-১১', 'সাম*১০০:১-৫', 'সাম*৬৭:২-৮', 'সাম*২৪:১-১০']

# ---------------------------------------------------------------- derivations

def psalter_day(week, weekday):
    return 7 * week + weekday


def hours_advent():
    return PSALTER[0:20] + [PSALTER[psalter_day(3, 0)]]


def hours_lent():
    table = PSALTER[psalter_day(3, 3):psalter_day(3, 7)]
    # Ash Wednesday takes the Lauds of Friday, Week III (the Miserere).
    table[0] = [PSALTER[psalter_day(2, 5)][0]] + table[0][1:]
    table += [PSALTER[(r - 4) % 28] for r in range(4, 44)]
    return table + [GOOD_FRIDAY, HOLY_SATURDAY]


def hours_easter(ascension_on_sunday):
    table = [EASTER_SUNDAY]
    table += [day(SUNDAY_LAUDS, midday, EASTER_VESPERS) for midday in OCTAVE_MIDDAY]
    table.append(EASTER_SUNDAY)
    table += [PSALTER[r % 28] for r in range(8, 49)]
    table.append(PENTECOST)
    table[42 if ascension_on_sunday else 39] = ASCENSION
    return table


def matins_line(week, weekday):
    return SEASON_MATINS[psalter_day(week, weekday)]


def matins_advent():
    return SEASON_MATINS[0:20] + [matins_line(3, 0)]


def matins_christmas():
    return CHRISTMAS_MATINS_PROPER + [matins_line(1, 0)]


def matins_lent():
    table = [matins_line(3, d) for d in range(3, 7)]
    table += [matins_line(((r - 4) // 7) % 4, (r - 4) % 7) for r in range(4, 44)]
    return table + [GOOD_FRIDAY_MATINS, HOLY_SATURDAY_MATINS]


def matins_easter(ascension_on_sunday):
    table = [EASTER_SUNDAY_MATINS, matins_line(0, 0), matins_line(3, 0), matins_line(1, 0)]
    table += [OCTAVE_MATINS[r] for r in (4, 5, 6)]
    table.append(matins_line(0, 0))
    table += [matins_line(((r - 7) // 7 + 1) % 4, (r - 7) % 7) for r in range(8, 49)]
    table.append(matins_line(1, 0))
    table[42 if ascension_on_sunday else 39] = ASCENSION_MATINS
    return table

# ---------------------------------------------------------------- text forms

def entry_table(entries):
    """Day-Hours psalm table: three lines per entry, entries at "/", no line
    end after the last line."""
    return '\n/'.join('\n'.join(e) for e in entries)


def psalter_text(days):
    """Four weeks at "[]", seven days at "/", every line closed by a line end;
    a Saturday holds Lauds and Midday only."""
    weeks = []
    for w in range(4):
        entries = []
        for d in range(7):
            lines = days[psalter_day(w, d)]
            assert (lines[2] == '') == (d == 6)
            entries.append(''.join(line + '\n' for line in (lines[:2] if d == 6 else lines)))
        weeks.append('/'.join(entries))
    return '[]'.join(weeks)


def matins_psalter_text(lines):
    return '\n[]'.join('\n'.join(lines[7 * w:7 * w + 7]) for w in range(4))


def commons_text(entries, closing):
    return ''.join('/' + '\n'.join(e) + '\n' for e in entries) + closing


def tables():
    return {
        'hours-psalter.txt': psalter_text(PSALTER),
        'hours-week-one-midday.txt': '\n'.join(WEEK_ONE_MIDDAY),
        'hours-complementary.txt': '\n'.join(COMPLEMENTARY),
        'hours-advent.txt': entry_table(hours_advent()),
        'hours-christmas.txt': entry_table(CHRISTMAS),
        'hours-lent.txt': entry_table(hours_lent()),
        'hours-easter.txt': entry_table(hours_easter(False)),
        'hours-easter-opt.txt': entry_table(hours_easter(True)),
        'hours-ordinary-feasts.txt': entry_table(ORDINARY_FEASTS),
        'hours-king.txt': entry_table([KING]),
        'hours-feasts.txt': entry_table(FEASTS),
        'hours-epiphany-baptism.txt': entry_table(EPIPHANY_BAPTISM),
        'hours-christmas-octave.txt': '\n'.join(CHRISTMAS_OCTAVE),
        'hours-commons-readings.txt': commons_text(COMMONS_READINGS, 'endofarraytobekept'),
        'hours-commons-psalms.txt': commons_text([(t, LAUDS_I, m, v) for t, m, v in COMMONS_PSALMS], ''),
        'matins-ordinary-psalter.txt': matins_psalter_text(ORDINARY_MATINS),
        'matins-season-psalter.txt': matins_psalter_text(SEASON_MATINS),
        'matins-advent.txt': '\n'.join(matins_advent()),
        'matins-christmas.txt': '\n'.join(matins_christmas()),
        'matins-lent.txt': '\n'.join(matins_lent()),
        'matins-easter.txt': '\n'.join(matins_easter(False)),
        'matins-easter-opt.txt': '\n'.join(matins_easter(True)),
        'matins-ordinary-feasts.txt': '\n'.join(ORDINARY_FEASTS_MATINS),
        'matins-king.txt': KING_MATINS,
        'matins-epiphany-baptism.txt': '\n'.join(EPIPHANY_BAPTISM_MATINS),
        'matins-commons.txt': commons_text(MATINS_COMMONS, 'endofarraytobekept'),
        'compline.txt': '\n'.join('%'.join(row + (NUNC_DIMITTIS,)) for row in COMPLINE),
        'invitatory.txt': '%' + '%'.join(INVITATORY),
    }

# ---------------------------------------------------------------- checks

def check(result):
    """The entries the program relies on, and the shape of the derived tables."""
    assert [d[1] for d in PSALTER[0:7]] == WEEK_ONE_MIDDAY
    assert CHRISTMAS[6] == PSALTER[psalter_day(1, 0)]
    assert PSALTER[0] == [LAUDS_I, 'সাম*১১৮:১-৯%সাম*১১৮:১০-১৮%সাম*১১৮:১৯-২৯',
                          'সাম*১৪১:১-৯%সাম*১৪২:২-৮%ফিলি*২:৬-১১#সাম*১১০:১-৫, ৭%সাম*১১৪:১-৮%প্রকাশ*১৯:১-২, ৫-৭']
    assert PSALTER[6][:2] == ['সাম*১১৯:১৪৫-১৫২%যাত্রা*১৫:১-৪, ৮-১৩, ১৭-১৮%সাম*১১৭:১-২',
                              'সাম*১১৯:৩৩-৪০%সাম*৩৪:২-১১%সাম*৩৪:১২-২৩']
    assert hours_lent()[0] == ['সাম*৫১:৩-২১%যেরে*১৪:১৭-২১%সাম*১০০:১-৫',
                               'সাম*১১৯:১৪৫-১৫২%সাম*৯৪:১-১১%সাম*৯৪:১২-২৩',
                               'সাম*১৩৯:১-১২%সাম*১৩৯:১৩-১৮, ২৩-২৪%কল*১:৩, ১২-২০']
    assert hours_lent()[45][0] == 'সাম*৬৪:২-১১%ইশা*৩৮:১০-১৪, ১৭-২০%সাম*১৫০:১-৬'
    assert CHRISTMAS[1] == [LAUDS_I, '%%%M',
                            'সাম*১১৩:১-৯%সাম*১৪৭:১২-২০%এফে*১:৩-১০#সাম*১২২:১-৮%সাম*১২৭:১-৫%এফে*১:৩-১০']
    assert FEASTS[1] == [LAUDS_I, '%%%A', 'সাম*১১৬:১০-১৯%সাম*১২৬:১-৬%এফে*১:৩-১০']
    assert FEASTS[10] == ['^^^', '%%%', '^^^']
    assert ORDINARY_FEASTS[0][0] == LAUDS_I and COMPLEMENTARY[0] == STANDARD_GRADUAL
    counts = {'hours-advent.txt': 21, 'hours-christmas.txt': 7, 'hours-lent.txt': 46, 'hours-easter.txt': 50,
              'hours-easter-opt.txt': 50, 'hours-feasts.txt': 42, 'hours-ordinary-feasts.txt': 3,
              'hours-epiphany-baptism.txt': 2}
    for name, n in counts.items():
        assert len(result[name].split('\n/')) == n, name
    for name, n in {'matins-advent.txt': 21, 'matins-christmas.txt': 7, 'matins-lent.txt': 46,
                    'matins-easter.txt': 50, 'matins-easter-opt.txt': 50}.items():
        assert len(result[name].split('\n')) == n, name
    assert len(result['compline.txt'].encode('utf-8')) == 901
    for text in result.values():
        assert '\u09af\u09bc' not in text


def main(argv):
    checking = '--check' in argv
    args = [a for a in argv if a != '--check']
    out = args[0] if args else OUT
    result = tables()
    check(result)
    stale = []
    for name, text in sorted(result.items()):
        path = os.path.join(out, name)
        if checking:
            try:
                same = open(path, encoding='utf-8', newline='').read() == text
            except FileNotFoundError:
                same = False
            if not same:
                stale.append(name)
        else:
            os.makedirs(out, exist_ok=True)
            with open(path, 'w', encoding='utf-8', newline='') as f:
                f.write(text)
    if stale:
        print('differ from the script: ' + ', '.join(stale), file=sys.stderr)
        return 1
    if not checking:
        print('%d tables written to %s' % (len(result), out))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
