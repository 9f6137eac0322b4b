/*
 * Checks the main window's Auto/Manual radio pair: where each button lies, its caption and font
 * size in English and in Bangla, and that AutoManualBtn_Open chooses Auto again without running
 * the set's action handler. openInBangla rebuilds the fixture's window, so the language option is
 * set between destroying one window and making the next.
 */
#include "mainwin_fixture.h"
#include "text/mainwintexts.h"
#include "widgets/fontsize.h"

#include <QSignalSpy>

namespace {

// The Auto/Manual pair as the window opens it, in each interface language.
class AutoManualOpenTest : public MainWinTest
{
protected:
    void openInBangla()
    {
        // The old window is destroyed first, and the option is set before the new one is made,
        // because the tests check the new window's captions and fonts.
        win.reset();
        Module1::options.pBangla = true;
        win = std::make_unique<MainWin>();
    }

    // Uses window coordinates, so both buttons are measured on one axis whatever their parent.
    QRect rectOf(int index) const { return win->windowRect(win->AutoManualBtn[index]); }

    // Both captions whole, side by side, inside their canvas.
    void expectCaptionsWhole() const
    {
        for (int i : { 0, 1 }) {
            QRadioButton *button = win->AutoManualBtn[i];
            // A width below the size hint would clip the caption.
            EXPECT_GE(button->width(), button->sizeHint().width()) << "caption cut off: " << i;
            EXPECT_LE(button->geometry().right(), win->Canvas2->width() - 1) << i;
        }
        // Auto must end before Manual starts, so the two never overlap.
        EXPECT_LT(rectOf(0).right(), rectOf(1).left());
    }
};

} // namespace

TEST_F(AutoManualOpenTest, EnglishButtonsOpenTwoRightWithAutoChosen)
{
    // Auto covers x 5 to 68, and Manual starts at 71, which leaves a two-pixel gap.
    EXPECT_EQ(rectOf(0), QRect(5, 2, 64, 20));
    EXPECT_EQ(rectOf(1), QRect(71, 2, 86, 20));
    EXPECT_TRUE(win->AutoManualBtn[0]->isChecked());
    EXPECT_EQ(win->AutoManualBtn[0]->text(), MainWinTexts::kAuto(QString()));
    EXPECT_EQ(win->AutoManualBtn[1]->text(), MainWinTexts::kManual(QString()));
    EXPECT_EQ(fontSize(win->AutoManualBtn[0]), 0);
    expectCaptionsWhole();

    // Auto is chosen quietly: the set's handler does not run.
    setCheckedQuietly(win->AutoManualBtn[1]);
    // The spy is made after the quiet check, so it counts only action signals that the open call
    // itself raises.
    QSignalSpy actions(&win->AutoManualBtn, &RadioSet::action);
    win->AutoManualBtn_Open(1);
    EXPECT_TRUE(win->AutoManualBtn[0]->isChecked());
    EXPECT_FALSE(win->AutoManualBtn[1]->isChecked());
    EXPECT_EQ(actions.count(), 0);
    // After the open call, Manual has moved from 71 to 73 while Auto stays at 5.
    EXPECT_EQ(rectOf(1).left(), 73);
    EXPECT_EQ(rectOf(0).left(), 5);
}

TEST_F(AutoManualOpenTest, BanglaCaptionsAtTwelveStayWhole)
{
    openInBangla();
    const QString bn = QStringLiteral("bn");
    EXPECT_EQ(win->AutoManualBtn[0]->text(), MainWinTexts::kAuto(bn));
    EXPECT_EQ(win->AutoManualBtn[1]->text(), MainWinTexts::kManual(bn));
    for (int i : { 0, 1 }) {
        EXPECT_EQ(fontSize(win->AutoManualBtn[i]), 12) << i;
        EXPECT_EQ(win->AutoManualBtn[i]->font().pixelSize(), 12) << i;
    }
    EXPECT_TRUE(win->AutoManualBtn[0]->isChecked());
    EXPECT_EQ(rectOf(0).topLeft(), QPoint(5, 2));
    // Manual gives way where the wider Auto would reach it.
    EXPECT_EQ(rectOf(1).left(), std::max(71, rectOf(0).right() + 1));
    EXPECT_EQ(rectOf(1).top(), 2);
    expectCaptionsWhole();
}
