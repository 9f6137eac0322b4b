/*
 * One window at a time is kept in s_window. Its popup lists three topics, and choosing one stores
 * the row in Module1::helpIdx and calls resetCaptions, which writes the matching HTML into the
 * help folder if it is absent and loads it. resetRadioCapt sets captions and places for the
 * language mode. When the menu does not show the remembered document, it refills the menu with
 * signals blocked and no selection, then Timer1 selects the remembered row a second later. Indices
 * are clamped to 0–2 throughout.
 */
#include "kelvaddocwin.h"

#include "core/helpfolder.h"
#include "core/module1options.h"
#include "text/helppage.h"
#include "text/helpwintexts.h"
#include "text/kelvaddocwintexts.h"
#include "text/module1texts.h"
#include "widgets/caption.h"
#include "widgets/htmlviewer.h"
#include "widgets/label.h"
#include "widgets/popupmenu.h"
#include "widgets/timer.h"
#include "widgets/windowplacement.h"
#include "windows/viewerfeatures.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QUrl>
#include <algorithm>

QPointer<KelvadDocWin> KelvadDocWin::s_window;

namespace {

// The order here matches documentText and documentFile: 0 canons, 1 norms, 2 lectionary
// introduction.
QStringList topics(const QString &language)
{
    return { Module1::kCanons(language), Module1::knorms(language), Module1::kIntroLectionary(language) };
}

QString documentText(int index, const QString &language)
{
    // Any index other than 0 or 1, negative ones included, gives the lectionary introduction.
    switch (index) {
    case 0:
        return KelvadDocWinTexts::canonsHtml(language);
    case 1:
        return KelvadDocWinTexts::normsHtml(language);
    default:
        return KelvadDocWinTexts::lectIntroHtml(language);
    }
}

QString documentFile(int index)
{
    static const QString names[]
        = { QStringLiteral("Canons.html"), QStringLiteral("Norms.html"), QStringLiteral("IntroLectionary.html") };
    // The clamp keeps the array in bounds; index 5 gives IntroLectionary.html.
    return names[std::clamp(index, 0, 2)];
}

// The table cells of the documents get the program's own shades.
QString withCellColours(QString text)
{
    // None of the new values equals a later search value, so the three replacements do not feed
    // into one another.
    text.replace(QStringLiteral("ffffd3"), QStringLiteral("ffffb4"), Qt::CaseInsensitive);
    text.replace(QStringLiteral("fef5d1"), QStringLiteral("b9a597"), Qt::CaseInsensitive);
    text.replace(QStringLiteral("f5ffe4"), QStringLiteral("ade1be"), Qt::CaseInsensitive);
    return text;
}

} // namespace

KelvadDocWin *KelvadDocWin::instance()
{
    if (!s_window)
        s_window = new KelvadDocWin;
    return s_window;
}

KelvadDocWin *KelvadDocWin::openWindow()
{
    return s_window;
}

