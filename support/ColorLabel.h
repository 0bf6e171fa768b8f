#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

class QFont;
class QPaintEvent;

// A label with a background colour of its own and a kept copy of its text.
// Like the framework's label it starts transparent: the background is painted
// only once the owner has made it opaque. The text is shown as plain text
// without the CRs of the program's LF CR line breaks, while GetText returns it
// exactly as it was set.
class ColorLabel : public QLabel {
    Q_OBJECT
public:
    explicit ColorLabel(QWidget* parent = nullptr);
    ~ColorLabel() override;

    // Stores the colour and repaints; nothing else changes.
    void SetBackground(const QColor& c);
    // Keeps a copy of the text and shows it; a null pointer is the empty text.
    virtual ColorLabel& SetText(const char* utf8);
    ColorLabel& SetText(const QString& text);
    QString GetText() const;

    // Text colour, for the enabled and the disabled look alike; an invalid
    // colour returns to the style's default ink.
    ColorLabel& SetInk(const QColor& ink);
    ColorLabel& SetFont(const QFont& font);
    // Horizontal alignment of the text; the vertical alignment stays as it is
    // unless one is given.
    ColorLabel& SetAlign(Qt::Alignment align);

    ColorLabel& Transparent(bool b = true);
    bool IsTransparent() const { return transparent; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor background;
    QString textCopy;
    bool transparent = true;
};
