#!/usr/bin/env python3
"""Builds the Mass tables of the proper of saints: the feasts and solemnities table
in its two forms and the memorial table.

Usage: mass_saints_tables.py <readings__list.sql> [<output folder>]

The references come from the index of the Tamil lectionary, converted by
mass_refs.py and read through mass_season_tables.Source (the first alternative of a
reading is the one written). Memorials whose source names only a common take the
readings listed in COMMON_PICKS from that common. The places where the published
Lectionary differs from the source, or where the source lacks a celebration, are in
CORRECTIONS and MISSING. The memorial titles are the Bangla values of
Module1.kMemoriesAll (data/l10n/module1_bn.ts), their keys the dates of its English
default (src/text/module1texts.cpp), so that the three stay aligned line for line.
"""

import difflib
import os
import re
import sys

from mass_season_tables import Source, load

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')

# ---------------------------------------------------------------- feasts and solemnities

SOLEMNITY = ', মহাপর্ব'
FEAST = ', পর্ব'
MEMORIAL = ', স্মরণ'
VIGIL = ' (পূর্বদিন)'
DAY = ' (পর্বদিন)'
MARKS = {'A': '—ক', 'B': '—খ', 'C': '—গ'}
PRIEST = ' - চিরকালীন মহাযাজক আমাদের প্রভু যিশু খ্রিষ্ট'
TRANSFIGURATION = '৬ আগষ্ট - প্রভুর দিব্য রূপান্তর'
ALL_SOULS = '২ নভেম্বর - পরলোকগত ভক্তবৃন্দের স্মরণ'

