/*
 * Small image helpers: a placeholder picture looked up by name, rotation and mirroring chosen by a
 * code, and scaling to fit a box with the aspect ratio kept.
 */
#include "ImageHelpers.h"

#include "kelImage.h"

#include <QTransform>

QImage ImageByName(const QString& name)
{
    if (name == QLatin1String("noimage"))
        return kelImage::Get(7); // "noimage"
    return QImage();
}

QImage TransformImage(const QImage& image, int code)
{
    switch (code) {
    case 1:
        return image.transformed(QTransform().rotate(90));
    case 2:
        return image.transformed(QTransform().rotate(-90));
    case 3:
        return image.mirrored(true, false);
    case 4:
        return image.mirrored(false, true);
    default:
        return image;
    }
}

QImage FitImage(const QImage& image, QSize box)
{
    // 64-bit sides keep the cross products below from overflowing int.
    const qint64 w = image.width();
    const qint64 h = image.height();
    if (image.isNull() || w <= 0 || h <= 0)
        return image;
    if (box.width() <= 0 || box.height() <= 0)
        return QImage();
    const qint64 bw = box.width();
    const qint64 bh = box.height();
    // box.w / box.h against w / h, compared exactly; ties go to the box width.
    QSize size;
    // Example: 200x400 into a 100x100 box: 100*400 > 200*100, so the height fills and the result
    // is 50x100; 400x200 gives 100x50. Integer division rounds sizes down.
    if (bw * h > w * bh)
        size = QSize(int(w * bh / h), int(bh));
    else
        size = QSize(int(bw), int(h * bw / w));
    // The size already keeps the ratio, so Qt must not adjust it again.
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
