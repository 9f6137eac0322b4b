/*
 * Tests the colour chip widget and the ChipDisplay helpers that drive it together with two caption
 * labels. Each chip is rendered onto an image filled with green beforehand, so any pixel the chip
 * leaves unpainted fails the colour checks. The checks expect a one-pixel black frame around a
 * fill of one colour, or of two colours split at the middle column. The fixture gives the chip and
 * both labels one parent window and sets both captions to "old", so a test can tell which label a
 * helper left untouched.
 */
#include "app/chipdisplay.h"
#include "detail/liturgicalcolours.h"
#include "detail/mainwinflags.h"
#include "widgets/clrcanvas.h"
#include "widgets/label.h"
#include "widgets/qtapp.h"

#include <QImage>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace LiturgicalColours;

// Filling with green first makes unpainted pixels visible, since no expected colour in these tests
// is green.
QImage rendered(ClrCanvas &chip)
{
    QImage image(chip.size(), QImage::Format_RGB32);
    image.fill(Qt::green);
    chip.render(&image);
    return image;
}

QRgb at(const QImage &image, int x, int y)
{
    // The alpha byte is masked off so pixels compare equal to the plain 24-bit colour constants.
    return image.pixel(x, y) & 0xFFFFFF;
}

// Every pixel of the outermost ring is black.
void expectBlackFrame(const QImage &image)
{
    for (int x = 0; x < image.width(); ++x) {
        EXPECT_EQ(at(image, x, 0), black) << x;
        EXPECT_EQ(at(image, x, image.height() - 1), black) << x;
    }
    for (int y = 0; y < image.height(); ++y) {
        EXPECT_EQ(at(image, 0, y), black) << y;
        EXPECT_EQ(at(image, image.width() - 1, y), black) << y;
    }
}

// The colour of every inner pixel in columns [from, to).
void expectInside(const QImage &image, int from, int to, QRgb colour)
{
    // Columns are clamped to [1, width - 1) and rows run from 1 to height - 2, so the frame ring
    // is never checked here; for a 44-wide chip, [0, 44) checks columns 1 to 42. ASSERT_EQ returns
    // from this helper at the first wrong pixel.
    for (int x = std::max(from, 1); x < std::min(to, image.width() - 1); ++x)
        for (int y = 1; y < image.height() - 1; ++y)
            ASSERT_EQ(at(image, x, y), colour) << x << "," << y;
}

class ClrCanvasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureApplication();
        window = std::make_unique<QWidget>();
        // The chip and labels are children of window, so destroying window through the unique_ptr
        // deletes them; the raw pointers below do not own them.
        chip = new ClrCanvas(window.get());
        gloria = new Label(window.get());
        gloria->setCaption(QStringLiteral("old"));
        creed = new Label(window.get());
        creed->setCaption(QStringLiteral("old"));
    }

    std::unique_ptr<QWidget> window;
    ClrCanvas *chip = nullptr;
    Label *gloria = nullptr;
    Label *creed = nullptr;
};

TEST_F(ClrCanvasTest, StartsBlackInOneColour)
{
    EXPECT_EQ(chip->size(), QSize(44, 16));
    EXPECT_EQ(chip->idx(), 0);
    EXPECT_EQ(chip->mColor(), black);
}

TEST_F(ClrCanvasTest, OneColourFillsInsideTheFrame)
{
    // Style indices 0, 5 and -1 all give the single-colour fill, so only 1 and 2 are checked for
    // two colours below.
    for (const qint64 idx : { 0, 5, -1 }) {
        SCOPED_TRACE(idx);
        chip->setIdx(idx);
        chip->setMColor(ordinaryTime);
        const QImage image = rendered(*chip);
        expectBlackFrame(image);
        expectInside(image, 0, 44, ordinaryTime);
    }
}

TEST_F(ClrCanvasTest, TwoColourStylesSplitAtTheMiddle)
{
    const struct
    {
        qint64 idx;
        QRgb right;
    } styles[] = { { 1, rose }, { 2, black } };
    for (const auto &style : styles) {
        SCOPED_TRACE(style.idx);
        chip->setIdx(style.idx);
        chip->setMColor(red); // not used by the two-colour styles
        const QImage image = rendered(*chip);
        expectBlackFrame(image);
        expectInside(image, 0, 22, violet);
        expectInside(image, 22, 44, style.right);
    }
}

