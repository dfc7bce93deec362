#pragma once

#include <functional>
#include <QString>

namespace app {

class SaveQuestion;
class UnsavedWork;

// Before a command that would lose the Editor's text or the settings: whether anything is at
// risk, and the question that asks whether to save it first.
class WorkAtRisk {
public:
    // The commands that would lose the Editor's text or the settings.
    enum class Leaving { Close, Open, Recreate };
    // What became of the work that such a command would lose.
    enum class Settled { NothingAtRisk, Saved, Discarded, Cancelled };

    // `save` saves as the question's Save does, and says whether it did.
    WorkAtRisk(const UnsavedWork& work, SaveQuestion& question, std::function<bool()> save)
        : m_work(work)
        , m_question(question)
        , m_save(std::move(save)) {}

    // `generated`: the Editor holds a script.
    Settled settle(Leaving leaving, bool generated);

private:
    bool atRisk(Leaving leaving, bool generated) const;
    static QString questionBefore(Leaving leaving);
    QString whatWouldBeLost(Leaving leaving, bool generated) const;

    const UnsavedWork& m_work;
    SaveQuestion& m_question;
    std::function<bool()> m_save;
};

} // namespace app
