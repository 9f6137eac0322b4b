#pragma once

#include "calendar/yearanchors.h"
#include "core/module1options.h"
#include "text/books.h"
#include "text/script.h"

#include <QDateTime>
#include <gtest/gtest.h>

// Shared base of the list-building fixtures: fills the digit and book tables,
// and puts the list options back to their defaults and empties the anchors
// before and after every test.
class ListsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::fillDigitTables();
        Module1::fillBookTables();
        reset();
    }
    void TearDown() override { reset(); }

    static void reset()
    {
        Module1::options = Module1::Options();
        Module1::pPonjika.clear();
    }

    static QDateTime at(const char *moment) // "yyyy-MM-dd HH:mm"
    {
        return QDateTime::fromString(QString::fromLatin1(moment), QStringLiteral("yyyy-MM-dd HH:mm"));
    }
};
