/*
 * Checks the grid helpers (comparing, copying, numbering empty cells, searching a column, moving
 * the current row, and row colours) on real QTableWidget objects. Test grids are built from lists
 * of QVariant rows and read back through the item's EditRole, and a cell without an item reads as
 * an invalid QVariant, just as an item holding one does. Data-driven functions pair a _data table
 * with a body that fills one or two grids, runs one helper and compares the whole contents. A
 * second set of rows repeats the writing helpers on a grid with sorting switched on, where Qt
 * reorders rows as cells change. The last test paints a shown grid and samples the pixel at the
 * centre of cells.
 */
#include <QApplication>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTest>

#include "GridHelpers.h"

using Rows = QList<QVariantList>;

namespace {

// A grid of rows; a row shorter than the widest leaves its last cells empty.
void Fill(QTableWidget& grid, const Rows& rows, int columns = -1)
{
    // A negative count means the widest row decides: rows of 2, 3 and 1 cells give 3 columns.
    if (columns < 0) {
        columns = 0;
        for (const QVariantList& r : rows)
            columns = std::max(columns, int(r.size()));
    }
    // clear() deletes every item but keeps the row and column counts, so the counts are set again
    // below.
    grid.clear();
    grid.setColumnCount(columns);
    grid.setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i)
        for (int j = 0; j < rows[i].size(); ++j) {
            // Cells past the end of a short row get no item at all.
            auto* item = new QTableWidgetItem;
            item->setData(Qt::EditRole, rows[i][j]);
            grid.setItem(i, j, item);
        }
}

QVariant Cell(const QTableWidget& grid, int row, int column)
{
    const QTableWidgetItem* item = grid.item(row, column);
    // Missing items come back as an invalid QVariant, so they compare equal to a cell filled with
    // QVariant().
    return item ? item->data(Qt::EditRole) : QVariant();
}

QVariantList Column(const QTableWidget& grid, int column)
{
    QVariantList out;
    for (int i = 0; i < grid.rowCount(); ++i)
        out << Cell(grid, i, column);
    return out;
}

Rows Contents(const QTableWidget& grid)
{
    Rows out;
    for (int i = 0; i < grid.rowCount(); ++i) {
        QVariantList r;
        for (int j = 0; j < grid.columnCount(); ++j)
            r << Cell(grid, i, j);
        out << r;
    }
    return out;
}

// Each cell holds row * 10 + column, so Numbered(2, 3) is {0, 1, 2}, {10, 11, 12}, and every value
// tells where it came from.
Rows Numbered(int rows, int columns)
{
    Rows out;
    for (int i = 0; i < rows; ++i) {
        QVariantList r;
        for (int j = 0; j < columns; ++j)
            r << i * 10 + j;
        out << r;
    }
    return out;
}

} // namespace

class tst_GridHelpers : public QObject {
    Q_OBJECT
private slots:
    void compareGrids_data();
    void compareGrids();
    void copyGrid_data();
    void copyGrid();
    void numberEmptyCells_data();
    void numberEmptyCells();
    void numberEmptyCellsLeavesOtherColumns();
    void gridColumnContains_data();
    void gridColumnContains();
    void moveGridRow_data();
    void moveGridRow();
    void copyGridOntoItself();
    void writesOnSortingGrid_data();
    void writesOnSortingGrid();
    void styleGrid();
};

