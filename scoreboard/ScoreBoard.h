#pragma once

#include "ColorLabel.h"
#include "WithScoreboard.h"
#include "c_ChildWindow.h"

#include <QColor>

class QPainter;
class appInfo;

// The scoreboard window: both team names over both scores, the left end's in
// the left column and the right end's in the right column, with the sign
// between them. The control panel writes the labels directly.
class ScoreBoard : public WithScoreboard<c_ChildWindow> {
    Q_OBJECT
public:
    explicit ScoreBoard(appInfo* app);
    ~ScoreBoard() override;

    // A ColorSlot: idle, running, pause, background; other codes do nothing.
    void SetColor(int slot, const QColor& c);

    ColorLabel lblNameL;
    ColorLabel lblNameR;
    ColorLabel lblVS;
    ColorLabel lblScoreL;
    ColorLabel lblScoreR;
    QColor colorIdle;
    QColor colorRunning;
    QColor colorPause;
    QColor colorBackground;

    // Fills the background and places the four cells; the sign covers the
    // whole window, so its text stands between the columns.
    void Paint(QPainter& w);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void PlaceLabels();
};
