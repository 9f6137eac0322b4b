/*
 * Keeps each row's text as given under a private item role and shows the form that
 * Caption::literal returns; rowText and rowTag read the roles back, and rows out of range give
 * empty values. Edits made from code run under a signal blocker, so only the user's choices and
 * setListIndex raise changed. After anything that can change whether the chosen text fits (a row
 * change, resize, font, style or tooltip change) showFullTextWhenCut swaps the owner's tooltip and
 * accessible description for ones holding the full text, and puts the owner's back once it fits;
 * m_settingToolTip stops its own setToolTip from being taken as the owner's tooltip.
 */
#include "popupmenu.h"

#include "caption.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace {
// Both roles lie past Qt::UserRole, so they do not clash with the display and decoration roles the
// combo box uses itself.
constexpr int RawTextRole = Qt::UserRole + 1;
constexpr int TagRole = Qt::UserRole + 2;
} // namespace

PopupMenu::PopupMenu(QWidget *parent)
    : QComboBox(parent)
{
    // Connected to every index change, the user's included; code that must not reach the handler
    // blocks signals first.
    connect(this, &QComboBox::currentIndexChanged, this, &PopupMenu::changed);
    connect(this, &QComboBox::currentIndexChanged, this, &PopupMenu::showFullTextWhenCut);
}

void PopupMenu::addRow(const QString &text)
{
    // QComboBox makes the first row added to an empty box current, which would otherwise raise
    // changed; the tooltip is refreshed by hand because the blocked signal cannot do it.
    const QSignalBlocker quiet(this);
    addItem(Caption::literal(text));
    setItemData(count() - 1, text, RawTextRole);
    showFullTextWhenCut();
}

void PopupMenu::addSeparator()
{
    const QSignalBlocker quiet(this);
    insertSeparator(count());
    // Gives the separator row "-" as its raw text, so rowText returns that for it rather than an
    // empty string.
    setItemData(count() - 1, QStringLiteral("-"), RawTextRole);
}

void PopupMenu::removeAllRows()
{
    {
        const QSignalBlocker quiet(this);
        // clear sets the index to -1; with signals blocked no changed is raised, and the tooltip
        // check runs after the block ends.
        clear();
    }
    showFullTextWhenCut();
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
        // A row out of range selects nothing: setListIndex(5) on a three-row box leaves index -1.
        setCurrentIndex(row >= 0 && row < count() ? row : -1);
    }
    showFullTextWhenCut();
    // Raised here rather than through currentIndexChanged, which stays silent when the row is
    // already chosen.
    emit changed();
}

void PopupMenu::showPopup()
{
    QAbstractItemView *list = view();
    // The first column's size hint plus the frame on both sides; the scroll bar's width is added
    // only when the list will scroll, with more rows than maxVisibleItems.
    int widest = list->sizeHintForColumn(0) + 2 * list->frameWidth();
    if (count() > maxVisibleItems())
        widest += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list->verticalScrollBar());
    const QScreen *where = screen();
    // With no screen the room equals the widest row, so the minimum width is not capped.
    const int room = where ? where->availableGeometry().width() : widest;
    list->setMinimumWidth(std::min(widest, room));
    QComboBox::showPopup();
}

bool PopupMenu::event(QEvent *event)
{
    // The base class handles the event first, so toolTip() already holds the new value when it is
    // read below.
    const bool handled = QComboBox::event(event);
    switch (event->type()) {
    case QEvent::ToolTipChange:
        // A change caused by showFullTextWhenCut's own setToolTip is skipped; any other is the
        // owner's tooltip, kept as the base of the full-text one.
        if (!m_settingToolTip) {
            m_ownToolTip = toolTip();
            showFullTextWhenCut();
        }
        break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
        showFullTextWhenCut();
        break;
    default:
        break;
    }
    return handled;
}

void PopupMenu::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    showFullTextWhenCut();
}

void PopupMenu::showFullTextWhenCut()
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The style draws the text one pixel in from each side of the field.
    const bool cut = fontMetrics().horizontalAdvance(currentText()) > field.width() - 2;
    // Text fits and nothing was replaced: nothing to restore.
    if (!cut && !m_showsFullText)
        return;
    // The owner's description is saved only when the text first becomes cut; while cut, the
    // description holds the full text and saving it again would lose the owner's.
    if (cut && !m_showsFullText)
        m_ownDescription = accessibleDescription();
    // An own tooltip "Sort by" with the chosen text "Name" gives "Sort by\nName"; without an own
    // tooltip, just "Name".
    const QString full = m_ownToolTip.isEmpty() ? currentText() : m_ownToolTip + u'\n' + currentText();
    m_settingToolTip = true;
    setToolTip(cut ? full : m_ownToolTip);
    m_settingToolTip = false;
    setAccessibleDescription(cut ? full : m_ownDescription);
    m_showsFullText = cut;
}
