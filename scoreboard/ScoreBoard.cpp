/*
 * Builds the scoreboard window: five white, centred labels. The names and scores go in two
 * columns, and the sign spans the whole view. Each paint fills the background and then places the
 * labels again. The idle and running colours are split between the cells and the sign.
 */
#include "ScoreBoard.h"

#include "Translation.h"

#include <QPainter>

ScoreBoard::ScoreBoard(appInfo* app)
{
    InitLayout();
    Title(t_("Scoreboard"));
    NoCloseBox();
    MaximizeBox(false);
    this->app = app;
    lblNameL.SetText(t_("Team A"));
    lblNameR.SetText(t_("Team B"));
    lblVS.SetText(t_("VS"));
    lblScoreL.SetText("0");
    lblScoreR.SetText("0");
    // Added last, the sign is drawn above the four cells.
    for (ColorLabel* l : {&lblNameL, &lblNameR, &lblScoreL, &lblScoreR, &lblVS})
        l->setParent(this);
    for (ColorLabel* l : {&lblNameL, &lblNameR, &lblVS, &lblScoreL, &lblScoreR}) {
        l->SetAlign(Qt::AlignHCenter);
        l->SetInk(Qt::white);
    }
    PlaceLabels();
}

ScoreBoard::~ScoreBoard() = default;

void ScoreBoard::Paint(QPainter& w)
{
    ColorSlotWindow::Paint(w);
    PlaceLabels();
}

void ScoreBoard::InkIdle(const QColor& c)
{
    // The sign is left out here because it takes the running colour instead.
    for (ColorLabel* l : {&lblNameL, &lblNameR, &lblScoreL, &lblScoreR})
        l->SetInk(c);
}

void ScoreBoard::InkRunning(const QColor& c)
{
    lblVS.SetInk(c);
}

void ScoreBoard::PlaceLabels()
{
    const int cx = width();
    // With width 400, b = 200 - 40 = 160. Each column is then 160 wide and the middle 80 pixels
    // show only the sign.
    const int b = cx / 2 - cx / 10;
    const int half = height() / 2;
    lblNameL.setGeometry(0, 0, b, half);
    lblScoreL.setGeometry(0, half, b, half);
    lblNameR.setGeometry(cx - b, 0, b, half);
    lblScoreR.setGeometry(cx - b, half, b, half);
    lblVS.setGeometry(rect());
}
