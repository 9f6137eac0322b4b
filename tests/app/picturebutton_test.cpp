/*
 * Tests the picture buttons and the images behind them. Template icons are tinted, every picture
 * resource is checked at its three scales, and the apps icon's colour is checked against hover,
 * press and appearance. Clicks and keys on the two icons hand a page to QDesktopServices;
 * UrlCatcher takes that page in place of a browser through a process-wide https handler, so each
 * test that installs the handler removes it before it ends. When no handler is installed, the
 * failure message box is caught and dismissed by MessageBoxAnswerer. The last test checks what the
 * accessibility interface reports.
 */
#include "detail/faultyreport.h"
#include "mainwin_fixture.h"
#include "messageboxes.h"
#include "text/mainwintexts.h"
#include "text/module1texts.h"
#include "widgets/picturebutton.h"
#include "widgets/pictures.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QTest>
#include <QUrl>

TEST(NSIconTemplateSetColor, KeepsTheTemplatesDarknessAsOpacity)
{
    ensureApplication();
    // Three pixels: fully transparent, opaque black and opaque mid-grey.
    QImage pic(3, 1, QImage::Format_ARGB32);
    pic.setPixel(0, 0, qRgba(0, 0, 0, 0));
    pic.setPixel(1, 0, qRgba(0, 0, 0, 255));
    pic.setPixel(2, 0, qRgba(128, 128, 128, 255));
    const QColor c(0x00, 0x80, 0x80);

    const QImage tinted = Module1::NSIconTemplateSetColor(pic, c);
    ASSERT_EQ(tinted.size(), pic.size());
    EXPECT_EQ(qAlpha(tinted.pixel(0, 0)), 0);
    // Opaque black becomes exactly the tint colour at full opacity.
    EXPECT_EQ(tinted.pixel(1, 0), c.rgba());
    // Grey 128 keeps 255 - 128 = 127 as its alpha, with a tolerance of 2 for rounding.
    EXPECT_NEAR(qAlpha(tinted.pixel(2, 0)), 127, 2);
    // Comparing rgb() leaves alpha out, so every partly opaque pixel still has exactly the tint's
    // channels.
    EXPECT_EQ(QColor(tinted.pixel(2, 0)).rgb(), c.rgb());
}

TEST(Pictures, EveryPictureHasItsThreeScales)
{
    ensureApplication();
    for (const char *name :
        { "appsWin", "bookWin", "calWin", "clockWin", "gearWin", "helpWin1", "updateWin", "app66win" }) {
        const QImage one = Pictures::scaleOne(QString::fromLatin1(name));
        ASSERT_FALSE(one.isNull()) << name;
        for (int scale : { 2, 3 }) {
            const QImage big(QStringLiteral(":/pictures/%1@%2x.png").arg(QString::fromLatin1(name)).arg(scale));
            EXPECT_EQ(big.size(), one.size() * scale) << name << scale;
        }
    }
    // The menorah is checked only as a single 128 by 128 file.
    EXPECT_EQ(QImage(QStringLiteral(":/pictures/menorah.png")).size(), QSize(128, 128));
}

using PictureButtonTest = MainWinTest;

// Takes the place of the browser; setUrlHandler calls its slot by name through the meta-object, so
// open must be Q_INVOKABLE and the class needs Q_OBJECT and the moc include at the end.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;
    Q_INVOKABLE void open(const QUrl &url) { opened.append(url); }
};

TEST_F(PictureButtonTest, AppsIconColourFollowsAppearanceHoverAndPress)
{
    // The hover and press flags are set directly rather than through mouse events, so iconColor is
    // read without painting.
    appsCanvas *apps = win->Canvas7;
    EXPECT_EQ(apps->iconColor(), Appearance::textColor());
    apps->mEntered = true;
    EXPECT_EQ(apps->iconColor(), QColor(0x008080));
    apps->mPressed = true;
    // With both flags set the pressed colour wins over the hover colour.
    EXPECT_EQ(apps->iconColor(), Appearance::disabledTextColor());

    setAppearance(true);
    apps->mPressed = false;
    // After setAppearance(true), hovering alone gives a different colour and neither flag gives
    // white.
    EXPECT_EQ(apps->iconColor(), QColor(0x00FF00));
    apps->mEntered = false;
    EXPECT_EQ(apps->iconColor(), QColor(0xFFFFFF));
}

