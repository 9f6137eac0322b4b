// The two picture buttons of the top bar.
#include "core/makersite.h"
#include "core/module1options.h"
#include "mainwin.h"
#include "text/controlnames.h"
#include "text/mainwintexts.h"
#include "text/module1texts.h"
#include "widgets/picturebutton.h"

#include <QDesktopServices>
#include <QUrl>
#include <utility>

namespace {

// The book store's page of the Bangla Bible whose text the program shows.
const QString bookStorePage
    = QStringLiteral("https://") + Module1::makerHost + QStringLiteral("/texts/corvinaBible.html");

} // namespace

void MainWin::Canvas6_Open()
{
    setLeft(Canvas6, Canvas6->x() - 2);
    Canvas6->setAccessibleName(ControlNames::kBookPicture(Module1::banglaMode() ? QStringLiteral("bn") : QString()));
}

void MainWin::Canvas7_Open()
{
    setLeft(Canvas7, Canvas7->x() - 3);
    Canvas7->setAccessibleName(ControlNames::kAppsPicture(Module1::banglaMode() ? QStringLiteral("bn") : QString()));
}

// A release counts only where the press still shows, that is with the pointer
// inside: dragging off the picture cancels, as with a push button.
void MainWin::Canvas6_MouseUp(int, int)
{
    const bool inside = std::exchange(Canvas6->mPressed, false);
    Canvas6->update();
    if (inside)
        QDesktopServices::openUrl(QUrl(bookStorePage));
}

void MainWin::Canvas7_MouseUp(int, int)
{
    const bool inside = std::exchange(Canvas7->mPressed, false);
    Canvas7->update();
    const QUrl page(Module1::kNortavelsiteSoft(QString()));
    if (inside && page.isValid() && !page.isEmpty())
        QDesktopServices::openUrl(page);
}
