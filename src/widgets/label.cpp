#include "label.h"

#include "caption.h"

Label::Label(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void Label::setCaption(const QString &caption)
{
    m_caption = caption;
    setText(Caption::literal(caption));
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