TEST_F(PictureButtonTest, PressedLookFollowsThePointerDuringADrag)
{
    win->show();
    bookCanvas *book = win->Canvas6;
    // The button reports pressed as soon as the press arrives, before any release.
    QTest::mousePress(book, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(book->mPressed);
    // Column 0 counts as outside.
    QMouseEvent drag(
        QEvent::MouseMove, QPointF(0, 10), book->mapToGlobal(QPointF(0, 10)), Qt::NoButton, Qt::LeftButton, {});
    // Qt::NoButton is the button that changed and Qt::LeftButton the one still held, as in a real
    // drag.
    QApplication::sendEvent(book, &drag);
    EXPECT_FALSE(book->mPressed);
    QMouseEvent back(
        QEvent::MouseMove, QPointF(5, 5), book->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(book, &back);
    // Moving back inside restores the pressed look without a new press.
    EXPECT_TRUE(book->mPressed);
}

TEST_F(PictureButtonTest, ReleaseOpensThePageInTheBrowser)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    win->show();
    QTest::mouseClick(win->Canvas6, Qt::LeftButton, {}, QPoint(10, 10));
    // The click's release clears the pressed state as well as opening the page.
    EXPECT_FALSE(win->Canvas6->mPressed);
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened.first().scheme(), QStringLiteral("https"));
    QTest::mouseClick(win->Canvas7, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(catcher.opened.size(), 2);
    // The apps icon opens exactly the site address text, parsed as a URL.
    EXPECT_EQ(catcher.opened.last(), QUrl(Module1::kNortavelsiteSoft(QString())));

    // Dragged off before the release: nothing is opened.
    QTest::mousePress(win->Canvas6, Qt::LeftButton, {}, QPoint(10, 10));
    QMouseEvent drag(QEvent::MouseMove, QPointF(30, 10), win->Canvas6->mapToGlobal(QPointF(30, 10)), Qt::NoButton,
        Qt::LeftButton, {});
    QApplication::sendEvent(win->Canvas6, &drag);
    QTest::mouseRelease(win->Canvas6, Qt::LeftButton, {}, QPoint(30, 10));
    // A release outside the button adds nothing, so the count stays at 2.
    EXPECT_EQ(catcher.opened.size(), 2);
    // Removing the handler keeps it from outliving this test's local catcher.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

// The browser cannot be reached: the user is told where to go instead.
TEST_F(PictureButtonTest, AFailedHandOffIsTold)
{
    // Created before the click: its timer keeps firing inside the modal box's nested loop and
    // rejects the box.
    MessageBoxAnswerer user;
    QDesktopServices::unsetUrlHandler(QStringLiteral("https")); // the test platform opens nothing
    win->show();
    QTest::mouseClick(win->Canvas7, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitFor([&user] { return !user.seen.isEmpty(); }, 1000));
    const QString page = QUrl(Module1::kNortavelsiteSoft(QString())).toString();
    // The box has no object name, so the recorded entry is ": " followed by the link-failed text
    // with the page filled in.
    EXPECT_EQ(user.seen, QStringList { QStringLiteral(": ") + MainWinReportTexts::kLinkFailed(QString()).arg(page) });
    EXPECT_TRUE(user.seen.first().contains(page));

    QTest::mouseClick(win->Canvas6, Qt::LeftButton, {}, QPoint(10, 10));
    // The book icon's failure is reported as well, making a second entry.
    EXPECT_TRUE(QTest::qWaitFor([&user] { return user.seen.size() == 2; }, 1000));
}

// From the keyboard: Tab reaches the icons after the page buttons, a focus
// frame shows which has the keyboard, and Space, Return and Enter open the
// page as a click does.
TEST_F(PictureButtonTest, KeyboardReachesAndPressesTheIcons)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    win->show();
    win->activateWindow();
    // Focus and key events reach the widgets only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));

    // chosen() can be below zero; std::max then picks the first page button, so -1 gives index 0.
    QWidget *page = win->LectLitBtn[std::max(0, win->LectLitBtn.chosen())];
    page->setFocus(Qt::TabFocusReason);
    // The grab before Tab is compared with one after it to detect the focus frame.
    const QImage unfocused = win->Canvas6->grab().toImage();
    QTest::keyClick(page, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), win->Canvas6);
    EXPECT_NE(win->Canvas6->grab().toImage(), unfocused) << "no focus frame";
    QTest::keyClick(win->Canvas6, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), win->Canvas7);

    const struct
    {
        // For the book icon the expected page is an empty QUrl, so only the https scheme is
        // checked.
        PictureButton *button;
        Qt::Key key;
        QUrl page;
    } cases[] = {
        { win->Canvas6, Qt::Key_Space, QUrl() },
        { win->Canvas6, Qt::Key_Return, QUrl() },
        { win->Canvas7, Qt::Key_Space, QUrl(Module1::kNortavelsiteSoft(QString())) },
        { win->Canvas7, Qt::Key_Enter, QUrl(Module1::kNortavelsiteSoft(QString())) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        c.button->setFocus(Qt::TabFocusReason);
        // Taken per case so each key is shown to add exactly one page.
        const qsizetype before = catcher.opened.size();
        QTest::keyClick(c.button, c.key);
        ASSERT_EQ(catcher.opened.size(), before + 1);
        EXPECT_EQ(catcher.opened.last().scheme(), QStringLiteral("https"));
        if (!c.page.isEmpty())
            EXPECT_EQ(catcher.opened.last(), c.page);
        // The key release must leave the button unpressed, as a mouse release does.
        EXPECT_FALSE(c.button->mPressed);
    }
    // A key held down opens the page once; other keys do nothing.
    QTest::keyEvent(QTest::Press, win->Canvas7, Qt::Key_Space);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(win->Canvas7, &repeat);
    QTest::keyClick(win->Canvas7, Qt::Key_A);
    // The four cases left four pages, so five means the held Space added exactly one, while its
    // auto-repeated press and the A key added none.
    EXPECT_EQ(catcher.opened.size(), 5);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

// What assistive technology is told: a focusable button with a Press action.
TEST_F(PictureButtonTest, AccessibleStateShowsTheKeyboardFocus)
{
    win->show();
    win->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
    // The two buttons have different types, so the list is typed explicitly to give the loop one
    // element type.
    for (PictureButton *button : std::initializer_list<PictureButton *> { win->Canvas6, win->Canvas7 }) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(iface, nullptr);
        EXPECT_TRUE(iface->state().focusable);
        // Before setFocus this button does not hold the focus, including on the second pass when
        // the first button does.
        EXPECT_FALSE(iface->state().focused);
        button->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(iface->state().focused);
        ASSERT_NE(iface->actionInterface(), nullptr);
        EXPECT_TRUE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
}

#include "picturebutton_test.moc"
