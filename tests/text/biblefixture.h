#pragma once

#include "text/bibletextfile.h"

#include <QList>

// Every verse of a store, decoded, for comparing with the pairs written.
inline QList<Pair> pairsOf(const BibleText &text)
{
    QList<Pair> pairs;
    for (qsizetype i = 0; i < text.size(); ++i)
        pairs.append(text.at(i));
    return pairs;
}

// A small Bible text: a few books in canonical order, a combined verse,
// Matthew's last verse followed by Mark's first (a range that runs on meets
// the next book), and the end of Revelation. The verse texts are made up.
inline QList<Pair> smallBibleText()
{
    return {
        { QStringLiteral("আদি,১,১"), QStringLiteral("আদি প্রথম পদ।") },
        { QStringLiteral("আদি,১,২"), QStringLiteral("আদি দ্বিতীয় পদ।") },
        { QStringLiteral("আদি,২,১"), QStringLiteral("আদি দ্বিতীয় অধ্যায়।") },
        { QStringLiteral("যোয়েল,৩,১"), QStringLiteral("যোয়েল পদ, \"উদ্ধৃতি\" (বন্ধনী)।") },
        { QStringLiteral("মথি,১,১"), QStringLiteral("মথি প্রথম পদ।") },
        { QStringLiteral("মথি,২৪,৩৬"), QStringLiteral("মথি ২৪:৩৬ পদ।") },
        { QStringLiteral("মথি,২৪,৩৭-৩৮"), QStringLiteral("মথি ২৪:৩৭ ও ৩৮ একসাথে।") },
        { QStringLiteral("মথি,২৪,৩৯"), QStringLiteral("মথি ২৪:৩৯ পদ।") },
        { QStringLiteral("মথি,২৮,২০"), QStringLiteral("মথি শেষ পদ।") },
        { QStringLiteral("মার্ক,১,১"), QStringLiteral("মার্ক প্রথম পদ।") },
        { QStringLiteral("ফিলে,০,১"), QStringLiteral("ফিলে একমাত্র অধ্যায়।") },
        { QStringLiteral("প্রকাশ,২২,২০"), QStringLiteral("প্রকাশ ২২:২০ পদ।") },
        { QStringLiteral("প্রকাশ,২২,২১"), QStringLiteral("প্রকাশ শেষ পদ।") },
    };
}
