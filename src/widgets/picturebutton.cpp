/*
 * A base class for clickable pictures, plus two concrete icons. Mouse and key events only set
 * mEntered and mPressed and emit mouseUp. Subclasses draw in paintPicture, and iconColor reads
 * those flags to choose the tint. An accessibility factory, installed on the first construction,
 * exposes each button with a press action that calls press().
 */
#include "picturebutton.h"

#include "appearance.h"
#include "pictures.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

class PictureButtonAccessible : public QAccessibleWidget
{
public:
    explicit PictureButtonAccessible(PictureButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    { }

    QStringList actionNames() const override
    {
        // The press action is offered only while the button is enabled.
        return widget()->isEnabled() ? QStringList { pressAction() } : QStringList();
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction() && widget()->isEnabled())
            static_cast<PictureButton *>(widget())->press();
    }
};

QAccessibleInterface *pictureButtonAccessible(const QString &, QObject *object)
{
    auto *button = qobject_cast<PictureButton *>(object);
    // Returning null for other objects leaves them to other factories.
    return button ? new PictureButtonAccessible(button) : nullptr;
}

} // namespace

PictureButton::PictureButton(QWidget *parent)
    : QWidget(parent)
{
    // Static initialisation installs the factory once per process.
    static const bool factoryInstalled = (QAccessible::installFactory(pictureButtonAccessible), true);
    Q_UNUSED(factoryInstalled);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(false);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Saving around the subclass keeps its painter changes off the focus frame.
    p.save();
    paintPicture(p);
    p.restore();
    if (!hasFocus())
        return;
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key presses once; its repeats are still accepted so they go no further.
        if (!event->isAutoRepeat())
            press();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void PictureButton::enterEvent(QEnterEvent *)
{
    mEntered = true;
    update();
}

void PictureButton::leaveEvent(QEvent *)
{
    mEntered = false;
    update();
}

void PictureButton::mousePressEvent(QMouseEvent *event)
{
    mPressed = true;
    update();
    event->accept();
}

void PictureButton::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // Column 0 and row 0 count as outside.
    const bool inside = at.x() > 0 && at.x() < width() && at.y() > 0 && at.y() < height();
    // Mouse tracking is off, so moves arrive only during a drag: leaving the picture unpresses it,
    // and coming back presses it again.
    if (inside != mPressed) {
        mPressed = inside;
        update();
    }
}

void PictureButton::press()
{
    mPressed = true;
    emit mouseUp(width() / 2, height() / 2);
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // Emitted wherever the release lands, outside too; the owner tests the point.
    emit mouseUp(at.x(), at.y());
}

QColor appsCanvas::iconColor() const
{
    const bool dark = Appearance::isDark();
    QColor color = dark ? QColor(QRgb(0xFFFFFF)) : Appearance::textColor();
    if (mEntered)
        color = dark ? QColor(QRgb(0x00FF00)) : QColor(QRgb(0x008080));
    // Pressed outranks hovering, which outranks the appearance's base colour.
    if (mPressed)
        color = Appearance::disabledTextColor();
    return color;
}

void appsCanvas::paintPicture(QPainter &p)
{
    const QImage tinted = Module1::NSIconTemplateSetColor(Pictures::scaleOne(QStringLiteral("appsWin")), iconColor());
    p.drawImage(0, -2, tinted);
}

void bookCanvas::paintPicture(QPainter &p)
{
    const QSize size = Pictures::pictureSize(QStringLiteral("bookWin"));
    // Asking for the pixmap at the widget's device pixel ratio lets the icon use its higher-scale
    // files.
    p.drawPixmap(-2, -2, Pictures::picture(QStringLiteral("bookWin")).pixmap(size, devicePixelRatioF()));
}
