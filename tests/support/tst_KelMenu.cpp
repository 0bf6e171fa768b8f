/*
 * Tests KelMenu, a flat list of items in which item 0 is the root and each added item names its
 * parent by index, and how that tree is rendered into QMenu or QMenuBar objects. BuildMenu works
 * out each item's enabled state again from rights and allowAll and stores it back. BuildSubMenu
 * uses the stored state, renders separators and empty submenus differently and leaves out record
 * items. Choosing an action passes the item's command to WhenSelect. QTEST_MAIN is used because
 * the menus are widgets.
 */
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "KelMenu.h"
#include "Translation.h"

namespace {

// One line per entry: "caption" with "+" enabled / "-" disabled, "|" for a
// separator, and the entries of a submenu in brackets.
QString Describe(const QList<QAction*>& actions)
{
    // For example, a File submenu holding Open, a separator and Quit, built by BuildSubMenu, reads
    // "+File[+Open | +Quit]".
    QStringList parts;
    for (QAction* a : actions) {
        if (a->isSeparator()) {
            parts << "|";
            continue;
        }
        QString s = (a->isEnabled() ? "+" : "-") + a->text();
        if (a->menu())
            s += "[" + Describe(a->menu()->actions()) + "]";
        parts << s;
    }
    return parts.join(' ');
}

// Returns the first action whose text matches exactly, or nullptr.
QAction* Find(const QList<QAction*>& actions, const QString& text)
{
    for (QAction* a : actions)
        if (a->text() == text)
            return a;
    return nullptr;
}

} // namespace

class tst_KelMenu : public QObject {
    Q_OBJECT
private slots:
    void newMenuBuildsNothing();
    void plainItemEnabledStates_data();
    void plainItemEnabledStates();
    void rightsRule_data();
    void rightsRule();
    void recordItems();
    void submenus();
    void choosingFiresCommand();
    void clearStartsOver();
    void selfParentedSubmenuEnds();
};

void tst_KelMenu::newMenuBuildsNothing()
{
    KelMenu m;
    // A new menu holds only the root item, which has no children, so none of the three builds adds
    // an action.
    QCOMPARE(m.items.size(), 1);
    QCOMPARE(m.items[0].caption, QString("Menu Item"));
    QVERIFY(m.items[0].enabled);
    QVERIFY(m.rights.isEmpty());
    QVERIFY(!m.allowAll);
    QMenu a, b;
    QMenuBar bar;
    m.BuildMenu(a, 0);
    m.BuildSubMenu(b, 0);
    m.BuildMenu(bar, 0);
    QVERIFY(a.actions().isEmpty());
    QVERIFY(b.actions().isEmpty());
    QVERIFY(bar.actions().isEmpty());
}

void tst_KelMenu::plainItemEnabledStates_data()
{
    QTest::addColumn<bool>("allowAll");
    QTest::newRow("rights only") << false;
    QTest::newRow("allow all") << true;
}

void tst_KelMenu::plainItemEnabledStates()
{
    QFETCH(bool, allowAll);
    KelMenu m;
    m.allowAll = allowAll;
    // Add returns the new item's index, which is 1 after the root.
    QCOMPARE(m.Add(0, "Print", 5, QString(), 7), 1);
    const KelMenuItem& item = m.items[1];
    QCOMPARE(item.index, 1);
    QCOMPARE(item.parent, 0);
    QCOMPARE(item.command, 5);
    QCOMPARE(item.value, 7);
    // Add with an empty key records no key and sets spareFlag for this item.
    QVERIFY(!item.hasKey && !item.submenu && item.spareFlag);
    QVERIFY(item.enabled);

    QMenu sub1;
    m.BuildSubMenu(sub1, 0);
    QCOMPARE(Describe(sub1.actions()), QString("+Print"));

    QMenu full;
    m.BuildMenu(full, 0); // a key-less item is disabled here unless allowAll
    QCOMPARE(Describe(full.actions()), QString(allowAll ? "+Print" : "-Print"));
    QCOMPARE(m.items[1].enabled, allowAll); // and the state is kept

    QMenu sub2;
    m.BuildSubMenu(sub2, 0);
    // BuildSubMenu now shows the state that BuildMenu stored.
    QCOMPARE(Describe(sub2.actions()), QString(allowAll ? "+Print" : "-Print"));
}

