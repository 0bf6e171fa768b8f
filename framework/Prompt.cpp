/*
 * Shows yes/no, warning and information boxes for a rich-text message turned into plain text, and
 * escapes and unescapes that rich text. Show is the single path. Live, it builds the box with
 * MakeBox and runs it modally over the active window. While PromptScript is active, it records
 * each prompt instead, builds the same box only to copy its text and buttons, and answers
 * questions from a queue held in one function-local static.
 */
#include "Prompt.h"

#include "Translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QQueue>

#include <memory>
#include <utility>

namespace {

struct ScriptState {
    bool active = false;
    QQueue<bool> answers;
    QList<PromptRecord> taken;
    std::function<void()> whileAsking;
};

ScriptState& Script()
{
    static ScriptState state;
    return state;
}

QString BoxTitle()
{
    QString title = QGuiApplication::applicationDisplayName();
    return title.isEmpty() ? QStringLiteral("Tallix") : title;
}

// The box the operator sees, built the same way whether it is shown or
// scripted.
std::unique_ptr<QMessageBox> MakeBox(PromptKind kind, const QString& shown, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(BoxTitle());
    // A host or team name in a message must not turn into markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(shown);
    switch (kind) {
    case PromptKind::YesNo:
        box->setIcon(QMessageBox::Question);
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->button(QMessageBox::Yes)->setText(t_("Yes"));
        box->button(QMessageBox::No)->setText(t_("No"));
        // Enter answers Yes and Escape answers No, so closing the box counts as No.
        box->setDefaultButton(QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::No);
        break;
    case PromptKind::Warning:
    case PromptKind::Information:
        box->setIcon(kind == PromptKind::Warning ? QMessageBox::Warning : QMessageBox::Information);
        // The one OK button is both default and escape, so every way of closing the box gives the
        // same result.
        box->setStandardButtons(QMessageBox::Ok);
        box->button(QMessageBox::Ok)->setText(t_("OK"));
        box->setDefaultButton(QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Ok);
        break;
    }
    return box;
}

void RecordBox(PromptRecord& record, const QMessageBox& box)
{
    record.boxText = box.text();
    record.boxFormat = box.textFormat();
    // The fixed order puts Yes before No in the record; buttons the box lacks are skipped.
    for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok})
        if (const QAbstractButton* button = box.button(b))
            record.buttons.append(button->text());
}

bool Show(PromptKind kind, const QString& qtf)
{
    const QString shown = QtfToPlain(qtf);
    ScriptState& s = Script();
    if (s.active) {
        PromptRecord record;
        record.kind = kind;
        record.text = qtf;
        record.shown = shown;
        // Starts as true, so a warning or information box, which asks nothing, records true.
        record.answer = true;
        // GUI-less tests script prompts too; there is no box to build there.
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            RecordBox(record, *MakeBox(kind, shown, nullptr));
        if (kind == PromptKind::YesNo) {
            // Taken off before it runs: it may ask again.
            if (const std::function<void()> action = std::exchange(s.whileAsking, nullptr))
                action();
            // An empty queue answers No, the opposite of the live box's default button.
            record.answer = s.answers.isEmpty() ? false : s.answers.dequeue();
        }
        s.taken.append(record);
        return record.answer;
    }
    const std::unique_ptr<QMessageBox> box = MakeBox(kind, shown, QApplication::activeWindow());
    const int button = box->exec();
    // Only a question reads the pressed button; a one-button box returns true however it was
    // closed.
    return kind != PromptKind::YesNo || button == QMessageBox::Yes;
}

bool IsQtfSpecial(QChar c)
{
    // Each character in this set gets a backtick before it in DeQtf and DeQtfLf.
    static const QString special = QStringLiteral("`&[]{}_*/^~@$#|<>=:;!\"-+\\");
    return special.contains(c);
}

} // namespace

bool PromptYesNo(const QString& qtf)
{
    return Show(PromptKind::YesNo, qtf);
}

void Exclamation(const QString& qtf)
{
    Show(PromptKind::Warning, qtf);
}

void PromptOK(const QString& qtf)
{
    Show(PromptKind::Information, qtf);
}

QString DeQtf(const QString& text)
{
    QString out;
    out.reserve(text.size() * 2);
    for (QChar c : text) {
        if (IsQtfSpecial(c))
            out += QLatin1Char('`');
        out += c;
    }
    return out;
}

QString DeQtfLf(const QString& text)
{
    QString out;
    out.reserve(text.size() * 2);
    for (QChar c : text) {
        if (c == QLatin1Char('\n')) {
            // A newline becomes a bare '&' break, while a literal '&' falls through to the escape
            // below as '`&', so QtfToPlain can tell the two apart.
            out += QLatin1Char('&');
            continue;
        }
        // Carriage returns are dropped, so "\r\n" gives one break.
        if (c == QLatin1Char('\r'))
            continue;
        if (IsQtfSpecial(c))
            out += QLatin1Char('`');
        out += c;
    }
    return out;
}

QString QtfToPlain(const QString& qtf)
{
    QString out;
    out.reserve(qtf.size());
    for (qsizetype i = 0; i < qtf.size(); ++i) {
        const QChar c = qtf.at(i);
        // A backtick copies the next character unchanged, so "a`&b&c" gives "a&b", a line break,
        // then "c"; a backtick at the very end is kept as it is.
        if (c == QLatin1Char('`') && i + 1 < qtf.size()) {
            out += qtf.at(++i);
        } else if (c == QLatin1Char('&')) {
            out += QLatin1Char('\n');
        } else {
            out += c;
        }
    }
    return out;
}

namespace PromptScript {

void Begin()
{
    ScriptState& s = Script();
    s.active = true;
    s.answers.clear();
    s.taken.clear();
    s.whileAsking = nullptr;
}

void End()
{
    // Keeps the queue and the record, so Taken still reads them afterwards; the next Begin clears
    // them.
    Script().active = false;
}

bool IsActive()
{
    return Script().active;
}

void QueueAnswer(bool yes)
{
    Script().answers.enqueue(yes);
}

int PendingAnswers()
{
    return int(Script().answers.size());
}

QList<PromptRecord> Taken()
{
    return Script().taken;
}

// Unlike Begin, this leaves scripting switched on or off as it was.
void Clear()
{
    Script().taken.clear();
    Script().answers.clear();
    Script().whileAsking = nullptr;
}

void WhileAsking(std::function<void()> action)
{
    Script().whileAsking = std::move(action);
}

} // namespace PromptScript
