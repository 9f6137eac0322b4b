#pragma once

#include <QWidget>

class QPainter;

// A small picture that answers the mouse like a button. The owner handles the
// release through mouseUp(); the widget only keeps its look: mEntered while the
// pointer is over it, mPressed while a press lasts with the pointer inside.
// Assistive technology sees a push button, named by its accessible name, whose
// Press action is a click in its middle. Tab reaches it, a focus frame shows
// it has the keyboard, and Space or Enter press it as that click does.
class PictureButton : public QWidget
{
    Q_OBJECT

public:
    explicit PictureButton(QWidget *parent = nullptr);

    bool mPressed = false;
    bool mEntered = false;

    // A press and release in the middle of the picture.
    void press();

signals:
    void mouseUp(int x, int y);

protected:
    // The picture itself; the focus frame is drawn over it.
    virtual void paintPicture(QPainter &p) = 0;

    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// The apps icon: a template picture tinted for the appearance, hover and press.
class appsCanvas : public PictureButton
{
    Q_OBJECT

public:
    using PictureButton::PictureButton;
    // The colour the icon is drawn in now.
    QColor iconColor() const;

protected:
    void paintPicture(QPainter &p) override;
};

// The book icon: drawn with its own colours in every state.
class bookCanvas : public PictureButton
{
    Q_OBJECT

public:
    using PictureButton::PictureButton;

protected:
    void paintPicture(QPainter &p) override;
};
