#pragma once

#include <QColor>
#include <QPushButton>

// A colour chooser: a button showing the chosen colour as a swatch; pressing
// it opens the colour dialog. The value set by the program raises nothing;
// a colour the operator picks raises colorPicked.
class ColorPusher : public QPushButton {
    Q_OBJECT
public:
    explicit ColorPusher(QWidget* parent = nullptr);

    // Sets the colour from the program (an invalid colour is the Null colour).
    void SetData(const QColor& color);
    QColor GetData() const { return color; }

    // The operator's choice: takes the colour and raises colorPicked.
    void Pick(const QColor& color);

signals:
    void colorPicked(const QColor& color);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void Choose();

    QColor color;
};
