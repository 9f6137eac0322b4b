#pragma once

#include <QColor>
#include <QWidget>

// The liturgical-colour chip: one colour (idx 0) framed in black. The
// two-colour chips (idx 1 and 2) are drawn by the reading-detail code.
class ClrCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit ClrCanvas(QWidget *parent = nullptr);

    int idx = 0;
    QColor mColor = QColor(QRgb(0x000000));

protected:
    void paintEvent(QPaintEvent *event) override;
};