void tst_KelMenu::rightsRule_data()
{
    QTest::addColumn<QString>("rights");
    QTest::addColumn<bool>("allowAll");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("enabled");
    // A key is enabled only when it appears whole between two bars in rights, or when allowAll is
    // set.
    QTest::newRow("exact key") << "|orders|" << false << "orders" << true;
    QTest::newRow("shorter prefix") << "|orders|" << false << "order" << false;
    QTest::newRow("longer key") << "|orders|" << false << "orders2" << false;
    QTest::newRow("shared bar, second key") << "|a|orders|" << false << "orders" << true;
    QTest::newRow("no bars") << "orders" << false << "orders" << false;
    QTest::newRow("empty rights") << "" << false << "orders" << false;
    QTest::newRow("allow all, prefix") << "|orders|" << true << "order" << true;
    QTest::newRow("allow all, no rights") << "" << true << "x" << true;
}

void tst_KelMenu::rightsRule()
{
    QFETCH(QString, rights);
    QFETCH(bool, allowAll);
    QFETCH(QString, key);
    QFETCH(bool, enabled);
    KelMenu m;
    m.rights = rights;
    m.allowAll = allowAll;
    const int i = m.Add(0, "Entry", 9, key, 0);
    QVERIFY(m.items[i].hasKey);
    QCOMPARE(m.items[i].enabled, enabled); // decided when added

    QMenu sub;
    m.BuildSubMenu(sub, 0);
    QCOMPARE(sub.actions().first()->isEnabled(), enabled);
    QMenu full;
    m.BuildMenu(full, 0);
    QCOMPARE(full.actions().first()->isEnabled(), enabled);

    // BuildMenu decides again from the rights of the moment.
    m.rights = "|" + key + "|";
    m.allowAll = false;
    QMenu again;
    m.BuildMenu(again, 0);
    QVERIFY(again.actions().first()->isEnabled());
    // The state worked out again is stored back in the item.
    QVERIFY(m.items[i].enabled);
}

void tst_KelMenu::recordItems()
{
    KelMenu m;
    m.rights = "|cust|";
    // An empty key adds nothing; a key adds four record items under the parent, and both calls
    // return 0.
    QCOMPARE(m.AddRecordItems(0, QString()), 0);
    QCOMPARE(m.items.size(), 1);
    QCOMPARE(m.AddRecordItems(0, "cust"), 0);
    QCOMPARE(m.items.size(), 5);
    QStringList captions;
    for (int i = 1; i < 5; ++i) {
        QCOMPARE(m.items[i].command, -3);
        QCOMPARE(m.items[i].rightKey, QString("cust"));
        captions << m.items[i].caption;
    }
    QCOMPARE(captions, (QStringList {"View", "Create New", "Modify", "Delete"}));

    QMenu sub;
    m.BuildSubMenu(sub, 0);
    // BuildSubMenu leaves out the record items, so this menu stays empty.
    QVERIFY(sub.actions().isEmpty());

    QMenu full;
    m.BuildMenu(full, 0);
    // BuildMenu shows them, enabled because rights holds |cust|.
    QCOMPARE(Describe(full.actions()), QString("+View +Create New +Modify +Delete"));
    QList<int> fired;
    m.WhenSelect = [&](int c) { fired << c; };
    for (QAction* a : full.actions())
        a->trigger();
    QCOMPARE(fired, (QList<int> {-3, -3, -3, -3}));
}

