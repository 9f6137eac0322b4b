#pragma once

#include <QString>

// Captions are written with "&&" for a literal ampersand. Buttons and actions
// take them as they are ("&" marks the access key); labels, pop-up rows and
// window titles show the literal form.
namespace Caption {

inline QString literal(QString caption)
{
    return caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// A list title shows one "&" whether its row holds "&" or "&&": the first
// "&" is doubled for the label, and a "&&&" that makes is brought back to "&&".
inline QString listTitle(QString title)
{
    const qsizetype one = title.indexOf(u'&');
    if (one >= 0) {
        title.replace(one, 1, QStringLiteral("&&"));
        const qsizetype three = title.indexOf(QStringLiteral("&&&"));
        if (three >= 0)
            title.replace(three, 3, QStringLiteral("&&"));
    }
    return title;
}

} // namespace Caption
