/*
 * Tests FaultyReport::mailUrl, which builds a percent-encoded mailto link, and FaultyReporter's
 * dialog. The dialog opens only after control returns to the event loop, shows one box at a time,
 * and appears once per selection. Its email button hands the link to the system through
 * QDesktopServices, and a failed hand-off shows a message of its own. The fixture routes mailto
 * links to a UrlCatcher, starts in the non-Bangla interface, saves the module state, and closes
 * leftover boxes on teardown.
 */
#include "app/faultyreporter.h"
#include "core/makersite.h"
#include "core/module1state.h"
#include "detail/faultyreport.h"
#include "text/mainwintexts.h"
#include "text/module1texts.h"
#include "widgets/qtapp.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QMessageBox>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Receives the links the program hands to the system.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // QDesktopServices calls this slot by name with each mailto link.
    void open(const QUrl &url) { urls.append(url); }
};

class FaultyReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Localization::overrideInterfaceLanguage(QString());
        Module1::options.pLanguage = false;
        Module1::options.pBangla = false;
        // Every mailto link goes to the catcher instead of a mail program.
        QDesktopServices::setUrlHandler("mailto", &catcher, "open");
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler("mailto");
        // Closes the boxes still shown and runs the event loop, so none outlive the test.
        for (QMessageBox *box : openBoxes())
            box->close();
        QCoreApplication::processEvents();
    }

    QList<QMessageBox *> openBoxes() const
    {
        QList<QMessageBox *> boxes;
        // The reporter's boxes are children of the test window; hidden ones are not counted.
        for (QMessageBox *box : window.findChildren<QMessageBox *>()) {
            if (box->isVisible())
                boxes.append(box);
        }
        return boxes;
    }

    static QAbstractButton *button(QMessageBox *box, const QString &text)
    {
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }

    // Declared first, so the application exists before the QWidget member is built.
    struct ApplicationFirst
    {
        ApplicationFirst() { ensureApplication(); }
    } application;
    Module1State saved;
    QWidget window;
    UrlCatcher catcher;
};

} // namespace

TEST(FaultyReportMail, LinkIsPercentEncoded)
{
    // The parts hold '&', '#', '%' and Bangla text, all of which must be encoded in the link.
    const QUrl url
        = FaultyReport::mailUrl("Advent & #1 100%", "1st Week - Sunday A", { "মথি*২৪:৩৭-৪৪", "ফিলে*০,৯-১০, ১২-১৭" });
    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), Module1::reportAddress);
    const QString encoded = url.toString(QUrl::FullyEncoded);
    EXPECT_TRUE(encoded.startsWith("mailto:kelvad@nortavel.org?subject=Kelvad%20wrong%20reference&body="))
        << encoded.toStdString();
    // The parts are joined by CRLF (%0D%0A), and the Bangla reference begins with UTF-8 bytes
    // %E0%A6.
    EXPECT_TRUE(encoded.contains("body=Advent%20%26%20%231%20100%25%0D%0A1st%20Week%20-%20Sunday%20A%0D%0A%E0%A6"))
        << encoded.toStdString();
    EXPECT_FALSE(encoded.contains(' '));
    // '#' is encoded, so nothing is taken as a fragment.
    EXPECT_FALSE(url.hasFragment());

    // Read back, the body is the three parts line by line.
    const QString body = QUrl::fromPercentEncoding(encoded.section("&body=", 1).toUtf8());
    EXPECT_EQ(body, "Advent & #1 100%\r\n1st Week - Sunday A\r\nমথি*২৪:৩৭-৪৪\r\nফিলে*০,৯-১০, ১২-১৭");
}

TEST_F(FaultyReportTest, DialogOpensAfterTheHandlerAndMailsOnEmail)
{
    FaultyReporter reporter(&window);
    reporter.report("Advent", "1st Week - Sunday A", { "মথি*২৪:৩৭-৪৪" });
    // report only schedules the dialog, which appears at the next event processing.
    EXPECT_TRUE(openBoxes().isEmpty()); // not inside the handler
    QCoreApplication::processEvents();
    const QList<QMessageBox *> boxes = openBoxes();
    ASSERT_EQ(boxes.size(), 1);
    QMessageBox *box = boxes.first();
    EXPECT_EQ(box->text(), MainWinTexts::kErrorMsg(QString()));
    EXPECT_EQ(box->informativeText(), MainWinTexts::kErrorExpl(QString()));
    ASSERT_NE(button(box, "Cancel"), nullptr);
    QAbstractButton *email = button(box, "email");
    ASSERT_NE(email, nullptr);
    email->click();
    QCoreApplication::processEvents();

    ASSERT_EQ(catcher.urls.size(), 1);
    // Clicking email hands off exactly the link mailUrl builds from the same parts.
    EXPECT_EQ(catcher.urls.first(), FaultyReport::mailUrl("Advent", "1st Week - Sunday A", { "মথি*২৪:৩৭-৪৪" }));
    EXPECT_TRUE(openBoxes().isEmpty());
}

