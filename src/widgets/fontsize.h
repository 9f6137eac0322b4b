#pragma once

class QFont;
class QWidget;

// Font sizes as the window code gives them. The window's geometry is laid out
// in points taken as pixels, so a size in points is a pixel size too: text
// then keeps the proportions of the controls it sits in at any screen density.
// 0 is the default size of the control's font.
void setFontSize(QWidget *control, int points);
int fontSize(const QWidget *control);
// f at the given size (0: unchanged).
QFont sizedFont(QFont f, int points);
