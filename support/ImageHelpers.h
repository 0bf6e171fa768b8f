#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// "noimage" gives the placeholder picture of kelImage; every other name, the
// empty one included, an empty image.
QImage ImageByName(const QString& name);
// 1 turned by +90 degrees, 2 by -90 degrees (QTransform's sense: positive is
// clockwise on screen), 3 mirrored left to right, 4 top to bottom; any other
// code gives the image unchanged.
QImage TransformImage(const QImage& image, int code);
// The image scaled to the largest size that fits the box with its aspect
// ratio kept (it may grow). An empty image, or one without a positive size,
// comes back unchanged; a box without a positive size gives an empty image.
QImage FitImage(const QImage& image, QSize box);
