#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QTextCursor;

// One piece of the reading-text pane, inserted as plain text with its format.
struct PaneRun
{
    QString text;
    QColor colour;
    bool bold = false;

    friend bool operator==(const PaneRun &, const PaneRun &) = default;
};

struct ReadingPaneText
{
    int pixelSize = 0; // of the whole pane; 0 keeps the present size
    QList<PaneRun> runs;
};

// What the pane is made of for the selected row of a list.
struct ReadingPaneInput
{
    QString headerRow; // the list's column headings joined by tabs
    QStringList cellTexts; // the row's shown cells, indexed by list column
    QStringList columnTexts; // the verses of each reading column, by list column
    QColor textColour; // the system text colour
    int pixelSize = 0; // the size chosen in the text-size menu (font sizes are pixel sizes)
    // Office lists: lines without a verse are the part headings of a cell
    // that holds two references; secondHeading introduces the second one.
    bool office = false;
    QString secondHeading;
};

namespace ReadingPane {

inline const QColor kTitleColour { 0xFF, 0x00, 0x00 };

// For each reading column with text: a bold red title (the heading and the
// reference as the list shows it), then one line per verse, its number in
// red brackets; an empty line before the next column's title.
ReadingPaneText compose(const ReadingPaneInput &input);

// Inserts the runs at the cursor, each as plain text with its format, and
// sets the document's font size.
void write(QTextCursor &cursor, const ReadingPaneText &text);

} // namespace ReadingPane
