/*
 * A plain-text label that keeps its caption as given and passes the shown text on as a titled
 * control's accessible name. With fitting on, it shrinks its font to fit after each caption
 * change, resize or setFitting call.
 */
#include "label.h"

#include "caption.h"

#include <QFontMetrics>

Label::Label(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void Label::setCaption(const QString &caption)
{
    m_caption = caption;
    setText(Caption::literal(caption));
    if (m_titled)
        m_titled->setAccessibleName(text());
    fit();
}

void Label::setTitles(QWidget *control)
{
    m_titled = control;
    control->setAccessibleName(text());
}

void Label::setTextColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

QColor Label::textColor() const
{
    return palette().color(QPalette::WindowText);
}

void Label::setFitting(bool on)
{
    m_fitting = on;
    // The font at this moment is the largest size fit will use.
    m_givenFont = font();
    setWordWrap(on);
    fit();
}

void Label::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fit();
}

void Label::fit()
{
    if (!m_fitting)
        return;
    const QRect room = contentsRect();
    const auto fits = [&](const QFont &f) {
        // A near-unbounded height lets the wrapped text report its full height.
        const QRect needed = QFontMetrics(f).boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, text());
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    QFont f = m_givenFont;
    const bool inPixels = f.pixelSize() > 0;
    // Steps down one size while the text overflows, e.g. 12 px text that first fits at 10 tries
    // 12, 11, then 10; it goes no lower than 1.
    for (int size = inPixels ? f.pixelSize() : f.pointSize(); size > 1 && !fits(f); --size) {
        if (inPixels)
            f.setPixelSize(size - 1);
        else
            f.setPointSize(size - 1);
    }
    if (f != font())
        setFont(f);
}
