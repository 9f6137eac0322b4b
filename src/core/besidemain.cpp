#include "besidemain.h"

namespace BesideMain {

Result place(const QRect &main, const QSize &picker, const QRect &available)
{
    Result r { main, QRect(QPoint(main.left() - picker.width(), main.top()), picker) };
    const int edge = available.left();
    if (r.picker.left() < edge) {
        // The picker at the screen's left edge, the main window just right of it.
        r.picker.moveLeft(edge + 1);
        r.main.moveLeft(edge + picker.width() + 1);
    }
    if (available.width() < picker.width() + r.main.width()) {
        // Narrowed to fit beside the picker, which moves to the edge so that
        // the two do not overlap.
        r.main.setWidth(available.width() - picker.width());
        r.main.moveLeft(edge + picker.width());
        r.picker.moveLeft(edge);
    }
    return r;
}

} // namespace BesideMain
