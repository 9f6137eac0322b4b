// Puts the main window into the interface language.
#include "calendar/clock.h"
#include "core/module1options.h"
#include "mainwin.h"
#include "text/controlnames.h"
#include "text/mainwintexts.h"
#include "text/module1texts.h"
#include "widgets/clrcanvas.h"
#include "widgets/fontsize.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "widgets/picturebutton.h"
#include "windows/helpwin.h"

#include <QPushButton>

namespace {

// The program's title as the Bangla interface writes it.
const QString banglaTitle = QStringLiteral("টামবের্লো");

// Replaces only the first occurrence of from; when from is empty or not found, the text comes back
// unchanged. For example, replacing "ab" with "X" in "abab" gives "Xab".
QString replaceFirst(const QString &text, const QString &from, const QString &to)
{
    QString result = text;
    // An empty from counts as not found, because indexOf of an empty string matches at position 0
    // and would put to in front of the text.
    const qsizetype at = from.isEmpty() ? -1 : result.indexOf(from);
    if (at >= 0)
        result.replace(at, from.size(), to);
    return result;
}

} // namespace

// Longer captions (Bangla) get the width they need, so that none is cut off;
// the buttons have room on their canvases.
void MainWin::setRadioCaption(QRadioButton *button, const QString &caption, int designedWidth)
{
    button->setText(caption);
    // The button keeps its designed width unless the caption needs more. For example, with a
    // designed width of 64 and a size hint of 80, the button becomes 80 wide.
    button->resize(std::max(designedWidth, button->sizeHint().width()), button->height());
}

void MainWin::resetCaptions(bool reset)
{
    // The three menus are rebuilt in the current language before any caption is translated.
    setMainMenu();
    setMainMenuLit();
    setHourLitMenu();

    const bool bangla = Module1::banglaMode();
    const QString bn = QStringLiteral("bn");
    // here names the language now in use and other names the one being left, so the words already
    // in Label7 can be found and replaced.
    const QString here = bangla ? bn : QString();
    const QString other = bangla ? QString() : bn;

    Label6->setCaption(MainWinTexts::kGloria(here));
    // Label7 shows Creed, Sequence or both, as the selected row wants: translate in place.
    QString rubric = Label7->caption();
    // Each word is replaced at most once, from the old language to the new one; a caption that
    // holds neither word stays as it was.
    if (bangla) {
        rubric = replaceFirst(rubric, MainWinTexts::kSequence(other), MainWinTexts::kSequence(here));
        rubric = replaceFirst(rubric, MainWinTexts::kCreed(other), MainWinTexts::kCreed(here));
    } else {
        rubric = replaceFirst(rubric, MainWinTexts::kCreed(other), MainWinTexts::kCreed(here));
        rubric = replaceFirst(rubric, MainWinTexts::kSequence(other), MainWinTexts::kSequence(here));
    }
    Label7->setCaption(rubric);
    resetBtn[0]->setText(Module1::kReset(here));
    resetBtn[1]->setText(Module1::kReset(here));
    // The four date and notice lines follow the Reset button's top, one point lower, or two in
    // Bangla.
    const int lineTop = resetBtn[0]->y() + (bangla ? 2 : 1);
    for (Label *line : { Label1, Label1bis, Label2, Label2bis })
        setTop(line, lineTop);
    const int captionSize = bangla ? Module1::options.pTxtSize : 0;
    for (QWidget *control : { static_cast<QWidget *>(Label6), static_cast<QWidget *>(Label7),
             static_cast<QWidget *>(AutoManualBtn[0]), static_cast<QWidget *>(AutoManualBtn[1]) })
        setFontSize(control, captionSize);
    setWindowTitle(bangla ? banglaTitle : QStringLiteral("Tamberlo"));
    Canvas6->setAccessibleName(ControlNames::kBookPicture(here));
    Canvas7->setAccessibleName(ControlNames::kAppsPicture(here));
    CanvasClr->updateName();
    // In Bangla the Gloria label is half as wide again as its measured width, plus 6. For example,
    // a gloriaLen of 60 gives 60 + 30 + 6 = 96.
    setWidth(Label6, bangla ? static_cast<int>(gloriaLen + gloriaLen / 2.0 + 6) : gloriaLen);
    setRadioCaption(AutoManualBtn[0], MainWinTexts::kAuto(here), 64);
    setRadioCaption(AutoManualBtn[1], MainWinTexts::kManual(here), 86);
    setRadioCaption(LectLitBtn[0], MainWinTexts::kMass(here), 64);
    setRadioCaption(LectLitBtn[1], MainWinTexts::kLitHor(here), 70);
    setFontSize(massBox, bangla ? 14 : 0);
    setFontSize(officeBox, bangla ? 14 : 0);
    massBox->setDefaultRowHeight(bangla ? 20 : -1);
    officeBox->setDefaultRowHeight(bangla ? 20 : -1);
    // Label7 starts just past Label6's right edge, so this has to run after Label6's width is set.
    setLeft(Label7, Label6->x() + Label6->width() + (bangla ? 11 : 6));

    // Without reset only the captions change; the Auto state, the notices and the date lines are
    // left alone.
    if (!reset)
        return;
    isAuto = true;
    if (inited) {
        // inited is cleared before both Auto selections run again.
        inited = false;
        ResetAuto();
        ResetAutoLit();
    }
    // The note to click Reset is recognised in the old language as in the new one.
    const auto isClickNote = [&](const Label *line) {
        return line->caption() == Module1::kClickReset(QString()) || line->caption() == Module1::kClickReset(bn);
    };
    // Each page's notice line is checked on its own, so doClickReset can run twice.
    if (isClickNote(Label2))
        doClickReset();
    if (isClickNote(Label2bis))
        doClickReset();
    Label1->setCaption(dateText(Clock::instance().now()));
    Label1bis->setCaption(Label1->caption());
    if (HelpWin::openWindow())
        executeHelp(0);
}