# (key, Bangla title after "]", source day IDs or None when the source lacks it)
FEASTS = [
    ('25.1.', '২৫ জানুয়ারী - প্রেরিতদূত সাধু পলের অন্তরে খ্রিষ্টবিশ্বাস-জাগরণ' + FEAST,
     ['The Conversion of Saint Paul, apostle']),
    ('26.1.', '২৬ জানুয়ারী - সাধু তিমথি ও তীত, বিশপ' + MEMORIAL,
     ['Saints Timothy and Titus, bishops']),
    ('2.2.', '২ ফেব্রুয়ারী - প্রভুকে উপস্থাপন' + FEAST, ['Presentation of the Lord']),
    ('22.2.', '২২ ফেব্রুয়ারী - প্রেরিতদূত সাধু পিতরের আসন' + FEAST,
     ['Chair of Saint Peter, apostle']),
    ('19.3.', '১৯ মার্চ - ধন্যা কুমারী মারীয়ার স্বামী সাধু যোসেফ' + SOLEMNITY,
     ['Saint Joseph Husband of the Blessed Virgin Mary']),
    ('25.3.', '২৫ মার্চ - প্রভুর দেহধারণের শুভবার্তা' + SOLEMNITY, ['Annunciation of the Lord']),
    ('25.4.', '২৫ এপ্রিল - মঙ্গলসমাচার-রচয়িতা সাধু মার্ক' + FEAST, ['Saint Mark the Evangelist']),
    ('3.5.', '৩ মে - প্রেরিতদূত সাধু ফিলিপ ও যাকোব' + FEAST, ['Saints Philip and James, Apostles']),
    ('14.5.', '১৪ মে - প্রেরিতদূত সাধু মাথিয়াস' + FEAST, ['Saint Matthias the Apostle']),
    ('31.5.', '৩১ মে - ধন্যা কুমারী মারীয়ার এলিজাবেথ-দর্শন' + FEAST,
     ['Visitation of the Blessed Virgin Mary']),
    ('!!!', ' - মণ্ডলীর মাতা ধন্যা কুমারী মারীয়া' + MEMORIAL, ['OW00-MaryMotherofChurch']),
    ('+++.A', PRIEST + MARKS['A'] + FEAST, None),
    ('+++.B', PRIEST + MARKS['B'] + FEAST, None),
    ('+++.C', PRIEST + MARKS['C'] + FEAST, None),
    ('???', ' - নির্মলহৃদয়া ধন্যা কুমারী মারীয়া' + MEMORIAL, ['OW00-ImmaculateHeart']),
    ('11.6.', '১১ জুন - সাধু বার্নাবাস, প্রেরিতদূত' + MEMORIAL, ['Saint Barnabas the Apostle']),
    ('23.6.', '২৪ জুন - বাপ্তিস্মদাতা যোহনের জন্মতিথি' + SOLEMNITY + VIGIL,
     ['Birth of Saint John the Baptist - Vigil']),
    ('24.6.', '২৪ জুন - বাপ্তিস্মদাতা যোহনের জন্মতিথি' + SOLEMNITY + DAY,
     ['Birth of Saint John the Baptist']),
    ('28.6.', '২৯ জুন - প্রেরিতদূত সাধু পিতর ও পল' + SOLEMNITY + VIGIL,
     ['Saints Peter and Paul, Apostles - Vigil']),
    ('29.6.', '২৯ জুন - প্রেরিতদূত সাধু পিতর ও পল' + SOLEMNITY + DAY,
     ['Saints Peter and Paul, Apostles']),
    ('3.7.', '৩ জুলাই - প্রেরিতদূত সাধু টমাস' + FEAST, ['Saint Thomas the Apostle']),
    ('22.7.', '২২ জুলাই - সাধ্বী মারীয়া মাগ্দালেনা' + FEAST, ['Saint Mary Magdalene']),
    ('25.7.', '২৫ জুলাই - প্রেরিতদূত সাধু যাকোব' + FEAST, ['Saint James, apostle']),
    ('29.7.', '২৯ জুলাই - সাধ্বী মার্থা' + MEMORIAL, ['Saints Martha, Mary and Lazarus']),
] + [
    ('6.8.' + c, TRANSFIGURATION + MARKS[c] + FEAST,
     ['Transfiguration of the Lord ' + c, 'Transfiguration of the Lord']) for c in 'ABC'
] + [
    ('10.8.', '১০ আগষ্ট - সাধু লরেন্স, ডিকন ও সাক্ষ্যমর' + FEAST,
     ['Saint Lawrence, deacon and martyr']),
    ('14.8.', '১৫ আগষ্ট - ধন্যা কুমারী মারীয়ার স্বর্গোন্নয়ন' + SOLEMNITY + VIGIL,
     ['Assumption of the Blessed Virgin Mary - Vigil']),
    ('15.8.', '১৫ আগষ্ট - ধন্যা কুমারী মারীয়ার স্বর্গোন্নয়ন' + SOLEMNITY + DAY,
     ['Assumption of the Blessed Virgin Mary']),
    ('24.8.', '২৪ আগষ্ট - প্রেরিতদূত সাধু বার্থলমেয়' + FEAST, ['Saint Bartholomew the Apostle']),
    ('29.8.', '২৯ আগষ্ট - বাপ্তিস্মদাতা সাধু যোহনের সাক্ষ্যমরণ' + MEMORIAL,
     ['The Beheading of Saint John the Baptist, martyr']),
    ('8.9.', '৮ সেপ্টেম্বর - ধন্যা কুমারী মারীয়ার জন্মদিন' + FEAST,
     ['Birth of the Blessed Virgin Mary']),
    ('14.9.', '১৪ সেপ্টেম্বর - পবিত্র ক্রুশের জয়োৎসব' + FEAST, ['Exaltation of the Holy Cross']),
    ('15.9.', '১৫ সেপ্টেম্বর - শোকার্ত জননী মারীয়া' + MEMORIAL, ['Our Lady of Sorrows']),
    ('21.9.', '২১ সেপ্টেম্বর - প্রেরিতদূত ও মঙ্গলসমাচার-রচয়িতা সাধু মথি' + FEAST,
     ['Saint Matthew the Evangelist, Apostle, Evangelist']),
    ('29.9.', '২৯ সেপ্টেম্বর - মহাদূত সাধু মিখায়েল, গাব্রিয়েল ও রাফায়েল' + FEAST,
     ['Saints Michael, Gabriel and Raphael, Archangels']),
    ('2.10.', '২ অক্টোবর - পবিত্র রক্ষীদূতবৃন্দ' + MEMORIAL, ['Guardian Angels']),
    ('18.10.', '১৮ অক্টোবর - মঙ্গলসমাচার-রচয়িতা সাধু লুক' + FEAST, ['Saint Luke the Evangelist']),
    ('28.10.', '২৮ অক্টোবর - প্রেরিতদূত সাধু সিমোন ও যুদা' + FEAST,
     ['Saint Simon and Saint Jude, apostles']),
    ('1.11.', '১ নভেম্বর - সকল সাধু-সাধ্বী' + SOLEMNITY, ['All Saints']),
    ('2.11.A', ALL_SOULS + ' (১ম)', None),
    ('2.11.B', ALL_SOULS + ' (২য়)', None),
    ('2.11.C', ALL_SOULS + ' (৩য়)', None),
    ('9.11.', '৯ নভেম্বর - লাতেরান মহাগির্জার উৎসর্গ' + FEAST, ['Dedication of the Lateran basilica']),
    ('30.11.', '৩০ নভেম্বর - প্রেরিতদূত সাধু আন্দ্রিয়' + FEAST, ['Saint Andrew the Apostle']),
    ('8.12.', '৮ ডিসেম্বর - ধন্যা কুমারী মারীয়ার নিষ্কলঙ্ক গর্ভধারণ' + SOLEMNITY,
     ['Immaculate Conception of the Blessed Virgin Mary']),
    ('26.12.', '২৬ ডিসেম্বর - প্রথম সাক্ষ্যমর সাধু স্তেফান' + FEAST,
     ['Saint Stephen, the first martyr']),
    ('27.12.', '২৭ ডিসেম্বর - প্রেরিতদূত ও মঙ্গলসমাচার-রচয়িতা সাধু যোহন' + FEAST,
     ['Saint John the Apostle and evangelist']),
    ('28.12.', '২৮ ডিসেম্বর - নিরপরাধী শিশুগণ, সাক্ষ্যমর' + FEAST, ['Holy Innocents, martyrs']),
]

