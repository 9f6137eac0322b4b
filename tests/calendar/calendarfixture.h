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
        Module1::pEpiphany = m_epiphany;
        Module1::pAscension = m_ascension;
        Module1::pCorpusDom = m_corpusDom;
        Module1::pItalian = m_italian;
        Module1::pLanguage = m_language;
        Module1::pBangla = m_bangla;
        Module1::pOptMemories = m_optMemories;
        Module1::pPonjika.clear();
    }

    // Computes the anchors of a year, the clock reading the given time of day.
    static void computeYear(int year, QTime time = QTime(10, 30, 15))
    {
        Module1::createPonjika(FixedClock(QDateTime(QDate(year, 6, 1), time)));
    }

private:
    bool m_epiphany = Module1::pEpiphany;
    bool m_ascension = Module1::pAscension;
    bool m_corpusDom = Module1::pCorpusDom;
    bool m_italian = Module1::pItalian;
    bool m_language = Module1::pLanguage;
    bool m_bangla = Module1::pBangla;
    QStringList m_optMemories = Module1::pOptMemories;
};

inline QDateTime at(int year, int month, int day, int hour = 12, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}
