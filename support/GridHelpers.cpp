#include "GridHelpers.h"

#include "IntNull.h"

#include <QEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>
#include <climits>

namespace {

QVariant CellValue(const QTableWidget& grid, int row, int column)
{
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->data(Qt::EditRole) : QVariant();
}

void SetCellValue(QTableWidget& grid, int row, int column, const QVariant& value)
{
    QTableWidgetItem* item = grid.item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        grid.setItem(row, column, item);
    }
    item->setData(Qt::EditRole, value);
}

bool IsNumber(int type)
{
    switch (type) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

// Deep equality of two cell values: numbers by value whatever their types,
// lists and maps element by element, anything else only within one type (QVariant's
// own == would find the text "0" equal to the number 0).
bool IsSame(const QVariant& a, const QVariant& b)
{
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    const int ta = a.typeId();
    const int tb = b.typeId();
    if (IsNumber(ta) && IsNumber(tb))
        return a == b;
    if (ta != tb)
        return false;
    if (ta == QMetaType::QVariantList) {
        const QVariantList la = a.toList();
        const QVariantList lb = b.toList();
        if (la.size() != lb.size())
            return false;
        for (qsizetype i = 0; i < la.size(); ++i)
            if (!IsSame(la[i], lb[i]))
                return false;
        return true;
    }
    if (ta == QMetaType::QVariantMap) {
        const QVariantMap ma = a.toMap();
        const QVariantMap mb = b.toMap();
        if (ma.size() != mb.size())
            return false;
        for (auto i = ma.cbegin(), j = mb.cbegin(); i != ma.cend(); ++i, ++j)
            if (i.key() != j.key() || !IsSame(i.value(), j.value()))
                return false;
        return true;
    }
    return a == b;
}

bool HasColumn(const QTableWidget& grid, int column)
{
    return column >= 0 && column < grid.columnCount();
}

// A cell as an integer: numbers as they are (a fraction truncated), a text
// that reads as a whole number as that number; null, any other value and
// anything outside the int range read as the integer null.
int CellInt(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return IntNull;
    const int type = value.typeId();
    if (type == QMetaType::Double || type == QMetaType::Float) {
        const double d = value.toDouble();
        if (!(d > double(INT_MIN) && d < double(INT_MAX) + 1.0))
            return IntNull;
        return int(d);
    }
    bool ok = false;
    const qlonglong n = value.toLongLong(&ok);
    if (!ok || n < INT_MIN || n > INT_MAX)
        return IntNull;
    return int(n);
}

// A grid with sorting on re-sorts after every cell written, moving rows
// under a helper that writes cell by cell: sorting is off while the helper
// writes and comes back (and sorts the grid once) when it is done.
class SortingSuspended {
public:
    explicit SortingSuspended(QTableWidget& grid) : grid(grid), sorting(grid.isSortingEnabled())
    {
        if (sorting)
            grid.setSortingEnabled(false);
    }
    ~SortingSuspended()
    {
        if (sorting)
            grid.setSortingEnabled(true);
    }
    SortingSuspended(const SortingSuspended&) = delete;
    SortingSuspended& operator=(const SortingSuspended&) = delete;

private:
    QTableWidget& grid;
    const bool sorting;
};

void SwapRows(QTableWidget& grid, int r1, int r2)
{
    for (int c = 0; c < grid.columnCount(); ++c) {
        QTableWidgetItem* i1 = grid.takeItem(r1, c);
        QTableWidgetItem* i2 = grid.takeItem(r2, c);
        if (i2)
            grid.setItem(r1, c, i2);
        if (i1)
            grid.setItem(r2, c, i1);
    }
}

// Paints the row colours of StyleGrid and keeps track of the row under the
// mouse (the live row) on the table's viewport.
class GridStyleDelegate : public QStyledItemDelegate {
public:
    GridStyleDelegate(QTableWidget* grid, QColor text, QColor odd, QColor even, QColor live, QColor focus)
        : QStyledItemDelegate(grid), grid(grid), viewport(grid->viewport()), text(text), odd(odd), even(even),
          live(live), focus(focus)
    {
        grid->setMouseTracking(true);
        viewport->installEventFilter(this);
        // The view repaints only the two current cells; the row colour needs
        // both whole rows.
        connect(grid, &QTableWidget::currentCellChanged, this, [this] { viewport->update(); });
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const int row = index.row();
        QColor back = (row % 2) ? odd : even;
        if (row == liveRow)
            back = live;
        // The current row and selected cells take the focus colour as a plain
        // fill: the row colour marks the cursor, so the style's own selection
        // and focus marks are left out.
        if (row == grid->currentRow() || (option->state & QStyle::State_Selected))
            back = focus;
        option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        option->backgroundBrush = back;
        option->palette.setColor(QPalette::Text, text);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The viewport kept from the start: while the grid is being destroyed
        // its viewport still sends events here, and the grid is no longer a
        // table to ask.
        if (watched == viewport) {
            int row = liveRow;
            if (event->type() == QEvent::MouseMove)
                row = grid->rowAt(static_cast<QMouseEvent*>(event)->position().toPoint().y());
            else if (event->type() == QEvent::Leave)
                row = -1;
            if (row != liveRow) {
                liveRow = row;
                viewport->update();
            }
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    QTableWidget* grid;
    QWidget* viewport;
    QColor text, odd, even, live, focus;
    int liveRow = -1;
};

// c1 blended towards c2 by alpha / 255.
QColor Blend(const QColor& c1, const QColor& c2, int alpha)
{
    auto mix = [alpha](int a, int b) { return a + (b - a) * alpha / 255; };
    return QColor(mix(c1.red(), c2.red()), mix(c1.green(), c2.green()), mix(c1.blue(), c2.blue()));
}

} // namespace

bool CompareGrids(QTableWidget& a, QTableWidget& b, QList<int>& rows)
{
    rows.clear();
    for (int i = 0; i < a.rowCount(); ++i) {
        for (int j = 0; j < a.columnCount(); ++j) {
            const bool inB = i < b.rowCount() && j < b.columnCount();
            if (!inB || !IsSame(CellValue(a, i, j), CellValue(b, i, j)))
                rows.append(i);
        }
    }
    return !rows.isEmpty();
}

void CopyGrid(QTableWidget& source, QTableWidget& target)
{
    if (&source == &target)
        return; // its own copy already
    const SortingSuspended suspended(target);
    target.setRowCount(0);
    const int n = std::min(source.columnCount(), target.columnCount());
    for (int i = 0; i < source.rowCount(); ++i) {
        const int row = target.rowCount();
        target.insertRow(row);
        for (int j = 0; j < n; ++j)
            SetCellValue(target, row, j, CellValue(source, i, j));
    }
}

void NumberEmptyCells(QTableWidget& grid, int column)
{
    if (!HasColumn(grid, column))
        return;
    int top = 0;
    for (int i = 0; i < grid.rowCount(); ++i)
        top = std::max(top, CellInt(CellValue(grid, i, column)));
    const SortingSuspended suspended(grid);
    for (int i = 0; i < grid.rowCount(); ++i) {
        if (CellInt(CellValue(grid, i, column)) > 0)
            continue;
        if (top == INT_MAX)
            return; // no number is left to give
        SetCellValue(grid, i, column, ++top);
    }
}

bool GridColumnContains(QTableWidget& grid, int column, const QVariant& value)
{
    if (!HasColumn(grid, column))
        return false;
    for (int i = 0; i < grid.rowCount(); ++i)
        if (IsSame(CellValue(grid, i, column), value))
            return true;
    return false;
}

void MoveGridRow(QTableWidget& grid, bool up)
{
    const int c = grid.currentRow();
    const int column = std::max(grid.currentColumn(), 0);
    const int target = up ? c - 1 : c + 1;
    if (c < 0 || target < 0 || target >= grid.rowCount())
        return;
    // The current cell is set before sorting comes back, so it stays with
    // the moved row wherever the sort puts it.
    const SortingSuspended suspended(grid);
    SwapRows(grid, c, target);
    grid.setCurrentCell(target, column);
}

void StyleGrid(QTableWidget& grid)
{
    const QPalette palette = grid.palette();
    const QColor text = palette.color(QPalette::Text);
    const QColor odd = palette.color(QPalette::ToolTipBase);
    const QColor even = Blend(palette.color(QPalette::Highlight), palette.color(QPalette::Base), 220);
    const QColor live(251, 250, 138);
    const QColor focus(251, 226, 138);

    // Styling again replaces our earlier delegate rather than stacking one.
    QAbstractItemDelegate* old = grid.itemDelegate();
    grid.setItemDelegate(new GridStyleDelegate(&grid, text, odd, even, live, focus));
    if (dynamic_cast<GridStyleDelegate*>(old))
        old->deleteLater();
    grid.setAlternatingRowColors(false);
    grid.viewport()->update();
}
