// Draws the program's pictures: line icons at display scales 1, 2 and 3,
// written as "<name>.png", "<name>@2x.png" and "<name>@3x.png".
// Run once: kelvad_draw_pictures <output folder>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <functional>

namespace {

// Shared palette: ink for the plain line icons, purple for the program icon's background, gold for
// crosses and the candlestick.
const QColor ink(0x20, 0x20, 0x20);
const QColor purple(0x6A, 0x2C, 0x91);
const QColor green(0x00, 0x80, 0x80);
const QColor gold(0xC8, 0x96, 0x1E);

using Drawing = std::function<void(QPainter &)>;

// Round caps and joins keep line ends and corners soft at every scale.
QPen line(const QColor &color, qreal width = 1.5)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Each picture is drawn once per scale into its own image, so one drawing function yields all the
// sizes.
void write(const QString &folder, const QString &name, QSize size, const Drawing &draw, bool scales = true)
{
    for (int scale : { 1, 2, 3 }) {
        // With scales false only the scale-1 image is written, for example menorah.png alone.
        if (!scales && scale > 1)
            break;
        // A 32 by 32 point icon becomes 32, 64 and 96 pixels square. The fill is needed because a
        // new QImage's pixels are not initialised.
        QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Scaling the painter lets every drawing function work in point coordinates whatever the
        // pixel size.
        p.scale(scale, scale);
        draw(p);
        p.end();
        const QString ending = scale == 1 ? QStringLiteral(".png") : QStringLiteral("@%1x.png").arg(scale);
        image.save(QDir(folder).filePath(name + ending));
    }
}

// The apps icon: four rounded squares, drawn 2 points down.
void drawApps(QPainter &p)
{
    p.setPen(line(ink, 1.4));
    // A 2 by 2 grid of 6-point squares, 8 points apart, so each gap is 2 points wide.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col)
            p.drawRoundedRect(QRectF(3 + col * 8, 5 + row * 8, 6, 6), 1.5, 1.5);
}

// The book icon, with its own colours, drawn 2 points right and down.
void drawBook(QPainter &p)
{
    p.setPen(line(QColor(0x5A, 0x2D, 0x0C), 1.2));
    p.setBrush(QColor(0x8B, 0x45, 0x13));
    p.drawRoundedRect(QRectF(6, 3.5, 13, 16), 1.5, 1.5);
    p.setBrush(QColor(0xF5, 0xEE, 0xDC));
    p.setPen(Qt::NoPen);
    // A cream strip along the inside bottom of the cover shows the page edges. It is drawn without
    // a pen so it gets no outline.
    p.drawRect(QRectF(6.5, 17, 12, 2));
    p.setPen(line(gold, 1.4));
    p.drawLine(QPointF(12.5, 6.5), QPointF(12.5, 14));
    p.drawLine(QPointF(10, 9), QPointF(15, 9));
}

void drawCalendar(QPainter &p)
{
    p.setPen(line(ink, 2));
    p.drawRoundedRect(QRectF(4, 6, 24, 22), 3, 3);
    p.drawLine(QPointF(4, 12), QPointF(28, 12));
    p.drawLine(QPointF(10, 3), QPointF(10, 8));
    p.drawLine(QPointF(22, 3), QPointF(22, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // Twelve day dots in 3 rows of 4, from x 9 to about 23.1 and y 16.5 to 24.5, all under the
    // header line at y 12.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawEllipse(QPointF(9 + col * 4.7, 16.5 + row * 4), 1.1, 1.1);
}

void drawClock(QPainter &p)
{
    p.setPen(line(ink, 2));
    p.drawEllipse(QPointF(16, 16), 12, 12);
    // The long hand points straight up; the short hand points down to the right.
    p.drawLine(QPointF(16, 16), QPointF(16, 8.5));
    p.drawLine(QPointF(16, 16), QPointF(21.5, 19));
}

void drawGear(QPainter &p)
{
    p.setPen(line(ink, 2));
    QPainterPath teeth;
    const int count = 8;
    // Sixteen arcs of π/8 each: even steps on radius 13 and odd steps on radius 10. Each lineTo
    // between steps draws a radial tooth edge, which gives 8 teeth. Step 0 runs from −11.25° to
    // 11.25°.
    for (int i = 0; i < count * 2; ++i) {
        const qreal a0 = (i - 0.5) * M_PI / count;
        const qreal a1 = (i + 0.5) * M_PI / count;
        const qreal r = i % 2 == 0 ? 13 : 10;
        const QPointF from(16 + r * qCos(a0), 16 + r * qSin(a0));
        const QPointF to(16 + r * qCos(a1), 16 + r * qSin(a1));
        if (i == 0)
            teeth.moveTo(from);
        else
            teeth.lineTo(from);
        teeth.lineTo(to);
    }
    teeth.closeSubpath();
    p.drawPath(teeth);
    p.drawEllipse(QPointF(16, 16), 4, 4);
}

void drawHelp(QPainter &p)
{
    p.setPen(line(ink, 2));
    p.drawEllipse(QPointF(16, 16), 12, 12);
    QPainterPath mark;
    mark.moveTo(12, 12.5);
    // Two curves make the hook of the question mark, ending at y 19 above the dot at y 23.
    mark.cubicTo(12, 8, 20.5, 8, 20.5, 12.5);
    mark.cubicTo(20.5, 15.5, 16, 15.5, 16, 19);
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(16, 23), 1.4, 1.4);
}

void drawUpdate(QPainter &p)
{
    p.setPen(line(ink, 2));
    // Angles are in sixteenths of a degree. The arc starts at 30° and spans 300°, leaving a 60°
    // gap at the 3 o'clock side around the downward arrow.
    p.drawArc(QRectF(5, 5, 22, 22), 30 * 16, 300 * 16);
    p.drawLine(QPointF(16, 9.5), QPointF(16, 21));
    p.drawLine(QPointF(11.5, 16.5), QPointF(16, 21));
    p.drawLine(QPointF(20.5, 16.5), QPointF(16, 21));
}

// The program's icon: an open book under a cross, on the purple of the seasons.
void drawApp(QPainter &p)
{
    QLinearGradient back(0, 0, 0, 66);
    back.setColorAt(0, purple.lighter(115));
    back.setColorAt(1, purple.darker(115));
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    // A 60-point rounded square, inset 3 points on the 66-point canvas, filled with the vertical
    // gradient from lighter to darker purple.
    p.drawRoundedRect(QRectF(3, 3, 60, 60), 13, 13);
    p.setPen(line(Qt::white, 3));
    p.setBrush(Qt::NoBrush);
    QPainterPath pages;
    pages.moveTo(33, 47);
    pages.cubicTo(27, 42, 19, 42, 13, 44);
    pages.lineTo(13, 29);
    pages.cubicTo(19, 27, 27, 27, 33, 32);
    pages.cubicTo(39, 27, 47, 27, 53, 29);
    pages.lineTo(53, 44);
    pages.cubicTo(47, 42, 39, 42, 33, 47);
    pages.closeSubpath();
    p.drawPath(pages);
    // The spine joins the two pages where they meet at x 33.
    p.drawLine(QPointF(33, 32), QPointF(33, 47));
    p.setPen(line(gold.lighter(130), 3));
    p.drawLine(QPointF(33, 9), QPointF(33, 23));
    p.drawLine(QPointF(27.5, 13.5), QPointF(38.5, 13.5));
}

// A seven-branched candlestick, in gold lines.
void drawMenorah(QPainter &p)
{
    p.setPen(line(gold, 4));
    p.setBrush(Qt::NoBrush);
    const qreal centre = 64;
    const qreal cupY = 34;
    p.drawLine(QPointF(centre, cupY), QPointF(centre, 100));
    // Arms at radii 14, 28 and 42 each drop from cup height and curve under the stem through a
    // half circle centred at (64, 62). They rise to the mirrored cup, so the cups sit at x 22 to
    // 106, 14 points apart.
    for (int i = 1; i <= 3; ++i) {
        const qreal r = i * 14.0;
        QPainterPath arm;
        arm.moveTo(centre - r, cupY);
        arm.lineTo(centre - r, 62);
        arm.arcTo(QRectF(centre - r, 62 - r, 2 * r, 2 * r), 180, 180);
        arm.lineTo(centre + r, cupY);
        p.drawPath(arm);
    }
    p.drawLine(QPointF(centre - 22, 112), QPointF(centre + 22, 112));
    p.drawLine(QPointF(centre, 100), QPointF(centre - 14, 112));
    p.drawLine(QPointF(centre, 100), QPointF(centre + 14, 112));
    p.setPen(line(gold, 2.5));
    p.setBrush(QColor(0xF2, 0xA3, 0x1B));
    // Seven flames, one over each cup position from −3 to 3 steps of 14 points, including the
    // central stem.
    for (int i = -3; i <= 3; ++i) {
        QPainterPath flame;
        const qreal x = centre + i * 14.0;
        flame.moveTo(x, cupY - 3);
        flame.cubicTo(x - 5, cupY - 9, x - 1, cupY - 15, x, cupY - 19);
        flame.cubicTo(x + 1, cupY - 15, x + 5, cupY - 9, x, cupY - 3);
        p.drawPath(flame);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // Without an argument, output goes to data/pictures relative to the working directory; mkpath
    // also creates any missing parent folders.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("data/pictures");
    QDir().mkpath(folder);
    write(folder, QStringLiteral("appsWin"), { 20, 22 }, drawApps);
    write(folder, QStringLiteral("bookWin"), { 24, 22 }, drawBook);
    write(folder, QStringLiteral("calWin"), { 32, 32 }, drawCalendar);
    write(folder, QStringLiteral("clockWin"), { 32, 32 }, drawClock);
    write(folder, QStringLiteral("gearWin"), { 32, 32 }, drawGear);
    write(folder, QStringLiteral("helpWin1"), { 32, 32 }, drawHelp);
    write(folder, QStringLiteral("updateWin"), { 32, 32 }, drawUpdate);
    write(folder, QStringLiteral("app66win"), { 66, 66 }, drawApp);
    write(folder, QStringLiteral("menorah"), { 128, 128 }, drawMenorah, false);
    return 0;
}
