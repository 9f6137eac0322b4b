#pragma once

#include "calendar/clock.h"
#include "calendar/yearanchors.h"
#include "core/module1options.h"

#include <gtest/gtest.h>

// Saves the calendar options before each test and restores them after it;
// the anchors are emptied after every test.
class CalendarTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        Module1::options.pEpiphany = m_epiphany;
        Module1::options.pAscension = m_ascension;
        Module1::options.pCorpusDom = m_corpusDom;
        Module1::options.pItalian = m_italian;
        Module1::options.pLanguage = m_language;
        Module1::options.pBangla = m_bangla;
        Module1::options.pOptMemories = m_optMemories;
        Module1::pPonjika.clear();
    }

    // Computes the anchors of a year, the clock reading the given time of day.
    static void computeYear(int year, QTime time = QTime(10, 30, 15))
    {
        Module1::createPonjika(FixedClock(QDateTime(QDate(year, 6, 1), time)));
    }

private:
    bool m_epiphany = Module1::options.pEpiphany;
    bool m_ascension = Module1::options.pAscension;
    bool m_corpusDom = Module1::options.pCorpusDom;
    bool m_italian = Module1::options.pItalian;
    bool m_language = Module1::options.pLanguage;
    bool m_bangla = Module1::options.pBangla;
    QStringList m_optMemories = Module1::options.pOptMemories;
};

inline QDateTime at(int year, int month, int day, int hour = 12, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}
