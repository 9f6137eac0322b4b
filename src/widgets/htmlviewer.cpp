/*
 * Shows local HTML pages with Qt's own link handling off. load records the page's folder,
 * loadResource serves only files from that folder, and followLink scrolls only for anchors within
 * the page. An anchor asked for while hidden is sought again in showEvent.
 */
#include "htmlviewer.h"

#include <QDir>
#include <QFileInfo>
#include <QScrollBar>

HtmlViewer::HtmlViewer(QWidget *parent)
    : QTextBrowser(parent)
{
    setOpenExternalLinks(false);
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HtmlViewer::followLink);
}

void HtmlViewer::load(const QUrl &url)
{
    // Kept only while hidden, since showing lays the page out again and the first scroll no longer
    // holds.
    m_pendingAnchor = isVisible() ? QString() : url.fragment();
    // Set before setSource, which reads the page itself through loadResource.
    m_folder = QFileInfo(url.toLocalFile()).absolutePath();
    // The page shown already is not read again; only the place changes.
    setSource(url, QTextDocument::HtmlResource);
    if (!url.hasFragment())
        verticalScrollBar()->setValue(0);
}

void HtmlViewer::showEvent(QShowEvent *event)
{
    QTextBrowser::showEvent(event);
    // The page was laid out for another size before the window showed.
    if (!m_pendingAnchor.isEmpty())
        scrollToAnchor(m_pendingAnchor);
    m_pendingAnchor.clear();
}

void HtmlViewer::showMessage(const QString &text)
{
    m_folder.clear();
    m_pendingAnchor.clear();
    setSource(QUrl());
    setPlainText(text);
}

QVariant HtmlViewer::loadResource(int type, const QUrl &name)
{
    if (m_folder.isEmpty())
        return QVariant();
    QString path;
    if (name.isLocalFile())
        path = name.toLocalFile();
    else if (name.isRelative() && name.host().isEmpty())
        path = QDir(m_folder).filePath(name.path());
    else
        return QVariant();
    // The folder must match exactly, so a file in a subfolder, e.g. "img/a.png", is refused too.
    if (QFileInfo(path).absolutePath() != m_folder)
        return QVariant();
    return QTextBrowser::loadResource(type, QUrl::fromLocalFile(path));
}

void HtmlViewer::followLink(const QUrl &link)
{
    const QUrl page = source().adjusted(QUrl::RemoveFragment);
    const QUrl target = source().resolved(link);
    // E.g. "#s2" on p.html resolves to p.html#s2 and scrolls there; "q.html" does nothing.
    if (target.adjusted(QUrl::RemoveFragment) == page && target.hasFragment())
        scrollToAnchor(target.fragment());
}
