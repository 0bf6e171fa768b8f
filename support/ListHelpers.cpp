#include "ListHelpers.h"

#include "DropList.h"
#include "Translation.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// A combo box selects its first entry by itself; the library's drop list
// instead keeps its value and shows that entry (none when no entry has it),
// as setting entries from the program chooses nothing.
class KeepDropListValue {
public:
    explicit KeepDropListValue(QComboBox& list)
        : drop(qobject_cast<DropList*>(&list)), block(drop)
    {
    }
    ~KeepDropListValue()
    {
        if (drop)
            drop->SetData(drop->GetData());
    }

private:
    DropList* drop;
    const QSignalBlocker block;
};

} // namespace

void FillLanguageList(QComboBox& list)
{
    const KeepDropListValue keep(list);
    list.addItem(t_("English (United States)"), QStringLiteral("en_US"));
    list.addItem(t_("Chinese (Traditional, Taiwan)"), QStringLiteral("zh_TW"));
    list.addItem(t_("Chinese (Simplified, China)"), QStringLiteral("zh_CN"));
}

void FillAlphabetList(QComboBox& list, int groups, bool withEmpty)
{
    const KeepDropListValue keep(list);
    auto add = [&list](const QString& code) { list.addItem(code, code); };
    list.clear();
    if (withEmpty)
        add(QString(""));
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        add(QString(QChar(c)));
    // First characters stop short of the UTF-16 surrogates, which make no
    // character on their own; that is groups 55232 and beyond.
    const int last = int(u'A') + std::min(groups, 0xD7FF - int(u'A') + 2) - 2;
    for (int first = u'A'; first <= last; ++first)
        for (char16_t second = u'A'; second <= u'Z'; ++second)
            add(QString(QChar(char16_t(first))) + QChar(second));
}
