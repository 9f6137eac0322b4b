/*
 * Builds the reading pane as a list of coloured runs, then writes them into a text document.
 * compose walks the reading columns named by the header row and adds, through RunList, one bold
 * red title per column. It then adds each line of that column's verses, either as a red verse
 * number followed by plain text or, in Office lists, as a part heading. write inserts the runs at
 * a cursor in the chosen pixel size.
 */
#include "readingpane.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const QString kLineEnd = QStringLiteral("\n");

class RunList
{
public:
    RunList(QList<PaneRun> &runs, const QColor &textColour)
        : m_runs(runs)
        , m_textColour(textColour)
    { }

    void title(const QString &text) { m_runs.append({ text + kLineEnd, ReadingPane::kTitleColour, true }); }

    void verse(const QString &line)
    {
        // For "[[3]] text", number is "[[3", loses one "[" and gains "]" to give the red run
        // "[3]"; the text after "]]" follows in the text colour.
        const qsizetype mark = line.indexOf(QStringLiteral("]]"));
        QString number = line.left(mark);
        const qsizetype open = number.indexOf(QStringLiteral("[["));
        if (open >= 0)
            number.remove(open, 1);
        m_runs.append({ number + u']', ReadingPane::kTitleColour, false });
        m_runs.append({ line.mid(mark + 2) + kLineEnd, m_textColour, false });
    }

    void plain(const QString &text) { m_runs.append({ text + kLineEnd, m_textColour, false }); }

private:
    QList<PaneRun> &m_runs;
    QColor m_textColour;
};

// A part-heading line "[1st Vespers]" becomes "[1st Vespers - A]" when the
// cell shows two references, naming the one it introduces.
QString partHeading(const QString &line, qsizetype index, const QStringList &references, const QString &secondHeading)
{
    QString s = line;
    const qsizetype bracket = s.indexOf(u']');
    if (bracket >= 0)
        s.remove(bracket, 1);
    if (references.size() >= 2) {
        // The first line of a column introduces the first reference, and any later line, or one
        // equal to secondHeading, introduces the second. A later heading starts on a fresh line
        // below the verses before it.
        const bool second = index > 0 || line == secondHeading;
        s += QStringLiteral(" - ") + references.at(second ? 1 : 0).trimmed();
        if (index > 0)
            s.prepend(kLineEnd);
    }
    return s + u']';
}

} // namespace

ReadingPaneText ReadingPane::compose(const ReadingPaneInput &input)
{
    ReadingPaneText pane;
    pane.pixelSize = input.pixelSize;
    RunList runs(pane.runs, input.textColour);

    // The heading of column 0 is dropped, so heading k belongs to list column k + 1.
    const QStringList headings = input.headerRow.split(u'\t').mid(1);
    const qsizetype last = headings.size() - 1;
    for (qsizetype k = 0; k <= last; ++k) {
        const int column = int(k) + 1;
        const QString text = input.columnTexts.value(column);
        if (text.isEmpty())
            continue;
        const QString cell = input.cellTexts.value(column);
        const QStringList references = cell.split(u'/');
        // An Office cell with two references shows the heading alone, because the part headings
        // name the references; any other cell shows its reference in brackets after the heading.
        if (input.office && references.size() >= 2)
            runs.title(headings.at(k));
        else
            runs.title(headings.at(k) + QStringLiteral(" (") + cell + u')');

        const QStringList lines = text.split(kLineEnd);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString &line = lines.at(i);
            if (line.contains(QStringLiteral("]]")))
                runs.verse(line);
            else if (input.office)
                runs.title(partHeading(line, i, references, input.secondHeading));
            else
                runs.plain(line);
        }
        if (k < last)
            runs.plain(QString());
    }
    return pane;
}

void ReadingPane::write(QTextCursor &cursor, const ReadingPaneText &text)
{
    if (text.pixelSize > 0) {
        QFont font = cursor.document()->defaultFont();
        font.setPixelSize(text.pixelSize);
        cursor.document()->setDefaultFont(font);
    }
    for (const PaneRun &run : text.runs) {
        QTextCharFormat format;
        format.setForeground(run.colour);
        format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        // FontPropertiesSpecifiedOnly applies only the pixel size, so the family comes from the
        // document and the weight from setFontWeight.
        if (text.pixelSize > 0) {
            QFont sized;
            sized.setPixelSize(text.pixelSize);
            format.setFont(sized, QTextCharFormat::FontPropertiesSpecifiedOnly);
        }
        cursor.insertText(run.text, format);
    }
}
