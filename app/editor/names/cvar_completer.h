#pragma once

#include <cfg/game_version.h>
#include <functional>
#include <optional>
#include <QObject>
#include <QStringList>

class QCompleter;
class QKeyEvent;
class QStandardItemModel;
class QTreeView;

namespace app {

class PasteGuardedEditor;

// Offers cvar names while a line that starts with "set ", "sets " or "seta " is typed: two
// letters of the name typed (or Ctrl+Space anywhere in it) open a list under it of the names of
// the text's game version that start so, each with what it does. Return or Tab puts the chosen
// name in place of the one typed, as one step of undo; Escape closes the list until another name
// is begun. Return goes to the Editor, which starts a new line, when the name typed is already a
// whole one and still the one chosen. The list is made when first needed.
class CvarCompleter : public QObject {
    Q_OBJECT

public:
    CvarCompleter(PasteGuardedEditor* editor, std::function<cfg::GameVersion()> game);

    // Opens the list for the name at the text cursor; false when the cursor is on none.
    bool openOnRequest();
    bool isOpen() const;
    // The names listed, in order; none while the list is closed.
    QStringList offered() const;
    // The name chosen in the list.
    QString current() const;
    // None until first opened.
    QTreeView* list() const { return m_list; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A name being typed after set, sets or seta: its place in the line (the characters of the
    // name around the text cursor) and what of it stands before the cursor.
    struct TypedName {
        int line = 0;
        int start = 0;
        int end = 0;
        QString typed;
    };

    std::optional<TypedName> typedName() const;
    void afterTyping();
    void follow();
    // Lists the names for `name`; closed when none starts so. A list opened by typing also
    // stays closed when the name typed is the only one and whole.
    void offer(const TypedName& name, bool asked);
    void insert(const QString& chosen);
    void close();
    // What became of a key pressed while the list is open.
    enum class KeyAnswer { Taken, ForTheEditor, ForTheList };
    KeyAnswer answerKey(const QKeyEvent* key);
    bool returnIsTheEditors() const;
    void makeList();

    PasteGuardedEditor* m_editor;
    std::function<cfg::GameVersion()> m_game;
    QCompleter* m_completer = nullptr;
    QStandardItemModel* m_names = nullptr;
    QTreeView* m_list = nullptr;
    // Where Escape closed the list: the line and the name's start, until another name is begun.
    std::optional<std::pair<int, int>> m_closedAt;
};

} // namespace app
