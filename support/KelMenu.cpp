/*
 * Keeps a flat list of menu items, each naming its parent by index, and turns the items under one
 * parent into Qt menu entries. Add decides an item's enabled state when the item is added;
 * BuildMenu decides it again and stores it, while BuildSubMenu uses the stored state. Both
 * builders recurse into submenus with a path of open parents to stop cycles. A triggered entry
 * reaches OnSelect through a weak handle on the menu, and OnSelect calls WhenSelect.
 */
#include "KelMenu.h"

#include "Translation.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

KelMenuItem::KelMenuItem() = default;

// Built entries hold a weak reference to this shared pointer; the destructor also nulls it, and
// both are checked before any call.
KelMenu::KelMenu()
    : self(std::make_shared<KelMenu*>(this))
{
    WhenSelect = [this](int command) { OnSelectDefault(command); };
    // Item 0 is the root placeholder, so real items start at index 1 and parent 0 means top level;
    // Clear puts it back.
    items.append(KelMenuItem());
}

KelMenu::~KelMenu()
{
    *self = nullptr;
}

bool KelMenu::HasRight(const QString& key) const
{
    // The key must appear between bars: rights "|sales|" grants "sales" but not "sale".
    return !rights.isEmpty() && rights.contains(QLatin1Char('|') + key + QLatin1Char('|'));
}

int KelMenu::Add(int parent, const QString& caption, int command, const QString& rightKey, int value)
{
    KelMenuItem item;
    item.index = int(items.size());
    item.parent = parent;
    item.command = command;
    item.caption = caption;
    item.rightKey = rightKey;
    item.value = value;
    item.submenu = command == SubmenuCommand;
    item.hasKey = !rightKey.isEmpty();
    item.spareFlag = true;
    // Decided from the current rights; later changes to rights or allowAll reach only the items
    // that BuildMenu decides again.
    item.enabled = !item.hasKey || allowAll || HasRight(rightKey);
    items.append(item);
    return item.index;
}

void KelMenu::AddSeparator(int parent)
{
    Add(parent, QString(), SeparatorCommand, QString(), 0);
}

void KelMenu::AddItem(int parent, const QString& caption, int command)
{
    const int i = Add(parent, caption, command, QString(), 0);
    items[i].spareFlag = false;
}

int KelMenu::AddRecordItems(int parent, const QString& rightKey)
{
    if (rightKey.isEmpty())
        return parent;
    for (const char* caption : {"View", "Create New", "Modify", "Delete"})
        Add(parent, t_(caption), RecordCommand, rightKey, 0);
    return parent;
}

void KelMenu::Clear()
{
    items.clear();
    items.append(KelMenuItem());
}

void KelMenu::OnSelect(int command)
{
    if (WhenSelect) {
        // A copy runs, so a handler that replaces WhenSelect does not destroy the function while
        // it executes.
        const auto handler = WhenSelect;
        handler(command);
    }
}

std::function<void()> KelMenu::Selector(int command)
{
    std::weak_ptr<KelMenu*> menu = self;
    return [menu, command] {
        if (auto m = menu.lock(); m && *m)
            (*m)->OnSelect(command);
    };
}

// A submenu that lists itself (directly or further up) would nest without
// end; such an entry gets an empty submenu.
template <class Bar>
void KelMenu::BuildMenuInto(Bar& bar, int parent, QList<int>& path)
{
    // Example: built under 2, where submenu 3 lists under 2 and submenu 2 lists under 3: the path
    // [2,3] holds 2, so 2 appears inside 3 as an empty submenu.
    path.append(parent);
    for (qsizetype i = 1; i < items.size(); ++i) {
        KelMenuItem& item = items[i];
        if (item.parent != parent)
            continue;
        if (item.submenu) {
            QMenu* sub = bar.addMenu(item.caption);
            sub->menuAction()->setEnabled(item.enabled);
            if (!path.contains(item.index))
                BuildMenuInto(*sub, item.index, path);
            continue;
        }
        // Stored back into the item, so later BuildSubMenu calls see this state.
        if (allowAll)
            item.enabled = true;
        else if (item.hasKey && !rights.isEmpty())
            item.enabled = HasRight(item.rightKey);
        else
            item.enabled = false;
        QAction* a = bar.addAction(item.caption);
        a->setEnabled(item.enabled);
        // The action is the connection's context, so the connection ends with the action.
        QObject::connect(a, &QAction::triggered, a, Selector(item.command));
    }
    // Restores the path for the siblings that follow.
    path.removeLast();
}

template <class Bar>
void KelMenu::BuildSubMenuInto(Bar& bar, int parent, QList<int>& path)
{
    path.append(parent);
    for (qsizetype i = 1; i < items.size(); ++i) {
        const KelMenuItem& item = items[i];
        if (item.parent != parent)
            continue;
        switch (item.command) {
        case SubmenuCommand: {
            bool hasChildren = false;
            // Any item naming this one as parent counts, record commands included; those are never
            // shown, so such a submenu may open empty.
            for (qsizetype j = 1; j < items.size() && !hasChildren; ++j)
                hasChildren = items[j].parent == item.index;
            if (hasChildren) {
                QMenu* sub = bar.addMenu(item.caption);
                sub->menuAction()->setEnabled(item.enabled);
                if (!path.contains(item.index))
                    BuildSubMenuInto(*sub, item.index, path);
            } else {
                bar.addAction(item.caption)->setEnabled(item.enabled);
            }
            break;
        }
        case SeparatorCommand:
            bar.addSeparator();
            break;
        case RecordCommand:
            break;
        default: {
            QAction* a = bar.addAction(item.caption);
            a->setEnabled(item.enabled);
            QObject::connect(a, &QAction::triggered, a, Selector(item.command));
            break;
        }
        }
    }
    path.removeLast();
}

void KelMenu::BuildMenu(QMenu& bar, int parent)
{
    QList<int> path;
    BuildMenuInto(bar, parent, path);
}

void KelMenu::BuildMenu(QMenuBar& bar, int parent)
{
    QList<int> path;
    BuildMenuInto(bar, parent, path);
}

void KelMenu::BuildSubMenu(QMenu& bar, int parent)
{
    QList<int> path;
    BuildSubMenuInto(bar, parent, path);
}

void KelMenu::BuildSubMenu(QMenuBar& bar, int parent)
{
    QList<int> path;
    BuildSubMenuInto(bar, parent, path);
}
