/*
 * Implements ColorLabel on top of QLabel. Setters return the label for chaining. The text is
 * stored twice: textCopy keeps it exactly as given, while QLabel shows it without CRs. paintEvent
 * fills the background colour before QLabel draws, unless the label is transparent.
 */
#include "ColorLabel.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPalette>

// The grey background appears only after Transparent(false).
ColorLabel::ColorLabel(QWidget* parent)
    : QLabel(parent)
    , background(128, 128, 128)
{
    // Team names are shown as typed, never as markup.
    setTextFormat(Qt::PlainText);
}

ColorLabel::~ColorLabel() = default;

void ColorLabel::SetBackground(const QColor& c)
{
    background = c;
    update();
}

ColorLabel& ColorLabel::SetText(const char* utf8)
{
    // The copy keeps the CRs, so GetText returns the text exactly as it was set.
    textCopy = utf8 ? QString::fromUtf8(utf8) : QString("");
    // A CR would show as a blank at the start of the next line.
    QString shown = textCopy;
    shown.remove(QLatin1Char('\r'));
    setText(shown);
    return *this;
}

ColorLabel& ColorLabel::SetText(const QString& text)
{
    // Goes through the UTF-8 overload, so both overloads store and show text the same way.
    return SetText(text.toUtf8().constData());
}

QString ColorLabel::GetText() const
{
    return textCopy;
}

ColorLabel& ColorLabel::SetInk(const QColor& ink)
{
    QPalette p = palette();
    const QPalette standard = QApplication::palette(this);
    // All three colour groups get the ink, so a disabled label looks the same.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(g, QPalette::WindowText, ink.isValid() ? ink : standard.color(g, QPalette::WindowText));
    setPalette(p);
    return *this;
}

ColorLabel& ColorLabel::SetFont(const QFont& font)
{
    setFont(font);
    return *this;
}

ColorLabel& ColorLabel::SetAlign(Qt::Alignment align)
{
    Qt::Alignment a = align;
    // Example: SetAlign(AlignRight) on AlignLeft|AlignVCenter gives AlignRight|AlignVCenter.
    if (!(align & Qt::AlignVertical_Mask))
        a |= alignment() & Qt::AlignVertical_Mask;
    if (!(align & Qt::AlignHorizontal_Mask))
        a |= alignment() & Qt::AlignHorizontal_Mask;
    setAlignment(a);
    return *this;
}

ColorLabel& ColorLabel::Transparent(bool b)
{
    // Repaints only on a real change.
    if (transparent != b) {
        transparent = b;
        update();
    }
    return *this;
}

void ColorLabel::paintEvent(QPaintEvent* e)
{
    if (!transparent) {
        QPainter w(this);
        // The fill comes first, so QLabel draws the text on top of it.
        w.fillRect(QRect(QPoint(0, 0), size()), background);
    }
    QLabel::paintEvent(e);
}