# Celebrations the source lacks, taken from the published Lectionary:
# feast entry -> first reading, psalm, second reading, Gospel.
MISSING_FEASTS = {
    # Our Lord Jesus Christ, the Eternal High Priest: one set per Sunday cycle; the
    # second of the two first readings stands as the second reading.
    11: ['আদি*২২:৯-১৮', 'সাম*৪০:২, ৪, ৭-১০', 'হিব্রু*১০:৪-১০', 'মথি*২৬:৩৬-৪২'],
    12: ['যেরে*৩১:৩১-৩৪', 'সাম*১১০:১-৪', 'হিব্রু*১০:১১-১৮', 'মার্ক*১৪:১২, ২২-২৫'],
    13: ['ইশা*৬:১-৪, ৮', 'সাম*২৩:২-৩, ৫-৬', 'হিব্রু*২:১০-১৮', 'যোহন*১৭:১-২, ৯, ১৪-২৬'],
    # All Souls: the three Masses of 2 November (the source gives other choices from
    # the Masses for the Dead).
    41: ['যোব*১৯:১, ২৩-২৭', 'সাম*২৭:১, ৪, ৭-৯, ১৩-১৪', 'রো*৫:৫-১১', 'যোহন*৬:৩৭-৪০'],
    42: ['ইশা*২৫:৬-৯', 'সাম*২৫:৬-৭, ১৭-১৮, ২০-২১', 'রো*৮:১৪-২৩', 'মথি*২৫:৩১-৪৬'],
    43: ['প্রজ্ঞা*৩:১-৯', 'সাম*৪২:২-৩, ৫; ৪৩:৩-৫', 'প্রকাশ*২১:১-৭', 'মথি*৫:১-১২'],
}

# The Immaculate Heart has only its Gospel: its first reading and psalm are the weekday's.
WEEKDAY_READINGS = {14: (1, 2)}

