/*
 * Keeps registered translation tables in a process-wide registry and answers key lookups from it.
 * AddModule turns each table into per-key lists of (language code, text), with the key itself
 * first as US English. Lookups search the modules in registration order, first for the exact
 * language and country, then for the language alone, and otherwise return the key. The file also
 * installs Qt's own translator for a language and can record each t_ lookup for tests.
 */
#include "Translation.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {

struct KeyTexts {
    // The key's own text first as EN-US, then the translations in table order.
    QList<QPair<int, QByteArray>> texts;
};

struct Module {
    // Used only to recognise a table that is registered again.
    const LngEntry__* table;
    QHash<QByteArray, KeyTexts> keys;
};

struct Registry {
    QList<Module> modules;
    int current = 0;
    // Owned by the application object, so it goes with it.
    QPointer<QTranslator> framework;
    bool recording = false;
    QList<LngLookup> lookups;
};

Registry& Reg()
{
    static Registry registry;
    return registry;
}

// Searches the modules in order for a text whose code matches under mask.
const QByteArray* Find(const QByteArray& key, int lang, int mask)
{
    for (const Module& m : Reg().modules) {
        auto it = m.keys.constFind(key);
        if (it == m.keys.constEnd())
            continue;
        for (const auto& t : it->texts)
            if ((t.first & mask) == (lang & mask))
                return &t.second;
    }
    return nullptr;
}

QString Lookup(int lang, const char* key, LngMatch* match)
{
    *match = LngMatch::Key;
    if (!key)
        return QString();
    const QByteArray k(key);
    if (lang != 0) {
        // Exact language and country first, then the same language in any
        // country; the character set never counts.
        if (const QByteArray* t = Find(k, lang, 0xFFFFF)) {
            *match = LngMatch::Exact;
            return QString::fromUtf8(*t);
        }
        if (const QByteArray* t = Find(k, lang, 0xFFC00)) {
            *match = LngMatch::OtherCountry;
            return QString::fromUtf8(*t);
        }
    }
    // Language 0 or no match: the key itself, with match left as Key.
    return QString::fromUtf8(k);
}

} // namespace

int LngFromName(const QString& name)
{
    const QString n = name.toUpper();
    // Only positions 0, 1, 3 and 4 are checked, so extra characters are ignored: "de_DE@euro"
    // packs as DE-DE.
    if (n.size() < 5 || (n[2] != QLatin1Char('_') && n[2] != QLatin1Char('-')))
        return 0;
    const QChar l[4] = {n[0], n[1], n[3], n[4]};
    for (QChar c : l)
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return 0;
    return LNGC_(char(l[0].unicode()), char(l[1].unicode()), char(l[2].unicode()), char(l[3].unicode()),
                 CHARSET_UTF8);
}

QString LngName(int lang)
{
    // Each five-bit field holds a letter's position counting from 1: a field value of 5 gives 'E'.
    auto letter = [lang](int shift) { return QChar('A' + ((lang >> shift) & 31) - 1); };
    return QString() + letter(15) + letter(10) + QLatin1Char('-') + letter(5) + letter(0);
}

void AddModule(const LngEntry__* table, const char*)
{
    if (!table)
        return;
    Registry& r = Reg();
    for (const Module& m : r.modules)
        if (m.table == table)
            return;
    Module m;
    m.table = table;
    KeyTexts* current = nullptr;
    // Entries before the first key (language 1) are skipped because current is still null.
    for (const LngEntry__* e = table; e->language != 0 || e->text != nullptr; ++e) {
        if (e->language == 1) {
            const QByteArray key(e->text ? e->text : "");
            // A key that appears twice in one table reuses its list, and the later translations
            // are appended to it.
            current = &m.keys[key];
            if (current->texts.isEmpty())
                current->texts.append({LNG_ENGLISH_US, key});
        } else if (current && e->text && *e->text) {
            current->texts.append({e->language, QByteArray(e->text)});
        }
    }
    r.modules.append(std::move(m));
}

void SetLanguage(int lang)
{
    Reg().current = lang;
}

int GetCurrentLanguage()
{
    return Reg().current;
}

int GetSystemLNG()
{
    const int lang = LngFromName(QLocale::system().name());
    // Falls back to US English when the system locale name does not pack.
    return lang ? lang : LNG_ENGLISH_US;
}

QString GetLngString(int lang, const char* key)
{
    LngMatch match;
    return Lookup(lang, key, &match);
}

QString t_GetLngString(const char* key)
{
    Registry& r = Reg();
    LngMatch match;
    QString text = Lookup(r.current, key, &match);
    // A null key is never recorded.
    if (r.recording && key)
        r.lookups.append({QByteArray(key), r.current, match});
    return text;
}

QString t_(const char* key)
{
    return t_GetLngString(key);
}

bool LoadFrameworkTranslations(int lang)
{
    Registry& r = Reg();
    // The previous translator is removed first, so at most one is ever installed.
    if (r.framework) {
        QCoreApplication::removeTranslator(r.framework);
        delete r.framework;
    }
    // Language 0 and every English variant leave no Qt translator installed and count as success.
    if (lang == 0 || LngLanguage(lang) == LngLanguage(LNG_ENGLISH_US))
        return true;
    // "qtbase_zh_TW"; without a file for that country the translator takes
    // the language's own ("qtbase_zh") where there is one.
    const QString code = LngName(lang);
    // LNG_CHINESE_TW gives "ZH-TW", then "qtbase_zh_TW".
    const QString name = QStringLiteral("qtbase_%1_%2").arg(code.left(2).toLower(), code.mid(3));
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    r.framework = translator;
    return true;
}

const QTranslator* FrameworkTranslator()
{
    return Reg().framework;
}

namespace LookupRecorder {

void Begin()
{
    // Each Begin throws away the lookups of the previous recording.
    Reg().recording = true;
    Reg().lookups.clear();
}

void End()
{
    Reg().recording = false;
}

QList<LngLookup> Taken()
{
    return Reg().lookups;
}

} // namespace LookupRecorder

void ResetTranslationsForTest()
{
    Reg().modules.clear();
    Reg().current = 0;
    // Language 0 removes Qt's translator.
    LoadFrameworkTranslations(0);
}
