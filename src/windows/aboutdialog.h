#pragma once

#include <QPointer>
#include <QWidget>

class QKeyEvent;
class QLabel;

// The program's icon, name, version and notice. Its texts are set when it
// opens; a later change of language leaves an open box as it is.
class AboutDialog : public QWidget
{
    Q_OBJECT

public:
    // The open box, or a new one (not yet shown).
    static AboutDialog *instance();
    // The open box, or nullptr.
    static AboutDialog *openWindow();

    QLabel *Canvas1 = nullptr;
    QLabel *Statics[3] = {};

    // The notice: the maker, the years from 2020 to the build's year, the
    // maker's site.
    static QString notice(int buildYear);

protected:
    // Escape closes the box, as the close box does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    AboutDialog();

    static QPointer<AboutDialog> s_window;
};