TEST_F(ClrCanvasTest, OddWidthStillFramedAndSplit)
{
    // At width 45 the middle column 22 is left out of the checks, because the fill on either side
    // ends at 21 and starts at 23.
    chip->setFixedSize(45, 16);
    chip->setIdx(1);
    const QImage image = rendered(*chip);
    expectBlackFrame(image);
    expectInside(image, 0, 22, violet);
    expectInside(image, 23, 45, rose);
}

TEST_F(ClrCanvasTest, SeasonColourShowsTheChipOnTheMassPageOnly)
{
    chip->setIdx(2);
    chip->hide();
    // With false the chip stays hidden but still takes the colour and goes back to style 0; here
    // the arguments 2, 1 give violet and 4, 3 give white.
    ChipDisplay::showSeasonColour(chip, 2, 1, false);
    EXPECT_EQ(chip->idx(), 0);
    EXPECT_EQ(chip->mColor(), violet);
    EXPECT_TRUE(chip->isHidden());

    ChipDisplay::showSeasonColour(chip, 4, 3, true);
    EXPECT_EQ(chip->mColor(), white);
    EXPECT_FALSE(chip->isHidden());
    expectInside(rendered(*chip), 0, 44, white);
}

TEST_F(ClrCanvasTest, ClearingHidesAndWhitensButKeepsTheStyle)
{
    chip->setIdx(2);
    // Clearing hides all three widgets and whitens the chip, but leaves the style index at 2.
    ChipDisplay::clearCanvasRubrics(chip, gloria, creed);
    EXPECT_TRUE(chip->isHidden());
    EXPECT_TRUE(gloria->isHidden());
    EXPECT_TRUE(creed->isHidden());
    EXPECT_EQ(chip->mColor(), white);
    EXPECT_EQ(chip->idx(), 2);
}

TEST_F(ClrCanvasTest, FlagsGoOntoLabelsAndChip)
{
    chip->setMColor(red);
    chip->setIdx(1);
    RubricFlags allSouls;
    allSouls.gloriaCaption = QStringLiteral("Gloria");
    allSouls.creedCaption = QStringLiteral("Creed && Sequence");
    allSouls.chipIdx = 2;
    // With the shown flags left at their defaults, both labels are hidden. chipIdx is applied,
    // while the red set above is still there afterwards.
    ChipDisplay::showFlags(allSouls, gloria, creed, chip);
    EXPECT_TRUE(gloria->isHidden());
    EXPECT_TRUE(creed->isHidden());
    // The caption keeps the form the window compares; one "&" is shown.
    EXPECT_EQ(creed->caption(), "Creed && Sequence");
    EXPECT_EQ(creed->text(), "Creed & Sequence");
    EXPECT_EQ(chip->idx(), 2);
    EXPECT_EQ(chip->mColor(), red);

    // The copy keeps both captions and changes only visibility and the chip settings.
    RubricFlags solemnity = allSouls;
    solemnity.gloriaShown = solemnity.creedShown = true;
    solemnity.chipIdx = 0;
    solemnity.chipColour = white;
    ChipDisplay::showFlags(solemnity, gloria, creed, chip);
    EXPECT_FALSE(gloria->isHidden());
    EXPECT_FALSE(creed->isHidden());
    EXPECT_EQ(chip->idx(), 0);
    EXPECT_EQ(chip->mColor(), white);
}

TEST_F(ClrCanvasTest, MemorialFlagsLeaveTheCreedLabel)
{
    RubricFlags memorial;
    memorial.gloriaCaption = QStringLiteral("Gloria");
    memorial.chipColour = violet;
    // memorial sets no creed caption, so the creed label keeps its "old" caption and stays
    // visible.
    ChipDisplay::showFlags(memorial, gloria, creed, chip);
    EXPECT_EQ(gloria->caption(), "Gloria");
    EXPECT_TRUE(gloria->isHidden());
    EXPECT_EQ(creed->caption(), "old");
    EXPECT_FALSE(creed->isHidden());
    EXPECT_EQ(chip->mColor(), violet);
}

} // namespace
