#pragma once

#include <QPushButton>
#include <QSize>

#include "DropList.h"
#include "LayoutZoom.h"
#include "Translation.h"

// Tag of the "lang" layout.
struct lang__layid {
};

// Layout "lang": the language list and its OK button, 232 x 64 layout units.
template <class Base>
class Withlang : public Base, public lang__layid {
public:
    DropList lang;
    QPushButton pbok;

    static QSize LayoutSize() { return QSize(232, 64); }

    // Places the items (the button's text looked up now) in layout order.
    void InitLayout()
    {
        this->setObjectName(QStringLiteral("lang"));
        Place(lang, "lang", 8, 216, 8, 19);
        pbok.setText(t_("OK"));
        Place(pbok, "pbok", 168, 56, 36, 20);
    }

    // Applies the layout and makes its zoomed size the window's size and
    // minimum size.
    void CtrlLayout()
    {
        InitLayout();
        this->SetLayoutSize(Zoom(LayoutSize()));
    }

private:
    void Place(QWidget& w, const char* id, int x, int cx, int y, int cy)
    {
        w.setObjectName(QLatin1String(id));
        w.setParent(this);
        w.setGeometry(Zoom(QRect(x, y, cx, cy)));
    }
};
