#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QTranslator;

// Translation registry: tables of English keys with their translations,
// searched in registration order. Language codes pack four letters of five
// bits each (first letter in bits 15..19) and the character set in bits 20..27.

struct LngEntry__ {
    int language; // 1 opens a key; any other non-zero value is a language code
    const char* text;
};

constexpr int CHARSET_UTF8 = 255;

constexpr int LNG_(char a, char b, char c, char d)
{
    return ((a - 'A' + 1) << 15) | ((b - 'A' + 1) << 10) | ((c - 'A' + 1) << 5) | (d - 'A' + 1);
}

constexpr int LNGC_(char a, char b, char c, char d, int charset)
{
    return LNG_(a, b, c, d) | ((charset & 0xFF) << 20);
}

constexpr int LNG_ENGLISH_GB = LNGC_('E', 'N', 'G', 'B', CHARSET_UTF8); // 0x0FF2B8E2
constexpr int LNG_ENGLISH_US = LNGC_('E', 'N', 'U', 'S', CHARSET_UTF8);
constexpr int LNG_CHINESE_TW = LNGC_('Z', 'H', 'T', 'W', CHARSET_UTF8); // 0x0FFD2297
constexpr int LNG_CHINESE_CN = LNGC_('Z', 'H', 'C', 'N', CHARSET_UTF8); // 0x0FFD206E

// The language and country part of a code, without the character set.
constexpr int LngLanguageCountry(int lang) { return lang & 0xFFFFF; }
// The language letters only.
constexpr int LngLanguage(int lang) { return lang & 0xFFC00; }

// Packs a locale name such as "en_GB" or "zh-TW" with UTF-8; 0 when it is not
// of that form.
int LngFromName(const QString& name);
// "EN-GB" for a code.
QString LngName(int lang);

// Registers a table ending with {0, nullptr}. Empty translations are skipped.
// Registering the same table twice changes no lookup.
void AddModule(const LngEntry__* table, const char* name = nullptr);

// Current language; 0 until SetLanguage runs, and then lookups answer the key.
void SetLanguage(int lang);
int GetCurrentLanguage();
int GetSystemLNG();

// The text of a key in the current language (see the lookup rules in
// Translation.cpp).
QString t_GetLngString(const char* key);
QString t_(const char* key);

// Lookup in an explicit language, for tests and tools.
QString GetLngString(int lang, const char* key);

// Qt's own translations of its standard dialogs (file and colour choosers,
// standard buttons), beside the tables above: installed
// on the application for a language other than English, removed for English.
// False when that language has no such file (the dialogs stay English).
bool LoadFrameworkTranslations(int lang);
// The translator installed by the call above, or null.
const QTranslator* FrameworkTranslator();

// How a lookup was answered: with a text for the exact language and country,
// with one for the same language in another country, or with the key itself.
enum class LngMatch { Exact, OtherCountry, Key };

struct LngLookup {
    QByteArray key;
    int lang;       // the current language at the lookup (0 before any)
    LngMatch match;
};

// Records every lookup through t_ (what the program actually looks up), for
// tests that check the tables cover it.
namespace LookupRecorder {
void Begin();
void End();
QList<LngLookup> Taken();
}

// Forgets every table and the current language (tests only).
void ResetTranslationsForTest();
