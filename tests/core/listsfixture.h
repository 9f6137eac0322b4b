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
        Module1::pLanguage = false;
        Module1::pBangla = false;
        Module1::pPriest = false;
        Module1::pMemoryOpt = false;
        Module1::pOptMemories.clear();
        Module1::pEpiphany = false;
        Module1::pAscension = false;
        Module1::pCorpusDom = false;
        Module1::pPonjika.clear();
    }

    static QDateTime at(const char *moment) // "yyyy-MM-dd HH:mm"
    {
        return QDateTime::fromString(QString::fromLatin1(moment), QStringLiteral("yyyy-MM-dd HH:mm"));
    }
};
