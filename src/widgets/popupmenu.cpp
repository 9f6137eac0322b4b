#include "popupmenu.h"

#include "caption.h"

#include <QSignalBlocker>

namespace {
constexpr int RawTextRole = Qt::UserRole + 1;
constexpr int TagRole = Qt::UserRole + 2;
} // namespace

PopupMenu::PopupMenu(QWidget *parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, &PopupMenu::changed);
}

void PopupMenu::addRow(const QString &text)
{
    const QSignalBlocker quiet(this);
    addItem(Caption::literal(text));
    setItemData(count() - 1, text, RawTextRole);
}

void PopupMenu::addSeparator()
{
    const QSignalBlocker quiet(this);
    insertSeparator(count());
    setItemData(count() - 1, QStringLiteral("-"), RawTextRole);
}

void PopupMenu::removeAllRows()
{
    const QSignalBlocker quiet(this);
    clear();
}

QString PopupMenu::rowText(int row) const
{
    return row >= 0 && row < count() ? itemData(row, RawTextRole).toString() : QString();
}

void PopupMenu::setRowTag(int row, const QVariant &tag)
{
    if (row >= 0 && row < count())
        setItemData(row, tag, TagRole);
}

QVariant PopupMenu::rowTag(int row) const
{
    return row >= 0 && row < count() ? itemData(row, TagRole) : QVariant();
}

void PopupMenu::setListIndex(int row)
{
    {
        const QSignalBlocker quiet(this);
        setCurrentIndex(row >= 0 && row < count() ? row : -1);
    }
    emit changed();
}