# The memorials whose readings the partial-precedence form leaves to the weekday:
# entry -> emptied lines.
PARTIAL_EMPTY = {1: (4,), 15: (4,), 23: (1, 2), 31: (1, 2), 34: (1, 2), 37: (1, 2)}

# ---------------------------------------------------------------- memorials

# Memorial title (English default) -> source day ID, where the names differ too much
# for a close match.
SOURCE_NAMES = {
    'Saint Blaise, bishop and martyr': 'Saint Blase, bishop and martyr',
    'Saint Faustina Kowalska': 'Saint Maria Faustina Kowalska, virgin',
    'Saint Teresa of Calcutta, virgin': 'IN Saint Teresa of Calcutta, virgin',
    'Saint Lorenzo Ruiz and companions, martyrs': 'Saints Lawrence Ruiz and companions, martyrs',
    'Saint Teresa Benedicta of the Cross, virgin and martyr':
        'Saint Teresa Benedicta of the Cross (Edith Stein), virgin and martyr',
    'First martyrs of the Church of Rome': 'First Martyrs of the Church of Rome',
    'Saint Justin martyr': 'Saint Justin Martyr',
    'Saints Martha, Maria and Lazarus': 'Saints Martha, Mary and Lazarus',
}

# Memorials for which the source names only a common: the readings chosen from that
# common (first reading, psalm, Gospel), by the source's item numbers.
COMMON_PICKS = {
    '_Pastor': ('1.09', '3.02', '6.1'),       # Ezk 34:11-16; Ps 23; Jn 10:11-16
    '_Pastor~4': ('1.09', '3.02', '6.1204'),  # popes: Ezk 34:11-16; Ps 23; Jn 21:15-17
    '_Pastor~6': ('1.09', '3.02', '6.1'),     # missionaries: as other pastors
    '_Martyr': ('1.05', '3.03', '6.05'),      # Ws 3:1-9; Ps 124; Jn 12:24-26
    '_Virgin': ('1.02', '3.01', '6.02'),      # Hos 2; Ps 45; Mt 25:1-13
    '_Mary': ('1.09', '3.04', '6.1'),         # Is 61:9-11; Ps 113; Lk 11:27-28
    '_Doctor': ('1.02', '3.02', '6.01'),      # Ws 7:7-10, 15-16; Ps 37; Mt 5:13-19
    '_Saint': ('1.17', '3.01', '6.04'),       # Mi 6:6-8; Ps 1; Mt 11:25-30
    '_Saint~5': ('1.17', '3.01', '6.04'),
}

# Memorials the source lacks altogether: title -> first reading, psalm, Gospel.
MISSING_MEMORIALS = {
    # The Most Holy Name of Jesus (the source refers to a votive Mass it does not hold).
    '3 January - The Most Holy Name of Jesus': ['ফিলি*২:১-১১', 'সাম*৮:৪-৯', 'লুক*২:২১-২৪'],
}

# ---------------------------------------------------------------- hand corrections

# (table, entry, line) -> reference, where the published Lectionary (or the form the
# program relies on) differs from what the conversion gives.
CORRECTIONS = {
    # Vigil of the Nativity of St John the Baptist: Ps 71:1-6, 15, 17 in the source.
    ('feasts', 16, 2): 'সাম*৭১:১-৬, ১৫-১৭',
    # Dedication of the Lateran Basilica: Ps 46:2-3, 5-6, 8-9 (the source's "3c" gives 4).
    ('feasts', 44, 2): 'সাম*৪৬:২-৩, ৫-৬, ৮-৯',
    # The Magnificat begins at Lk 1:46 (the source has 47): Our Lady of Mount Carmel,
    # Our Lady of the Rosary, Presentation of the Blessed Virgin Mary.
    ('memorials', 86, 2): 'লুক*১:৪৬-৫৫',
    ('memorials', 138, 2): 'লুক*১:৪৬-৫৫',
    ('memorials', 162, 2): 'লুক*১:৪৬-৫৫',
    # St Teresa of Jesus: the source writes Ps 19:8-11 already in the Hebrew numbering.
    ('memorials', 143, 2): 'সাম*১৯:৮-১১',
    # Dedication of the Basilicas of Ss Peter and Paul: Mt 14:22-33 (the source has 22-23).
    ('memorials', 161, 3): 'মথি*১৪:২২-৩৩',
}

