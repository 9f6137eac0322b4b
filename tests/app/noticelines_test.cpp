#include "mainwin_fixture.h"
#include "text/localization.h"
#include "text/mainwintexts.h"
#include "text/module1texts.h"
#include "widgets/label.h"
#include "widgets/popupmenu.h"
#include "wrappedtext.h"

#include <QTextEdit>
#include <QtMath>

namespace {

// Why a notice line does not show its whole text, or an empty text when it
// does: laid out as the label lays it out (wrapped at word ends when it
// wraps), every line must fit the text room's width and all lines its height;
// the label must lie inside its page and above the text pane, and its lines
// must clear the menus beside it.
QString hiddenPartOf(const MainWin &win, const Label &label)
{
    const QRect room = label.contentsRect();
    const WrappedText laidOut(label.text(), label.font(), room.width(), label.wordWrap());
    if (const QString overflow = laidOut.overflowIn(room); !overflow.isEmpty())
        return overflow;
    if (!label.parentWidget()->rect().contains(label.geometry()))
        return QStringLiteral("reaches out of its page");
    const QRect shown = win.windowRect(&label);
    if (shown.bottom() >= win.windowRect(win.textFld).top())
        return QStringLiteral("overlaps the text pane");
    const QRect text = QRect(room.left(), room.top(), qCeil(laidOut.widest), room.height()).translated(shown.topLeft());
    for (const QWidget *menu :
        { static_cast<const QWidget *>(win.fontMenu), static_cast<const QWidget *>(win.sizeMenu) })
        if (text.intersects(win.windowRect(menu)))
            return QStringLiteral("runs under the %1").arg(menu == win.fontMenu ? "font menu" : "size menu");
    return {};
}

// Every notice the Mass and Office pages can show, in the three languages, at
// every text size, in both notice lines of the shown window.
TEST_F(MainWinTest, NoNoticeLineHidesItsText)
{
    win->show();
    QApplication::processEvents();
    const struct
    {
        const char *name;
        bool italian;
        bool bangla;
    } languages[] = { { "English", false, false }, { "Italian", true, false }, { "Bangla", false, true } };
    for (const auto &language : languages) {
        Module1::options.pItalian = language.italian;
        Module1::options.pLanguage = language.bangla;
        const QString lang = language.bangla ? QStringLiteral("bn") : QString(language.italian ? "it" : "");
        Localization::overrideInterfaceLanguage(language.italian ? QStringLiteral("it") : QString());
        win->resetCaptions(false);
        const QString notices[] = { Module1::kVespertine(lang), MainWinTexts::kPaschalVigilTime(lang),
            MainWinTexts::kSolemnityMoved(lang), MainWinTexts::kMovedTo23(lang), Module1::kAlternateReading(lang),
            Module1::kSkippedMovedDate(lang), Module1::kClickReset(lang) };
        for (int size = 0; size < win->sizeMenu->count(); ++size) {
            win->sizeMenu->setListIndex(size);
            for (const QString &notice : notices) {
                EXPECT_FALSE(notice.isEmpty()) << language.name;
                for (Label *line : { win->Label2, win->Label2bis }) {
                    line->setCaption(notice);
                    QApplication::processEvents();
                    const QString hidden = hiddenPartOf(*win, *line);
                    EXPECT_TRUE(hidden.isEmpty()) << language.name << " size " << size << " \"" << notice.toStdString()
                                                  << "\": " << hidden.toStdString();
                }
            }
        }
    }
    Localization::overrideInterfaceLanguage(QString());
}

} // namespace
