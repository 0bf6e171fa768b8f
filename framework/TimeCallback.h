#pragma once

#include <QList>
#include <functional>

class QObject;

// Keyed time callbacks of a window: several callbacks may stand under one
// (owner, id) key, and killing the key removes them all. A negative delay
// repeats every |delay| ms; a positive one fires once. Callbacks die with
// their owner.
void SetTimeCallback(QObject* owner, int delayMs, std::function<void()> cb, int id = 0);
void KillTimeCallback(QObject* owner, int id = 0);
// How many callbacks stand under the key.
int CountTimeCallbacks(QObject* owner, int id = 0);
// The delays of the callbacks under the key, in the order they were set, as
// SetTimeCallback took them (negative for the periodic ones).
QList<int> TimeCallbackDelays(QObject* owner, int id = 0);
