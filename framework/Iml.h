#pragma once

#include <QImage>
#include <QList>
#include <QString>

// A named list of pictures. Names are unique, case-sensitive keys in index
// order; each picture is read from "<folder>/<name>.png" (normally a Qt
// resource folder) on its first request and kept from then on.
class Iml {
public:
    Iml(const char* const* names, int count);
    // One object a list: lists are registered and handed out by reference.
    Iml(const Iml&) = delete;
    Iml& operator=(const Iml&) = delete;

    // Where the pictures are read from; pictures already read stay as they are.
    void SetFolder(const QString& folder);

    int GetCount() const;
    // The name at an index; empty outside 0 .. GetCount() - 1.
    QString GetName(int index) const;
    // The index of a name, or -1 when the list has no such name.
    int Find(const QString& name) const;

    // The picture at an index, in the premultiplied ARGB form as read, or as
    // set; an empty image outside the list.
    QImage Get(int index) const;
    // Replaces a picture for the rest of the run; an index outside the list
    // is ignored.
    void Set(int index, const QImage& image);

private:
    struct Entry {
        QString name;
        mutable QImage image;
        mutable bool loaded = false;
    };
    QList<Entry> entries;
    QString folder;
};

// Lists registered under a name, so that code can reach a list by its name.
// Registering a name again makes it refer to the new list.
void RegisterIml(const QString& name, Iml& list);
// The list registered under a name, or nullptr.
Iml* GetRegisteredIml(const QString& name);
