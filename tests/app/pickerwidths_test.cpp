#include "mainwin_fixture.h"
#include "text/localization.h"
#include "widgets/popupmenu.h"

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

} // namespace
