/*
 * Runs callbacks on QTimers parented to an owner and groups them in a registry under (owner, id)
 * keys, so that all timers of a key can be counted, listed or killed together. Each owner gets one
 * destroyed connection, which erases all of its keys. Single-shot timers leave the registry and
 * delete themselves when they fire; periodic ones stay until their key is killed or their owner is
 * destroyed.
 */
#include "TimeCallback.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace {

using Key = QPair<QObject*, int>;

QHash<Key, QList<QPointer<QTimer>>>& Registry()
{
    // Entries are QPointers, so a timer that is already deleted shows up as null, and the readers
    // skip it.
    static QHash<Key, QList<QPointer<QTimer>>> registry;
    return registry;
}

// Owners whose destruction the registry already watches: one connection to
// destroyed per owner, however often its keys come and go.
QSet<QObject*>& Watched()
{
    static QSet<QObject*> watched;
    return watched;
}

void Forget(QObject* owner)
{
    // Dropping the owner from Watched lets a later object at the same address get its own
    // destroyed connection.
    Watched().remove(owner);
    auto& reg = Registry();
    for (auto it = reg.begin(); it != reg.end();) {
        if (it.key().first == owner)
            it = reg.erase(it);
        else
            ++it;
    }
}

void Remove(const Key& key, QTimer* timer)
{
    auto it = Registry().find(key);
    if (it == Registry().end())
        return;
    it->removeAll(timer);
    if (it->isEmpty())
        Registry().erase(it);
}

} // namespace

void SetTimeCallback(QObject* owner, int delayMs, std::function<void()> cb, int id)
{
    if (!owner || !cb)
        return;
    const Key key(owner, id);
    auto& reg = Registry();
    // Kept until the owner goes, also while it has no key: Forget drops them all.
    if (!Watched().contains(owner)) {
        Watched().insert(owner);
        QObject::connect(owner, &QObject::destroyed, [owner] { Forget(owner); });
    }
    auto* timer = new QTimer(owner);
    timer->setTimerType(Qt::PreciseTimer);
    // -500 repeats every 500 ms, 500 fires once after 500 ms, and 0 fires once as soon as
    // possible.
    timer->setInterval(delayMs < 0 ? -delayMs : delayMs);
    timer->setSingleShot(delayMs >= 0);
    QPointer<QTimer> guard(timer);
    // With owner as the context object, the connection ends when the owner is destroyed.
    QObject::connect(timer, &QTimer::timeout, owner, [key, guard, cb] {
        if (!guard)
            return;
        QTimer* t = guard.data();
        if (t->isSingleShot()) {
            // The timer is unregistered before the callback runs, so the callback no longer counts
            // it, and setting the same key again adds a separate timer.
            Remove(key, t);
            t->deleteLater();
        }
        // The callback may kill its own key; keep a copy of it alive.
        std::function<void()> run = cb;
        run();
    });
    reg[key].append(guard);
    timer->start();
}

void KillTimeCallback(QObject* owner, int id)
{
    auto it = Registry().find(Key(owner, id));
    if (it == Registry().end())
        return;
    // The list is copied and erased from the registry before any timer is touched.
    const QList<QPointer<QTimer>> timers = *it;
    Registry().erase(it);
    for (const QPointer<QTimer>& t : timers) {
        if (t) {
            t->stop();
            // deleteLater rather than delete lets a callback kill its own key while its timer's
            // timeout is still running.
            t->deleteLater();
        }
    }
}

int CountTimeCallbacks(QObject* owner, int id)
{
    auto it = Registry().constFind(Key(owner, id));
    return it == Registry().constEnd() ? 0 : int(it->size());
}

QList<int> TimeCallbackDelays(QObject* owner, int id)
{
    QList<int> delays;
    auto it = Registry().constFind(Key(owner, id));
    if (it == Registry().constEnd())
        return delays;
    for (const QPointer<QTimer>& t : *it)
        if (t)
            delays.append(t->isSingleShot() ? t->interval() : -t->interval());
    return delays;
}
