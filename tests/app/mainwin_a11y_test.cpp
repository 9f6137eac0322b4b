/*
 * Google Test checks of the main window as assistive technology reaches it on the offscreen
 * platform. Controls are driven through their accessible actions, table interface and accessible
 * names, and the results are compared with what clicks and choices from code do. activate()
 * performs a named action through QAccessibleActionInterface. exposed() requires both the
 * accessible state and the widget to be visible. Catcher is registered as the https URL handler,
 * so opened pages are recorded. The fixture fills the book tables, resets the interface language
 * before and after each test, and shows the window.
 */
#include "detail/liturgicalcolours.h"
#include "mainwin_fixture.h"
#include "text/books.h"
#include "text/controlnames.h"
#include "text/localization.h"
#include "text/module1texts.h"
#include "widgets/clrcanvas.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "widgets/pagepanel.h"
#include "widgets/picturebutton.h"
#include "widgets/popupmenu.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDesktopServices>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// What a screen reader or a switch device does: the control's own accessible
// action, through the interface the accessibility bus is given.
bool activate(QWidget *control, const QString &action)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
    // Returns false when the control has no accessible interface, has no action interface, or does
    // not offer this action. ASSERT_TRUE(activate(...)) therefore fails for any control that lacks
    // the action.
    if (!actions || !actions->actionNames().contains(action))
        return false;
    actions->doAction(action);
    return true;
}

// These are the standard action names the tests ask for: toggle for radio members, press for
// picture buttons.
const QString toggle = QAccessibleActionInterface::toggleAction();
const QString press = QAccessibleActionInterface::pressAction();

class Catcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;
    // The slot must be invokable by name, as setUrlHandler needs. The moc include further down is
    // required for this Q_OBJECT class declared in a .cpp file.
    Q_INVOKABLE void open(const QUrl &url) { opened.append(url); }
};

// The main window as assistive technology reaches it, shown on the offscreen platform.
class MainWinAccessTest : public MainWinTest
{
protected:
    void SetUp() override
    {
        MainWinTest::SetUp();
        Module1::fillBookTables();
        Localization::overrideInterfaceLanguage(QString());
        win->show();
    }
    void TearDown() override
    {
        Localization::overrideInterfaceLanguage(QString());
        MainWinTest::TearDown();
    }

    bool exposed(QWidget *control) const
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
        // A control counts as exposed only when the accessibility bus does not mark it invisible
        // and the widget itself is visible.
        return iface && !iface->state().invisible && control->isVisible();
    }
};

} // namespace

TEST_F(MainWinAccessTest, ActivatingOfficeSwitchesThePageAsAClickDoes)
{
    QTest::mouseClick(win->LectLitBtn[1], Qt::LeftButton);
    ASSERT_EQ(win->PagePanel1->selectedPanelIndex(), 1);
    // The click's effect on the Hours menu is recorded here, and the accessible toggle below must
    // match it.
    const bool menuByClick = win->HoursLitMenu->isVisible();
    QTest::mouseClick(win->LectLitBtn[0], Qt::LeftButton);
    ASSERT_EQ(win->PagePanel1->selectedPanelIndex(), 0);

    ASSERT_TRUE(activate(win->LectLitBtn[1], toggle));
    EXPECT_TRUE(win->LectLitBtn[1]->isChecked());
    EXPECT_EQ(win->PagePanel1->selectedPanelIndex(), 1);
    // pMassLit follows the page: 1 for Office, 0 for Mass.
    EXPECT_EQ(Module1::options.pMassLit, 1);
    EXPECT_TRUE(win->officeBox->isVisible());
    EXPECT_FALSE(win->massBox->isVisible());
    EXPECT_EQ(win->HoursLitMenu->isVisible(), menuByClick);
    EXPECT_TRUE(menuByClick);

    ASSERT_TRUE(activate(win->LectLitBtn[0], toggle));
    EXPECT_EQ(win->PagePanel1->selectedPanelIndex(), 0);
    EXPECT_EQ(Module1::options.pMassLit, 0);
    EXPECT_TRUE(win->massBox->isVisible());
}

