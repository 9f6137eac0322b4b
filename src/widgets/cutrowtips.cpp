/*
 * Gives a view's rows a tooltip showing their own text when the row cannot show it whole.
 * tellCutRowsInFull puts a CutRowTips, owned by the view, on the view's viewport. On each tooltip
 * event it finds the row under the pointer, compares the text's width with the room the row
 * leaves, and either shows the full text or hides any tooltip.
 */
#include "cutrowtips.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

namespace {

class CutRowTips : public QObject
{
public:
    explicit CutRowTips(QAbstractItemView *view)
        : QObject(view)
        , m_view(view)
    { }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Other events go on to the viewport untouched.
        if (event->type() != QEvent::ToolTip)
            return false;
        const auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = m_view->indexAt(help->pos());
        const QString text = index.data(Qt::DisplayRole).toString();
        // Hides a tip left over from another row, and lets the event go on to the view.
        if (text.isEmpty() || !isCut(index, text)) {
            QToolTip::hideText();
            return false;
        }
        // The tip is tied to the row's rectangle; returning true keeps the view from handling this
        // tooltip event itself.
        QToolTip::showText(help->globalPos(), text, m_view->viewport(), m_view->visualRect(index));
        return true;
    }

private:
    // The room the row leaves its text: its shown width less the check box and the margins.
    bool isCut(const QModelIndex &index, const QString &text) const
    {
        const QStyle *style = m_view->style();
        // A row may reach past the viewport's right edge, where nothing is shown.
        const QRect place = m_view->visualRect(index).intersected(m_view->viewport()->rect());
        // Each side loses a focus-frame margin plus one pixel, and a checkable row also loses the
        // indicator and another such pair: a row 200 wide with margin 2 and indicator 13 leaves
        // 200 - 6 - 13 - 6 = 175.
        int room = place.width() - 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_view) + 1);
        if (index.data(Qt::CheckStateRole).isValid())
            room -= style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, m_view)
                + 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_view) + 1);
        return QFontMetrics(m_view->font()).horizontalAdvance(text) > room;
    }

    QAbstractItemView *m_view;
};

} // namespace

void tellCutRowsInFull(QAbstractItemView *view)
{
    // The filter is a child of the view and is deleted with it.
    view->viewport()->installEventFilter(new CutRowTips(view));
}
