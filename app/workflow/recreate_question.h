#pragma once

#include <optional>

class QWidget;

namespace app {

// Asked before "Recreate!" leaves lines of an opened script that no page holds: "Create!" will
// not write them again. Recreate or Cancel, Escape cancelling.
class RecreateQuestion {
public:
    enum class Answer { Recreate, Cancel };

    explicit RecreateQuestion(QWidget* parent)
        : m_parent(parent) {}

    Answer ask(int linesNotHeld);

    // Lets tests give the answer to the next question without showing it.
    void setNextAnswer(Answer answer) { m_nextAnswer = answer; }
    bool answerWaiting() const { return m_nextAnswer.has_value(); }
    void forgetNextAnswer() { m_nextAnswer.reset(); }

private:
    QWidget* m_parent;
    std::optional<Answer> m_nextAnswer;
};

} // namespace app
