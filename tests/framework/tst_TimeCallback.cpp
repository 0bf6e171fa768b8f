/*
 * Checks the time-callback registry, which files callbacks under an owner object and an integer
 * key. The tests show a negative delay repeating and a positive or zero one firing once and then
 * leaving the registry. KillTimeCallback removes everything under one owner and key, while
 * CountTimeCallbacks and TimeCallbackDelays read what is left. The registry forgets an owner's
 * keys when the owner is destroyed, and it watches each owner's destroyed signal through a single
 * connection however many keys come and go.
 */
#include <QElapsedTimer>
#include <QTest>

#include "TimeCallback.h"

#include <new>

namespace {

// An owner that tells how many receivers its destroyed signal has.
class Owner : public QObject {
public:
    // receivers is protected in QObject, so this wrapper lets the test count the connections to
    // destroyed.
    int DestroyedReceivers() const { return receivers(SIGNAL(destroyed(QObject*))); }
};

} // namespace

class tst_TimeCallback : public QObject {
    Q_OBJECT
private slots:
    void killRemovesEveryCallbackUnderKey();
    void keysAreSeparate();
    void oneShotFiresOnce();
    void periodicRepeatsUntilKilled();
    void callbackMayKillItsOwnKey();
    void ownerDestroyedForgetsKeys();
    void ownerWatchedOnce();
    void delaysUnderKey();
};

void tst_TimeCallback::killRemovesEveryCallbackUnderKey()
{
    QObject owner;
    int a = 0;
    int b = 0;
    // A second callback under the same owner and key is kept beside the first, not put in its
    // place.
    SetTimeCallback(&owner, -10, [&a] { ++a; }, 0);
    SetTimeCallback(&owner, -10, [&b] { ++b; }, 0);
    QCOMPARE(CountTimeCallbacks(&owner, 0), 2);
    QTRY_VERIFY(a > 0 && b > 0);
    KillTimeCallback(&owner, 0);
    QCOMPARE(CountTimeCallbacks(&owner, 0), 0);
    const int seenA = a;
    const int seenB = b;
    // The pause gives any timer still armed time to fire, and the counts must not move.
    QTest::qWait(50);
    QCOMPARE(a, seenA);
    QCOMPARE(b, seenB);
}

void tst_TimeCallback::keysAreSeparate()
{
    QObject owner;
    QObject other;
    int n = 0;
    // Killing the wrong key on each owner must leave both callbacks in place.
    SetTimeCallback(&owner, -10, [&n] { ++n; }, 1);
    SetTimeCallback(&other, -10, [] {}, 0);
    KillTimeCallback(&owner, 0);
    KillTimeCallback(&other, 1);
    QCOMPARE(CountTimeCallbacks(&owner, 1), 1);
    QCOMPARE(CountTimeCallbacks(&other, 0), 1);
    QTRY_VERIFY(n > 0);
    KillTimeCallback(&owner, 1);
    KillTimeCallback(&other, 0);
}

void tst_TimeCallback::oneShotFiresOnce()
{
    QObject owner;
    int n = 0;
    SetTimeCallback(&owner, 5, [&n] { ++n; }, 0);
    QTRY_COMPARE(n, 1);
    QCOMPARE(CountTimeCallbacks(&owner, 0), 0);
    QTest::qWait(30);
    QCOMPARE(n, 1);
}

void tst_TimeCallback::periodicRepeatsUntilKilled()
{
    QObject owner;
    int n = 0;
    SetTimeCallback(&owner, -5, [&n] { ++n; }, 0);
    QTRY_VERIFY(n >= 3);
    QCOMPARE(CountTimeCallbacks(&owner, 0), 1);
    KillTimeCallback(&owner, 0);
}

void tst_TimeCallback::callbackMayKillItsOwnKey()
{
    QObject owner;
    int n = 0;
    // The callback kills its own key while it runs and then files a new one under it. The first
    // must fire once, and the new one must stay.
    SetTimeCallback(&owner, -5, [&owner, &n] {
        ++n;
        KillTimeCallback(&owner, 0);
        SetTimeCallback(&owner, -5, [] {}, 0); // a new one under the same key survives
    }, 0);
    QTRY_COMPARE(n, 1);
    QTest::qWait(30);
    QCOMPARE(n, 1);
    QCOMPARE(CountTimeCallbacks(&owner, 0), 1);
}

void tst_TimeCallback::ownerDestroyedForgetsKeys()
{
    int n = 0;
    auto* owner = new QObject;
    SetTimeCallback(owner, -5, [&n] { ++n; }, 0);
    QObject* stale = owner;
    // After the delete, stale is only passed as an address and is never dereferenced by the test.
    delete owner;
    QCOMPARE(CountTimeCallbacks(stale, 0), 0);
    KillTimeCallback(stale, 0); // nothing to kill, no crash
    QTest::qWait(20);
    QCOMPARE(n, 0);

    // An owner born where a destroyed one lived is watched afresh: its keys
    // go with it too.
    alignas(QObject) unsigned char place[sizeof(QObject)];
    auto* first = new (place) QObject;
    SetTimeCallback(first, -5, [] {}, 0);
    // The second object gets the same address, so its key 3 must go when it is destroyed, just as
    // for any other owner.
    first->~QObject();
    auto* second = new (place) QObject;
    QCOMPARE(static_cast<void*>(second), static_cast<void*>(first));
    SetTimeCallback(second, -5, [] {}, 3);
    second->~QObject();
    QCOMPARE(CountTimeCallbacks(second, 3), 0);
}

// A clock window sets and kills its key at every start, pause, resume and
// time-up: the registry watches the window's end once, not once per key.
void tst_TimeCallback::ownerWatchedOnce()
{
    Owner owner;
    for (int i = 0; i < 1000; ++i) {
        // A thousand set-and-kill pairs must still leave one connection to destroyed.
        SetTimeCallback(&owner, -100, [] {}, 0);
        KillTimeCallback(&owner, 0);
    }
    QCOMPARE(owner.DestroyedReceivers(), 1);
    int fired = 0;
    for (int i = 0; i < 3; ++i) {
        SetTimeCallback(&owner, 0, [&fired] { ++fired; }, 0); // one-shot: its key goes when it fires
        QTRY_COMPARE(fired, i + 1);
        QCOMPARE(CountTimeCallbacks(&owner, 0), 0);
    }
    // Two keys at once still share that one connection.
    SetTimeCallback(&owner, -250, [] {}, 1);
    SetTimeCallback(&owner, -100, [] {}, 0);
    QCOMPARE(owner.DestroyedReceivers(), 1);
    KillTimeCallback(&owner, 0);
    KillTimeCallback(&owner, 1);
}

void tst_TimeCallback::delaysUnderKey()
{
    QObject owner;
    QCOMPARE(TimeCallbackDelays(&owner, 0), QList<int>());
    SetTimeCallback(&owner, -250, [] {}, 0);
    SetTimeCallback(&owner, 100000, [] {}, 0);
    SetTimeCallback(&owner, -100, [] {}, 1);
    // Delays come back in the order they were set, and each keeps its sign.
    QCOMPARE(TimeCallbackDelays(&owner, 0), (QList<int>{-250, 100000}));
    QCOMPARE(TimeCallbackDelays(&owner, 1), QList<int>{-100});
    KillTimeCallback(&owner, 0);
    QCOMPARE(TimeCallbackDelays(&owner, 0), QList<int>());
    KillTimeCallback(&owner, 1);
}

QTEST_GUILESS_MAIN(tst_TimeCallback)
#include "tst_TimeCallback.moc"
