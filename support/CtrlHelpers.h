#pragma once

class QCheckBox;
class QWidget;

// Moves control to reference's top (vertical) and/or left (horizontal),
// keeping control's own size; the top is set first. Both positions are in
// the parents' coordinates, as QWidget::geometry gives them.
void AlignCtrl(QWidget& reference, QWidget& control, bool vertical, bool horizontal);
// True only when the box is checked; unchecked and the third (null) state
// give false.
bool IsOptionChecked(const QCheckBox& option);