# Entries and lines the program relies on, byte for byte.
QUOTED = {
    ('feasts', 0): ['25.1.]২৫ জানুয়ারী - প্রেরিতদূত সাধু পলের অন্তরে খ্রিষ্টবিশ্বাস-জাগরণ, পর্ব',
                    'প্রেরিত*২২:৩-১৬', 'সাম*১১৭:১-২', '', 'মার্ক*১৬:১৫-১৮'],
    ('feasts', 13): ['+++.C] - চিরকালীন মহাযাজক আমাদের প্রভু যিশু খ্রিষ্ট—গ, পর্ব', 'ইশা*৬:১-৪, ৮',
                     'সাম*২৩:২-৩, ৫-৬', 'হিব্রু*২:১০-১৮', 'যোহন*১৭:১-২, ৯, ১৪-২৬'],
    ('feasts', 16): ['23.6.]২৪ জুন - বাপ্তিস্মদাতা যোহনের জন্মতিথি, মহাপর্ব (পূর্বদিন)', 'যেরে*১:৪-১০',
                     'সাম*৭১:১-৬, ১৫-১৭', '১ পি*১:৮-১২', 'লুক*১:৫-১৭'],
    ('feasts', 17, 0): '24.6.]২৪ জুন - বাপ্তিস্মদাতা যোহনের জন্মতিথি, মহাপর্ব (পর্বদিন)',
    ('feasts', 42): ['2.11.B]২ নভেম্বর - পরলোকগত ভক্তবৃন্দের স্মরণ (২য়)', 'ইশা*২৫:৬-৯',
                     'সাম*২৫:৬-৭, ১৭-১৮, ২০-২১', 'রো*৮:১৪-২৩', 'মথি*২৫:৩১-৪৬'],
    ('feasts', 1): ['26.1.]২৬ জানুয়ারী - সাধু তিমথি ও তীত, বিশপ, স্মরণ', '২ তি*১:১-৮',
                    'সাম*৯৬:১-৩, ৭-৮, ১০', '', 'লুক*১০:১-৯'],
    ('feasts', 14): ['???] - নির্মলহৃদয়া ধন্যা কুমারী মারীয়া, স্মরণ', '', '', '', 'লুক*২:৪১-৫১'],
    ('feasts', 15): ['11.6.]১১ জুন - সাধু বার্নাবাস, প্রেরিতদূত, স্মরণ', 'প্রেরিত*১১:২১-২৬; ১৩:১-৩',
                     'সাম*৯৮:১-৬', '', 'মথি*১০:৭-১৩'],
    ('feasts', 23): ['29.7.]২৯ জুলাই - সাধ্বী মার্থা, স্মরণ', '১ যোহন*৪:৭-১৬', 'সাম*৩৪:২-১১', '',
                     'যোহন*১১:১৯-২৭'],
    ('feasts', 31): ['29.8.]২৯ আগষ্ট - বাপ্তিস্মদাতা সাধু যোহনের সাক্ষ্যমরণ, স্মরণ', 'যেরে*১:১৭-১৯',
                     'সাম*৭১:১-৬, ১৫, ১৭', '', 'মার্ক*৬:১৭-২৯'],
    ('feasts', 34): ['15.9.]১৫ সেপ্টেম্বর - শোকার্ত জননী মারীয়া, স্মরণ', 'হিব্রু*৫:৭-৯',
                     'সাম*৩১:২-৬, ১৫-১৬, ২০', '', 'যোহন*১৯:২৫-২৭'],
    ('feasts', 37): ['2.10.]২ অক্টোবর - পবিত্র রক্ষীদূতবৃন্দ, স্মরণ', 'যাত্রা*২৩:২০-২৩',
                     'সাম*৯১:১-৬, ১০-১১', '', 'মথি*১৮:১-৫, ১০'],
    ('feasts', 10, 0): '!!!] - মণ্ডলীর মাতা ধন্যা কুমারী মারীয়া, স্মরণ',
    ('feasts', 49, 0): '28.12.]২৮ ডিসেম্বর - নিরপরাধী শিশুগণ, সাক্ষ্যমর, পর্ব',
    ('feasts', 2, 0): '2.2.]২ ফেব্রুয়ারী - প্রভুকে উপস্থাপন, পর্ব',
    ('memorials', 0): ['2.1.]২ জানুয়ারী - মহাপ্রাণ সাধু বাসিল ও নাজিয়াঞ্জুসের সাধু গ্রেগরি, বিশপ ও '
                       'মণ্ডলীর আচার্য, স্মরণ', 'এফে*৪:১-৭, ১১-১৩', 'সাম*২৩:১-৬', 'মথি*২৩:৮-১২'],
    ('memorials', 1, 0): '3.1.]৩ জানুয়ারী - ‘যিশু’ পবিত্রতম নাম',
    ('memorials', 2, 0): '7.1.]৭ জানুয়ারী - সাধু রেমণ্ড দ্য পেনাফর্ট, পুরোহিত',
    ('memorials', 7, 0): '21.1.]২১ জানুয়ারী - সাধ্বী আগ্নেস, চিরকুমারী ও সাক্ষ্যমর, স্মরণ',
    ('memorials', 31, 0): '17.3.]১৭ মার্চ - সাধু পাট্রিক, বিশপ',
    ('memorials', 119, 0): '5.9.]৫ সেপ্টেম্বর - কলকাতার সাধ্বী তেরেজা, চিরকুমারী',
    ('memorials', 164, 0): '23.11.]২৩ নভেম্বর - পোপ সাধু প্রথম ক্লেমেণ্ট, সাক্ষ্যমর',
    ('memorials', 180, 0): '29.12.]২৯ ডিসেম্বর - সাধু টমাস বেকেট, বিশপ ও সাক্ষ্যমর',
    ('memorials', 181): ['31.12.]৩১ ডিসেম্বর - পোপ সাধু প্রথম সিলভেস্তার', 'এজে*৩৪:১১-১৬',
                         'সাম*২৩:১-৬', 'মথি*১৬:১৩-১৯'],
}

