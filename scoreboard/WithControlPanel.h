/*
 * Declares the control panel's widgets and places each one as a direct child of the window, in
 * layout units scaled by the zoom. Every caption passes through t_ when InitLayout runs, so a
 * language set later does not change them. CtrlLayout runs InitLayout and then sizes the window to
 * the zoomed 692 x 480 units. Only the "Font and Size" box is placed again at each resize, to
 * follow the window's width; every other item keeps its zoomed place.
 */
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSlider>
#include <QSpinBox>
#include <climits>

#include "ColorPusher.h"
#include "DropList.h"
#include "LayoutZoom.h"
#include "Translation.h"

// Tag of the "ControlPanel" layout.
struct ControlPanel__layid {
};

// The control panel's layout: every item under its layout name, in layout
// order. The items get their texts, fonts and places when InitLayout runs;
// all of them are children of the window itself (the boxes contain nothing).
template <class Base>
class WithControlPanel : public Base, public ControlPanel__layid {
public:
    // The game duration in minutes and the attack count in seconds, each with a caption before and
    // a unit after.
    QLabel dv___0;
    QSpinBox duration;
    QLabel dv___2;
    QLabel dv___3;
    QSpinBox attack;
    QLabel dv___5;
    // The group boxes are frames only: the items shown inside them are the window's own children
    // placed over them.
    QGroupBox dv___6;
    QGroupBox dv___7;
    QLabel dv___8;
    // nameL1 and nameL2 stand under the Team A caption, and nameR1 and nameR2 under Team B.
    QLineEdit nameL1;
    QLineEdit nameL2;
    QLabel dv___11;
    QLineEdit nameR1;
    QLineEdit nameR2;
    QLabel dv___14;
    // One colour chooser for each ColorSlot, captioned Idle, Running, Pause and Background.
    ColorPusher idleColor;
    QLabel dv___16;
    ColorPusher runColor;
    QLabel dv___18;
    ColorPusher pauseColor;
    QLabel dv___20;
    ColorPusher bgColor;
    QGroupBox dv___22;
    QLabel dv___23;
    // For each of seven rows (Team A, Team B, Count A, Count B, Clock, Counter, Score) there is a
    // font list and a size slider. The sliders keep QSlider's default range.
    DropList fontNameL;
    QSlider sizeNameL;
    QLabel dv___26;
    DropList fontNameR;
    QSlider sizeNameR;
    QLabel dv___29;
    DropList fontCountL;
    QSlider sizeCountL;
    QLabel dv___32;
    DropList fontCountR;
    QSlider sizeCountR;
    QLabel dv___35;
    DropList fontClock;
    QSlider sizeClock;
    QLabel dv___38;
    DropList fontAttack;
    QSlider sizeAttack;
    QLabel dv___41;
    DropList fontScore;
    QSlider sizeScore;
    // Labels in the right-hand area from x = 400, with a left column at 400 and a right one at
    // 576.
    QLabel lNameL;
    QLabel lScoreL;
    QLabel lNameR;
    QLabel lScoreR;
    QLabel lClock;
    QLabel lAttackL;
    QLabel lCountL;
    QLabel lAttackR;
    QLabel lCountR;
    QLabel lVS;
    QLabel dv___54;
    // The buttons and the two lock options, spread over the right area and the lower middle.
    QPushButton pbChange;
    QPushButton pbLInc;
    QPushButton pbLDec;
    QPushButton pbRInc;
    QPushButton pbRDec;
    QPushButton pbLCount;
    QPushButton pbLPause;
    QPushButton pbLResume;
    QPushButton pbRCount;
    QPushButton pbRPause;
    QPushButton pbRResume;
    QPushButton pbCountReset;
    QPushButton pbReset;
    QCheckBox optLockPref;
    QCheckBox optLockCtrl;
    QPushButton pbStart;
    QPushButton pbPause;
    QPushButton pbResume;
    QPlainTextEdit about;

    // Size of the layout in layout units.
    static QSize LayoutSize() { return QSize(692, 480); }

