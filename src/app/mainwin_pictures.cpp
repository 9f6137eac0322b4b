// The two picture buttons of the top bar.
#include "core/makersite.h"
#include "core/module1options.h"
#include "detail/faultyreport.h"
#include "mainwin.h"
#include "text/controlnames.h"
#include "text/mainwintexts.h"
#include "text/module1texts.h"
#include "widgets/picturebutton.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>
#include <utility>

namespace {

// The book store's page of the Bangla Bible whose text the program shows.
const QString bookStorePage
    = QStringLiteral("https://") + Module1::makerHost + QStringLiteral("/texts/corvinaBible.html");

// Hands the page to the browser; a failed hand-off is told, as for the mail
// of a faulty reference.
void openPage(QWidget *window, const QUrl &page)
{
    if (QDesktopServices::openUrl(page))
        return;
    const QString lang = Module1::options.lang();
    auto *failed = new QMessageBox(QMessageBox::Warning, QString(),
        MainWinReportTexts::kLinkFailed(lang).arg(page.toString()), QMessageBox::Ok, window);
    failed->setAttribute(Qt::WA_DeleteOnClose);
    failed->open();
}

} // namespace

void MainWin::Canvas6_Open()
{
    setLeft(Canvas6, Canvas6->x() - 2);
    Canvas6->setAccessibleName(ControlNames::kBookPicture(Module1::options.lang()));
}

void MainWin::Canvas7_Open()
{
    setLeft(Canvas7, Canvas7->x() - 3);
    Canvas7->setAccessibleName(ControlNames::kAppsPicture(Module1::options.lang()));
}

// A release counts only where the press still shows, that is with the pointer
// inside: dragging off the picture cancels, as with a push button.
void MainWin::Canvas6_MouseUp(int, int)
{
    const bool inside = std::exchange(Canvas6->mPressed, false);
    Canvas6->update();
    if (inside)
        openPage(this, QUrl(bookStorePage));
}

void MainWin::Canvas7_MouseUp(int, int)
{
    const bool inside = std::exchange(Canvas7->mPressed, false);
    Canvas7->update();
    const QUrl page(Module1::kNortavelsiteSoft(QString()));
    if (inside && page.isValid() && !page.isEmpty())
        openPage(this, page);
}
