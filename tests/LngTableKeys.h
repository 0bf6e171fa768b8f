#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include "Translation.h"

// A translation table split into its keys, for tests that check tables.
struct LngTableKey {
    QByteArray key;
    QList<QPair<int, QByteArray>> texts;
};

// Empty when an element stands before the first key or has no text.
inline QList<LngTableKey> LngTableKeys(const LngEntry__* table)
{
    QList<LngTableKey> keys;
    for (const LngEntry__* e = table; e->language != 0 || e->text != nullptr; ++e) {
        if (e->language == 1) {
            keys.append({QByteArray(e->text), {}});
        } else {
            if (keys.isEmpty() || !e->text)
                return {};
            keys.last().texts.append({e->language, QByteArray(e->text)});
        }
    }
    return keys;
}

inline QString U(const char* s)
{
    return QString::fromUtf8(s);
}