    // Texts (looked up now), fonts, alignments, limits and places of every
    // item, in layout order.
    void InitLayout()
    {
        this->setObjectName(QStringLiteral("ControlPanel"));
        // Arguments run x, width, y, height rather than x, y, width, height. Here the caption
        // stands at x 4, y 4, and is 84 wide and 19 high.
        Label(dv___0, "dv___0", "Game Duration", 4, 84, 4, 19);
        Spin(duration, "duration", 92, 48, 4, 19);
        Label(dv___2, "dv___2", "mins.", 144, 32, 4, 19);
        Label(dv___3, "dv___3", "Attack Count", 220, 84, 4, 19);
        Spin(attack, "attack", 308, 48, 4, 19);
        Label(dv___5, "dv___5", "secs.", 360, 32, 4, 19);
        // A box starting at y 32 and 100 high frames the rows at y 48 to 108.
        Box(dv___6, "dv___6", "Team Name", 4, 212, 32, 100);
        Box(dv___7, "dv___7", "Color", 220, 172, 32, 100);
        Label(dv___8, "dv___8", "Team A", 16, 68, 48, 19);
        Place(nameL1, "nameL1", 88, 120, 48, 19);
        Place(nameL2, "nameL2", 88, 120, 68, 19);
        Label(dv___11, "dv___11", "Team B", 16, 68, 88, 19);
        Place(nameR1, "nameR1", 88, 120, 88, 19);
        Place(nameR2, "nameR2", 88, 120, 108, 19);
        Label(dv___14, "dv___14", "Idle", 232, 68, 48, 19);
        Place(idleColor, "idleColor", 304, 76, 48, 19);
        Label(dv___16, "dv___16", "Running", 232, 68, 68, 19);
        Place(runColor, "runColor", 304, 76, 68, 19);
        Label(dv___18, "dv___18", "Pause", 232, 68, 88, 19);
        Place(pauseColor, "pauseColor", 304, 76, 88, 19);
        Label(dv___20, "dv___20", "Background", 232, 68, 108, 19);
        Place(bgColor, "bgColor", 304, 76, 108, 19);
        // This box is not placed through Box because its width follows the window; PlaceStretched
        // sizes it here and at each resize.
        dv___22.setTitle(t_("Font and Size"));
        dv___22.setObjectName(QStringLiteral("dv___22"));
        dv___22.setParent(this);
        // Before any resize at zoom 1, the box width is 692 - 4 - 300 = 388.
        PlaceStretched();
        Label(dv___23, "dv___23", "Team A", 16, 52, 152, 19);
        Place(fontNameL, "fontNameL", 72, 120, 152, 19);
        // Each slider is 24 high from 4 units above its row, so it spans the 19-unit drop list
        // beside it.
        Slider(sizeNameL, "sizeNameL", 196, 188, 148, 24);
        Label(dv___26, "dv___26", "Team B", 16, 52, 176, 19);
        Place(fontNameR, "fontNameR", 72, 120, 176, 19);
        Slider(sizeNameR, "sizeNameR", 196, 188, 172, 24);
        Label(dv___29, "dv___29", "Count A", 16, 52, 200, 19);
        Place(fontCountL, "fontCountL", 72, 120, 200, 19);
        Slider(sizeCountL, "sizeCountL", 196, 188, 196, 24);
        Label(dv___32, "dv___32", "Count B", 16, 52, 224, 19);
        Place(fontCountR, "fontCountR", 72, 120, 224, 19);
        Slider(sizeCountR, "sizeCountR", 196, 188, 220, 24);
        Label(dv___35, "dv___35", "Clock", 16, 52, 248, 19);
        Place(fontClock, "fontClock", 72, 120, 248, 19);
        Slider(sizeClock, "sizeClock", 196, 188, 244, 24);
        Label(dv___38, "dv___38", "Counter", 16, 52, 272, 19);
        Place(fontAttack, "fontAttack", 72, 120, 272, 19);
        Slider(sizeAttack, "sizeAttack", 196, 188, 268, 24);
        Label(dv___41, "dv___41", "Score", 16, 52, 296, 19);
        Place(fontScore, "fontScore", 72, 120, 296, 19);
        Slider(sizeScore, "sizeScore", 196, 188, 292, 24);
        // A positive last argument gives the label a centred bold font of that many units: 16 here
        // in a 60-high cell.
        Label(lNameL, "lNameL", "HKG", 400, 112, 4, 60, 16);
        Label(lScoreL, "lScoreL", "00", 400, 112, 68, 60, 36);
        // With no text and no bold height, the label keeps QLabel's default font and alignment and
        // stays empty until other code writes it.
        Label(lNameR, "lNameR", nullptr, 576, 112, 4, 60);
        Label(lScoreR, "lScoreR", nullptr, 576, 112, 68, 60);
        Label(lClock, "lClock", "12:00", 400, 288, 132, 64, 68);
        Label(lAttackL, "lAttackL", nullptr, 400, 112, 200, 60);
        // lAttackL is the only label without a bold height that is made centred; lCountL, lAttackR
        // and lCountR keep the default alignment.
        lAttackL.setAlignment(Qt::AlignCenter);
        Label(lCountL, "lCountL", nullptr, 400, 112, 264, 60);
        Label(lAttackR, "lAttackR", nullptr, 576, 112, 200, 60);
        Label(lCountR, "lCountR", nullptr, 576, 112, 264, 60);
        // The newline stacks the two letters, one above the other, in a 40-wide strip.
        Label(lVS, "lVS", "V\nS", 524, 40, 40, 56, 16);
        // This second sign stands in the 40-unit gap between the left score buttons (ending at
        // 516) and the right ones (starting at 572).
        Label(dv___54, "dv___54", "V\nS", 524, 40, 356, 92, 16);
        Button(pbChange, "pbChange", "Change End", 400, 288, 328, 24);
        Button(pbLInc, "pbLInc", "Score +", 400, 56, 356, 24);
        Button(pbLDec, "pbLDec", "Score -", 460, 56, 356, 24);
        Button(pbRInc, "pbRInc", "Score +", 572, 56, 356, 24);
        Button(pbRDec, "pbRDec", "Score -", 632, 56, 356, 24);
        Button(pbLCount, "pbLCount", "Count Start", 400, 116, 380, 24);
        Button(pbLPause, "pbLPause", "Count Pause", 400, 116, 404, 24);
        Button(pbLResume, "pbLResume", "Count Resume", 400, 116, 428, 24);
        Button(pbRCount, "pbRCount", "Count Start", 572, 116, 380, 24);
        Button(pbRPause, "pbRPause", "Count Pause", 572, 116, 404, 24);
        Button(pbRResume, "pbRResume", "Count Resume", 572, 116, 428, 24);
        Button(pbCountReset, "pbCountReset", "Count Reset", 400, 288, 452, 24);
        Button(pbReset, "pbReset", "Game Reset", 232, 160, 452, 24);
        Option(optLockPref, "optLockPref", "Lock Settings", 4, 92, 328, 24);
        Option(optLockCtrl, "optLockCtrl", "Lock Clock", 132, 92, 328, 24);
        Button(pbStart, "pbStart", "Game Start", 232, 160, 380, 24);
        Button(pbPause, "pbPause", "Game Pause", 232, 160, 404, 24);
        Button(pbResume, "pbResume", "Game Resume", 232, 160, 428, 24);
        // The text box fills the lower left, 220 wide and 120 high from y 356.
        Place(about, "about", 4, 220, 356, 120);
    }

