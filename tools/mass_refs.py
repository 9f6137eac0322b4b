"""Conversion of the Tamil lectionary index into the program's reference notation.

A source reference such as 'திபா80:1ac,2b.14-15.17-18' becomes 'সাম*৮০:২-৩, ১৫-১৬, ১৮-১৯':
- the Bangla book abbreviation, "*", chapter ":" verses, Bengali digits;
- verse-part letters are dropped (the tables name whole verses), except in the
  Greek additions to Esther, whose letters are verse names;
- "," and "." (psalm stanzas) both separate verse groups; a group that touches or
  overlaps the one before it is merged into it ("4-5.6-7.8ab" gives "4-8");
- groups are joined by ", ", chapter changes by "; ", and a range into a later
  chapter is written with an en dash ("৯:৩৫–১০:১");
- verse numbers are carried from the RSV numbering of the source to the Hebrew
  numbering of the Bangla Bible (psalm titles counted as verses, Malachi 3:19-24,
  Joel 3-4, Hosea, Jonah, Micah 5, Zechariah 2, Daniel 3-6 and so on);
- one-chapter books get chapter 0.
"""

import re

# Tamil abbreviation -> Bangla abbreviation (the 73 books of the program).
TAMIL_BOOKS = {
    'தொநூ': 'আদি', 'விப': 'যাত্রা', 'லேவி': 'লেবীয়', 'எண்': 'গণনা',
    'இச': 'দ্বিঃবিঃ', 'இணை': 'দ্বিঃবিঃ', 'யோசு': 'যোশুয়া', 'நீத': 'বিচারক',
    'ரூத்': 'রুথ', '1சாமு': '১ শামু', '2சாமு': '২ শামু', '1அர': '১ রাজা',
    '2அர': '২ রাজা', '1குறி': '১ বংশ', '2குறி': '২ বংশ', 'எஸ்ரா': 'এজরা',
    'நெகே': 'নেহে', 'தோபி': 'তোবিত', 'யூதி': 'যুদিথ', 'எஸ்(கி)': 'এস্থার',
    'எஸ்': 'এস্থার', '1மக்': '১ মাকা', '2மக்': '২ মাকা', 'யோபு': 'যোব',
    'திபா': 'সাম', 'நீமொ': 'প্রবচন', 'சஉ': 'উপ', 'இபா': 'পরমগীত',
    'சாஞா': 'প্রজ্ঞা', 'சீஞா': 'সিরা', 'எசா': 'ইশা', 'எரே': 'যেরে',
    'புல': 'বিলাপ', 'பாரூ': 'বারুক', 'எசே': 'এজে', 'தானி(இ)': 'দা',
    'தானி': 'দা', 'ஓசே': 'হোশেয়া', 'யோவே': 'যোয়েল', 'ஆமோ': 'আমোস',
    'ஒப': 'ওবাদিয়া', 'யோனா': 'যোনা', 'மீக்': 'মিখা', 'நாகூ': 'নাহুম',
    'அப': 'হাবা', 'செப்': 'জেফা', 'ஆகா': 'হগয়', 'செக்': 'জাখা',
    'மலா': 'মালাখি', 'மத்': 'মথি', 'மாற்': 'মার্ক', 'லூக்': 'লুক',
    'யோவா': 'যোহন', 'திப': 'প্রেরিত', 'உரோ': 'রো', '1கொரி': '১ করি',
    '2கொரி': '২ করি', 'கலா': 'গা', 'எபே': 'এফে', 'பிலி': 'ফিলি',
    'கொலோ': 'কল', '1தெச': '১ থে', '2தெச': '২ থে', '1திமொ': '১ তি',
    '2திமொ': '২ তি', 'தீத்': 'তীত', 'பில': 'ফিলে', 'எபி': 'হিব্রু',
    'யாக்': 'যাকোব', '1பேது': '১ পি', '2பேது': '২ পি', '1யோவா': '১ যোহন',
    '2யோவா': '২ যোহন', '3யோவா': '৩ যোহন', 'யூதா': 'যুদা', 'திவெ': 'প্রকাশ',
}

