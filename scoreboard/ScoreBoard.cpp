#include "ScoreBoard.h"

#include "AppTypes.h"
#include "Translation.h"

#include <QPainter>
#include <QResizeEvent>

ScoreBoard::ScoreBoard(appInfo* app)
    : colorBackground(Qt::black)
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

void ScoreBoard::SetColor(int slot, const QColor& c)
{
    switch (slot) {
    case CS_IDLE:
        colorIdle = c;
        for (ColorLabel* l : {&lblNameL, &lblNameR, &lblScoreL, &lblScoreR})
            l->SetInk(c);
        break;
    case CS_RUNNING:
        colorRunning = c;
        lblVS.SetInk(c);
        break;
    case CS_PAUSE:
        // The scoreboard shows no pause state.
        colorPause = c;
        break;
    case CS_BACKGROUND:
        colorBackground = c;
        update();
        break;
    default:
        break;
    }
}

void ScoreBoard::Paint(QPainter& w)
{
    w.fillRect(QRect(0, 0, width(), height()), colorBackground);
    PlaceLabels();
}

void ScoreBoard::paintEvent(QPaintEvent*)
{
    QPainter w(this);
    Paint(w);
}

void ScoreBoard::resizeEvent(QResizeEvent* e)
{
    WithScoreboard<c_ChildWindow>::resizeEvent(e);
    // Placed here as well, so the cells stand right before the first paint.
    PlaceLabels();
}

void ScoreBoard::PlaceLabels()
{
    const int cx = width();
    const int b = cx / 2 - cx / 10;
    const int half = height() / 2;
    lblNameL.setGeometry(0, 0, b, half);
    lblScoreL.setGeometry(0, half, b, half);
    lblNameR.setGeometry(cx - b, 0, b, half);
    lblScoreR.setGeometry(cx - b, half, b, half);
    lblVS.setGeometry(rect());
}
