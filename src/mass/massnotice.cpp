/*
 * Maps a Mass notice to its text in the options' language; None, or any value the switch does not
 * name, gives an empty string.
 */
#include "core/module1options.h"
#include "mass/mainwinmassauto.h"
#include "text/mainwintexts.h"
#include "text/module1texts.h"

QString MainWinMassAuto::noticeText(MassNotice notice, const Module1::Options &options)
{
    const QString lang = options.lang();
    switch (notice) {
    case MassNotice::Vigil:
        return Module1::kVespertine(lang);
    case MassNotice::PaschalVigil:
        return MainWinTexts::kPaschalVigilTime(lang);
    case MassNotice::SolemnityMoved:
        return MainWinTexts::kSolemnityMoved(lang);
    case MassNotice::None:
        break;
    }
    return QString();
}
