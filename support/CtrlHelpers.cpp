/*
 * Two widget helpers: moving a control onto another's top or left edge, and reading a checkbox as
 * strictly checked.
 */
#include "CtrlHelpers.h"

#include <QCheckBox>
#include <QWidget>

void AlignCtrl(QWidget& reference, QWidget& control, bool vertical, bool horizontal)
{
    const QRect ref = reference.geometry();
    if (vertical)
        control.move(control.x(), ref.top());
    if (horizontal)
        control.move(ref.left(), control.y());
}

bool IsOptionChecked(const QCheckBox& option)
{
    return option.checkState() == Qt::Checked;
}
