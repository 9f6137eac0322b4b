#include "mainwin_fixture.h"
#include "text/localization.h"
#include "text/mainwintexts.h"
#include "widgets/popupmenu.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace {

// The Office page's menus show their longest row whole, in the three
// languages and at every text size.
TEST_F(MainWinTest, NoOfficeMenuCutsItsRows)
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
        Localization::overrideInterfaceLanguage(language.italian ? QStringLiteral("it") : QString());
        win->resetCaptions(false);
        for (int size = 0; size < win->sizeMenu->count(); ++size) {
            win->sizeMenu->setListIndex(size);
            win->setHourLitMenu();
            for (PopupMenu *menu : { win->HoursLitMenu, win->LHmenu, win->evenOddMenu }) {
                if (menu->count() == 0)
                    continue;
                menu->setSizeAdjustPolicy(QComboBox::AdjustToContents);
                EXPECT_GE(menu->width(), menu->sizeHint().width())
                    << language.name << " size " << size << " "
                    << " \"" << menu->currentText().toStdString() << "\"";
            }
        }
    }
    Localization::overrideInterfaceLanguage(QString());
}

// The font picker is narrow: a family name it cuts is told in full, after
// the picker's own hint, and its open list shows every name whole.
TEST_F(MainWinTest, FontMenuTellsACutFontNameInFull)
{
    Module1::options.pBanglaTxt = true;
    win->show();
    win->fontMenu->show();
    const QString hint = MainWinTexts::kBanglaCommon(QString());
    const QString longName = QStringLiteral("Noto Serif Bengali Extra Condensed SemiBold");
    win->fontMenu->addRow(longName);
    const int row = win->fontMenu->count() - 1;
    setListIndex(win->fontMenu, row);
    ASSERT_EQ(win->fontMenu->listIndex(), row);
    EXPECT_EQ(win->fontMenu->toolTip(), hint + u'\n' + longName);
    EXPECT_EQ(win->fontMenu->accessibleDescription(), hint + u'\n' + longName);

    win->fontMenu->showPopup();
    QAbstractItemView *list = win->fontMenu->view();
    EXPECT_GE(list->viewport()->width(), list->fontMetrics().horizontalAdvance(longName));
    win->fontMenu->hidePopup();

    setListIndex(win->fontMenu, 0); // "System" fits
    EXPECT_EQ(win->fontMenu->toolTip(), hint);
}

} // namespace
