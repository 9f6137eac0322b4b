#pragma once

#include <QTextBrowser>

// Shows a local HTML page by its file URL. It runs no scripts and reaches no
// network: it loads only files of the page's own folder, and a link moves
// only within the page; every other link is left alone.
class HtmlViewer : public QTextBrowser
{
    Q_OBJECT

public:
    explicit HtmlViewer(QWidget *parent = nullptr);

    // Loads the file's URL; a fragment opens the page at that anchor.
    void load(const QUrl &url);
    // Shows a message in place of a page.
    void showMessage(const QString &text);

    QVariant loadResource(int type, const QUrl &name) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void followLink(const QUrl &link);

    // The folder of the page shown; nothing is loaded from anywhere else.
    QString m_folder;
    // The anchor to seek again once the viewer is shown.
    QString m_pendingAnchor;
};
