#include "DropList.h"

#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>

DropList::DropList(QWidget* parent)
    : QComboBox(parent)
{
    // Connected first, so the value is taken before any other receiver runs.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index >= 0)
            value = itemData(index);
    });
}

void DropList::Add(const QVariant& key, const QString& text, const QFont& font)
{
    Add(key, text);
    setItemData(count() - 1, font, Qt::FontRole);
}

void DropList::Add(const QVariant& key, const QString& text)
{
    {
        const QSignalBlocker block(this);
        addItem(text, key);
    }
    // A combo box selects its first entry by itself; keep showing the value.
    ShowValue();
}

void DropList::SetData(const QVariant& key)
{
    value = key;
    ShowValue();
}

void DropList::ShowValue()
{
    const QSignalBlocker block(this);
    setCurrentIndex(value.isValid() ? findData(value) : -1);
}

void DropList::paintEvent(QPaintEvent* e)
{
    const QVariant font = currentIndex() >= 0 ? itemData(currentIndex(), Qt::FontRole) : QVariant();
    if (font.typeId() != QMetaType::QFont) {
        QComboBox::paintEvent(e);
        return;
    }
    // The combo box's own painting, with the entry's font for its text.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    const QFont f = font.value<QFont>().resolve(this->font());
    painter.setFont(f);
    opt.fontMetrics = QFontMetrics(f);
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}
