/*
 * Drives the main window's detail side: selecting a Mass or Office row sets the date label, the
 * rubric labels, the liturgical colour chip and the verse pane. A reference that the loaded text
 * cannot reach opens a report box only after the selection handler returns. The fixture swaps
 * Module1::serialBooks for the small DetailBible's book starts and restores them in TearDown. It
 * routes mailto and https addresses to a UrlCatcher, so a report's email button or a title's
 * online link is recorded instead of opened. Each test builds its own rows, headings and cell
 * tags, then selects rows through setListIndex or real mouse and key events.
 */
#include "app/faultyreporter.h"
#include "detail/detailbible.h"
#include "detail/faultyreport.h"
#include "detail/liturgicalcolours.h"
#include "detail/readingtext.h"
#include "eventloop.h"
#include "mainwin_fixture.h"
#include "text/bookindex.h"
#include "text/books.h"
#include "text/localization.h"
#include "text/mainwintexts.h"
#include "text/module1texts.h"
#include "widgets/clrcanvas.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "widgets/pagepanel.h"
#include "widgets/popupmenu.h"

#include <QDesktopServices>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

namespace {

using namespace LiturgicalColours;

// Receives the addresses the window hands to the system.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Addresses in arrival order; the tests check the count and the first entry.
    QList<QUrl> urls;

public slots:
    // The slot's name must match the "open" passed to setUrlHandler, since QDesktopServices
    // invokes it by name with the QUrl.
    void open(const QUrl &url) { urls.append(url); }
};

// The main window with the small Bible text loaded, the Bible text on and an
// Advent Sunday list, a Lent Sunday list or an Office list of a few rows.
class MainWinDetailTest : public MainWinTest
{
protected:
    void SetUp() override
    {
        MainWinTest::SetUp();
        Localization::overrideInterfaceLanguage(QStringLiteral(""));
        Module1::fillBookTables();
        // The global table is saved before it is replaced, and TearDown puts it back for later
        // tests.
        m_serialBooks = Module1::serialBooks;
        Module1::serialBooks = bible.bookStarts;
        win->arrayPair = bible.pairs;
        Module1::options.pBanglaTxt = true;
        // The tests use index 0 for Advent, 2 for Lent and 3 for Easter Time.
        for (const char *season : { "Advent", "Christmas Time", "Lent", "Easter Time", "Ordinary Time" })
            win->PopupMenu1->addRow(QString::fromLatin1(season));
        // Eight Office lists, so that indexes 3 and 6 used below exist.
        for (int i = 0; i < 8; ++i)
            win->LitPopupMenu1->addRow(QStringLiteral("list %1").arg(i));
        // Both schemes are unregistered in TearDown, before the catcher is destroyed.
        QDesktopServices::setUrlHandler("mailto", &catcher, "open");
        QDesktopServices::setUrlHandler("https", &catcher, "open");
    }

    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler("mailto");
        QDesktopServices::unsetUrlHandler("https");
        // Leftover report boxes are closed, and processEvents lets pending events run while the
        // window and the swapped globals still exist.
        for (QMessageBox *box : openBoxes())
            box->close();
        QCoreApplication::processEvents();
        Module1::serialBooks = m_serialBooks;
        Module1::options.pBanglaTriangle = false;
        Localization::overrideInterfaceLanguage(QString());
        MainWinTest::TearDown();
    }

    // Only visible message boxes owned by the window count as open.
    QList<QMessageBox *> openBoxes() const
    {
        QList<QMessageBox *> boxes;
        for (QMessageBox *box : win->findChildren<QMessageBox *>())
            if (box->isVisible())
                boxes.append(box);
        return boxes;
    }

    // The four Advent Sundays, the third one's Gospel running past Revelation's end.
    void adventSundays()
    {
        // The list kind is checked quietly, so its handler does not rebuild the list that is
        // filled by hand below.
        win->PopupMenu1->setListIndex(0);
        setCheckedQuietly(win->lectBtn[0]);
        ListModel &list = win->massBox->list();
        // Each cell shows a caption, and its tag holds the reference that is looked up. The empty,
        // untagged second-reading column gives the pane no Second reading section.
        list.setHeading("Sunday\tFirst reading\tPsalm\tSecond reading\tGospel");
        const QStringList gospels { "মথি*২৪:৩৭-৪৪", "মার্ক*১:১-৩", "প্রকাশ*২২:২০-২৫", "মথি*২৮:১৯-২০" };
        for (int i = 0; i < 4; ++i) {
            list.addRow({ QStringLiteral("%1 Sunday of Advent").arg(i + 1), "Gn 1:1-3", "Dn 3:56", "", "Gospel" });
            list.setCellTag(i, 1, "আদি*১:১-৩");
            list.setCellTag(i, 2, "দা*৩:৫৬");
            list.setCellTag(i, 4, gospels.at(i));
        }
        // The row titles that MainWinOnlineLink::onlineTextUrl is given in the triangle test.
        win->theArray = { "1st Sunday of Advent A", "2nd Sunday of Advent A", "3rd Sunday of Advent A",
            "4th Sunday of Advent A" };
    }

    QPoint cellPoint(ListBox *list, int row, int column, int fromRight) const
    {
        const QRect r = list->visualRect(list->list().index(row, column));
        // With fromRight 5 and a cell whose right edge is at x 100, the point is at x 96, the
        // fifth pixel counting the edge; with 0 it is the cell's centre.
        return fromRight > 0 ? QPoint(r.right() - fromRight + 1, r.center().y()) : r.center();
    }

    DetailBible bible;
    UrlCatcher catcher;

