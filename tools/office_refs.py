"""Conversion of the Spanish breviary references into the program's reference notation.

'Is 51, 17—52, 2.7-10' becomes 'ইশা*৫১:১৭-২৩; ৫২:১-২, ৭-১০':
- the Bangla book abbreviation (the program's own book table), "*", chapter ":" verses,
  Bengali digits, verse-part letters dropped;
- "." separates verse groups, joined by ", "; a group that overlaps the one before it
  is merged into it, a group that only touches it is kept apart ("6.7.10" gives "৬, ৭, ১০");
- a range into a later chapter is split at the chapter's end ("৫১:১৭-২৩; ৫২:১-২"), so
  the Office tables name each chapter's verses (CHAPTER_ENDS gives the last verses);
- a verse past its chapter's end is refused: the source numbers that chapter otherwise
  (the Vulgate's verses) or lost the end of a range into the next chapter ("Dt 24, 1-25"
  for 24, 1-25, 4), and the table must give the verses by hand;
- two books in one reading ('1 Sam 31, 1-4; 2 Sam 1, 1-16') are joined by "#";
- one-chapter books get chapter 0; a whole one-chapter book is '০:1-last';
- psalms are renumbered from the Greek to the Hebrew numbering (hebrew_psalm).
"""

import re

from mass_refs import bn

# Spanish abbreviation -> Latin abbreviation of the program's book table.
SPANISH_BOOKS = {
    'Gn': 'Gn', 'Gén': 'Gn', 'Ex': 'Ex', 'Lv': 'Lv', 'Nm': 'Nb', 'Núm': 'Nb', 'Dt': 'Dt',
    'Jos': 'Jos', 'Jue': 'Jg', 'Rut': 'Rt', '1 S': '1 S', '1 Sam': '1 S', '1Sam': '1 S',
    '2 S': '2 S', '2 Sam': '2 S', '1 R': '1 K', '1 Re': '1 K', '2 R': '2 K', '2 Re': '2 K',
    '1 Cro': '1 Ch', '2 Cro': '2 Ch', 'Esd': 'Ezr', 'Ne': 'Ne', 'Neh': 'Ne', 'Tb': 'Tb',
    'Jdt': 'Jdt', 'Est': 'Est', '1 Mac': '1 M', '2 Mac': '2 M', 'Jb': 'Jb', 'Job': 'Jb',
    'Sal': 'Ps', 'Pr': 'Pr', 'Prov': 'Pr', 'Ecl': 'Qo', 'Ecle': 'Qo', 'Ecles': 'Qo',
    'Ct': 'Sg', 'Cant': 'Sg', 'Sb': 'Ws', 'Sab': 'Ws', 'Eclo': 'Si', 'Is': 'Is', 'Jr': 'Jr',
    'Jer': 'Jr', 'Lm': 'Lm', 'Lam': 'Lm', 'Ba': 'Ba', 'Ez': 'Ezk', 'Dn': 'Dn', 'Os': 'Hos',
    'Jl': 'Jl', 'Am': 'Am', 'Ab': 'Ob', 'Jon': 'Jon', 'Mi': 'Mi', 'Miq': 'Mi', 'Na': 'Na',
    'Ha': 'Hab', 'Hab': 'Hab', 'So': 'Zp', 'Sof': 'Zp', 'Ag': 'Hg', 'Za': 'Zc', 'Zac': 'Zc',
    'Ml': 'Ml', 'Mal': 'Ml', 'Mt': 'Mt', 'Mc': 'Mk', 'Lc': 'Lk', 'Jn': 'Jn', 'Hch': 'Ac',
    'Hech': 'Ac', 'Hec': 'Ac', 'Rm': 'Rm', 'Rom': 'Rm', '1 Co': '1 Co', '1 Cor': '1 Co',
    '2 Co': '2 Co', '2 Cor': '2 Co', 'Ga': 'Ga', 'Ef': 'Ep', 'Efesios': 'Ep', 'Flp': 'Ph',
    'Col': 'Col', '1 Ts': '1 Th', '1 Tes': '1 Th', '2 Ts': '2 Th', '2 Tes': '2 Th',
    '1 Tm': '1 Tm', '1 Tim': '1 Tm', '2 Tm': '2 Tm', '2 Tim': '2 Tm', 'Tt': 'Tt', 'Tit': 'Tt',
    'Flm': 'Phm', 'Hb': 'Heb', 'Heb': 'Heb', 'St': 'Jm', 'Sant': 'Jm',
    # "Jc" is Jueces (Judges) in the Spanish books, not James as in French ones.
    'Jc': 'Jg',
    '1 P': '1 P', '1 Pe': '1 P', '2 P': '2 P', '2 Pe': '2 P', '1 Jn': '1 Jn', '2 Jn': '2 Jn',
    '3 Jn': '3 Jn', 'Jds': 'Jude', 'Jud': 'Jude', 'Ap': 'Rv',
}

