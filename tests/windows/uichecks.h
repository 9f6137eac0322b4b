#pragma once

#include "app/wrappedtext.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QTextEdit>
#include <QWidget>

// Checks a user would make on a shown window: every text shown whole, every
// control named for a screen reader and reachable with Tab. Each returns one
// line per fault, naming the control.
namespace UiChecks {

inline QString nameOf(const QWidget *control)
{
    if (!control->objectName().isEmpty())
        return control->objectName();
    const auto *button = qobject_cast<const QAbstractButton *>(control);
    return QString::fromLatin1(control->metaObject()->className()) + u' '
        + (button ? button->text() : control->accessibleName());
}

// Shown on the window: visible and not wholly clipped away by its parents.
inline bool shown(const QWidget *control, const QWidget *window)
{
    if (!control->isVisibleTo(window) || control->width() <= 0 || control->height() <= 0)
        return false;
    QRect r = control->rect();
    for (const QWidget *w = control; w != window && w->parentWidget(); w = w->parentWidget()) {
        r = r.translated(w->pos()).intersected(w->parentWidget()->rect());
        if (r.isEmpty())
            return false;
    }
    return true;
}

// A label's or a button's text that does not fit its room.
inline QStringList cutTexts(const QWidget *window)
{
    QStringList faults;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!shown(label, window) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        if (label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            continue;
        QString text = label->text();
        if (label->hasScaledContents() || label->textInteractionFlags() & Qt::TextSelectableByMouse)
            continue;
        text.replace(QStringLiteral("&&"), QStringLiteral("&"));
        text.replace(u'\n', QChar::LineSeparator);
        const QRect room = label->contentsRect();
        const WrappedText laidOut(text, label->font(), room.width(), label->wordWrap());
        // A pixel row of the last line's descent may fall outside: no glyph is lost.
        if (const QString overflow = laidOut.overflowIn(room.adjusted(0, 0, 0, 1)); !overflow.isEmpty())
            faults.append(nameOf(label) + QStringLiteral(" \"") + label->text() + QStringLiteral("\": ") + overflow);
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!shown(button, window) || button->text().isEmpty())
            continue;
        if (button->sizeHint().width() > button->width())
            faults.append(nameOf(button) + QStringLiteral(" \"") + button->text()
                + QStringLiteral("\": needs %1 px of width, has %2")
                      .arg(button->sizeHint().width())
                      .arg(button->width()));
    }
    return faults;
}

// A column heading wider than its column.
inline QStringList cutHeadings(const QWidget *window)
{
    QStringList faults;
    for (const QHeaderView *header : window->findChildren<QHeaderView *>()) {
        if (header->orientation() != Qt::Horizontal || !shown(header, window) || !header->model())
            continue;
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int section = 0; section < header->count(); ++section) {
            const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
            const int needed = QFontMetrics(header->font()).horizontalAdvance(text) + margin;
            if (!text.isEmpty() && needed > header->sectionSize(section))
                faults.append(nameOf(header->parentWidget()) + QStringLiteral(" heading \"") + text
                    + QStringLiteral("\": needs %1 px of width, has %2").arg(needed).arg(header->sectionSize(section)));
        }
    }
    return faults;
}

inline bool isControl(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QAbstractItemView *>(widget) || qobject_cast<const QLineEdit *>(widget)
        || qobject_cast<const QAbstractSlider *>(widget) || qobject_cast<const QTextEdit *>(widget);
}

// A list's or a text area's own scroll bars and headings, which it names and moves.
inline bool partOfAList(const QWidget *control)
{
    for (const QWidget *w = control->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(w))
            return true;
    return false;
}

// The shown, enabled controls of a window that are not part of a list.
inline QList<QWidget *> usableControls(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *control : window->findChildren<QWidget *>())
        if (shown(control, window) && isControl(control) && control->isEnabled() && !partOfAList(control))
            controls.append(control);
    return controls;
}

// A shown control a screen reader cannot name.
inline QStringList unnamedControls(QWidget *window)
{
    QStringList faults;
    for (QWidget *control : usableControls(window)) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
        if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
            faults.append(nameOf(control));
    }
    return faults;
}

// A shown, enabled control that Tab never reaches.
inline QStringList untabbable(QWidget *window)
{
    QStringList faults;
    for (QWidget *control : usableControls(window)) {
        // The arrow keys move between the buttons of a radio group; Tab stops at one.
        const auto *button = qobject_cast<const QAbstractButton *>(control);
        if (button && button->autoExclusive())
            continue;
        if (!(control->focusPolicy() & Qt::TabFocus))
            faults.append(nameOf(control));
    }
    return faults;
}

// The controls in the order Tab visits them, from the window's first.
inline QStringList tabOrder(QWidget *window)
{
    QStringList order;
    QWidget *start = window;
    QWidget *at = start->nextInFocusChain();
    for (int guard = 0; at && at != start && guard < 1000; ++guard, at = at->nextInFocusChain())
        if (at->window() == window && shown(at, window) && at->isEnabled() && (at->focusPolicy() & Qt::TabFocus))
            order.append(nameOf(at));
    return order;
}

} // namespace UiChecks
