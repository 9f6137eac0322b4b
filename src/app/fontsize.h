#pragma once

class QWidget;

// A control's font size as the window code sets it: 0 is the default size
// of the control's font, any other value a size in points.
void setFontSize(QWidget *control, int points);
int fontSize(const QWidget *control);