private:
    QHash<QString, QString> m_serialBooks;
};

} // namespace

TEST_F(MainWinDetailTest, AdventSundayShowsItsRubricsChipAndVerses)
{
    adventSundays();
    win->Label1->setCaption("today");
    win->massBox->setListIndex(0);

    // Selecting a row puts "---" in place of the date caption set just before.
    EXPECT_EQ(win->Label1->caption(), "---");
    EXPECT_EQ(win->Label2->caption(), QString());
    EXPECT_TRUE(win->Label6->isHidden());
    EXPECT_FALSE(win->Label7->isHidden());
    EXPECT_EQ(win->Label7->caption(), MainWinTexts::kCreed(QString()));
    // With Label6 hidden, the Creed label takes its left position.
    EXPECT_EQ(win->windowRect(win->Label7).left(), win->windowRect(win->Label6).left()); // the Gloria's place
    EXPECT_FALSE(win->CanvasClr->isHidden());
    EXPECT_EQ(win->CanvasClr->idx(), 0);
    EXPECT_EQ(win->CanvasClr->mColor(), violet);

    // The verses in the pane: the combined verse 37-38 stands as one line.
    const QString text = win->textFld->toPlainText();
    // The section heading shows the cell's caption in brackets, and each verse line starts with
    // its number.
    EXPECT_TRUE(text.startsWith("First reading (Gn 1:1-3)\n[1] " + DetailBible::textOf("আদি,১,১")));
    EXPECT_TRUE(text.contains("Gospel (Gospel)\n[37-38] " + DetailBible::textOf("মথি,২৪,৩৭-৩৮")));
    EXPECT_FALSE(text.contains("Second reading"));
    QCoreApplication::processEvents();
    // All references of row 0 are in reach of the small text, so no report box is waiting.
    EXPECT_TRUE(openBoxes().isEmpty());

    // Gaudete: violet and rose.
    win->massBox->setListIndex(2);
    EXPECT_EQ(win->CanvasClr->idx(), 1);
}