void tst_GridHelpers::compareGrids_data()
{
    QTest::addColumn<Rows>("a");
    QTest::addColumn<Rows>("b");
    QTest::addColumn<QList<int>>("rows");
    const Rows six = Numbered(6, 3);
    Rows row4 = six;
    // Cell 41 becomes text, so only row 4 is reported.
    row4[4][1] = QStringLiteral("changed");
    Rows many = six;
    // Row 1 changes in all three cells and row 5 in one (52 against 52.5), giving 1, 1, 1, 5: one
    // entry for every differing cell, in row order.
    many[1][0] = -1;
    many[1][1] = -1;
    many[1][2] = QVariant();
    many[5][2] = 52.5;
    Rows text = six;
    text[0][0] = QStringLiteral("0"); // same digits, other type
    const QVariantMap map{{"k", 1}, {"l", QVariantList{1, 2}}};
    QVariantMap otherMap = map;
    otherMap["l"] = QVariantList{1, 3};

    QTest::newRow("identical") << six << six << QList<int>{};
    QTest::newRow("one cell in row 4") << six << row4 << QList<int>{4};
    QTest::newRow("a row listed once a cell") << six << many << QList<int>{1, 1, 1, 5};
    QTest::newRow("text against number") << six << text << QList<int>{0};
    QTest::newRow("empty a") << Rows{} << six << QList<int>{};
    // Only the cells of a are checked, so extra rows and columns in b are no difference.
    QTest::newRow("b larger") << Numbered(2, 2) << six << QList<int>{};
    QTest::newRow("maps equal deep") << Rows{{map}} << Rows{{map}} << QList<int>{};
    QTest::newRow("maps differ deep") << Rows{{map}} << Rows{{otherMap}} << QList<int>{0};
    // Integers, doubles and floats with equal values count as equal.
    QTest::newRow("numbers by value") << Rows{{1, 2.5}} << Rows{{1.0, 2.5f}} << QList<int>{};
    QTest::newRow("list element type differs") << Rows{{QVariantList{1}}} << Rows{{QVariantList{QStringLiteral("1")}}}
                                               << QList<int>{0};
    QTest::newRow("empty cell against empty text") << Rows{{QVariant()}} << Rows{{QStringLiteral("")}}
                                                   << QList<int>{0};
    QTest::newRow("empty cells equal") << Rows{{1, QVariant()}} << Rows{{1, QVariant()}} << QList<int>{};
    // A cell that b lacks is a difference.
    QTest::newRow("b has fewer rows") << Numbered(4, 2) << Numbered(2, 2) << QList<int>{2, 2, 3, 3};
    // Column 2 is missing in b on both rows, so rows 0 and 1 are listed once each.
    QTest::newRow("b has fewer columns") << Numbered(2, 3) << Numbered(2, 2) << QList<int>{0, 1};
}

void tst_GridHelpers::compareGrids()
{
    QFETCH(Rows, a);
    QFETCH(Rows, b);
    QFETCH(QList<int>, rows);
    QTableWidget ga, gb;
    Fill(ga, a);
    Fill(gb, b);
    // The expected list holds none of these, so CompareGrids replaces the list rather than adding
    // to it.
    QList<int> found{99, 98}; // left over from an earlier call
    QCOMPARE(CompareGrids(ga, gb, found), !rows.isEmpty());
    QCOMPARE(found, rows);
    QCOMPARE(Contents(ga), a); // neither grid changes
    QCOMPARE(Contents(gb).size(), b.size());
}

void tst_GridHelpers::copyGrid_data()
{
    QTest::addColumn<int>("sourceColumns");
    QTest::addColumn<int>("targetColumns");
    QTest::addColumn<int>("oldTargetRows");
    // Columns 3 and 4 of the source have nowhere to go and are dropped; the target keeps its 3
    // columns.
    QTest::newRow("5 into 3") << 5 << 3 << 2;
    // The 7 old rows become the source's 4, and columns 3 and 4 end up empty rather than holding
    // "old".
    QTest::newRow("3 into 5") << 3 << 5 << 7;
    QTest::newRow("same width, empty target") << 4 << 4 << 0;
    QTest::newRow("into no columns") << 3 << 0 << 0;
}

