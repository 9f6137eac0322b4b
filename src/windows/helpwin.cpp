/*
 * One window at a time is kept in s_window, a QPointer that turns null when the window deletes
 * itself on close, so instance builds a new window only when none is alive. The constructor takes
 * its place from the saved options, and loadContent writes the guide into the help folder when the
 * file is absent and loads it at a topic's anchor. Closing stores the restored geometry back into
 * the options.
 */
#include "helpwin.h"

#include "core/helpfolder.h"
#include "core/module1options.h"
#include "text/helppage.h"
#include "text/helpwintexts.h"
#include "text/module1texts.h"
#include "widgets/htmlviewer.h"
#include "widgets/windowplacement.h"
#include "windows/viewerfeatures.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

QPointer<HelpWin> HelpWin::s_window;

HelpWin *HelpWin::instance()
{
    if (!s_window)
        s_window = new HelpWin;
    return s_window;
}

HelpWin *HelpWin::openWindow()
{
    return s_window;
}

HelpWin::HelpWin()
    : QWidget(nullptr, Qt::Window)
{
    ViewerFeatures::setUpForViewer();
    setObjectName(QStringLiteral("helpWin"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(780, 552);
    setMinimumSize(600, 400);
    setMaximumSize(32000, 32000);
    HTMLViewer1 = new HtmlViewer(this);
    HTMLViewer1->setObjectName(QStringLiteral("HTMLViewer1"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(HTMLViewer1);
    Event_Open();
}

void HelpWin::Event_Open()
{
    // Saved sizes below the minimum are raised to it before use; a saved width of 500 becomes 600.
    Module1::options.pHelpWidth = std::max(Module1::options.pHelpWidth, minimumWidth());
    Module1::options.pHelpHeight = std::max(Module1::options.pHelpHeight, minimumHeight());
    setGeometry(Module1::options.pHelpLeft, Module1::options.pHelpTop, Module1::options.pHelpWidth,
        Module1::options.pHelpHeight);
    setWindowTitle(Module1::HelpTitle(Module1::options.lang()));
    HTMLViewer1->setAccessibleName(windowTitle());
    Module1::resetBounds(this);
}

void HelpWin::loadContent(int page)
{
    // The page file is written before the anchor is checked, so a page without an anchor still
    // writes the guide but shows nothing.
    const std::optional<QString> anchor = HelpPage::anchorOf(page);
    const QString folder = HelpFolder::path();
    QString problem;
    QString path;
    // The text "no folder" is put into the kNoPage message through arg.
    if (folder.isEmpty()) {
        problem = QStringLiteral("no folder");
    } else {
        HelpPage::copyPicture(folder);
        // The language mode is part of the file name, so each mode has its own file; a file that
        // already exists is reused, not rewritten.
        path = QDir(folder).filePath(HelpPage::fileName(QStringLiteral("Tamberlo.html"), Module1::banglaMode()));
        if (!QFileInfo::exists(path))
            problem = HelpPage::writeOnce(
                path, HelpPage::rewriteWording(HelpPage::prepared(HelpWinTexts::helpTxt(Module1::options.lang()))));
    }
    if (!anchor)
        return;
    // A non-empty result from writeOnce is taken as the reason the page cannot be shown.
    if (!problem.isEmpty()) {
        HTMLViewer1->showMessage(HelpWinTexts::kNoPage(Module1::options.lang()).arg(problem));
        return;
    }
    QUrl url = QUrl::fromLocalFile(path);
    // An empty anchor opens the page at its top.
    if (!anchor->isEmpty())
        url.setFragment(*anchor);
    HTMLViewer1->load(url);
}

bool HelpWin::Event_CancelClose()
{
    // The restored place is kept, not the maximised or full-screen one.
    const QRect place = (isMaximized() || isFullScreen()) ? normalGeometry() : geometry();
    Module1::options.pHelpWidth = place.width();
    Module1::options.pHelpHeight = place.height();
    Module1::options.pHelpLeft = place.x();
    Module1::options.pHelpTop = place.y();
    // Always false, so closeEvent never keeps the window open.
    return false;
}

void HelpWin::closeEvent(QCloseEvent *event)
{
    if (Event_CancelClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void HelpWin::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange)
        isMax = isMaximized();
    QWidget::changeEvent(event);
}