ONE_CHAPTER_BOOKS = {'ওবাদিয়া', 'ফিলে', '২ যোহন', '৩ যোহন', 'যুদা'}

# Psalms whose title counts as one verse (or two) in the Hebrew numbering.
PSALM_TITLE_VERSES = dict.fromkeys(
    [3, 4, 5, 6, 7, 8, 9, 12, 13, 18, 19, 20, 21, 22, 30, 31, 34, 36, 38, 39, 40,
     41, 42, 44, 45, 46, 47, 48, 49, 53, 55, 56, 57, 58, 59, 61, 62, 63, 64, 65,
     67, 68, 69, 70, 75, 76, 77, 80, 81, 83, 84, 85, 88, 89, 92, 102, 108, 140,
     142], 1)
PSALM_TITLE_VERSES.update(dict.fromkeys([51, 52, 54, 60], 2))

# (book, chapter, first verse, last verse) of the source -> (chapter, verse shift).
RSV_TO_HEBREW = [
    ('আদি', 31, 55, 55, 32, -54), ('আদি', 32, 1, 32, 32, 1),
    ('যাত্রা', 22, 1, 1, 21, 36), ('যাত্রা', 22, 2, 31, 22, -1),
    ('১ শামু', 23, 29, 29, 24, -28), ('১ শামু', 24, 1, 22, 24, 1),
    ('১ রাজা', 4, 21, 34, 5, -20), ('১ রাজা', 5, 1, 18, 5, 14),
    ('নেহে', 4, 1, 6, 3, 32), ('নেহে', 4, 7, 23, 4, -6),
    ('ইশা', 9, 1, 1, 8, 22), ('ইশা', 9, 2, 21, 9, -1),
    ('দা', 4, 1, 3, 3, 30), ('দা', 4, 4, 37, 4, -3),
    ('দা', 5, 31, 31, 6, -30), ('দা', 6, 1, 28, 6, 1),
    ('হোশেয়া', 1, 10, 11, 2, -9), ('হোশেয়া', 2, 1, 23, 2, 2),
    ('হোশেয়া', 11, 12, 12, 12, -11), ('হোশেয়া', 12, 1, 14, 12, 1),
    ('হোশেয়া', 13, 16, 16, 14, -15), ('হোশেয়া', 14, 1, 9, 14, 1),
    ('যোয়েল', 2, 28, 32, 3, -27), ('যোয়েল', 3, 1, 21, 4, 0),
    ('যোনা', 1, 17, 17, 2, -16), ('যোনা', 2, 1, 10, 2, 1),
    ('মিখা', 5, 1, 1, 4, 13), ('মিখা', 5, 2, 15, 5, -1),
    ('নাহুম', 1, 15, 15, 2, -14), ('নাহুম', 2, 1, 13, 2, 1),
    ('জাখা', 1, 18, 21, 2, -17), ('জাখা', 2, 1, 13, 2, 4),
    ('মালাখি', 4, 1, 6, 3, 18),
]

BN_DIGITS = str.maketrans('0123456789', '০১২৩৪৫৬৭৮৯')
# Verse names of the Greek additions to Esther (4:17k ...), as Bengali consonants.
BN_LETTERS = dict(zip('abcdefghiklmnopqrstuvwxyz', 'কখগঘঙচছজঝঞটঠডঢণতথদধনপফবভম'))


def bn(number):
    return str(number).translate(BN_DIGITS)


def split_book(ref):
    for tamil in sorted(TAMIL_BOOKS, key=len, reverse=True):
        if ref.startswith(tamil):
            return tamil, ref[len(tamil):]
    raise ValueError('unknown book in ' + ref)


