#include "core/module1options.h"
#include "mass/mainwinmassauto.h"
#include "text/mainwintexts.h"
#include "text/module1texts.h"

QString MainWinMassAuto::noticeText(MassNotice notice)
{
    const QString lang = Module1::banglaMode() ? QStringLiteral("bn") : QString();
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
