/*
 * Fills a frameless stacked panel with pageCount empty pages of pageSize and forwards
 * currentChanged as changed().
 */
#include "pagepanel.h"

PagePanel::PagePanel(int pageCount, QSize pageSize, QWidget *parent)
    : QStackedWidget(parent)
{
    setFrameShape(QFrame::NoFrame);
    resize(pageSize);
    for (int i = 0; i < pageCount; ++i) {
        auto *page = new QWidget(this);
        page->resize(pageSize);
        addWidget(page);
    }
    connect(this, &QStackedWidget::currentChanged, this, &PagePanel::changed);
}