def map_verse(book, tamil_book, chapter, verse):
    """Carries one (chapter, verse) of the source into the Bangla numbering."""
    if tamil_book == 'தானி(இ)':
        # Additions to Daniel: 1 the Song of the three (3:24-90), 2 Susanna (13), 3 Bel (14).
        return {1: (3, verse + 23), 2: (13, verse), 3: (14, verse)}[chapter]
    if book == 'সাম':
        if chapter == 13:  # the Hebrew verse 6 holds the last two verses of the RSV
            return chapter, min(verse + 1, 6)
        return chapter, verse + PSALM_TITLE_VERSES.get(chapter, 0)
    if book == 'দা' and chapter == 3 and verse >= 24:
        return 3, verse + 67
    for b, ch, first, last, new_ch, shift in RSV_TO_HEBREW:
        if b == book and ch == chapter and first <= verse <= last:
            return new_ch, verse + shift
    return chapter, verse


VERSE = re.compile(r'(\d+)([a-z]*)')


def parse_point(text, chapter):
    """'12b' or '4:2a' -> (chapter, verse, letters)."""
    if ':' in text:
        ch, text = text.split(':', 1)
        chapter = int(ch)
    m = VERSE.fullmatch(text)
    if not m:
        raise ValueError('bad verse ' + text)
    return chapter, int(m.group(1)), m.group(2)


def parse(ref):
    """Source reference -> (Bangla book, list of groups ((ch, v, l), (ch, v, l)))."""
    ref = ref.split('~')[0]  # '~' adds a cross-reference to another day
    ref = ref.replace('காண்க', '').replace(' ', '').rstrip('.')
    tamil_book, rest = split_book(ref)
    book = TAMIL_BOOKS[tamil_book]
    one_chapter = book in ONE_CHAPTER_BOOKS
    if tamil_book == 'எஸ்(கி)':
        rest = rest.lstrip(':')
    groups = []
    chapter = 0 if one_chapter else None
    for segment in rest.split(';'):
        segment = segment.strip('.')
        if not one_chapter and re.match(r'\d+:', segment):
            chapter = int(segment.split(':', 1)[0])
            segment = segment.split(':', 1)[1]
        for group in re.split(r'[,.]', segment):
            if not group:
                continue
            parts = group.split('-')
            if parts[0].isalpha():  # Esther's lettered verses: 'r-t' after '17k-m'
                parts = [str(groups[-1][0][1]) + p for p in parts]
            start = parse_point(parts[0], chapter)
            if len(parts) > 1 and parts[1].isalpha():
                parts[1] = str(start[1]) + parts[1]
            end = parse_point(parts[1], start[0]) if len(parts) > 1 else start
            if len(parts) > 2:
                raise ValueError('bad group ' + group)
            chapter = end[0]
            groups.append((start, end))
    return tamil_book, book, groups


def carry(tamil_book, book, point):
    ch, v, letters = point
    ch, v = map_verse(book, tamil_book, ch, v)
    keep = letters if tamil_book == 'எஸ்(கி)' else ''
    return ch, v, keep


def merge(groups):
    merged = []
    for start, end in groups:
        if merged:
            pstart, pend = merged[-1]
            same = pend[0] == start[0] and not start[2] and not pend[2]
            if same and pstart[:2] <= start[:2] and start[1] <= pend[1] + 1:
                if end[:2] > pend[:2]:
                    merged[-1] = (pstart, end)
                continue
        merged.append((start, end))
    return merged


def point_text(point):
    return bn(point[1]) + ''.join(BN_LETTERS[c] for c in point[2])


def format_groups(book, groups):
    out = ''
    chapter = None
    for start, end in groups:
        if start[0] != chapter:
            if chapter is not None:
                out += '; '
            out += bn(start[0]) + ':'
        else:
            out += ', '
        out += point_text(start)
        if end != start:
            if end[0] != start[0]:
                out += '–' + bn(end[0]) + ':' + point_text(end)
            else:
                out += '-' + point_text(end)
        chapter = end[0]
    return book + '*' + out


def convert(ref):
    tamil_book, book, groups = parse(ref)
    groups = [(carry(tamil_book, book, s), carry(tamil_book, book, e)) for s, e in groups]
    return format_groups(book, merge(groups))
