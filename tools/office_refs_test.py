"""Tests of the breviary reference conversion: python3 -m unittest office_refs_test (from tools/)."""

import json
import os
import re
import unittest

from office_chapter_ends import CHAPTER_ENDS
from office_refs import SPANISH_BOOKS, Books, convert, hebrew_psalm

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
BREVIARIUM = os.environ.get('KELVAD_BREVIARIUM_DIR', os.path.join(ROOT, '..', 'shared', 'facts', 'breviarium'))

# The book a Spanish heading ("Del libro de los Jueces") names, by a word of it: the
# longest word that matches wins ("Juan" is John, "primera carta de san Juan" 1 John).
HEADINGS = [
    ('Génesis', 'Gn'), ('Éxodo', 'Ex'), ('Levítico', 'Lv'), ('Números', 'Nb'), ('Deuteronomio', 'Dt'),
    ('Josué', 'Jos'), ('Jueces', 'Jg'), ('Rut', 'Rt'), ('primer libro de Samuel', '1 S'),
    ('primer y segundo libros de Samuel', '1 S'), ('segundo libro de Samuel', '2 S'),
    ('primer libro de los Reyes', '1 K'), ('segundo libro de los Reyes', '2 K'),
    ('primer libro de las Crónicas', '1 Ch'), ('segundo libro de las Crónicas', '2 Ch'), ('Esdrás', 'Ezr'),
    ('Nehemías', 'Ne'), ('Tobías', 'Tb'), ('Judit', 'Jdt'), ('Ester', 'Est'),
    ('primer libro de los Macabeos', '1 M'), ('segundo libro de los Macabeos', '2 M'), ('Job', 'Jb'),
    ('Proverbios', 'Pr'), ('Eclesiastés', 'Qo'), ('Cantar', 'Sg'), ('Sabiduría', 'Ws'), ('Eclesiástico', 'Si'),
    ('Isaías', 'Is'), ('Jeremías', 'Jr'), ('Lamentaciones', 'Lm'), ('Baruc', 'Ba'), ('Ezequiel', 'Ezk'),
    ('Daniel', 'Dn'), ('Oseas', 'Hos'), ('Joel', 'Jl'), ('Amós', 'Am'), ('Abdías', 'Ob'), ('Jonás', 'Jon'),
    ('Miqueas', 'Mi'), ('Naúm', 'Na'), ('Habacuc', 'Hab'), ('Sofonías', 'Zp'), ('Ageo', 'Hg'),
    ('Zacarías', 'Zc'), ('Malaquías', 'Ml'), ('Hechos', 'Ac'), ('Romanos', 'Rm'), ('Romamos', 'Rm'),
    ('primera carta a los Corintios', '1 Co'), ('primera carta del apóstol san Pablo a los Corintios', '1 Co'),
    ('segunda carta a los Corintios', '2 Co'), ('segunda carta del apóstol san Pablo a los Corintios', '2 Co'),
    ('Gálatas', 'Ga'), ('Efesios', 'Ep'), ('Filipenses', 'Ph'), ('Colosenses', 'Col'),
    ('primera carta a los Tesalonicenses', '1 Th'), ('primera carta del apóstol san Pablo a los Tesalonicens', '1 Th'),
    ('segunda carta a los Tesalonicenses', '2 Th'), ('segunda carta del apóstol san Pablo a los Tesalonicens', '2 Th'),
    ('primera carta a Timoteo', '1 Tm'), ('primera carta del apóstol san Pablo a Timoteo', '1 Tm'),
    ('segunda carta del apóstol san Pablo a Timoteo', '2 Tm'), ('Tito', 'Tt'), ('Filemón', 'Phm'),
    ('Hebreos', 'Heb'), ('Santiago', 'Jm'), ('primera carta de san Pedro', '1 P'),
    ('segunda carta de san Pedro', '2 P'), ('segunda carta del apóstol san Pedro', '2 P'),
    ('primera carta del apóstol san Juan', '1 Jn'), ('primera carta de san Juan', '1 Jn'),
    ('segunda carta de san Juan', '2 Jn'), ('tercera carta de san Juan', '3 Jn'), ('Judas', 'Jude'),
    ('Apocalipsis', 'Rv'),
]


class HebrewPsalm(unittest.TestCase):
    def test_greek_numbers_map_to_hebrew(self):
        cases = [
            ((1, 1), (1, 1)), ((8, 2), (8, 2)), ((9, 21), (9, 21)), ((9, 22), (10, 1)), ((9, 39), (10, 18)),
            ((10, 1), (11, 1)), ((62, 2), (63, 2)), ((112, 9), (113, 9)), ((113, 8), (114, 8)),
            ((113, 9), (115, 1)), ((113, 26), (115, 18)), ((114, 9), (116, 9)), ((115, 1), (116, 10)),
            ((115, 10), (116, 19)), ((116, 1), (117, 1)), ((118, 145), (119, 145)), ((145, 21), (146, 21)),
            ((146, 11), (147, 11)), ((147, 1), (147, 12)), ((147, 9), (147, 20)), ((148, 1), (148, 1)),
            ((150, 6), (150, 6)),
        ]
        for greek, hebrew in cases:
            self.assertEqual(hebrew_psalm(*greek), hebrew, greek)


