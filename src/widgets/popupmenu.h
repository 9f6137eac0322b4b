#pragma once

#include <QComboBox>

// A pop-up picker. Rows keep the text they were given ("&&" for "&") and show
// the literal form. Every change of the chosen row, by the user or by
// setListIndex, reaches the picker's handler through changed(). The open list
// is wide enough for its widest row (within the screen); while the closed box
// cannot show the chosen row whole, its tooltip and accessible description
// add the full text to the owner's own.
class PopupMenu : public QComboBox
{
    Q_OBJECT

public:
    explicit PopupMenu(QWidget *parent = nullptr);

    void addRow(const QString &text);
    // A row whose text begins with "-" is drawn as a separator.
    void addSeparator();
    void removeAllRows();
    QString rowText(int row) const;
    QString selectedText() const { return rowText(listIndex()); }
    void setRowTag(int row, const QVariant &tag);
    QVariant rowTag(int row) const;

    int listIndex() const { return currentIndex(); }
    // Chooses row (-1: none) and always raises changed(), also for the row
    // already chosen.
    void setListIndex(int row);

    void showPopup() override;

signals:
    void changed();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showFullTextWhenCut();

    QString m_ownToolTip;
    QString m_ownDescription;
    bool m_showsFullText = false;
    bool m_settingToolTip = false;
};

// Sets the picker's row from code; its handler runs even when the row is unchanged.
inline void setListIndex(PopupMenu *menu, int row)
{
    menu->setListIndex(row);
}
