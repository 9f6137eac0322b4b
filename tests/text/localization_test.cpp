/*
 * Checks Localization::lookup(key, English default, language). An empty language stands for the
 * interface language set through overrideInterfaceLanguage, and TearDown drops the override with a
 * null string.
 */
#include "text/localization.h"

#include <gtest/gtest.h>

class LocalizationTest : public ::testing::Test
{
protected:
    void TearDown() override { Localization::overrideInterfaceLanguage(QString()); }
};

TEST_F(LocalizationTest, AsksTheLanguageGivenOrTheInterfaceLanguage)
{
    Localization::overrideInterfaceLanguage("");
    // Module1.kLang echoes the language that answered. Empty here means the English interface
    // served the lookup.
    EXPECT_EQ(Localization::lookup("Module1.kLang", "", ""), "");
    EXPECT_EQ(Localization::lookup("Module1.kLang", "", "bn"), "bn");
    EXPECT_EQ(Localization::lookup("Module1.kLang", "", "it"), "it");
    Localization::overrideInterfaceLanguage("it");
    EXPECT_EQ(Localization::lookup("Module1.kLang", "", ""), "it");
}

TEST_F(LocalizationTest, FallsBackToTheEnglishDefault)
{
    // An unknown constant, a key without an owner prefix or a language with no table all give the
    // English default.
    EXPECT_EQ(Localization::lookup("Module1.kNoSuchConstant", "Default", "bn"), "Default");
    EXPECT_EQ(Localization::lookup("NoOwner", "Default", "it"), "Default");
    EXPECT_EQ(Localization::lookup("Module1.kLang", "Default", "fr"), "Default");
}