class Convert(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.books = Books(ROOT)

    def test_references(self):
        cases = [
            ('Rm 13, 11b-12', 'রো*১৩:১১-১২'),
            ('2 Ts 1, 6.7.10 (cfr)', '২ থে*১:৬, ৭, ১০'),
            ('Is 51, 17—52, 2.7-10', 'ইশা*৫১:১৭-২৩; ৫২:১-২, ৭-১০'),
            ('Gn 1, 1-2,4a', 'আদি*১:১-৩১; ২:১-৪'),
            ('Sb 7, 27a; 8, 1', 'প্রজ্ঞা*৭:২৭; ৮:১'),
            ('1 Sam 31, 1-4; 2 Sam 1, 1-16', '১ শামু*৩১:১-৪#২ শামু*১:১-১৬'),
            ('2 Jn ', '২ যোহন*০:১-১৩'),
            ('Jds 1-8. 12-13. 17-25', 'যুদা*০:১-৮, ১২-১৩, ১৭-২৫'),
            ('Mi 5, 2- 3a.3c', 'মিখা*৫:২-৩'),
            ('Ez 37, 12b -14', 'এজে*৩৭:১২-১৪'),
            ('Ap 5, 11b, 12', 'প্রকাশ*৫:১১, ১২'),
            ('Sal 118, 145-152', 'সাম*১১৯:১৪৫-১৫২'),
        ]
        for source, stored in cases:
            self.assertEqual(convert(source, self.books, CHAPTER_ENDS), stored, source)

    def test_a_verse_past_its_chapter_is_refused(self):
        # Numbered as the Vulgate numbers them, or a range into the next chapter that
        # lost its end: none is in the program's Bible.
        for source in ('2 Re 11, 1-21', 'Am 5, 18-6, 15', 'Tb 1, 1-25', 'Sb 6, 1-27', '2 Mac 12, 32-46',
                       'Est 10, 9', 'Dt 24, 1-25', 'Sal 2, 1-13'):
            with self.assertRaises(ValueError, msg=source):
                convert(source, self.books, CHAPTER_ENDS)

    def test_a_range_into_the_next_chapter_ends_each_chapter_at_its_last_verse(self):
        cases = [
            ('Dt 24, 1-25, 4', 'দ্বিঃবিঃ*২৪:১-২২; ২৫:১-৪'),
            ('Jc 2, 6-3, 4', 'বিচারক*২:৬-২৩; ৩:১-৪'),
            # Baruch 3 has 37 verses in the program's Bible (38 in other editions).
            ('Ba 3, 9-15.24-4, 4', 'বারুক*৩:৯-১৫, ২৪-৩৭; ৪:১-৪'),
            ('Tb 10, 8-11, 17', 'তোবিত*১০:৮-১৪; ১১:১-১৭'),
        ]
        for source, stored in cases:
            self.assertEqual(convert(source, self.books, CHAPTER_ENDS), stored, source)

    def test_unknown_book_is_refused(self):
        with self.assertRaises(ValueError):
            convert('Jo 1, 1-2', self.books, CHAPTER_ENDS)
        with self.assertRaises(ValueError):
            convert('28, 1-17', self.books, CHAPTER_ENDS)


@unittest.skipUnless(os.path.isdir(BREVIARIUM), 'no breviary source')
class SpanishBooks(unittest.TestCase):
    def test_every_abbreviation_is_the_book_its_heading_names(self):
        with open(os.path.join(BREVIARIUM, 'oficio_citas.json'), encoding='utf-8') as f:
            records = json.load(f)
        seen = set()
        for record in records:
            heading, _, rest = record['val'].partition('$')
            m = re.match(r'\s*((?:\d ?)?[A-Za-zÁÉÍÓÚáéíóúñ]+)\s', rest)
            if not m or m.group(1) not in SPANISH_BOOKS:
                continue
            named = [latin for word, latin in HEADINGS if re.search(r'\b%s\b' % word, heading)]
            if not named:
                continue  # a father's or a council's text
            words = [w for w, _ in HEADINGS if re.search(r'\b%s\b' % w, heading)]
            book = named[words.index(max(words, key=len))]
            self.assertEqual(SPANISH_BOOKS[m.group(1)], book, record['val'])
            seen.add(m.group(1))
        # The headings vouch for the abbreviations of every book the breviary reads.
        self.assertGreaterEqual(len(seen), 90)


if __name__ == '__main__':
    unittest.main()
