/*
 * Tests the about box under several interface languages, with the Bangla option both on and off.
 * WindowCommands::showAbout opens one box and a second call returns the same one. The box shows
 * its name, a localized version line and a notice built from the build year and the maker's host,
 * plus a 66-pixel icon. Closing it, by close() or by Escape, deletes it, after which openWindow
 * returns null.
 */
#include "app/app.h"
#include "app/windowcommands.h"
#include "core/makersite.h"
#include "core/module1options.h"
#include "windows/aboutdialog.h"
#include "windows/helpwindows_fixture.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {

using AboutDialogTest = HelpWindowsTest;

} // namespace

TEST_F(AboutDialogTest, ShowsNameVersionAndNotice)
{
    struct Case
    {
        QString interface;
        bool bangla;
        QString version;
    };
    // The version line follows only the interface language; the Bangla option does not change it.
    for (const Case &c : { Case { "", false, "Version 1.2.5" }, Case { "it", false, "Versione 1.2.5" },
             Case { "it", true, "Versione 1.2.5" }, Case { "", true, "Version 1.2.5" } }) {
        SCOPED_TRACE(c.version.toStdString());
        Localization::overrideInterfaceLanguage(c.interface);
        Module1::options.pLanguage = c.bangla;
        WindowCommands::showAbout();
        AboutDialog *about = AboutDialog::openWindow();
        ASSERT_NE(about, nullptr);
        EXPECT_TRUE(about->isVisible());
        EXPECT_EQ(about->Statics[0]->text(), "Tamberlo");
        EXPECT_EQ(about->Statics[1]->text(), c.version);
        // The notice's end year comes from the build date, so the text changes with each year's
        // build.
        EXPECT_EQ(about->Statics[2]->text(),
            "© 2020-" + QString::number(App::BuildDate().date().year()) + " Nortavel\n" + Module1::makerHost);
        EXPECT_EQ(about->Canvas1->geometry(), QRect(109, 8, 66, 66));
        EXPECT_FALSE(about->Canvas1->pixmap().isNull());
        WindowCommands::showAbout();
        EXPECT_EQ(AboutDialog::openWindow(), about);
        about->close();
        QCoreApplication::processEvents();
        EXPECT_EQ(AboutDialog::openWindow(), nullptr);
    }
    // notice() takes the end year as its argument, which lets this text be checked without the
    // build date.
    EXPECT_EQ(AboutDialog::notice(2031), "© 2020-2031 Nortavel\nwww.nortavel.org");
}

// The box has no buttons: Escape closes it as its close box does.
TEST_F(AboutDialogTest, EscapeClosesTheBox)
{
    WindowCommands::showAbout();
    QPointer<AboutDialog> about = AboutDialog::openWindow();
    ASSERT_TRUE(about && about->isVisible());
    QTest::keyClick(about, Qt::Key_Escape);
    // Escape only schedules deletion, so deferred deletes are run here before checking that the
    // QPointer has become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(AboutDialog::openWindow(), nullptr);
    EXPECT_TRUE(about.isNull());
}