# The Greek numbering of the psalms against the Hebrew one:
# (Greek psalm, first verse, last verse) -> (Hebrew psalm, verse shift).
GREEK_PSALMS = [
    (9, 22, 999, 10, -21),
    (113, 9, 999, 115, -8),
    (113, 1, 8, 114, 0),
    (114, 1, 999, 116, 0),
    (115, 1, 999, 116, 9),
    (146, 1, 999, 147, 0),
    (147, 1, 999, 147, 11),
]


def hebrew_psalm(greek, verse=1):
    """(Greek psalm, verse) -> (Hebrew psalm, verse)."""
    for g, first, last, hebrew, shift in GREEK_PSALMS:
        if g == greek and first <= verse <= last:
            return hebrew, verse + shift
    if 10 <= greek <= 112 or 116 <= greek <= 145:
        return greek + 1, verse
    return greek, verse


class Books:
    """The program's book table: Latin abbreviation <-> Bangla abbreviation, read from the sources."""

    def __init__(self, root):
        with open(root + '/src/text/books.cpp', encoding='utf-8') as f:
            books_cpp = f.read()
        with open(root + '/src/text/bookindex.cpp', encoding='utf-8') as f:
            index_cpp = f.read()
        latin = ''.join(re.findall(r'"([^"]*)"', books_cpp.split('booksTagEnglish')[1].split('}')[0]))
        bangla = re.findall(r'"([^"*]+)\*\d+', index_cpp)
        self.latin = latin.split('*')
        if len(self.latin) != 73 or len(bangla) != 73:
            raise ValueError('book tables not found')
        self.bangla_of = dict(zip(self.latin, bangla))
        self.one_chapter = {self.bangla_of[b] for b in ('Ob', 'Phm', '2 Jn', '3 Jn', 'Jude')}


def chapter_end(ends, book, chapter):
    try:
        return ends[book][chapter - 1]
    except (KeyError, IndexError):
        raise ValueError('no chapter end for %s %d' % (book, chapter))


POINT = re.compile(r'(\d+)[a-z]*$')


def _point(text):
    m = POINT.match(text)
    if not m:
        raise ValueError('bad verse ' + text)
    return int(m.group(1))


def clean(ref):
    ref = re.sub(r'\((?:cfr|Cfr)\.?\)', '', ref)
    ref = ref.replace('—', '-').replace('–', '-')
    ref = re.sub(r'\s*-\s*', '-', ref)
    ref = re.sub(r'\s*,\s*', ', ', ref)
    ref = re.sub(r'\s*\.\s*', '.', ref)
    return ref.strip().rstrip('.')


BOOK = re.compile(r'^(\d ?)?[A-Za-zÁÉÍÓÚáéíóúñ]+')


def split_books(ref):
    """'1 Sam 31, 1-4; 2 Sam 1, 1-16' -> [('1 Sam', '31, 1-4'), ('2 Sam', '1, 1-16')]."""
    parts = []
    for segment in ref.split(';'):
        segment = segment.strip()
        m = BOOK.match(segment)
        if m:
            parts.append([m.group(0), segment[m.end():].strip()])
        elif parts:
            parts[-1][1] += '; ' + segment
        else:
            raise ValueError('no book in ' + ref)
    return parts


