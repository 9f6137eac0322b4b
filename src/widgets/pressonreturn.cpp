/*
 * An event filter on a button turns Return and Enter presses with no modifiers into one click and
 * consumes them. pressOnReturn gives the filter the button as parent, so the filter lives as long
 * as the button.
 */
#include "pressonreturn.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace {

class ReturnPresser : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keypad flag is masked out, so the keypad's Enter key counts as an unmodified press.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (!plain || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
            return false;
        // Repeats are consumed without a click, so holding the key clicks once.
        if (!key->isAutoRepeat())
            static_cast<QAbstractButton *>(watched)->click();
        return true;
    }
};

} // namespace

void pressOnReturn(QAbstractButton *button)
{
    button->installEventFilter(new ReturnPresser(button));
}
