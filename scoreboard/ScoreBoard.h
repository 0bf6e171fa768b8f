#pragma once

#include "ColorLabel.h"
#include "ColorSlotWindow.h"
#include "WithScoreboard.h"
#include "c_ChildWindow.h"

class QPainter;
class appInfo;

// The scoreboard window: both team names over both scores, the left end's in
// the left column and the right end's in the right column, with the sign
// between them. The control panel writes the labels directly. The idle colour
// inks the names and scores, the running colour the sign; the pause colour is
// kept but shows nowhere.
class ScoreBoard : public ColorSlotWindow<WithScoreboard<c_ChildWindow>> {
    Q_OBJECT
public:
    explicit ScoreBoard(appInfo* app);
    ~ScoreBoard() override;

    ColorLabel lblNameL;
    ColorLabel lblNameR;
    ColorLabel lblVS;
    ColorLabel lblScoreL;
    ColorLabel lblScoreR;

    // Fills the background and places the four cells; the sign covers the
    // whole window, so its text stands between the columns.
    void Paint(QPainter& w) override;

protected:
    void InkIdle(const QColor& c) override;
    void InkRunning(const QColor& c) override;
    void PlaceLabels() override;
};
