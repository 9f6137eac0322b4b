/*
 * Paints the chip: mColor over the whole widget, then a one-pixel black frame.
 */
#include "clrcanvas.h"

#include <QPainter>

ClrCanvas::ClrCanvas(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void ClrCanvas::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), mColor);
    p.setPen(Qt::black);
    // Shrunk by one pixel so that the frame's right and bottom lines fall inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
