#include "core/listmodel.h"
#include "mainwin_fixture.h"
#include "text/books.h"
#include "widgets/listbox.h"
#include "widgets/popupmenu.h"
#include "widgets/radioset.h"
#include "wrappedtext.h"

#include <QStyle>
#include <QStyleOptionViewItem>

namespace {

// Why a cell's text does not show whole in the place the list gives it, or
// an empty text when it does: wrapped at word ends within the cell's text
// margins, every line must fit its width and all lines the row's height.
QString cutOf(const ListBox &box, int row, int column)
{
    const QModelIndex index = box.list().index(row, column);
    QStyleOptionViewItem option;
    option.initFrom(&box);
    option.rect = box.visualRect(index);
    option.text = box.list().cell(row, column);
    option.font = box.font();
    option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::WrapText;
    QStyle *style = box.style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &box) + 1;
    const QRect place
        = style->subElementRect(QStyle::SE_ItemViewItemText, &option, &box).adjusted(margin, 0, -margin, 0);

    return WrappedText(option.text, option.font, place.width()).overflowIn(place);
}

class ListCellsTest : public MainWinTest
{
protected:
    void SetUp() override
    {
        MainWinTest::SetUp();
        Module1::fillBookTables();
        m_lectIdx = Module1::lectIdx;
        win->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        Module1::lectIdx = m_lectIdx;
        Module1::pPonjika.clear();
        MainWinTest::TearDown();
    }

    // Every shown cell of the Mass list as built now.
    void expectNoCutCell(const std::string &where)
    {
        const ListBox &box = *win->massBox;
        ASSERT_GT(box.list().rowCount(), 0) << where;
        while (box.rowsPending())
            QApplication::processEvents();
        for (int r = 0; r < box.list().rowCount(); ++r)
            for (int c = 0; c < box.list().columnCount(); ++c) {
                const QString cut = cutOf(box, r, c);
                EXPECT_TRUE(cut.isEmpty()) << where << " row " << r << " column " << c << " \""
                                           << box.list().cell(r, c).toStdString() << "\": " << cut.toStdString();
            }
    }

private:
    int m_lectIdx = 0;
};

// Every Mass list, at every text size, in the three languages.
TEST_F(ListCellsTest, NoCellOfAMassListIsCut)
{
    const struct
    {
        const char *name;
        bool italian;
        bool bangla;
    } languages[] = { { "English", false, false }, { "Italian", true, false }, { "Bangla", false, true } };
    for (const auto &language : languages) {
        Module1::options.pItalian = language.italian;
        Module1::options.pLanguage = language.bangla;
        win->resetCaptions(false);
        for (int size = 0; size < win->sizeMenu->count(); ++size) {
            win->sizeMenu->setListIndex(size);
            for (int kind = 0; kind < 4; ++kind) {
                for (int season = 0; season < (kind < 2 ? 5 : 1); ++season) {
                    win->inited = false;
                    win->PopupMenu1->setListIndex(season);
                    win->inited = true;
                    choose(win->lectBtn, kind);
                    expectNoCutCell(std::string(language.name) + " size " + std::to_string(size) + " kind "
                        + std::to_string(kind) + " season " + std::to_string(season));
                }
            }
        }
    }
}

} // namespace