def groups_of(rest, one_chapter, whole_book_end):
    """'51, 17-52, 2.7-10' -> [((51, 17), (52, 2)), ((52, 7), (52, 10))]."""
    groups = []
    if one_chapter:
        if not rest:
            return [((0, 1), (0, whole_book_end))]
        for group in rest.replace(', ', '.').split('.'):
            ends = group.split('-')
            groups.append(((0, _point(ends[0])), (0, _point(ends[-1]))))
        return groups
    for segment in rest.split(';'):
        chapter_text, _, verses = segment.strip().partition(', ')
        chapter = int(chapter_text)
        tokens = []
        for token in verses.split('.'):
            # '11b, 12' lists two verses; '17-52, 2' runs into chapter 52
            while ', ' in token and '-' not in token.split(', ')[0]:
                head, token = token.split(', ', 1)
                tokens.append(head)
            tokens.append(token)
        for group in tokens:
            first, _, last = group.partition('-')
            start = (chapter, _point(first))
            if not last:
                end = start
            elif ', ' in last:
                ch, v = last.split(', ')
                chapter = int(ch)
                end = (chapter, _point(v))
            else:
                end = (chapter, _point(last))
            groups.append((start, end))
    return groups


def renumber_psalms(groups):
    out = []
    for (c1, v1), (c2, v2) in groups:
        h1, w1 = hebrew_psalm(c1, v1)
        h2, w2 = hebrew_psalm(c2, v2)
        out.append(((h1, w1), (h2, w2)))
    return out


def merge(groups):
    merged = []
    for start, end in groups:
        if merged and merged[-1][1][0] == start[0] and merged[-1][0] <= start <= merged[-1][1]:
            if end > merged[-1][1]:
                merged[-1] = (merged[-1][0], end)
            continue
        merged.append((start, end))
    return merged


def split_chapters(groups, ends, latin):
    """A range into a later chapter becomes one range per chapter."""
    out = []
    for (c1, v1), (c2, v2) in groups:
        while c1 < c2:
            out.append(((c1, v1), (c1, chapter_end(ends, latin, c1))))
            c1, v1 = c1 + 1, 1
        out.append(((c1, v1), (c2, v2)))
    return out


def format_groups(book, groups):
    text = ''
    chapter = None
    for (c1, v1), (_, v2) in groups:
        if c1 != chapter:
            text += ('; ' if chapter is not None else '') + bn(c1) + ':'
        else:
            text += ', '
        text += bn(v1) + ('' if v2 == v1 else '-' + bn(v2))
        chapter = c1
    return book + '*' + text


def convert(ref, books, ends):
    """One Spanish reference -> the stored form; several books joined by '#'."""
    out = []
    for spanish, rest in split_books(clean(ref)):
        latin = SPANISH_BOOKS.get(spanish.replace('  ', ' '))
        if latin is None:
            raise ValueError('unknown book %r in %r' % (spanish, ref))
        book = books.bangla_of[latin]
        one = book in books.one_chapter
        groups = groups_of(rest, one, chapter_end(ends, latin, 1) if one else 0)
        if latin == 'Ps':
            groups = renumber_psalms(groups)
        groups = split_chapters(merge(groups), ends, latin)
        for (c1, v1), (_, v2) in groups:
            if v2 > chapter_end(ends, latin, c1) or v1 > v2:
                raise ValueError('%s %d:%d-%d is not in the Bible text' % (latin, c1, v1, v2))
        out.append(format_groups(book, groups))
    return '#'.join(out)


DISPLAY = re.compile(r'^(.+?) (\d+(?::.*)?)$')


def from_display(text, books):
    """'Rv 21:10-11; 22:3-4' (display form, Latin book) -> stored form."""
    m = DISPLAY.match(text)
    book = books.bangla_of.get(m.group(1), m.group(1))
    digits = m.group(2).translate(str.maketrans('0123456789', '০১২৩৪৫৬৭৮৯'))
    return book + '*' + digits