KelvadDocWin::KelvadDocWin()
    : QWidget(nullptr, Qt::Window)
{
    ViewerFeatures::setUpForViewer();
    setObjectName(QStringLiteral("kelvadDocWin"));
    setAttribute(Qt::WA_DeleteOnClose);
    // This title is replaced at once by resetRadioCapt with the chosen document's caption.
    setWindowTitle(Caption::literal(Module1::kIntroLectionary(QString())));
    resize(1010, 640);
    setMinimumSize(1010, 300);
    setMaximumSize(32000, 32000);
    WindowPlacement::centreOnMainScreen(this);

    HTMLViewer1 = new HtmlViewer(this);
    HTMLViewer1->setObjectName(QStringLiteral("HTMLViewer1"));
    // The viewer sits below a strip 30 pixels high that holds the label and the menu; resizeEvent
    // keeps it there.
    HTMLViewer1->setGeometry(0, 30, 1010, 610);

    PopupMenu1 = new PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setGeometry(111, 5, 205, 20);
    connect(PopupMenu1, &PopupMenu::changed, this, &KelvadDocWin::PopupMenu1_Change);

    Label1 = new Label(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setGeometry(6, 7, 100, 20);
    Label1->setCaption(KelvadDocWinTexts::kSelTopic(QString()));
    Label1->setBuddy(PopupMenu1);

    Timer1 = new Timer(1000, Timer::Mode::Off, this);
    connect(Timer1, &QTimer::timeout, this, &KelvadDocWin::Timer1_Action);

    resetRadioCapt();
}

void KelvadDocWin::resizeEvent(QResizeEvent *event)
{
    // max keeps the height at 0 when the window is less than 30 pixels high.
    HTMLViewer1->setGeometry(0, 30, width(), std::max(0, height() - 30));
    QWidget::resizeEvent(event);
}

void KelvadDocWin::resetRadioCapt()
{
    const bool bangla = Module1::banglaMode();
    QStringList captions = topics(QString());
    if (bangla) {
        // The caption is only set when it differs from the current one.
        if (Label1->caption() != KelvadDocWinTexts::kSelTopic(QStringLiteral("bn")))
            Label1->setCaption(KelvadDocWinTexts::kSelTopic(QStringLiteral("bn")));
        // When the pItalian option is set, Bangla mode keeps a 100-pixel label with the menu at
        // 111, and the other mode widens the label to 130 and moves the menu to 141.
        if (Module1::options.pItalian) {
            PopupMenu1->move(111, PopupMenu1->y());
            Label1->resize(100, Label1->height());
        }
        captions = topics(QStringLiteral("bn"));
    } else {
        if (Module1::options.pItalian) {
            PopupMenu1->move(141, PopupMenu1->y());
            Label1->resize(130, Label1->height());
        }
        if (Label1->caption() != KelvadDocWinTexts::kSelTopic(QString()))
            Label1->setCaption(KelvadDocWinTexts::kSelTopic(QString()));
    }
    const int chosen = std::clamp(Module1::helpIdx, 0, 2);
    // The menu is refilled only when it has no selection or shows a caption other than the
    // remembered document's, such as after a change of language mode; otherwise it and the timer
    // are left alone.
    if (PopupMenu1->listIndex() < 0 || PopupMenu1->selectedText() != Caption::literal(captions.value(chosen))) {
        {
            // Blocking keeps the removal and the cleared selection from reaching
            // PopupMenu1_Change.
            const QSignalBlocker quiet(PopupMenu1);
            PopupMenu1->removeAllRows();
            for (const QString &caption : captions)
                PopupMenu1->addRow(Caption::literal(caption));
            PopupMenu1->setCurrentIndex(-1);
        }
        Timer1->setMode(Timer::Mode::Single);
    }
    // Bangla captions get a 275-pixel menu, the others 205.
    PopupMenu1->resize(bangla ? 275 : 205, PopupMenu1->height());
    setWindowTitle(Caption::literal(captions.value(chosen)));
    HTMLViewer1->setAccessibleName(windowTitle());
}

void KelvadDocWin::PopupMenu1_Change()
{
    const int row = PopupMenu1->listIndex();
    // No selection (-1) or any row past the three topics is ignored.
    if (row < 0 || row > 2)
        return;
    Module1::helpIdx = row;
    resetCaptions();
}

void KelvadDocWin::Timer1_Action()
{
    setListIndex(PopupMenu1, Module1::helpIdx);
}

void KelvadDocWin::resetCaptions()
{
    // This lowers the 1010 minimum set in the constructor to 1000 and widens a narrower window to
    // that width.
    setMinimumWidth(1000);
    if (width() < 1000)
        resize(1000, height());
    const int index = std::clamp(Module1::helpIdx, 0, 2);
    const QString folder = HelpFolder::path();
    QString problem;
    QString path;
    if (folder.isEmpty()) {
        problem = QStringLiteral("no folder");
    } else {
        HelpPage::copyPicture(folder);
        path = QDir(folder).filePath(HelpPage::fileName(documentFile(index), Module1::banglaMode()));
        if (!QFileInfo::exists(path)) {
            const QString text = documentText(index, Module1::options.lang());
            // With no text, no file is written, so a later call tries again.
            if (text.isEmpty()) {
                if (!isVisible())
                    show();
                HTMLViewer1->showMessage(KelvadDocWinTexts::kNoDocument(Module1::options.lang()));
                return;
            }
            problem = HelpPage::writeOnce(path, withCellColours(HelpPage::prepared(text)));
        }
    }
    // Shown in any case: a window that stayed hidden would look like nothing happened.
    if (!isVisible())
        show();
    if (!problem.isEmpty()) {
        HTMLViewer1->showMessage(HelpWinTexts::kNoPage(Module1::options.lang()).arg(problem));
        return;
    }
    // Reached when the file already existed or writeOnce succeeded.
    HTMLViewer1->load(QUrl::fromLocalFile(path));
}
