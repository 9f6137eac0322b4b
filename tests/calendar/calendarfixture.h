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
        Module1::options = m_options;
        Module1::pPonjika.clear();
    }

    // Computes the anchors of a year, the clock reading the given time of day.
    static void computeYear(int year, QTime time = QTime(10, 30, 15))
    {
        Module1::createPonjika(FixedClock(QDateTime(QDate(year, 6, 1), time)));
    }

private:
    Module1::Options m_options = Module1::options;
};

inline QDateTime at(int year, int month, int day, int hour = 12, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}
