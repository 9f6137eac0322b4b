/*
 * Draws a 44 by 16 pixel colour chip and keeps its accessible name in step with it. Each setter
 * stores its value, renames the chip and schedules a repaint. paintEvent splits the chip into
 * violet and a second colour for the two two-colour styles, otherwise fills it with m_color, and
 * then frames it.
 */
#include "widgets/clrcanvas.h"

#include "core/module1options.h"
#include "detail/liturgicalcolours.h"
#include "text/controlnames.h"

#include <QPainter>

ClrCanvas::ClrCanvas(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(44, 16);
    updateName();
}

void ClrCanvas::setIdx(qint64 idx)
{
    m_idx = idx;
    updateName();
    update();
}

void ClrCanvas::setMColor(QRgb color)
{
    m_color = color;
    updateName();
    update();
}

void ClrCanvas::updateName()
{
    // Uses the interface language the options hold at the moment of the call.
    setAccessibleName(ControlNames::colourChip(m_idx, m_color, Module1::options.lang()));
}

void ClrCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const qreal w = width();
    const qreal h = height();
    if (m_idx == VioletRose || m_idx == VioletBlack) {
        // The right half is w - half wide, so it reaches the right edge even for an odd width.
        const qreal half = w / 2;
        painter.fillRect(QRectF(0, 0, half, h), QColor(LiturgicalColours::violet));
        painter.fillRect(QRectF(half, 0, w - half, h),
            QColor(m_idx == VioletRose ? LiturgicalColours::rose : LiturgicalColours::black));
    } else {
        painter.fillRect(rect(), QColor(m_color));
    }
    // The frame lies on the outermost pixels, over the fill.
    painter.setPen(QPen(QColor(LiturgicalColours::black), 0));
    // A one-pixel pen on rect() would draw the right and bottom lines outside the widget; shrunk
    // by one, the frame covers x 0 to 43 and y 0 to 15.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
