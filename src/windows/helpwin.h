#pragma once

#include <QPointer>
#include <QWidget>

class HtmlViewer;

// The user guide, from its top or at the section of one topic. The page is
// written into the help folder once per run and language mode and shown
// from there.
class HelpWin : public QWidget
{
    Q_OBJECT

public:
    // The open window, or a new one (not yet shown).
    static HelpWin *instance();
    // The open window, or nullptr.
    static HelpWin *openWindow();

    HtmlViewer *HTMLViewer1 = nullptr;
    // The window is maximised; follows the window's state.
    bool isMax = false;

    // Writes the guide when its file is absent and shows it at the anchor of
    // page: 0 the top, 1 Epiphany and Ascension, 2 memorials, 3 Office,
    // 4 the year table; any other page loads nothing.
    void loadContent(int page);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    HelpWin();
    void Event_Open();
    bool Event_CancelClose();

    static QPointer<HelpWin> s_window;
};
