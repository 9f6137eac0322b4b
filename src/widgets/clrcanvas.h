#pragma once

#include <QRgb>
#include <QWidget>

// The liturgical colour chip: one colour, or violet beside rose or black.
// It is drawn from its style and colour alone; setting either repaints it and
// renames it.
class ClrCanvas : public QWidget
{
public:
    // Drawing styles. Any other value is drawn as OneColour.
    enum Style : qint64
    {
        OneColour = 0,
        VioletRose = 1,
        VioletBlack = 2,
    };

    explicit ClrCanvas(QWidget *parent = nullptr);

    qint64 idx() const { return m_idx; }
    void setIdx(qint64 idx);
    // The colour of the one-colour style; the two-colour styles ignore it.
    QRgb mColor() const { return m_color; }
    void setMColor(QRgb color);
    // Names the chip for assistive technology in the interface language.
    void updateName();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qint64 m_idx = OneColour;
    QRgb m_color = 0x000000;
};
