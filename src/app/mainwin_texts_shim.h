/*
 * Declares the main window's interface strings as static getters, each one looking up its key in
 * Localization with an English default and an optional language.
 */
#pragma once

// Stand-in for the localised constants of the main window until their
// getters land; same names and English defaults.
#include "text/localization.h"

#include <QString>

// Builds the key from the owner and the stringised name. For example, KELVAD_TEXT("mainWin",
// kAuto, "Auto") gives kAuto(), which looks up "mainWin.kAuto" and falls back to "Auto". An
// omitted language is passed on as an empty string. The macro is undefined at the end of the
// header, so it does not reach the files that include it.
#define KELVAD_TEXT(owner, name, english)                                                                              \
    static QString name(const QString &lang = {})                                                                      \
    {                                                                                                                  \
        return Localization::lookup(QStringLiteral(owner "." #name), QStringLiteral(english), lang);                   \
    }

// kTheHours holds eight hour names in one string, separated by "*", so a caller splits it to get
// the list.
class MainWinTexts
{
public:
    KELVAD_TEXT("mainWin", kAuto, "Auto")
    KELVAD_TEXT("mainWin", kManual, "Manual")
    KELVAD_TEXT("mainWin", kGloria, "Gloria")
    KELVAD_TEXT("mainWin", kCreed, "Creed")
    KELVAD_TEXT("mainWin", kSequence, "Sequence")
    KELVAD_TEXT("mainWin", kMass, "Mass")
    KELVAD_TEXT("mainWin", kLitHor, "Office")
    KELVAD_TEXT("mainWin", kLauds, "Morning (Lauds)")
    KELVAD_TEXT("mainWin", kLH, "LH")
    KELVAD_TEXT("mainWin", kVespers, "Evening (Vespers)")
    KELVAD_TEXT("mainWin", kReadingCapt, "Off. Rd.")
    KELVAD_TEXT("mainWin", kCompline, "Night (Compline)")
    KELVAD_TEXT("mainWin", kInvitat, "Invitatory")
    KELVAD_TEXT("mainWin", kBanglaCommon,
        "Apart from the Bangla fonts grouped below ”System“, more Bangla fonts may be available in the full list.")
    KELVAD_TEXT("mainWin", kTheHours,
        "Invitatory*Lauds (morning)*Terce (before noon)*Sext (midday)*None (afternoon)*Vespers (evening)*Office of "
        "Readings*Compline (night)")
    KELVAD_TEXT("mainWin", kWelcome, "Welcome, ")
    KELVAD_TEXT("mainWin", kWelcome1, "\nPlease set interface-language and other items in the Options.\nThank you.")
};

namespace Module1 {
// Made at start from the Options menu caption.
inline QString prefsSettings = QStringLiteral("Options");
} // namespace Module1

#undef KELVAD_TEXT