void tst_GridHelpers::copyGrid()
{
    QFETCH(int, sourceColumns);
    QFETCH(int, targetColumns);
    QFETCH(int, oldTargetRows);
    QTableWidget source, target;
    Fill(source, Numbered(4, sourceColumns));
    Rows old;
    for (int i = 0; i < oldTargetRows; ++i)
        old << QVariantList(targetColumns, QStringLiteral("old"));
    Fill(target, old, targetColumns);

    CopyGrid(source, target);
    QCOMPARE(target.columnCount(), targetColumns);
    QCOMPARE(target.rowCount(), 4);
    // Only the first min(source, target) columns get values; the rest must read as empty.
    const int n = std::min(sourceColumns, targetColumns);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < targetColumns; ++j)
            QCOMPARE(Cell(target, i, j), j < n ? QVariant(i * 10 + j) : QVariant());
    QCOMPARE(Contents(source), Numbered(4, sourceColumns));

    // Copying an empty grid leaves the target empty.
    QTableWidget empty;
    // A grid with columns but no rows clears the target's rows without changing its column count.
    empty.setColumnCount(sourceColumns);
    CopyGrid(empty, target);
    QCOMPARE(target.rowCount(), 0);
    QCOMPARE(target.columnCount(), targetColumns);
}

void tst_GridHelpers::copyGridOntoItself()
{
    QTableWidget grid;
    Fill(grid, Numbered(3, 2));
    // Source and target are the same object; the contents must come out unchanged.
    CopyGrid(grid, grid);
    QCOMPARE(Contents(grid), Numbered(3, 2));
}

void tst_GridHelpers::numberEmptyCells_data()
{
    QTest::addColumn<QVariantList>("before");
    QTest::addColumn<QVariantList>("after");
    const QVariant null;
    // Null and values not above zero count as empty: the largest value is 7, so null, 0 and -2 get
    // 8, 9 and 10 in row order.
    QTest::newRow("gaps after the largest") << QVariantList{3, null, 7, 0, -2} << QVariantList{3, 8, 7, 9, 10};
    QTest::newRow("nulls only") << QVariantList{null, null, null} << QVariantList{1, 2, 3};
    // With no value above zero, numbering starts at 1.
    QTest::newRow("negatives only") << QVariantList{-5, -1} << QVariantList{1, 2};
    QTest::newRow("nothing to number") << QVariantList{4, 2, 9} << QVariantList{4, 2, 9};
    // Only empty cells change; the repeated 2 stays.
    QTest::newRow("duplicates left alone") << QVariantList{2, 2, 0} << QVariantList{2, 2, 3};
    QTest::newRow("empty grid") << QVariantList{} << QVariantList{};
    // 4.9 reads as 4 and 0.5 as 0, so 0.5 counts as empty and becomes 5, while 4.9 stays as it is.
    QTest::newRow("fraction truncated") << QVariantList{4.9, 0.5} << QVariantList{4.9, 5};
    // A typed-in number counts; a text that is no number reads as null.
    QTest::newRow("texts") << QVariantList{QStringLiteral("6"), QStringLiteral("abc"), QStringLiteral("")}
                           << QVariantList{QStringLiteral("6"), 7, 8};
    // Numbering stops at INT_MAX: the first 0 takes it and the second keeps its 0.
    QTest::newRow("largest int") << QVariantList{INT_MAX - 1, 0, 0} << QVariantList{INT_MAX - 1, INT_MAX, 0};
}

void tst_GridHelpers::numberEmptyCells()
{
    QFETCH(QVariantList, before);
    QFETCH(QVariantList, after);
    QTableWidget grid;
    Rows rows;
    for (const QVariant& v : before)
        rows << QVariantList{QStringLiteral("x"), v};
    // The column count is given so the empty row list still makes a two-column grid.
    Fill(grid, rows, 2);
    NumberEmptyCells(grid, 1);
    QCOMPARE(Column(grid, 1), after);
}

