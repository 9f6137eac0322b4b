#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QTextLayout>
#include <algorithm>

// The width of the widest line and the height of all lines of text laid out
// in a room of the given width, wrapped at word ends when wrap is set.
struct WrappedText
{
    qreal widest = 0;
    qreal height = 0;

    WrappedText(const QString &text, const QFont &font, int width, bool wrap = true)
    {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            height += line.height();
            widest = std::max(widest, line.naturalTextWidth());
        }
        layout.endLayout();
    }

    // Why the text does not fit the room, or an empty text when it does.
    QString overflowIn(const QRect &room) const
    {
        if (widest > room.width() + 0.5)
            return QStringLiteral("needs %1 px of width, has %2").arg(widest).arg(room.width());
        if (height > room.height() + 0.5)
            return QStringLiteral("needs %1 px of height, has %2").arg(height).arg(room.height());
        return {};
    }
};