void tst_KelMenu::submenus()
{
    KelMenu m;
    m.allowAll = true;
    // Command -2 makes the item a submenu that later items can name as their parent.
    const int file = m.Add(0, "File", -2, QString(), 0);
    m.AddItem(file, "Open", 11);
    m.AddSeparator(file);
    m.AddItem(file, "Quit", 12);
    m.Add(0, "Empty", -2, QString(), 0);
    QVERIFY(m.items[file].submenu);
    // items[2] is Open, made by AddItem, which leaves spareFlag clear.
    QVERIFY(!m.items[2].spareFlag);

    QMenu sub;
    m.BuildSubMenu(sub, 0);
    // A submenu without items is a dead entry here.
    QCOMPARE(Describe(sub.actions()), QString("+File[+Open | +Quit] +Empty"));
    QVERIFY(!Find(sub.actions(), "Empty")->menu());

    QMenu full;
    m.BuildMenu(full, 0);
    // Separators are ordinary entries in BuildMenu; an empty submenu is kept.
    QCOMPARE(Describe(full.actions()), QString("+File[+Open + +Quit] +Empty[]"));

    QMenuBar bar;
    m.BuildSubMenu(bar, 0);
    QCOMPARE(Describe(bar.actions()), QString("+File[+Open | +Quit] +Empty"));

    // Choosing the separator entry of BuildMenu fires -1; the dead entry fires nothing.
    QList<int> fired;
    m.WhenSelect = [&](int c) { fired << c; };
    Find(sub.actions(), "Empty")->trigger();
    QVERIFY(fired.isEmpty());
    // The second entry under File in the full menu is the separator item, shown there as an action
    // with an empty caption.
    full.actions().first()->menu()->actions().at(1)->trigger();
    QCOMPARE(fired, QList<int> {-1});
}

void tst_KelMenu::choosingFiresCommand()
{
    KelMenu m;
    m.AddItem(0, "Save", 42);
    QMenu sub;
    m.BuildSubMenu(sub, 0);
    sub.actions().first()->trigger(); // the default handler does nothing
    QList<int> fired;
    m.WhenSelect = [&](int c) { fired << c; };
    // The handler receives the chosen item's command.
    sub.actions().first()->trigger();
    QCOMPARE(fired, QList<int> {42});
    m.WhenSelect = nullptr;
    sub.actions().first()->trigger(); // unset: nothing
    QCOMPARE(fired.size(), 1);

    // A menu built from a KelMenu that is gone no longer reaches it.
    QMenu orphan;
    {
        KelMenu gone;
        gone.AddItem(0, "X", 1);
        gone.BuildSubMenu(orphan, 0);
    }
    // This call only has to return without reaching the destroyed KelMenu.
    orphan.actions().first()->trigger();
}

void tst_KelMenu::clearStartsOver()
{
    KelMenu m;
    m.rights = "|k|";
    m.allowAll = true;
    for (int i = 0; i < 10; ++i)
        m.Add(0, "Item", i, QString(), 0);
    QCOMPARE(m.items.size(), 11);
    m.Clear();
    QCOMPARE(m.items.size(), 1);
    // Clear drops every item except the root, keeps rights and allowAll, and indices start again
    // at 1.
    QCOMPARE(m.rights, QString("|k|"));
    QVERIFY(m.allowAll);
    QCOMPARE(m.Add(0, "Again", 1, QString(), 0), 1);
}

void tst_KelMenu::selfParentedSubmenuEnds()
{
    KelMenu m;
    m.allowAll = true;
    m.Add(1, "Loop", -2, QString(), 0); // index 1, listed under itself
    QMenu full, sub;
    // Building from an item listed under itself shows it once, with an empty submenu, and then
    // stops.
    m.BuildMenu(full, 1);
    m.BuildSubMenu(sub, 1);
    QCOMPARE(Describe(full.actions()), QString("+Loop[]"));
    QCOMPARE(Describe(sub.actions()), QString("+Loop[]"));
}

QTEST_MAIN(tst_KelMenu)
#include "tst_KelMenu.moc"
