#pragma once

#include <QPointer>
#include <QWidget>

class HtmlViewer;
class Label;
class PopupMenu;
class Timer;

namespace Module1 {
// The document last chosen in the documents window (0, 1 or 2); kept for
// the run, not saved.
inline int helpIdx = 0;
} // namespace Module1

// Three reference documents of the Church, chosen by topic: the canon of the
// Bible, the norms on the liturgical year and the calendar, the introduction
// to the Lectionary. The chosen one is written into the help folder once per
// run and language mode and shown from there.
class KelvadDocWin : public QWidget
{
    Q_OBJECT

public:
    // The open window, or a new hidden one.
    static KelvadDocWin *instance();
    // The open window, or nullptr.
    static KelvadDocWin *openWindow();

    Label *Label1 = nullptr;
    PopupMenu *PopupMenu1 = nullptr;
    HtmlViewer *HTMLViewer1 = nullptr;
    Timer *Timer1 = nullptr;

    // Label, places and topic rows in the interface language; after a refill
    // the remembered document is chosen a second later.
    void resetRadioCapt();
    // Writes the chosen document when its file is absent, shows the window
    // and the document (or why it cannot be shown).
    void resetCaptions();

    void PopupMenu1_Change();
    void Timer1_Action();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    KelvadDocWin();

    static QPointer<KelvadDocWin> s_window;
};
