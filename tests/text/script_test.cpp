/*
 * Checks the mapping between Latin and Indic characters in Module1, both with filled tables and
 * with tables emptied, when text must pass through unchanged.
 */
#include "text/script.h"

#include <gtest/gtest.h>

class ScriptTest : public ::testing::Test
{
protected:
    // Fills the static tables that both conversion functions read.
    void SetUp() override { Module1::fillDigitTables(); }
};

TEST_F(ScriptTest, DigitsAndVersePartLetters)
{
    EXPECT_EQ(Module1::mIndic.size(), 35);
    EXPECT_EQ(Module1::mLatin.size(), 35);
    EXPECT_EQ(Module1::ReturnIndicNmb("2025"), "২০২৫");
    EXPECT_EQ(Module1::ReturnIndicNmb("12aA"), "১২কA");
    EXPECT_EQ(Module1::ReturnLatinFromIndic("মথি*২৪:৩৭-৪৪"), "zrি*24:37-44");
    EXPECT_EQ(Module1::ReturnLatinFromIndic("১৭ঞ-১৭ভ"), "17k-17y");
    EXPECT_EQ(Module1::ReturnLatinFromIndic("Feast"), "Feast");
}

TEST(ScriptEmptyTables, PassTextThrough)
{
    // std::exchange empties each table and keeps its old contents. The tables are static and other
    // tests read them, so the contents are put back at the end.
    const QStringList indic = std::exchange(Module1::mIndic, {});
    const QStringList latin = std::exchange(Module1::mLatin, {});
    EXPECT_EQ(Module1::ReturnIndicNmb("2025"), "2025");
    EXPECT_EQ(Module1::ReturnLatinFromIndic("২০২৫"), "২০২৫");
    Module1::mIndic = indic;
    Module1::mLatin = latin;
}
