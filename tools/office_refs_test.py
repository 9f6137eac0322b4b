"""Tests of the breviary reference conversion: python3 -m unittest office_refs_test (from tools/)."""

import os
import unittest

from office_chapter_ends import CHAPTER_ENDS
from office_refs import Books, convert, hebrew_psalm

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')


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
            ('Ap 4, 11b, 12', 'প্রকাশ*৪:১১, ১২'),
            ('Sal 118, 145-152', 'সাম*১১৯:১৪৫-১৫২'),
        ]
        for source, stored in cases:
            self.assertEqual(convert(source, self.books, CHAPTER_ENDS), stored, source)

    def test_unknown_book_is_refused(self):
        with self.assertRaises(ValueError):
            convert('Jo 1, 1-2', self.books, CHAPTER_ENDS)
        with self.assertRaises(ValueError):
            convert('28, 1-17', self.books, CHAPTER_ENDS)


if __name__ == '__main__':
    unittest.main()
