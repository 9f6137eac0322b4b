// The reading-text pane's font and size menus, and showing or hiding the
// pane with them.
#include "core/module1options.h"
#include "mainwin.h"
#include "text/textutil.h"
#include "widgets/anchorlayout.h"
#include "widgets/fontsize.h"
#include "widgets/listbox.h"
#include "widgets/pagepanel.h"
#include "widgets/popupmenu.h"
#include "widgets/windowplacement.h"

#include <QApplication>
#include <QTextEdit>

namespace {

// The menus stand a little higher and further left than laid out, to line
// up with the pane's edge.
void nudge(MainWin *window, PopupMenu *menu)
{
    const QRect r = window->windowRect(menu);
    window->setTop(menu, r.top() - 7);
    window->setLeft(menu, r.left() - 2);
}

// Selects a list's row again, when it has one, so that its text is rebuilt.
void reselectSelected(ListBox *list)
{
    if (list->listIndex() >= 0)
        list->setListIndex(list->listIndex());
}

} // namespace

void MainWin::sizeMenu_Open()
{
    for (int size = 12; size <= 24; size += 2)
        sizeMenu->addRow(QString::number(size));
    nudge(this, sizeMenu);
}

void MainWin::sizeMenu_Change()
{
    if (sizeMenu->listIndex() < 0)
        return;
    const int size = TextUtil::valInt(sizeMenu->selectedText());
    if (textFld->font().pixelSize() != size)
        textFld->setFont(sizedFont(textFld->font(), size));
    reselectSelected(massBox);
    reselectSelected(officeBox);
}

void MainWin::fontMenu_Open()
{
    fontMenu->addRow(QStringLiteral("System"));
    fontMenu->addSeparator();
    for (const QString &font : returnHindoFonts()) {
        if (font.startsWith(u'-'))
            fontMenu->addSeparator();
        else
            fontMenu->addRow(font);
    }
    nudge(this, fontMenu);
}

void MainWin::fontMenu_Change()
{
    if (fontMenu->listIndex() == 1 || fontMenu->selectedText().startsWith(u'-')) {
        fontMenu->setListIndex(0);
        return;
    }
    if (fontMenu->listIndex() < 0)
        return;
    // "System" is the interface font.
    const QString family = fontMenu->listIndex() == 0 ? QApplication::font().family() : fontMenu->selectedText();
    if (!TextUtil::equals(textFld->font().family(), family)) {
        QFont f = textFld->font();
        f.setFamily(family);
        textFld->setFont(f);
    }
    reselectSelected(massBox);
    reselectSelected(officeBox);
}

void MainWin::showHideBible()
{
    const bool shown = Module1::options.pBanglaTxt;
    constexpr int sides = AnchorLayout::Left | AnchorLayout::Top | AnchorLayout::Right;
    setAnchors(PagePanel1, shown ? sides : sides | AnchorLayout::Bottom);
    textFld->setVisible(shown);
    fontMenu->setVisible(shown);
    sizeMenu->setVisible(shown);
    massBox->scrollToTop();
    officeBox->scrollToTop();
    const int top = windowRect(PagePanel1).top();
    setHeight(PagePanel1, shown ? 218 : m_content->height() - top - 2);
    Module1::setScrollPos(massBox);
    Module1::setScrollPos(officeBox);
}
