/*
 * Holds a colour on a push button and paints it as a swatch over the button. A click runs Choose,
 * which opens the colour dialog and passes an accepted colour to Pick, so only the operator's
 * choice emits colorPicked; SetData from the program raises nothing.
 */
#include "ColorPusher.h"

#include <QColorDialog>
#include <QPainter>

ColorPusher::ColorPusher(QWidget* parent)
    : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &ColorPusher::Choose);
}

void ColorPusher::SetData(const QColor& c)
{
    if (c == color)
        return;
    color = c;
    update();
}

void ColorPusher::Pick(const QColor& c)
{
    SetData(c);
    emit colorPicked(color);
}

void ColorPusher::Choose()
{
    const QColor chosen = QColorDialog::getColor(color.isValid() ? color : QColor(Qt::black), this);
    // A cancelled dialog gives an invalid colour and changes nothing.
    if (chosen.isValid())
        Pick(chosen);
}

void ColorPusher::paintEvent(QPaintEvent* e)
{
    QPushButton::paintEvent(e);
    if (!color.isValid())
        return;
    QPainter p(this);
    // The swatch sits 4 pixels inside each edge, so a button 8 pixels wide or high, or less, shows
    // none.
    const QRect swatch = rect().adjusted(4, 4, -4, -4);
    if (swatch.isEmpty())
        return;
    p.fillRect(swatch, isEnabled() ? color : color.lighter(140));
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(swatch.adjusted(0, 0, -1, -1));
}