// Each set's handler runs once for the member activated, as for a click.
TEST_F(MainWinAccessTest, EveryRadioSetRunsItsHandlerWhenActivated)
{
    const struct
    {
        const char *name;
        RadioSet *set;
        int from;
        int to;
    } cases[] = {
        { "Auto/Manual", &win->AutoManualBtn, 0, 1 },
        { "Mass/Office", &win->LectLitBtn, 0, 1 },
        { "list kinds", &win->lectBtn, 2, 3 },
        { "odd/even", &win->evenOddBtn, 0, 1 },
        { "Hours", &win->HourBtn, 0, 5 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Every member is enabled first, so each one can be activated whatever the window's state.
        for (int i = 0; i < c.set->size(); ++i)
            c.set->at(i)->setEnabled(true);
        // The start member is checked without a signal, so the spy counts only the activation.
        setCheckedQuietly(c.set->at(c.from));
        QSignalSpy actions(c.set, &RadioSet::action);
        ASSERT_TRUE(activate(c.set->at(c.to), toggle));
        EXPECT_EQ(c.set->chosen(), c.to);
        ASSERT_EQ(actions.count(), 1);
        // The signal's argument is the index of the member that was activated.
        EXPECT_EQ(actions.first().at(0).toInt(), c.to);
        // The member already chosen stays chosen and runs nothing.
        activate(c.set->at(c.to), toggle);
        EXPECT_EQ(c.set->chosen(), c.to);
        EXPECT_EQ(actions.count(), 1);
    }
}

// The list kind and the year buttons rebuild the Mass list as a choice from code does.
TEST_F(MainWinAccessTest, ListKindAndYearButtonsRebuildTheList)
{
    ListModel &list = win->massBox->list();
    win->inited = false;
    win->PopupMenu1->setListIndex(4); // Ordinary Time
    win->inited = true;
    setCheckedQuietly(win->lectBtn[0]);
    // Starting from kind 0, set quietly, the accessible toggle to kind 1 must rebuild the list,
    // here giving 204 rows.
    ASSERT_TRUE(activate(win->lectBtn[1], toggle));
    EXPECT_EQ(list.rowCount(), 204);

    setCheckedQuietly(win->evenOddBtn[0]);
    choose(win->lectBtn, 1);
    // The tag in column 1 of row 0 is the value to compare after the year button. The toggle to
    // evenOddBtn[1] must rebuild the list so that this tag changes.
    EXPECT_EQ(list.cellTag(0, 1).toString(), u"হিব্রু*১:১-৬"_s);
    ASSERT_TRUE(win->evenOddBtn[1]->isEnabled());
    ASSERT_TRUE(activate(win->evenOddBtn[1], toggle));
    EXPECT_EQ(list.cellTag(0, 1).toString(), u"১ শামু*১:১-৮"_s);
}

// A row selected through the table interface reaches the list's handler.
TEST_F(MainWinAccessTest, RowSelectedByAssistiveTechnologyRunsTheListHandler)
{
    // Three plain rows are enough for the table interface to select one of them.
    for (int r = 0; r < 3; ++r)
        win->massBox->list().addRow({ QStringLiteral("row %1").arg(r) });
    QSignalSpy changes(win->massBox, &ListBox::changed);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(win->massBox);
    ASSERT_TRUE(iface && iface->tableInterface());
    ASSERT_TRUE(iface->tableInterface()->selectRow(2));
    EXPECT_EQ(win->massBox->listIndex(), 2);
    // Exactly one changed signal is expected, as for a single selection made by the user.
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(MainWinAccessTest, PicturesAreNamedButtonsThatOpenTheirPages)
{
    Catcher catcher;
    // https opens go to catcher instead of the desktop, and the guard unregisters it however the
    // test ends.
    QDesktopServices::setUrlHandler(u"https"_s, &catcher, "open");
    const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(u"https"_s); });

    for (PictureButton *picture :
        { static_cast<PictureButton *>(win->Canvas6), static_cast<PictureButton *>(win->Canvas7) }) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(picture);
        ASSERT_TRUE(iface);
        EXPECT_EQ(iface->role(), QAccessible::Button);
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty());
        ASSERT_TRUE(activate(picture, press));
        // A press through the bus must leave the button not pressed.
        EXPECT_FALSE(picture->mPressed);
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(win->Canvas6)->text(QAccessible::Name),
        ControlNames::kBookPicture(QString()));
    // One page is opened per picture; the second is the site given by kNortavelsiteSoft.
    ASSERT_EQ(catcher.opened.size(), 2);
    EXPECT_EQ(catcher.opened.first().scheme(), u"https"_s);
    EXPECT_EQ(catcher.opened.last(), QUrl(Module1::kNortavelsiteSoft(QString())));

    // The names follow the interface language.
    Module1::options.pLanguage = true;
    // Setting pLanguage to true selects Bangla here, and resetCaptions must renew the accessible
    // names.
    win->resetCaptions(false);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(win->Canvas7)->text(QAccessible::Name),
        ControlNames::kAppsPicture(u"bn"_s));
    // This makes sure the Bangla and default names differ; if they were equal, the check above
    // would pass with no change at all.
    EXPECT_NE(ControlNames::kAppsPicture(u"bn"_s), ControlNames::kAppsPicture(QString()));
}

