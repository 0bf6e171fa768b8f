#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The one prompt layer of the library: yes/no questions, warnings and
// information boxes. Texts are in the framework's rich-text form, where "&"
// is a line break and "`" escapes the next character (see DeQtfLf).
// Tests script the answers and read back every prompt that was shown.

enum class PromptKind { YesNo, Warning, Information };

struct PromptRecord {
    PromptKind kind = PromptKind::YesNo;
    QString text;       // as passed in (rich text)
    QString shown;      // as the operator reads it
    bool answer = true; // Yes for a question; true for a one-button box
    // Read from the box as it was built for the operator (left empty where
    // there is no QApplication to build it): its text, how that text is
    // read, and its button captions (Yes before No).
    QString boxText;
    Qt::TextFormat boxFormat = Qt::AutoText;
    QStringList buttons;
};

// Every box shows its text as plain text: a name in a message is never read
// as markup. Its buttons are t_("Yes"), t_("No") and t_("OK").

// Yes/no question; true when the operator answers Yes (the default button).
bool PromptYesNo(const QString& qtf);
// Warning box with one button.
void Exclamation(const QString& qtf);
// Information box with one button.
void PromptOK(const QString& qtf);

// Escapes a plain text so none of its characters acts as markup; a line
// break becomes the rich-text line break.
QString DeQtfLf(const QString& text);
// Escapes a plain text; line breaks are kept as they are.
QString DeQtf(const QString& text);
// The plain text that a rich text shows: "&" becomes a line break.
QString QtfToPlain(const QString& qtf);

namespace PromptScript {
// While scripted, no box is shown: every prompt is recorded (with what its
// box holds) and a question takes the next queued answer (No when the queue
// is empty).
void Begin();
void End();
bool IsActive();
void QueueAnswer(bool yes);
int PendingAnswers();
QList<PromptRecord> Taken();
void Clear();
// Runs the action once, while the next question is open (before its answer
// is taken): what the event loop may do between a question and its answer.
void WhileAsking(std::function<void()> action);
}