void tst_GridHelpers::numberEmptyCellsLeavesOtherColumns()
{
    QTableWidget grid;
    const Rows rows{{0, QVariant(), -1}, {QVariant(), 5, 0}};
    Fill(grid, rows);
    NumberEmptyCells(grid, 2);
    // Column 2 holds only -1 and 0, so they become 1 and 2; the null in column 1 and the 0 in
    // column 0 stay.
    QCOMPARE(Contents(grid), (Rows{{0, QVariant(), 1}, {QVariant(), 5, 2}}));
    // A column the grid does not have: nothing happens.
    NumberEmptyCells(grid, 3);
    // Out-of-range columns, past the end or negative, leave the grid unchanged.
    NumberEmptyCells(grid, -1);
    QCOMPARE(Contents(grid), (Rows{{0, QVariant(), 1}, {QVariant(), 5, 2}}));
}

void tst_GridHelpers::gridColumnContains_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("found");
    const Rows grid{{1, QStringLiteral("one")}, {2, QStringLiteral("two")}, {3, QVariant()}};
    QTest::newRow("first row") << grid << 0 << QVariant(1) << true;
    QTest::newRow("last row") << grid << 1 << QVariant(QStringLiteral("two")) << true;
    QTest::newRow("absent") << grid << 0 << QVariant(4) << false;
    QTest::newRow("only in another column") << grid << 1 << QVariant(2) << false;
    QTest::newRow("text against number") << grid << 0 << QVariant(QStringLiteral("1")) << false;
    QTest::newRow("case differs") << grid << 1 << QVariant(QStringLiteral("One")) << false;
    // The third row has an item whose value is invalid, and an invalid search value matches it.
    QTest::newRow("null finds an empty cell") << grid << 1 << QVariant() << true;
    QTest::newRow("no rows") << Rows{} << 0 << QVariant() << false;
    // Fill makes only 2 columns, so column 2 does not exist even for a null search value.
    QTest::newRow("column past the end") << grid << 2 << QVariant() << false;
    QTest::newRow("negative column") << grid << -1 << QVariant(1) << false;
}

void tst_GridHelpers::gridColumnContains()
{
    QFETCH(Rows, rows);
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(bool, found);
    QTableWidget grid;
    Fill(grid, rows, 2);
    QCOMPARE(GridColumnContains(grid, column, value), found);
}

void tst_GridHelpers::moveGridRow_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("order");
    QTest::addColumn<int>("currentAfter");
    // The current row swaps with the one above and the current cell follows the moved row.
    QTest::newRow("up from the second") << 1 << true << "BACD" << 0;
    QTest::newRow("up from the last") << 3 << true << "ABDC" << 2;
    // At the edge of the grid nothing moves and the current row stays.
    QTest::newRow("up on the first") << 0 << true << "ABCD" << 0;
    QTest::newRow("up without a current row") << -1 << true << "ABCD" << -1;
    QTest::newRow("down from the first") << 0 << false << "BACD" << 1;
    QTest::newRow("down from the third") << 2 << false << "ABDC" << 3;
    QTest::newRow("down on the last") << 3 << false << "ABCD" << 3;
    QTest::newRow("down without a current row") << -1 << false << "ABCD" << -1;
}

void tst_GridHelpers::moveGridRow()
{
    QFETCH(int, current);
    QFETCH(bool, up);
    QFETCH(QString, order);
    QFETCH(int, currentAfter);
    QTableWidget grid;
    Rows rows;
    for (QChar c : QStringLiteral("ABCD"))
        rows << QVariantList{QString(c), QString(c).toLower(), QVariant()};
    Fill(grid, rows);
    // Column 1 is made current so the test can check that a move keeps the column.
    if (current >= 0)
        grid.setCurrentCell(current, 1);
    else
        grid.setCurrentItem(nullptr);
    QCOMPARE(grid.currentRow(), current);

    MoveGridRow(grid, up);
    Rows expected;
    for (QChar c : order)
        expected << QVariantList{QString(c), QString(c).toLower(), QVariant()};
    QCOMPARE(Contents(grid), expected);
    QCOMPARE(grid.currentRow(), currentAfter);
    if (currentAfter >= 0)
        QCOMPARE(grid.currentColumn(), 1);
}