TEST_F(MainWinDetailTest, FaultyReferenceIsReportedAfterTheHandlerReturns)
{
    adventSundays();
    win->Label3->setCaption("Advent");
    win->massBox->setListIndex(2);
    // The box is deferred, so it cannot be open while setListIndex is still running.
    EXPECT_TRUE(openBoxes().isEmpty()); // not inside the handler
    QCoreApplication::processEvents();
    QList<QMessageBox *> boxes = openBoxes();
    ASSERT_EQ(boxes.size(), 1);
    for (QAbstractButton *button : boxes.first()->buttons())
        if (button->text() == FaultyReporter::emailCaption())
            button->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(catcher.urls.size(), 1);
    // The season comes from Label3, and the title is the row's first cell as built, "3 Sunday of
    // Advent". Only the unreachable Gospel reference is listed.
    EXPECT_EQ(catcher.urls.first(), FaultyReport::mailUrl("Advent", "3 Sunday of Advent", { "প্রকাশ*২২:২০-২৫" }));

    // The same row again, by the size menu: no second dialog.
    win->sizeMenu->setListIndex(3);
    QCoreApplication::processEvents();
    EXPECT_TRUE(openBoxes().isEmpty());

    // The user selects another row and comes back: the report is offered again.
    win->massBox->setListIndex(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(openBoxes().isEmpty());
    win->massBox->setListIndex(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(openBoxes().size(), 1);
}

// A view that hid the pane (a whole list picked from the View menu) still
// shows the text that a selected row writes into it.
TEST_F(MainWinDetailTest, TextGoesIntoAShownPane)
{
    adventSundays();
    // The reset view hides the pane, and selecting a row must show it again.
    win->doClickReset();
    ASSERT_TRUE(win->textFld->isHidden());
    win->massBox->setListIndex(0);
    EXPECT_FALSE(win->textFld->isHidden());
    EXPECT_FALSE(win->textFld->toPlainText().isEmpty());
}

// A short but well-formed text with the full book index: Genesis is in reach,
// Daniel and Matthew lie beyond the text's end and are reported.
TEST_F(MainWinDetailTest, VersesAShortTextLacksAreReported)
{
    // The full index puts Daniel and Matthew beyond the small text's end. The mail below lists the
    // psalm before the Gospel, in column order.
    Module1::fillSerialBooks();
    adventSundays();
    win->Label3->setCaption("Advent");
    win->massBox->setListIndex(0);
    QCoreApplication::processEvents();
    const QList<QMessageBox *> boxes = openBoxes();
    ASSERT_EQ(boxes.size(), 1);
    for (QAbstractButton *button : boxes.first()->buttons())
        if (button->text() == FaultyReporter::emailCaption())
            button->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(
        catcher.urls.first(), FaultyReport::mailUrl("Advent", "1 Sunday of Advent", { "দা*৩:৫৬", "মথি*২৪:৩৭-৪৪" }));
}

// The window closes in the same event that asked for the faulty-reference
// box: the box never opens, and the program's event loop ends with the window.
TEST_F(MainWinDetailTest, NothingOpensOnAClosingWindowAndTheProgramEnds)
{
    adventSundays();
    win->Label3->setCaption("Advent");
    win->show();
    // Records the names of any windows shown while the event loop runs.
    WindowsShown shown;
    QTimer::singleShot(0, win.get(), [this] {
        win->massBox->setListIndex(2); // asks for the box, to open after this event
        win->close();
    });
    // The loop ends with exit code 0 once the window closes.
    EXPECT_EQ(runUntilQuit(), 0);
    // Any window name recorded here means something opened on the closing window.
    EXPECT_TRUE(shown.names.isEmpty()) << shown.names.join(u' ').toStdString();
    EXPECT_FALSE(win->isVisible());
}

TEST_F(MainWinDetailTest, WithoutBibleTextOrOnTheOfficePageNothingIsLookedUp)
{
    adventSundays();
    // No text loaded: titles only, no crash and no report.
    win->arrayPair.clear();
    Module1::serialBooks.clear();
    win->massBox->setListIndex(2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(openBoxes().isEmpty());
    EXPECT_FALSE(win->textFld->toPlainText().contains("[1]"));

    // Bible text off: the pane stays empty.
    Module1::options.pBanglaTxt = false;
    win->massBox->setListIndex(0);
    EXPECT_EQ(win->textFld->toPlainText(), QString());
    // The colour chip still follows the row when the Bible text is off.
    EXPECT_EQ(win->CanvasClr->mColor(), violet);

    // On the Office page the Mass list's selection changes nothing.
    win->PagePanel1->setSelectedPanelIndex(1);
    win->Label1->setCaption("kept");
    win->massBox->setListIndex(2);
    EXPECT_EQ(win->Label1->caption(), "kept");
    EXPECT_EQ(win->CanvasClr->idx(), 0);
}

TEST_F(MainWinDetailTest, NoRowBringsBackTheSeasonOrClearsTheFeastsChip)
{
    adventSundays();
    win->massBox->setListIndex(2);
    win->Label1->setCaption("kept");
    // Index -1 means no row: the pane is cleared, but the season's chip and Label1 stay as they
    // were.
    win->massBox->setListIndex(-1);
    EXPECT_EQ(win->CanvasClr->idx(), 0);
    EXPECT_EQ(win->CanvasClr->mColor(), violet);
    EXPECT_EQ(win->Label1->caption(), "kept");
    EXPECT_EQ(win->textFld->toPlainText(), QString());

    // With this list kind, no row hides the chip and both rubric labels.
    setCheckedQuietly(win->lectBtn[2]);
    win->massBox->setListIndex(-1);
    EXPECT_TRUE(win->CanvasClr->isHidden());
    EXPECT_TRUE(win->Label6->isHidden());
    EXPECT_TRUE(win->Label7->isHidden());
}

TEST_F(MainWinDetailTest, LentSundaysInTheBrowseView)
{
    win->PopupMenu1->setListIndex(2);
    setCheckedQuietly(win->lectBtn[0]);
    win->isViewSundayWeek = true;
    const QStringList titles { "Ash Wednesday", "1st Sunday of Lent", "2nd Sunday of Lent", "3rd Sunday of Lent",
        "4th Sunday of Lent", "5th Sunday of Lent", "Palm Sunday", "Holy Thursday (Morning)", "Holy Thursday (Evening)",
        "Holy Friday" };
    for (const QString &title : titles)
        win->massBox->list().addRow({ title });
    // Row 7 is "Holy Thursday (Evening)", which is expected to be white with the Gloria shown and
    // the Creed hidden.
    win->massBox->setListIndex(7);
    EXPECT_EQ(win->Label2->caption(), Module1::kClickReset(QString()));
    EXPECT_FALSE(win->Label6->isHidden());
    EXPECT_TRUE(win->Label7->isHidden());
    EXPECT_EQ(win->CanvasClr->mColor(), white);

    // Easter Time: the Creed after the Gloria with the wider gap.
    win->PopupMenu1->setListIndex(3);
    win->massBox->setListIndex(1);
    // Label7 starts 9 pixels after Label6's right end, with Label6 at x 58.
    EXPECT_EQ(win->windowRect(win->Label7).left(), 58 + win->Label6->width() + 9);
    // The Sequence and the Creed share one caption, separated by three spaces.
    EXPECT_EQ(win->Label7->caption(), MainWinTexts::kSequence(QString()) + "   " + MainWinTexts::kCreed(QString()));
}

TEST_F(MainWinDetailTest, OfficeRowSetsItsLabelsHeadingsAndText)
{
    choose(win->LectLitBtn, 1);
    win->LitPopupMenu1->setListIndex(3);
    choose(win->HourBtn, 3);
    ListModel &list = win->officeBox->list();
    const QString psalms = QStringList { Module1::kReadingDay(""), Module1::kReadingFirstPs(""),
        Module1::kReadingSecPs(""), Module1::kReadingThirdPs(""), Module1::kReadingRead("") }
                               .join('\t');
    list.setHeading(psalms);
    for (const char *title : { "Easter Sunday", "Octave - Monday", "Octave - Tuesday" })
        list.addRow({ QString::fromLatin1(title), "Gn 1:1", "", "", "Mt 24:39" });
    list.setCellTag(0, 1, "আদি*১:১");
    list.setCellTag(0, 4, "মথি*২৪:৩৯");

    win->Label1bis->setCaption("today");
    win->prevIdx = -1;
    win->officeBox->setListIndex(0);
    EXPECT_EQ(win->Label1bis->caption(), "---");
    // prevIdx follows the selected Office row outside Compline.
    EXPECT_EQ(win->prevIdx, 0);
    // A row with references replaces the psalm headings with the reading headings. A row without
    // them (row 2) brings the psalm headings back.
    EXPECT_TRUE(list.heading().contains(Module1::kReadingFirst("")));
    EXPECT_TRUE(win->textFld->toPlainText().startsWith(Module1::kReadingFirst("") + " (Gn 1:1)\n[1] "));

    win->officeBox->setListIndex(2);
    EXPECT_EQ(list.heading(), psalms);
    EXPECT_EQ(win->prevIdx, 2);
    EXPECT_EQ(win->textFld->toPlainText(), QString()); // no references on that row

    // Compline keeps the row remembered under the other Hours.
    choose(win->HourBtn, 4);
    win->officeBox->setListIndex(1);
    EXPECT_EQ(win->prevIdx, 2);

    // A skipped row of the Feasts list tells so.
    win->LitPopupMenu1->setListIndex(6);
    // Row tag 1 marks row 1 as skipped in the Feasts list, which gives the moved-date notice.
    list.setRowTag(1, 1);
    win->officeBox->setListIndex(1);
    EXPECT_EQ(win->Label2bis->caption(), Module1::kSkippedMovedDate(""));

    // The Mass page shown: nothing changes.
    choose(win->LectLitBtn, 0);
    win->Label1bis->setCaption("kept");
    win->officeBox->setListIndex(0);
    EXPECT_EQ(win->Label1bis->caption(), "kept");
}

TEST_F(MainWinDetailTest, OfficeVespersCellOfTwoReferencesHasPartHeadings)
{
    choose(win->LectLitBtn, 1);
    win->LitPopupMenu1->setListIndex(6);
    choose(win->HourBtn, 2);
    ListModel &list = win->officeBox->list();
    list.setHeading("Day\tFirst psalm\tSecond psalm\tThird psalm\tReading");
    list.addRow({ "St Joseph", "", "", "", "Gn 1:1 / Mt 24:39" });
    // The "#" in the tag joins two references in one cell. The pane gets one section headed by the
    // column name, with both texts in it.
    list.setCellTag(0, 4, "আদি*১:১#মথি*২৪:৩৯");
    win->officeBox->setListIndex(0);
    const VespersHeadings headings = VespersHeadings::forInterface(Module1::options.pLanguage);
    const QString text = win->textFld->toPlainText();
    EXPECT_TRUE(text.startsWith("Reading\n")) << text.toStdString();
    EXPECT_TRUE(text.contains(DetailBible::textOf("আদি,১,১")));
    EXPECT_TRUE(text.contains(DetailBible::textOf("মথি,২৪,৩৯")));
    // The chopped second-part heading must appear exactly once, so the part heading is not
    // repeated.
    EXPECT_EQ(text.count(headings.second.chopped(1)), 1) << text.toStdString();
}

TEST_F(MainWinDetailTest, SizeAndFontMenusRebuildTheShownRow)
{
    adventSundays();
    win->massBox->setListIndex(0);
    // The spies start after the first selection, so they count only the rebuilds caused by the
    // menus.
    QSignalSpy massChanges(win->massBox, &ListBox::changed);
    QSignalSpy officeChanges(win->officeBox, &ListBox::changed);

    win->sizeMenu->setListIndex(4);
    EXPECT_EQ(win->textFld->font().pixelSize(), 20);
    EXPECT_EQ(massChanges.count(), 1);
    EXPECT_EQ(officeChanges.count(), 0); // no row selected there
    // The first character's format must also carry 20 pixels, so the text itself is rebuilt and
    // not only the widget's font.
    const QTextCharFormat format = win->textFld->document()->begin().begin().fragment().charFormat();
    EXPECT_EQ(format.font().pixelSize(), 20);

    // The separator goes back to "System".
    win->fontMenu->setListIndex(1);
    // Choosing row 1, the separator, sets the menu back to row 0, the application's font.
    EXPECT_EQ(win->fontMenu->listIndex(), 0);
    EXPECT_EQ(win->textFld->font().family(), QApplication::font().family());
    if (win->fontMenu->count() > 2) {
        win->fontMenu->setListIndex(2);
        EXPECT_EQ(win->textFld->font().family(), win->fontMenu->rowText(2));
    }
    // Every row from 2 on must name a Bengali font or be a separator starting with '-'.
    for (int row = 2; row < win->fontMenu->count(); ++row)
        EXPECT_TRUE(win->fontMenu->rowText(row).contains("Beng", Qt::CaseInsensitive)
            || win->fontMenu->rowText(row).contains("Bangla", Qt::CaseInsensitive)
            || win->fontMenu->rowText(row).startsWith('-'))
            << win->fontMenu->rowText(row).toStdString();
}

TEST_F(MainWinDetailTest, ShowHideBibleResizesTheListPages)
{
    win->show();
    Module1::options.pBanglaTxt = false;
    win->showHideBible();
    EXPECT_TRUE(win->textFld->isHidden());
    EXPECT_TRUE(win->fontMenu->isHidden());
    EXPECT_TRUE(win->sizeMenu->isHidden());
    // With the pane hidden, the panel takes 480 - 51 - 2 = 427 pixels; at 580 it takes 527.
    EXPECT_EQ(win->windowRect(win->PagePanel1).height(), 480 - 51 - 2);
    win->resize(920, 580 + win->menuBar()->height());
    QApplication::processEvents();
    ASSERT_EQ(win->content()->height(), 580);
    EXPECT_EQ(win->windowRect(win->PagePanel1).height(), 580 - 51 - 2);

    Module1::options.pBanglaTxt = true;
    win->showHideBible();
    EXPECT_FALSE(win->textFld->isHidden());
    EXPECT_FALSE(win->sizeMenu->isHidden());
    // With the pane shown, the panel keeps 218 pixels whatever the window height.
    EXPECT_EQ(win->windowRect(win->PagePanel1).height(), 218);
    win->resize(920, 620);
    QApplication::processEvents();
    EXPECT_EQ(win->windowRect(win->PagePanel1).height(), 218);
}

TEST_F(MainWinDetailTest, ClicksEnableResetAndTheTriangleOpensTheOnlineText)
{
    adventSundays();
    win->show();
    QApplication::processEvents();
    win->massBox->setListIndex(0);
    // Reset is disabled by hand, so only the steps below can enable it.
    win->resetBtn[0]->setEnabled(false);
    QSignalSpy changes(win->massBox, &ListBox::changed);

    // The selected row: no new change, no Reset.
    QTest::mouseClick(win->massBox->viewport(), Qt::LeftButton, {}, cellPoint(win->massBox, 0, 1, 0));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(win->resetBtn[0]->isEnabled());

    // The keyboard does not enable Reset; a click on another row does.
    win->massBox->setFocus();
    QTest::keyClick(win->massBox, Qt::Key_Down);
    EXPECT_EQ(win->massBox->listIndex(), 1);
    EXPECT_FALSE(win->resetBtn[0]->isEnabled());
    QTest::mouseClick(win->massBox->viewport(), Qt::LeftButton, {}, cellPoint(win->massBox, 3, 2, 0));
    EXPECT_EQ(win->massBox->listIndex(), 3);
    EXPECT_TRUE(win->resetBtn[0]->isEnabled());

    // The last 13 pixels of the title column open the row's page, with the option on.
    QTest::mouseClick(win->massBox->viewport(), Qt::LeftButton, {}, cellPoint(win->massBox, 1, 0, 5));
    EXPECT_TRUE(catcher.urls.isEmpty());
    Module1::options.pBanglaTriangle = true;
    QTest::mouseClick(win->massBox->viewport(), Qt::LeftButton, {}, cellPoint(win->massBox, 2, 0, 5));
    // With the option on, the click opens this page and also selects row 2.
    const QUrl expected = MainWinOnlineLink::onlineTextUrl({ 0, 0, 2, win->theArray, QString() });
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(catcher.urls, QList<QUrl> { expected });
    EXPECT_EQ(win->massBox->listIndex(), 2);

    // The Office list: Reset of its own page.
    choose(win->LectLitBtn, 1);
    win->officeBox->list().addRow({ "a" });
    win->officeBox->list().addRow({ "b" });
    // The Office page has its own Reset button, index 1, which a mouse click enables.
    win->resetBtn[1]->setEnabled(false);
    QApplication::processEvents();
    QTest::mouseClick(win->officeBox->viewport(), Qt::LeftButton, {}, cellPoint(win->officeBox, 1, 1, 0));
    EXPECT_TRUE(win->resetBtn[1]->isEnabled());
}

TEST_F(MainWinDetailTest, RightClickInThePaneIsKeptFromIt)
{
    // true means the right button is consumed, so the pane shows no menu of its own.
    EXPECT_TRUE(win->textFld_MouseDown(Qt::RightButton));
    EXPECT_FALSE(win->textFld_MouseDown(Qt::LeftButton));
    EXPECT_EQ(win->textFld->contextMenuPolicy(), Qt::NoContextMenu);
}

#include "mainwin_detail_test.moc"