# ---------------------------------------------------------------- building

MONTHS = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August',
          'September', 'October', 'November', 'December']


def memorial_titles():
    """(English lines, Bangla lines) of Module1.kMemoriesAll."""
    cpp = open(os.path.join(ROOT, 'src', 'text', 'module1texts.cpp'), encoding='utf-8').read()
    body = cpp[cpp.index('QString kMemoriesAll'):]
    body = body[body.index('QStringLiteral('):body.index('lang);')]
    english = ''.join(re.findall(r'"((?:[^"\\]|\\.)*)"', body)).replace('\\n', '\n').split('\n')
    ts = open(os.path.join(ROOT, 'data', 'l10n', 'module1_bn.ts'), encoding='utf-8').read()
    bangla = re.search(r'<source>kMemoriesAll</source>\s*<translation>(.*?)</translation>',
                       ts, re.S).group(1).split('\n')
    return english, bangla


def date_key(english_title):
    day, month = english_title.split(' - ')[0].split(' ')
    return '%d.%d.' % (int(day), MONTHS.index(month) + 1)


def plain(name):
    return re.sub(r'doctors? of the Churchs?', 'doctor', name).replace('virging', 'virgin')


def source_name(title, names):
    name = title.split(' - ', 1)[1]
    if name.endswith(', Memorial'):
        name = name[:-len(', Memorial')]
    if name in SOURCE_NAMES:
        return SOURCE_NAMES[name]
    by_plain = {plain(n): n for n in names}
    found = difflib.get_close_matches(plain(name), list(by_plain), 1, 0.8)
    if not found:
        raise KeyError('no source for ' + title)
    return by_plain[found[0]]


def common_readings(src, day):
    """The readings a common-only memorial takes from its common."""
    common = [c for k, c in src.rows[day] if k == '9'][0].split(' or ')[0]
    picks = COMMON_PICKS[common]
    return [src.ref([common.split('~')[0]], pick.split('.')[0], pick) for pick in picks]