TEST_F(FaultyReportTest, CancelOpensNothing)
{
    FaultyReporter reporter(&window);
    reporter.report("Advent", "Row", { "মথি*২৪:৩৭-৪৪" });
    QCoreApplication::processEvents();
    ASSERT_EQ(openBoxes().size(), 1);
    button(openBoxes().first(), "Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(catcher.urls.isEmpty());
    EXPECT_TRUE(openBoxes().isEmpty());
}

TEST_F(FaultyReportTest, OncePerSelectionAndNeverTwoAtOnce)
{
    FaultyReporter reporter(&window);
    // An empty reference list opens no dialog.
    reporter.report("Advent", "Row", {});
    QCoreApplication::processEvents();
    EXPECT_TRUE(openBoxes().isEmpty()); // nothing faulty, no dialog

    // The same row rebuilt again and again (size, font, colour, a timer) while the dialog is open.
    reporter.report("Advent", "Row", { "ক*১:১" });
    // Repeats of the open selection add no dialog.
    reporter.report("Advent", "Row", { "ক*১:১" });
    QCoreApplication::processEvents();
    reporter.report("Advent", "Row", { "ক*১:১" });
    // Another row while it is open waits for it.
    reporter.report("Advent", "Other row", { "খ*২:২" });
    QCoreApplication::processEvents();
    ASSERT_EQ(openBoxes().size(), 1);
    // Cancelling the first box lets the waiting row's box open next.
    button(openBoxes().first(), "Cancel")->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(openBoxes().size(), 1);
    button(openBoxes().first(), "email")->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.first(), FaultyReport::mailUrl("Advent", "Other row", { "খ*২:২" }));

    // The selection just reported, built again, stays reported.
    reporter.report("Advent", "Other row", { "খ*২:২" });
    QCoreApplication::processEvents();
    EXPECT_TRUE(openBoxes().isEmpty());
    // Selected again after another row, a row is offered again.
    reporter.report("Advent", "Row", { "ক*১:১" });
    QCoreApplication::processEvents();
    ASSERT_EQ(openBoxes().size(), 1);
    button(openBoxes().first(), "Cancel")->click();
    QCoreApplication::processEvents();
    // A row without faults in between makes the faulty row count as a new selection.
    reporter.report("Advent", "Clean row", {});
    reporter.report("Advent", "Row", { "ক*১:১" });
    QCoreApplication::processEvents();
    ASSERT_EQ(openBoxes().size(), 1);
    button(openBoxes().first(), "Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(openBoxes().isEmpty());
}

TEST_F(FaultyReportTest, BanglaMessageWithTheInterfaceCancel)
{
    // With the Bangla interface the texts are looked up for "bn".
    Module1::options.pLanguage = true;
    FaultyReporter reporter(&window);
    reporter.report("আগমনকাল", "Row", { "ক*১:১" });
    QCoreApplication::processEvents();
    ASSERT_EQ(openBoxes().size(), 1);
    QMessageBox *box = openBoxes().first();
    EXPECT_EQ(box->text(), MainWinTexts::kErrorMsg("bn"));
    EXPECT_EQ(box->informativeText(), MainWinTexts::kErrorExpl("bn"));
    EXPECT_NE(button(box, "email"), nullptr);
    // The explanation names the button as it reads, in every language.
    for (const QString lang : { QString(), QStringLiteral("it"), QStringLiteral("bn") })
        EXPECT_TRUE(MainWinTexts::kErrorExpl(lang).contains(u'“' + FaultyReporter::emailCaption() + u'”'))
            << lang.toStdString();
    // The cancel button carries the caption kCancel gives for a null language.
    EXPECT_NE(button(box, Module1::kCancel(QString())), nullptr);
}

TEST_F(FaultyReportTest, FailedHandOffSaysSo)
{
    // A handler that cannot take the link: the hand-off fails.
    QDesktopServices::setUrlHandler("mailto", &catcher, "noSuchSlot");
    FaultyReporter reporter(&window);
    reporter.report("Advent", "Row", { "ক*১:১" });
    QCoreApplication::processEvents();
    ASSERT_EQ(openBoxes().size(), 1);
    button(openBoxes().first(), "email")->click();
    QCoreApplication::processEvents();
    const QList<QMessageBox *> boxes = openBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first()->text(), MainWinReportTexts::kMailFailed(QString()));
    // The failure message gives the report address so the user can write by hand.
    EXPECT_TRUE(boxes.first()->text().contains(Module1::reportAddress));
}

#include "faultyreport_test.moc"
