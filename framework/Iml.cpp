/*
 * Holds named pictures that are read lazily: Get reads each one from the folder on first request
 * and keeps it in a mutable entry, so a const list can still fill itself, while Set replaces a
 * picture and marks it read. A process-wide registry maps names to lists; it stores only a pointer
 * to each list and does not own it.
 */
#include "Iml.h"

#include <utility>

Iml::Iml(const char* const* names, int count)
{
    entries.reserve(count);
    for (int i = 0; i < count; ++i)
        entries.append({QString::fromUtf8(names[i]), QImage(), false});
}

void Iml::SetFolder(const QString& f)
{
    folder = f;
}

int Iml::GetCount() const
{
    return int(entries.size());
}

QString Iml::GetName(int index) const
{
    return index >= 0 && index < entries.size() ? entries.at(index).name : QString();
}

int Iml::Find(const QString& name) const
{
    // A linear search: the first entry with the name wins.
    for (int i = 0; i < entries.size(); ++i)
        if (entries.at(i).name == name)
            return i;
    return -1;
}

QImage Iml::Get(int index) const
{
    if (index < 0 || index >= entries.size())
        return QImage();
    const Entry& e = entries.at(index);
    if (!e.loaded) {
        // A picture that cannot be read stays empty; it is not read again.
        QImage image(folder + QLatin1Char('/') + e.name + QStringLiteral(".png"));
        if (!image.isNull())
            image.convertTo(QImage::Format_ARGB32_Premultiplied);
        e.image = std::move(image);
        e.loaded = true;
    }
    return e.image;
}

void Iml::Set(int index, const QImage& image)
{
    if (index < 0 || index >= entries.size())
        return;
    Entry& e = entries[index];
    // Marked as read, so a later Get returns this picture rather than the file's, even after
    // SetFolder.
    e.image = image;
    e.loaded = true;
}

namespace {

QList<std::pair<QString, Iml*>>& Registry()
{
    static QList<std::pair<QString, Iml*>> lists;
    return lists;
}

} // namespace

void RegisterIml(const QString& name, Iml& list)
{
    for (auto& entry : Registry()) {
        if (entry.first == name) {
            entry.second = &list;
            return;
        }
    }
    Registry().append({name, &list});
}

Iml* GetRegisteredIml(const QString& name)
{
    for (const auto& entry : Registry())
        if (entry.first == name)
            return entry.second;
    return nullptr;
}
