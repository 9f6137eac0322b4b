#pragma once

class QAbstractButton;

// Return and Enter click the button while it has the keyboard, as Space does.
// For the small picture buttons (help) that are no dialog's default button.
void pressOnReturn(QAbstractButton *button);
