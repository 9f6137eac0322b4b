/*
 * Decides cell fills, title colours and the link triangle of the Mass and Office lists as plain
 * values. The drawing itself is left to the caller.
 */
#include "listpaint.h"

#include "text/textutil.h"

namespace ListPaint {

namespace {

constexpr QRgb kDarkCell = 0x24292F;
constexpr QRgb kStripe = 0xE4F5FF;
constexpr QRgb kDarkStripe = 0x2E3339;
constexpr QRgb kSkipped = 0x8B8B8B;
constexpr QRgb kFirstDay = 0xFF0000;

// One colour each for coloured columns 1 to 4, indexed by column - 1. The light and dark sets keep
// the same order.
constexpr QRgb kColumnLight[] = { 0xFFFEC2, 0xFEF0C3, 0xDAFFCA, 0xCAEDFE };
constexpr QRgb kColumnDark[] = { 0x3D3D01, 0x3B0500, 0x053232, 0x022241 };

} // namespace

CellBackground cellBackground(Side side, int row, int column, int rowCount, bool dark, bool colouredColumns)
{
    CellBackground cell;
    if (dark)
        cell.fill = kDarkCell;
    if (colouredColumns) {
        if (column == 0)
            cell.painted = side == Side::Office;
        else if (column >= 1 && column <= 4)
            cell.fill = (dark ? kColumnDark : kColumnLight)[column - 1];
        return cell;
    }
    // An empty list gets no stripes, only the dark fill if dark mode is on.
    if (rowCount == 0)
        return cell;
    if (row % 2 == 0)
        cell.fill = dark ? kDarkStripe : kStripe;
    return cell;
}

std::optional<QRgb> titleColour(Side side, int column, int rowCount, bool selected, int rowTag, const QString &title)
{
    if (rowCount == 0 || column != 0 || selected)
        return std::nullopt;
    std::optional<QRgb> colour;
    // The word check runs after this, so a skipped row whose title names the first day ends up red
    // rather than grey.
    if (rowTag == 1)
        colour = kSkipped;
    const QStringList words = side == Side::Mass
        ? QStringList { QStringLiteral("monday"), QStringLiteral("lunedì"), QStringLiteral("সোমবার") }
        : QStringList { QStringLiteral("sunday"), QStringLiteral("domenica"), QStringLiteral("রবিবার") };
    for (const QString &word : words)
        if (TextUtil::contains(title, word))
            colour = kFirstDay;
    return colour;
}

bool showsTriangle(int column, int rowCount, bool triangleOption, const QString &linkCell)
{
    return rowCount > 0 && column == 0 && triangleOption && !linkCell.isEmpty();
}

QPoint trianglePlace(QSize cell, QSize picture)
{
    // Example: a 100 by 20 cell and a picture 9 high give (90, 5).
    return { cell.width() - 10, (cell.height() - picture.height()) / 2 };
}

bool opensOnlineText(bool triangleOption, int column, int x, int column0Width)
{
    return triangleOption && column == 0 && x > column0Width - 13;
}

} // namespace ListPaint
