#pragma once

#include <QList>
#include <QString>
#include <functional>

// The one prompt layer of the library: yes/no questions, warnings and
// information boxes. Texts are in the framework's rich-text form, where "&"
// is a line break and "`" escapes the next character (see DeQtfLf).
// Tests script the answers and read back every prompt that was shown.

enum class PromptKind { YesNo, Warning, Information };

struct PromptRecord {
    PromptKind kind;
    QString text;     // as passed in (rich text)
    QString shown;    // as the operator reads it
    bool answer;      // Yes for a question; true for a one-button box
};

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
// While scripted, no box is shown: every prompt is recorded and a question
// takes the next queued answer (No when the queue is empty).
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
