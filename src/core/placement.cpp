/*
 * Window placement done as plain rectangle arithmetic. screenIndexOf() measures how much of a
 * window each screen holds, and placementScreen() turns that answer into an index that is never
 * negative. The other functions pull a rectangle inside a usable area or test whether list rows
 * overflow.
 */
#include "placement.h"

#include <algorithm>

namespace Placement {

int screenIndexOf(const QRect &content, const QList<ScreenArea> &screens)
{
    // 64-bit arithmetic keeps the area and overlap products from overflowing int.
    const qint64 area = qint64(content.width()) * content.height();
    if (area < 1)
        return -1;
    int best = -1;
    double bestShare = 0;
    for (int i = 0; i < screens.size(); ++i) {
        const QRect &s = screens.at(i).full;
        // Edges are taken relative to the screen and clipped to its size. Content 100 wide at x
        // 50, on a screen at x 0 and 100 wide, overlaps from 50 to 100, which is half its area.
        const qint64 left = std::max<qint64>(qint64(content.left()) - s.left(), 0);
        const qint64 top = std::max<qint64>(qint64(content.top()) - s.top(), 0);
        const qint64 right = std::min<qint64>(qint64(content.left()) - s.left() + content.width(), s.width());
        const qint64 bottom = std::min<qint64>(qint64(content.top()) - s.top() + content.height(), s.height());
        if (left >= right || top >= bottom)
            continue;
        const qint64 overlap = (right - left) * (bottom - top);
        if (overlap == area)
            return i;
        const double share = double(overlap) / double(area);
        if (share >= bestShare) {
            bestShare = share;
            best = i;
        }
    }
    return best;
}

int placementScreen(const QRect &content, const QList<ScreenArea> &screens)
{
    if (screens.size() <= 1)
        return 0;
    // A result of -1, a window on no screen, falls back to screen 0.
    return std::max(screenIndexOf(content, screens), 0);
}

QRect keptWithin(const QRect &outer, const QRect &available)
{
    QRect r = outer;
    if (outer.top() < available.top())
        r.moveTop(available.top());
    if (outer.height() > available.height()) {
        r.moveTop(available.top());
        r.setHeight(available.height());
    }
    if (r.width() > available.width()) {
        r.moveLeft(available.left());
        r.setWidth(available.width());
    }
    if (outer.left() < available.left())
        r.moveLeft(available.left());
    return r;
}

QRect belowTop(const QRect &outer, const QRect &available)
{
    if (outer.top() >= available.top())
        return outer;
    QRect r = outer;
    r.moveTop(available.top());
    if (r.height() > available.height())
        r.setHeight(available.height());
    return r;
}

bool rowsOverflow(int listHeight, int headerHeight, int rowHeight, int rowCount)
{
    // For a list 200 high with a 20 heading and 18-high rows, ten rows need 179 and fit in 180.
    // Eleven rows need 197 and overflow.
    return listHeight - headerHeight < rowHeight * rowCount - 1;
}

} // namespace Placement
