#pragma once

#include <QComboBox>
#include <QVariant>

// A drop-down list keyed by each entry's data. Its value is a key: a key set
// by the program that no entry has is kept as the value with no entry shown.
// Setting the value from the program raises no signal; the operator's choice
// raises activated, with the value already taken.
class DropList : public QComboBox {
    Q_OBJECT
public:
    explicit DropList(QWidget* parent = nullptr);

    // Adds an entry; the shown entry still follows the value.
    void Add(const QVariant& key, const QString& text, const QFont& font);
    void Add(const QVariant& key, const QString& text);

    void SetData(const QVariant& key);
    QVariant GetData() const { return value; }

protected:
    // Closed, the list shows its chosen entry as the open list does: in the
    // entry's own font where it has one.
    void paintEvent(QPaintEvent* e) override;

private:
    void ShowValue();

    QVariant value;
};