TEST_F(MainWinAccessTest, ColourChipIsNamedByItsColours)
{
    using namespace LiturgicalColours;
    auto name = [this] { return QAccessible::queryAccessibleInterface(win->CanvasClr)->text(QAccessible::Name); };
    win->CanvasClr->setIdx(ClrCanvas::OneColour);
    win->CanvasClr->setMColor(violet);
    EXPECT_EQ(name(), u"Liturgical colour: violet"_s);
    win->CanvasClr->setMColor(ordinaryTime);
    EXPECT_EQ(name(), u"Liturgical colour: green"_s);
    win->CanvasClr->setIdx(ClrCanvas::VioletRose);
    EXPECT_EQ(name(), u"Liturgical colour: violet and rose"_s);
    win->CanvasClr->setIdx(ClrCanvas::VioletBlack);
    EXPECT_EQ(name(), u"Liturgical colour: violet and black"_s);
    win->CanvasClr->setIdx(ClrCanvas::OneColour);
    // A colour that is none of the named ones leaves only the prefix.
    win->CanvasClr->setMColor(0x123456);
    EXPECT_EQ(name(), u"Liturgical colour"_s);

    win->CanvasClr->setMColor(white);
    Module1::options.pLanguage = true;
    win->resetCaptions(false);
    EXPECT_EQ(name(), u"উপাসনার রং: সাদা"_s);
    Module1::options.pLanguage = false;
    // With pLanguage false, the interface language override picks Italian.
    Localization::overrideInterfaceLanguage(u"it"_s);
    win->resetCaptions(false);
    EXPECT_EQ(name(), u"Colore liturgico: bianco"_s);
}

// The pickers of the page not shown are hidden, not only off the window, so
// that a screen reader does not announce them.
TEST_F(MainWinAccessTest, ThePageNotShownKeepsItsPickersFromTheBus)
{
    // These five Office pickers are counted together, to check that none or all of them are
    // exposed.
    const QList<QWidget *> officePickers { win->LitPopupMenu1, win->LHmenu, win->evenOddMenu, win->HourBtn[0],
        win->HourBtn[5] };
    auto officeExposed = [&] {
        int n = 0;
        for (QWidget *picker : officePickers)
            n += exposed(picker);
        return n;
    };
    EXPECT_EQ(win->PagePanel1->selectedPanelIndex(), 0);
    EXPECT_EQ(officeExposed(), 0);
    EXPECT_FALSE(exposed(win->officeBox));
    EXPECT_FALSE(exposed(win->resetBtn[1]));
    EXPECT_TRUE(exposed(win->massBox));

    choose(win->LectLitBtn, 1);
    // On the Office page all five pickers are exposed, while the Mass page's list, its reset
    // button and Canvas3 are hidden.
    EXPECT_EQ(officeExposed(), officePickers.size());
    EXPECT_FALSE(exposed(win->Canvas3));
    EXPECT_FALSE(exposed(win->massBox));
    EXPECT_FALSE(exposed(win->resetBtn[0]));

    // The pickers hold and pass on their state while hidden.
    choose(win->LectLitBtn, 0);
    EXPECT_EQ(officeExposed(), 0);
    QSignalSpy hours(&win->HourBtn, &RadioSet::action);
    // A hidden set still records the choice and emits its action exactly once.
    choose(win->HourBtn, 2);
    EXPECT_EQ(win->HourBtn.chosen(), 2);
    EXPECT_EQ(hours.count(), 1);
}

