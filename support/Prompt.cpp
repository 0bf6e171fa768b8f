/*
 * Routes every prompt through one function. That function either shows a Qt message box over the
 * active window or, while a script is active, records the prompt and returns a scripted answer.
 * The scripted state is one function-local static shared by the prompt functions and the
 * PromptScript namespace. Texts arrive in rich-text form: DeQtf and DeQtfLf build it from plain
 * text by putting a backtick before special characters, and QtfToPlain removes those backticks and
 * turns "&" into a line break before display.
 */
#include "Prompt.h"

#include <QApplication>
#include <QMessageBox>
#include <QQueue>

#include <utility>

namespace {

// Prompts are off while active is set. Questions take answers in queue order, taken keeps every
// prompt in call order, and whileAsking runs for one question only.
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
    // Falls back to a fixed name when the application sets no display name, so a box never gets an
    // empty title.
    return title.isEmpty() ? QStringLiteral("Tallix") : title;
}

bool Show(PromptKind kind, const QString& qtf)
{
    const QString shown = QtfToPlain(qtf);
    ScriptState& s = Script();
    if (s.active) {
        bool answer = true;
        if (kind == PromptKind::YesNo) {
            // Taken off before it runs: it may ask again.
            if (const std::function<void()> action = std::exchange(s.whileAsking, nullptr))
                action();
            // An exhausted queue answers No. A warning or information box keeps answer true and
            // never touches the queue.
            answer = s.answers.isEmpty() ? false : s.answers.dequeue();
        }
        s.taken.append({kind, qtf, shown, answer});
        return answer;
    }
    QWidget* parent = QApplication::activeWindow();
    switch (kind) {
    case PromptKind::YesNo:
        // Yes is passed as the default button, so pressing Enter answers Yes.
        return QMessageBox::question(parent, BoxTitle(), shown, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::Yes) == QMessageBox::Yes;
    case PromptKind::Warning:
        QMessageBox::warning(parent, BoxTitle(), shown, QMessageBox::Ok);
        return true;
    case PromptKind::Information:
        QMessageBox::information(parent, BoxTitle(), shown, QMessageBox::Ok);
        return true;
    }
    // Reached only for a value outside the three kinds.
    return false;
}

bool IsQtfSpecial(QChar c)
{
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
    // Reserved for the worst case, where every character gets a backtick: "&[" becomes "`&`[".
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
        // A newline becomes the rich-text line break and a carriage return is dropped, so "x\r\ny"
        // and "x\ny" both give "x&y".
        if (c == QLatin1Char('\n')) {
            out += QLatin1Char('&');
            continue;
        }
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
        // A backtick takes the next character literally, so "a`&b&c" gives "a&b", a line break,
        // then "c". A backtick at the very end has nothing to escape and is kept as it is.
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
    // Starts a fresh script: earlier answers, records and the hook are all dropped.
    s.active = true;
    s.answers.clear();
    s.taken.clear();
    s.whileAsking = nullptr;
}

void End()
{
    // Only switches scripting off; the records stay readable through Taken until the next Begin or
    // Clear.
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

void Clear()
{
    // Empties records, answers and the hook, but leaves scripting on or off as it was.
    Script().taken.clear();
    Script().answers.clear();
    Script().whileAsking = nullptr;
}

void WhileAsking(std::function<void()> action)
{
    Script().whileAsking = std::move(action);
}

} // namespace PromptScript
