/*
 * Loads the program's pictures from Qt resources under :/pictures/. picture caches one multi-scale
 * icon per name for the life of the process. scaleOne and pictureSize read the scale-1 file on
 * each call, and tinted builds an uncached icon whose representations pass through
 * NSIconTemplateSetColor.
 */
#include "pictures.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace Pictures {

namespace {

QString file(const QString &name, const QString &ending)
{
    return QStringLiteral(":/pictures/") + name + ending;
}

} // namespace

QIcon picture(const QString &name)
{
    static QHash<QString, QIcon> opened;
    auto found = opened.constFind(name);
    if (found != opened.constEnd())
        return *found;
    QIcon icon;
    // Only existing files are added, so a name with no files gives a null icon, which is cached
    // too.
    for (const QString &ending : { QStringLiteral(".png"), QStringLiteral("@2x.png"), QStringLiteral("@3x.png") })
        if (QFile::exists(file(name, ending)))
            icon.addFile(file(name, ending));
    opened.insert(name, icon);
    return icon;
}

QImage scaleOne(const QString &name)
{
    return QImage(file(name, QStringLiteral(".png")));
}

QSize pictureSize(const QString &name)
{
    return scaleOne(name).size();
}

QIcon tinted(const QString &name, const QColor &c)
{
    QIcon icon;
    const QString endings[] = { QStringLiteral(".png"), QStringLiteral("@2x.png"), QStringLiteral("@3x.png") };
    for (int scale = 1; scale <= 3; ++scale) {
        const QImage image(file(name, endings[scale - 1]));
        if (image.isNull())
            continue;
        QPixmap pixmap = QPixmap::fromImage(Module1::NSIconTemplateSetColor(image, c));
        // Marks the pixmap's scale so the icon picks it for matching displays.
        pixmap.setDevicePixelRatio(scale);
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace Pictures

namespace Module1 {

QImage NSIconTemplateSetColor(const QImage &pic, const QColor &c)
{
    const int w = pic.width();
    const int h = pic.height();
    QImage grey(w, h, QImage::Format_Grayscale8);
    // White first, so transparent parts of the template composite to white and end up fully
    // transparent.
    grey.fill(Qt::white);
    {
        QPainter p(&grey);
        p.drawImage(0, 0, pic);
    }
    QImage result(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        const uchar *greyLine = grey.constScanLine(y);
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        // E.g. opaque black gives alpha 255, grey 128 gives 127, and transparent gives 0.
        for (int x = 0; x < w; ++x)
            line[x] = qRgba(c.red(), c.green(), c.blue(), 255 - greyLine[x]);
    }
    return result;
}

} // namespace Module1
