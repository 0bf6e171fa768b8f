#include "DropList.h"

#include <QSignalBlocker>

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
