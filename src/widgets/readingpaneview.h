#pragma once

#include "detail/readingpane.h"

class QTextEdit;

namespace ReadingPane {

// Writes the runs after what the pane holds and shows its first line.
void show(QTextEdit *pane, const ReadingPaneText &text);

} // namespace ReadingPane
