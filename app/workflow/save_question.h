#pragma once

#include <optional>
#include <QString>

class QWidget;

namespace app {

// The usual three-way question before work that is not saved would be lost: Save, Discard or
// Cancel, Escape cancelling.
class SaveQuestion {
public:
    enum class Answer { Save, Discard, Cancel };

    explicit SaveQuestion(QWidget* parent)
        : m_parent(parent) {}

    // `question` asks; `reason` says what would be lost.
    Answer ask(const QString& question, const QString& reason);

    // Lets tests give the answer to the next question without showing it.
    void setNextAnswer(Answer answer) { m_nextAnswer = answer; }
    // Whether a given answer is still waiting: the question was not asked.
    bool answerWaiting() const { return m_nextAnswer.has_value(); }
    QString lastReason() const { return m_lastReason; }

private:
    QWidget* m_parent;
    std::optional<Answer> m_nextAnswer;
    QString m_lastReason;
};

} // namespace app