void tst_GridHelpers::writesOnSortingGrid_data()
{
    // A grid sorted by sortColumn; the helper runs on it (copy: from a
    // plain grid of the rows "before" into it). Every row stays whole, the
    // grid is sorted again afterwards, and the current cell stays with the
    // row it was on.
    QTest::addColumn<QString>("helper");
    QTest::addColumn<Rows>("before");
    QTest::addColumn<int>("sortColumn");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<int>("current");
    QTest::addColumn<Rows>("after");
    QTest::addColumn<int>("currentAfter");
    const QVariant null;
    const Rows keyed{{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}};
    const Rows grouped{{1, "a", "g"}, {2, "b", "g"}, {3, "c", "g"}, {4, "d", "g"}};
    const Rows descending{{4, "d"}, {3, "c"}, {2, "b"}, {1, "a"}};

    // The rows are swapped, then sorting by key puts them back, so the grid and the current row
    // look as before.
    QTest::newRow("move up, sorted by key") << "up" << keyed << 0 << Qt::AscendingOrder << 1 << keyed << 1;
    // Row 0 holds key 4 in descending order; moving it down is undone by the sort, and it stays
    // current at row 0.
    QTest::newRow("move down, sorted by key, descending")
        << "down" << descending << 0 << Qt::DescendingOrder << 0 << descending << 0;
    // Equal keys keep their order, so the move stays.
    QTest::newRow("move up, sorted by an equal column")
        << "up" << grouped << 2 << Qt::AscendingOrder << 1
        << Rows{{2, "b", "g"}, {1, "a", "g"}, {3, "c", "g"}, {4, "d", "g"}} << 0;
    // Row 2 (key 3) moves below key 4 and keeps its place because every row sorts equal.
    QTest::newRow("move down, sorted by an equal column")
        << "down" << grouped << 2 << Qt::AscendingOrder << 2
        << Rows{{1, "a", "g"}, {2, "b", "g"}, {4, "d", "g"}, {3, "c", "g"}} << 3;
    // The two "old" rows are replaced and the copied rows come out sorted 5, 3, 2, 1.
    QTest::newRow("copy into a grid sorted descending")
        << "copy" << Rows{{1, "a"}, {3, "c"}, {2, "b"}, {5, "e"}} << 0 << Qt::DescendingOrder << -1
        << Rows{{5, "e"}, {3, "c"}, {2, "b"}, {1, "a"}} << -1;
    // Sorted: the empty cell first, then -2, 0, 3, 7; numbered in that order.
    QTest::newRow("number the sorted column")
        << "number" << Rows{{3, "x"}, {null, "y"}, {7, "z"}, {0, "w"}, {-2, "v"}} << 0 << Qt::AscendingOrder << -1
        << Rows{{3, "x"}, {7, "z"}, {8, "y"}, {9, "v"}, {10, "w"}} << -1;
}

void tst_GridHelpers::writesOnSortingGrid()
{
    QFETCH(QString, helper);
    QFETCH(Rows, before);
    QFETCH(int, sortColumn);
    QFETCH(Qt::SortOrder, order);
    QFETCH(int, current);
    QFETCH(Rows, after);
    QFETCH(int, currentAfter);
    QTableWidget grid, source;
    if (helper == "copy") {
        Fill(source, before);
        // The target starts with other rows so the test shows they are replaced, not kept.
        Fill(grid, Rows{{9, "old"}, {8, "old"}});
    } else {
        Fill(grid, before);
    }
    grid.setSortingEnabled(true);
    // Sorting is switched on before the helper runs, so the starting order is already sorted.
    grid.sortByColumn(sortColumn, order);
    if (current >= 0)
        grid.setCurrentCell(current, 1);

    if (helper == "up" || helper == "down")
        MoveGridRow(grid, helper == "up");
    else if (helper == "copy")
        CopyGrid(source, grid);
    else
        NumberEmptyCells(grid, 0);

    QCOMPARE(Contents(grid), after);
    // Whatever the helper does with sorting while it writes, the grid must be left with sorting
    // on.
    QVERIFY(grid.isSortingEnabled());
    if (currentAfter >= 0) {
        QCOMPARE(grid.currentRow(), currentAfter);
        QCOMPARE(grid.currentColumn(), 1);
    }
}

