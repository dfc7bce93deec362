/*
 * Settles what happens to unsaved work before the user closes, opens another file or recreates the
 * script. settle() first checks whether anything is at risk, and only then asks; the answer
 * becomes the result that the caller acts on. The reason shown is picked by conditions that mirror
 * those of atRisk(), so the two must be changed together.
 */
#include <app/workflow/save_question.h>
#include <app/workflow/unsaved_work.h>
#include <app/workflow/work_at_risk.h>

namespace app {

WorkAtRisk::Settled WorkAtRisk::settle(Leaving leaving, bool generated) {
    if (!atRisk(leaving, generated))
        return Settled::NothingAtRisk;
    switch (m_question.ask(questionBefore(leaving), whatWouldBeLost(leaving, generated))) {
    case SaveQuestion::Answer::Save:
        // A save that returns false counts as a cancel, so that the caller does not take the work
        // for saved.
        return m_save() ? Settled::Saved : Settled::Cancelled;
    case SaveQuestion::Answer::Discard:
        return Settled::Discarded;
    case SaveQuestion::Answer::Cancel:
        break;
    }
    return Settled::Cancelled;
}

// "Recreate!" leaves the settings, and a script just created that they still hold; only the
// user's edits would be lost.
bool WorkAtRisk::atRisk(Leaving leaving, bool generated) const {
    if (leaving == Leaving::Recreate)
        return generated && m_work.textEdited();
    // The text matters only when `generated` is true, the settings in either case: with it false
    // and the settings unchanged, nothing is asked.
    return (generated && m_work.textUnsaved()) || m_work.settingsUnsaved();
}

QString WorkAtRisk::questionBefore(Leaving leaving) {
    switch (leaving) {
    case Leaving::Close:
        return QStringLiteral("Save before closing?");
    case Leaving::Open:
        return QStringLiteral("Save before opening another file?");
    case Leaving::Recreate:
        return QStringLiteral("Save before recreating the script?");
    }
    return {};
}

QString WorkAtRisk::whatWouldBeLost(Leaving leaving, bool generated) const {
    if (leaving == Leaving::Recreate)
        return QStringLiteral("Your edits to the script in the Editor are not saved. "
                              "\"Recreate!\" gives the pages what they can hold of it and "
                              "throws the text away.");
    // When both the text and the settings are unsaved, only the script is named.
    if (generated && m_work.textUnsaved())
        return QStringLiteral("The script in the Editor is not saved.");
    // settle() asks only after atRisk() was true, so what remains here is changed settings.
    return QStringLiteral("The settings have changed and are not saved. Save creates their "
                          "script and saves it.");
}

} // namespace app
