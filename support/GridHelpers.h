#pragma once

#include <QList>
#include <QVariant>

class QTableWidget;

// Helpers on the rows of a grid. Rows and columns are the table's data rows
// and columns, counted from 0; a cell's value is its item's edit data, and a
// cell without an item holds the null (invalid) value. Two values are the
// same when they are numbers of equal value, or of one type and equal, lists
// and maps element by element (a text "1" is not the number 1). A column argument that
// names no column of the grid makes the helper do nothing (false for a test).
// On a grid with sorting on, the helpers that write do so with sorting off
// and switch it back on when done, which sorts the grid once.

// Lists the row of every cell of a that differs from the same cell of b, in
// row and column order (a row with three differing cells is listed three
// times); true when any differs. A cell that b does not have counts as
// different.
bool CompareGrids(QTableWidget& a, QTableWidget& b, QList<int>& rows);
// Replaces the rows of target by copies of the rows of source: the first
// min(column counts) cells of each row; further cells stay empty. A grid
// copied onto itself stays as it is.
void CopyGrid(QTableWidget& source, QTableWidget& target);
// Gives every cell of the column whose integer value is 0 or less (null
// included) the next number after the column's largest value (at least 0),
// in row order.
void NumberEmptyCells(QTableWidget& grid, int column);
// Whether some cell of the column holds a value equal to value.
bool GridColumnContains(QTableWidget& grid, int column, const QVariant& value);
// Moves the current row one place up or down; the current cell moves with it.
// Nothing happens at either end or without a current row.
void MoveGridRow(QTableWidget& grid, bool up);
// Row colours of the library's grids: odd rows on the tooltip background,
// even rows on the paper tinted with the highlight colour, the row under the
// mouse pale yellow, the current row pale orange, text in the theme's text
// colour.
void StyleGrid(QTableWidget& grid);