void tst_GridHelpers::styleGrid()
{
    QTableWidget grid;
    // Every cell gets an item, holding nothing, so visualItemRect can find each cell.
    Fill(grid, Rows(6, QVariantList{QVariant(), QVariant()}));
    grid.resize(300, 300);
    // Taken before StyleGrid so the expected colours come from the grid's own palette.
    const QPalette palette = grid.palette();
    StyleGrid(grid);
    StyleGrid(grid); // styling twice is the same as once
    grid.setCurrentCell(3, 0);
    grid.show();
    // Waits until the window is shown so grab() paints real rows.
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    // The row under the mouse.
    const QPoint inRow1 = grid.visualItemRect(grid.item(1, 1)).center();
    // The move goes to the viewport, where the mouse sits over row 1, to mark that row as the one
    // under the mouse.
    QMouseEvent move(QEvent::MouseMove, inRow1, grid.viewport()->mapToGlobal(inRow1), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &move);

    const QImage shot = grid.viewport()->grab().toImage();
    // Cell rectangles are in viewport coordinates, the same ones as the grabbed viewport image.
    auto colourAt = [&](int row, int column) {
        return QColor(shot.pixel(grid.visualItemRect(grid.item(row, column)).center()));
    };
    const QColor paper = palette.color(QPalette::Base);
    const QColor highlight = palette.color(QPalette::Highlight);
    // Paper with 220/255 of its weight, highlight with the rest.
    const QColor even((highlight.red() * 35 + paper.red() * 220) / 255,
                      (highlight.green() * 35 + paper.green() * 220) / 255,
                      (highlight.blue() * 35 + paper.blue() * 220) / 255);
    // One step of difference per channel is allowed for rounding between this blend and the
    // painted one.
    auto near = [](const QColor& a, const QColor& b) {
        return qAbs(a.red() - b.red()) <= 1 && qAbs(a.green() - b.green()) <= 1 && qAbs(a.blue() - b.blue()) <= 1;
    };
    QVERIFY2(even != paper, "the even rows are tinted");
    for (int column = 0; column < 2; ++column) {
        QVERIFY2(near(colourAt(0, column), even), qPrintable(colourAt(0, column).name()));
        QVERIFY2(near(colourAt(2, column), even), qPrintable(colourAt(2, column).name()));
        QVERIFY2(near(colourAt(4, column), even), qPrintable(colourAt(4, column).name()));
        // toRgb() is needed because QColor equality also compares the colour spec, and the pixel
        // colour is plain RGB.
        QCOMPARE(colourAt(5, column), palette.color(QPalette::ToolTipBase).toRgb());
        // Both columns of row 1 show the colour, not only the cell the mouse is over.
        QCOMPARE(colourAt(1, column), QColor(251, 250, 138)); // live row, the whole row
        QCOMPARE(colourAt(3, column), QColor(251, 226, 138)); // current row
    }

    // The mouse leaves: row 1 goes back to the odd colour.
    QEvent leave(QEvent::Leave);
    // The leave event goes to the viewport, where the mouse move was sent.
    QApplication::sendEvent(grid.viewport(), &leave);
    const QImage after = grid.viewport()->grab().toImage();
    QCOMPARE(QColor(after.pixel(grid.visualItemRect(grid.item(1, 0)).center())),
             palette.color(QPalette::ToolTipBase).toRgb());
    // The grid now goes, shown and styled: its viewport is destroyed after
    // the table parts of the grid and still sends events to the row
    // colours' filter, which must not call into the grid then (the
    // sanitizer run reports such a call).
}

// QTEST_MAIN gives a QApplication, which widgets need to be shown and painted.
QTEST_MAIN(tst_GridHelpers)
#include "tst_GridHelpers.moc"