def memorials(src):
    english, bangla = memorial_titles()
    names = [n for n in src.rows if not n.startswith(('AW', 'CW', 'LW', 'EW', 'OW', '_'))]
    out = []
    for title, bn_title in zip(english, bangla):
        line0 = date_key(title) + ']' + bn_title
        if title in MISSING_MEMORIALS:
            out.append([line0] + MISSING_MEMORIALS[title])
            continue
        day = source_name(title, names)
        kinds = {k.split('.')[0] for k, _ in src.rows[day]}
        if {'1', '2', '6'} <= kinds:
            out.append([line0] + [src.ref([day], kind) for kind in (1, 2, 6)])
        else:
            out.append([line0] + common_readings(src, day))
    return out


def feasts(src):
    out = []
    for i, (key, title, ids) in enumerate(FEASTS):
        if ids is None:
            out.append([key + ']' + title] + MISSING_FEASTS[i])
            continue
        lines = [key + ']' + title]
        for n, kind in enumerate((1, 2, 3, 6), 1):
            try:
                lines.append('' if n in WEEKDAY_READINGS.get(i, ()) else src.ref(ids, kind))
            except KeyError:
                lines.append('')
        out.append(lines)
    return out


def partial(full):
    out = [list(entry) for entry in full]
    for i, emptied in PARTIAL_EMPTY.items():
        for n in emptied:
            out[i][n] = ''
    return out

# ---------------------------------------------------------------- checks and output


def check(tables):
    problems = []
    shapes = {'feasts': (50, 5), 'memorials': (182, 4)}
    for name, (count, lines) in shapes.items():
        entries = tables[name]
        if len(entries) != count:
            problems.append('%s: %d entries' % (name, len(entries)))
        for i, entry in enumerate(entries):
            if len(entry) != lines:
                problems.append('%s %d: %d lines' % (name, i, len(entry)))
            if '\u09af\u09bc' in ''.join(entry):  # য় must stay one code point
                problems.append('%s %d: decomposed য়' % (name, i))
            for line in entry[1:]:
                if re.search(r'[0-9a-zA-Z#%]', line) or (line and line.count('*') != 1):
                    problems.append('%s %d: bad reference %s' % (name, i, line))
    for i, (key, _, _) in enumerate(FEASTS):
        if not tables['feasts'][i][0].startswith(key + ']'):
            problems.append('feasts %d: key' % i)
    for key, want in QUOTED.items():
        entries = tables[key[0]]
        got = entries[key[1]] if len(key) == 2 else entries[key[1]][key[2]]
        if got != want:
            problems.append('quoted %s: %r != %r' % (key, got, want))
    return problems


def write(path, entries):
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        f.write('\n/'.join('\n'.join(entry) for entry in entries))


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    src = Source(load(argv[1]))
    out_dir = argv[2] if len(argv) > 2 else os.path.join(ROOT, 'data', 'tables', 'mass')
    tables = {'feasts': feasts(src), 'memorials': memorials(src)}
    for (name, entry, line), ref in CORRECTIONS.items():
        tables[name][entry][line] = ref
    problems = check(tables)
    if problems:
        sys.exit('\n'.join(problems))
    os.makedirs(out_dir, exist_ok=True)
    write(os.path.join(out_dir, 'feasts_full.txt'), tables['feasts'])
    write(os.path.join(out_dir, 'feasts_partial.txt'), partial(tables['feasts']))
    write(os.path.join(out_dir, 'memorials.txt'), tables['memorials'])
    references = sum(1 for t in tables.values() for e in t for line in e[1:] if line)
    added = sum(len(v) for v in MISSING_FEASTS.values()) + sum(
        len(v) for v in MISSING_MEMORIALS.values())
    print('%d references, %d converted from the source, %d corrected by hand, %d added by hand'
          % (references, src.converted, len(CORRECTIONS), added))


if __name__ == '__main__':
    main(sys.argv)
