#pragma once

#include <QStackedWidget>

// A panel of pages of which one is shown. Selecting another page raises changed().
class PagePanel : public QStackedWidget
{
    Q_OBJECT

public:
    PagePanel(int pageCount, QSize pageSize, QWidget *parent = nullptr);

    QWidget *page(int index) const { return widget(index); }
    int selectedPanelIndex() const { return currentIndex(); }
    void setSelectedPanelIndex(int index) { setCurrentIndex(index); }

signals:
    void changed();
};