#include "mainwin_a11y_test.moc"

// Tab walks the shown page as it is read: the mode, the Hour (Office), the
// page, the two pictures, then the list.
TEST_F(MainWinAccessTest, TabWalksThePageFromTopToBottom)
{
    // The window must be active for key clicks to move the focus.
    QApplication::setActiveWindow(win.get());
    const auto nameOf = [this](const QWidget *control) {
        const std::pair<const QWidget *, const char *> names[]
            = { { win->AutoManualBtn[0], "mode" }, { win->AutoManualBtn[1], "mode" }, { win->HoursLitMenu, "Hour" },
                  { win->LectLitBtn[0], "page" }, { win->LectLitBtn[1], "page" }, { win->Canvas6, "Bible picture" },
                  { win->Canvas7, "apps picture" }, { win->massBox, "Mass list" }, { win->officeBox, "Office list" } };
        for (const auto &[widget, name] : names)
            if (widget == control)
                return std::string(name);
        // Controls without a short name here are reported by object name, so a wrong stop shows up
        // in the failure message.
        return control->objectName().toStdString();
    };
    for (int page : { 0, 1 }) {
        win->LectLitBtn[page]->click();
        QApplication::processEvents();
        // Each walk starts from the first mode button.
        win->AutoManualBtn[0]->setFocus(Qt::TabFocusReason);
        std::vector<std::string> visited;
        QList<QWidget *> seen;
        // The walk stops when no control has focus, when a control is reached a second time, or
        // after six stops, so a focus loop cannot run forever.
        for (QWidget *at = QApplication::focusWidget(); at && !seen.contains(at) && seen.size() < 6;
             at = QApplication::focusWidget()) {
            seen.append(at);
            visited.push_back(nameOf(at));
            QTest::keyClick(at, Qt::Key_Tab);
        }
        // The two mode buttons give a single stop, and the Hour menu is a stop only on the Office
        // page.
        const std::vector<std::string> expected = page == 0
            ? std::vector<std::string> { "mode", "page", "Bible picture", "apps picture", "Mass list" }
            : std::vector<std::string> { "mode", "Hour", "page", "Bible picture", "apps picture", "Office list" };
        // Stops past the list are cut off, so only the order up to the list is compared; a walk
        // that ends early stays shorter and fails.
        visited.resize(std::min(visited.size(), expected.size()));
        EXPECT_EQ(visited, expected) << "page " << page;
    }
}

// A screen reader names each list by the title shown above it, in the
// interface language, and follows the title when it changes.
TEST_F(MainWinAccessTest, ListsAreNamedByTheirTitles)
{
    const auto nameOf
        = [](QWidget *list) { return QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name); };
    // The third '*'-separated part of the tides text is expected to read "Lent".
    win->Label3->setCaption(Module1::kTides(QString()).split(u'*').value(2));
    win->Label3bis->setCaption(u"Feasts && Solemnities"_s);
    EXPECT_EQ(nameOf(win->massBox), u"Lent"_s);
    // The doubled ampersand in the caption is read as a single one in the name.
    EXPECT_EQ(nameOf(win->officeBox), u"Feasts & Solemnities"_s);
    win->Label3->setCaption(QString());
    // An empty title leaves the list with no name.
    EXPECT_EQ(nameOf(win->massBox), QString());
}
