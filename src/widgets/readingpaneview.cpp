#include "readingpaneview.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

void ReadingPane::show(QTextEdit *pane, const ReadingPaneText &text)
{
    // Drawn once at the end rather than piece by piece.
    pane->setUpdatesEnabled(false);
    QTextCursor cursor(pane->document());
    cursor.movePosition(QTextCursor::End);
    write(cursor, text);
    pane->setTextCursor(cursor);
    pane->verticalScrollBar()->setValue(0);
    pane->setUpdatesEnabled(true);
}
