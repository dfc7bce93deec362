#include <app/workflow/settings_state.h>
#include <app/workflow/unsaved_work.h>
#include <QTextDocument>

namespace app {

// The document's own flag follows the edits, and an undo back to the saved text clears it.
void UnsavedWork::scriptCreated() {
    m_createdUnsaved = true;
    m_editor.setModified(false);
    m_textAtStart = m_editor.toRawText();
}

void UnsavedWork::scriptOpened() {
    settled();
    m_textAtStart = m_editor.toRawText();
}

void UnsavedWork::settled() {
    m_createdUnsaved = false;
    m_editor.setModified(false);
    m_savedSettings = SettingsState::of(m_pages);
}

void UnsavedWork::scriptDropped() {
    m_createdUnsaved = false;
    m_editor.setModified(false);
    m_textAtStart.clear();
}

bool UnsavedWork::textChangedSinceStart() const {
    return m_editor.toRawText() != m_textAtStart;
}

bool UnsavedWork::textUnsaved() const {
    return m_createdUnsaved || textEdited();
}

bool UnsavedWork::textEdited() const {
    return m_editor.isModified();
}

// Read only when asked: nothing of it is made while the window starts.
bool UnsavedWork::settingsUnsaved() const {
    const QStringList now = SettingsState::of(m_pages);
    return m_savedSettings ? now != *m_savedSettings : now != SettingsState::initial();
}

} // namespace app
