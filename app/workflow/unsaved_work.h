#pragma once

#include <optional>
#include <QList>
#include <QStringList>

class QTextDocument;

namespace pages {
class SettingsPage;
}

namespace app {

// What would be lost if the window closed now. The Editor's text is unsaved when it was created,
// or edited, and not saved since; an opened file's text is saved until it is edited. The
// settings are unsaved when they differ from what they were at start-up, at the last open or
// at the last save.
class UnsavedWork {
public:
    // `pages` are the settings pages, which must outlive this; `editor` is the Editor's text.
    UnsavedWork(const QList<pages::SettingsPage*>& pages, QTextDocument& editor)
        : m_pages(pages)
        , m_editor(editor) {}

    // "Create!" has just put a new script into the Editor.
    void scriptCreated();
    // A file's script is in the Editor, and the pages hold what it gave them.
    void scriptOpened();
    // The Editor's text and the settings are as a file now holds them: just opened or saved.
    void settled();
    // The Editor is empty again.
    void scriptDropped();

    bool textUnsaved() const;
    // Changed by the user since it was created, opened or saved.
    bool textEdited() const;
    // Other than it was when "Create!" wrote it or the file was opened, saved since or not: the
    // pages may not hold what the user typed.
    bool textChangedSinceStart() const;
    bool settingsUnsaved() const;

private:
    const QList<pages::SettingsPage*>& m_pages;
    QTextDocument& m_editor;
    bool m_createdUnsaved = false;
    QString m_textAtStart;
    // None until the first open or save: the settings are compared with how they start.
    std::optional<QStringList> m_savedSettings;
};

} // namespace app
