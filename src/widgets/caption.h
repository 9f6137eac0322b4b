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

} // namespace Caption