    // Applies the layout to the window and sizes it to the zoomed layout.
    void CtrlLayout()
    {
        InitLayout();
        this->SetLayoutSize(Zoom(LayoutSize()));
    }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        // The base runs first, so the window's width is already the new one when the box is
        // stretched.
        Base::resizeEvent(e);
        PlaceStretched();
    }

private:
    // "Font and Size" spans the width: 4 units from the left, 300 from the right.
    void PlaceStretched()
    {
        // Until the window has been resized, or while its width is 0, the zoomed layout width
        // stands in. At zoom 1 that is 692.
        const int width = this->width() > 0 && this->testAttribute(Qt::WA_Resized) ? this->width()
                                                                                  : ZoomX(LayoutSize().width());
        const int left = ZoomX(4);
        // The box starts 136 units down and is 188 high, so it frames the seven font rows from y
        // 148 to 316.
        dv___22.setGeometry(left, ZoomY(136), width - left - ZoomX(300), ZoomY(188));
    }

    // Place and size are zoomed each on its own, so every item keeps its
    // zoomed size (rows of equal height stay equal at any zoom); across by
    // the horizontal zoom, down by the vertical one.
    void Place(QWidget& w, const char* id, int x, int cx, int y, int cy)
    {
        // The object name is the layout name, so an item can be found by it.
        w.setObjectName(QLatin1String(id));
        w.setParent(this);
        w.setGeometry(Zoom(QRect(x, y, cx, cy)));
    }

    // "bold h": the standard font at h units times the vertical zoom, bold.
    static QFont BoldFont(int height)
    {
        // A pixel size keeps the height tied to the zoom instead of to the screen's point-to-pixel
        // ratio.
        QFont f = QApplication::font();
        f.setPixelSize(ZoomY(height));
        f.setBold(true);
        return f;
    }

    // A label with an optional text and, for the preview labels, a centred
    // bold font of the given height.
    void Label(QLabel& l, const char* id, const char* text, int x, int cx, int y, int cy, int boldHeight = 0)
    {
        l.setTextFormat(Qt::PlainText);
        // A null text leaves the label's current text alone, so t_ is never called with null.
        if (text)
            l.setText(t_(text));
        // A bold height of 0 or less leaves the font and alignment as they are.
        if (boldHeight > 0) {
            l.setAlignment(Qt::AlignCenter);
            l.setFont(BoldFont(boldHeight));
        }
        Place(l, id, x, cx, y, cy);
    }

    void Box(QGroupBox& b, const char* id, const char* text, int x, int cx, int y, int cy)
    {
        b.setTitle(t_(text));
        Place(b, id, x, cx, y, cy);
    }

    void Spin(QSpinBox& s, const char* id, int x, int cx, int y, int cy)
    {
        // QSpinBox stops at 99 by default. This range accepts any value from 0 up, and no negative
        // value.
        s.setRange(0, INT_MAX);
        Place(s, id, x, cx, y, cy);
    }

    void Slider(QSlider& s, const char* id, int x, int cx, int y, int cy)
    {
        // QSlider is vertical by default, which would not fit rows 24 units high.
        s.setOrientation(Qt::Horizontal);
        Place(s, id, x, cx, y, cy);
    }

    void Button(QPushButton& b, const char* id, const char* text, int x, int cx, int y, int cy)
    {
        // The button text is looked up in the current language when InitLayout runs.
        b.setText(t_(text));
        Place(b, id, x, cx, y, cy);
    }

    void Option(QCheckBox& o, const char* id, const char* text, int x, int cx, int y, int cy)
    {
        // The option text is looked up in the current language when InitLayout runs.
        o.setText(t_(text));
        Place(o, id, x, cx, y, cy);
    }
};
