/*
 * A fixed-size window with the program's icon and three centred labels. instance creates it on
 * demand and openWindow only reports it; the QPointer is cleared once the window closes and
 * deletes itself. The labels' texts are set once in the constructor, from the version text and the
 * build date.
 */
#include "aboutdialog.h"

#include "app/app.h"
#include "core/makersite.h"
#include "text/aboutdialogtexts.h"
#include "widgets/pictures.h"
#include "widgets/windowplacement.h"

#include <QKeyEvent>
#include <QLabel>

QPointer<AboutDialog> AboutDialog::s_window;

AboutDialog *AboutDialog::instance()
{
    if (!s_window)
        s_window = new AboutDialog;
    return s_window;
}

AboutDialog *AboutDialog::openWindow()
{
    return s_window;
}

QString AboutDialog::notice(int buildYear)
{
    // buildYear ends the year range that starts at 2020, and the site's host follows on a second
    // line.
    return QStringLiteral("© 2020-%1 Nortavel\n%2").arg(buildYear).arg(Module1::makerHost);
}

AboutDialog::AboutDialog()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("aboutDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The size is fixed before centring, because centreOnMainScreen uses the window's rectangle.
    setFixedSize(284, 180);
    WindowPlacement::centreOnMainScreen(this);

    Canvas1 = new QLabel(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setFocusPolicy(Qt::NoFocus);
    Canvas1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Canvas1->setPixmap(Pictures::picture(QStringLiteral("app66win")).pixmap(QSize(66, 66)));
    // (284 − 66) / 2 = 109 puts the 66 px icon in the middle of the window.
    Canvas1->setGeometry((width() - 66) / 2, 8, 66, 66);

    // Top and height of each of the three labels, in window pixels.
    const int tops[] = { 83, 110, 132 };
    const int heights[] = { 21, 16, 36 };
    for (int i = 0; i < 3; ++i) {
        Statics[i] = new QLabel(this);
        Statics[i]->setObjectName(QStringLiteral("Statics%1").arg(i));
        Statics[i]->setTextFormat(Qt::PlainText);
        Statics[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Statics[i]->setGeometry(0, tops[i], 284, heights[i]);
        QFont font = Statics[i]->font();
        if (i == 0) {
            font.setBold(true);
            font.setPointSize(14);
        } else {
            // The version and notice lines use 85% of the label's default point size.
            font.setPointSizeF(font.pointSizeF() * 0.85);
        }
        Statics[i]->setFont(font);
    }
    // The name the desktop shows for the program, in every language.
    Statics[0]->setText(QStringLiteral("Tamberlo"));
    Statics[1]->setText(AboutDialogTexts::kvVersion(QString()) + App::ShortVersion());
    Statics[2]->setText(notice(App::BuildDate().date().year()));
}

void AboutDialog::keyPressEvent(QKeyEvent *event)
{
    // Only an Escape with no modifiers closes the window; every other key goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}
