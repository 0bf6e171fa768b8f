#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QMenu;
class QMenuBar;

// One entry of a KelMenu.
class KelMenuItem {
public:
    KelMenuItem();

    bool submenu = false;  // opens a submenu (command -2)
    bool enabled = true;
    bool hasKey = false;   // rightKey is not empty
    int index = 0;         // position in KelMenu::items
    int parent = 0;        // index of the item it is listed under; 0 = top level
    int command = 0;       // given to WhenSelect; -1 separator, -2 submenu, -3 record command
    int spareInt = 0;
    bool spareFlag = false;
    int value = 0;         // the caller's value, kept with the item
    QString caption = QStringLiteral("Menu Item");
    QString rightKey;      // looked up in the rights list; empty = no key
};

// A flat menu model: items name their parent item by index, item 0 stands for
// the root. The builders turn it into Qt menus; choosing an entry fires
// WhenSelect with its command. Bars built from a menu must not be used once
// the menu is gone (their entries then do nothing).
class KelMenu {
public:
    static constexpr int SeparatorCommand = -1;
    static constexpr int SubmenuCommand = -2;
    static constexpr int RecordCommand = -3;

    KelMenu();
    ~KelMenu();
    KelMenu(const KelMenu&) = delete;
    KelMenu& operator=(const KelMenu&) = delete;

    int Add(int parent, const QString& caption, int command, const QString& rightKey, int value);
    void AddSeparator(int parent);
    void AddItem(int parent, const QString& caption, int command);
    // The four record commands "View", "Create New", "Modify", "Delete" under
    // one rights key; nothing when the key is empty. Returns parent.
    int AddRecordItems(int parent, const QString& rightKey);
    void Clear();

    // Every item under parent as an entry; an ordinary entry's enabled state
    // is decided again from the rights (and stored), a key-less one is
    // enabled only with allowAll.
    void BuildMenu(QMenu& bar, int parent);
    void BuildMenu(QMenuBar& bar, int parent);
    // Items under parent with their stored enabled state: separators for -1,
    // record commands left out, a submenu without items a dead entry.
    void BuildSubMenu(QMenu& bar, int parent);
    void BuildSubMenu(QMenuBar& bar, int parent);

    void OnSelect(int command);
    void OnSelectDefault(int) {}

    std::function<void(int)> WhenSelect;
    QList<KelMenuItem> items;
    QString rights;        // granted keys, each between vertical bars: "|a|b|"
    bool allowAll = false; // every item enabled whatever the rights

private:
    bool HasRight(const QString& key) const;
    template <class Bar>
    void BuildMenuInto(Bar& bar, int parent, QList<int>& path);
    template <class Bar>
    void BuildSubMenuInto(Bar& bar, int parent, QList<int>& path);
    std::function<void()> Selector(int command);

    // Entries of built menus reach the menu only while it lives.
    std::shared_ptr<KelMenu*> self;
};
