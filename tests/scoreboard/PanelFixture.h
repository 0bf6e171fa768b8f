#pragma once

// A control panel for tests: zoom 1, prompts scripted, the settings file in a
// temporary folder, a fixed clock for the log's time stamps.

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "AppTypes.h"
#include "ClockDisplayDlg.h"
#include "CounterDlg.h"
#include "LayoutZoom.h"
#include "Prompt.h"
#include "ScoreBoard.h"
#include "Stream.h"
#include "TimeCallback.h"
#include "logDlg.h"
#include "myApp.h"

struct PanelFixture {
    QTemporaryDir dir;

    PanelFixture()
    {
        SetLayoutZoomForTest(1);
        SetConfigFileForTest(ConfigPath());
        PromptScript::Begin();
    }
    ~PanelFixture()
    {
        PromptScript::End();
        SetConfigFileForTest(QString());
        SetLayoutZoomForTest(0);
    }

    QString ConfigPath() const { return dir.filePath(QStringLiteral("tallix.cfg")); }

    void WriteConfig(const QByteArray& bytes) const
    {
        QFile f(ConfigPath());
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }

    QByteArray ReadConfig() const
    {
        QFile f(ConfigPath());
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray();
        return f.readAll();
    }

    // A panel opened and set up as start-up does it.
    std::unique_ptr<myApp> Open() const
    {
        auto app = std::make_unique<myApp>();
        app->logClock = [] { return Time(2019, 6, 1, 14, 3, 19); };
        app->OpenMain();
        app->Setup();
        return app;
    }
};

// True while the clock (ClockDisplayDlg, CounterDlg) counts.
template <class Clock>
bool IsCounting(const Clock& c)
{
    return c.tickPacer.IsRunning();
}
// True while a clock that ran out blinks.
template <class Clock>
bool IsBlinking(Clock& c)
{
    return !IsCounting(c) && CountTimeCallbacks(&c, 0) > 0;
}
