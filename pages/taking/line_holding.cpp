/*
 * Decides for the lines of an opened config whether the pages' script repeats them, and words the
 * reason when it does not. holdingOf groups the commands by line and puts them to one Holding,
 * which compares them with three indexes made once: the setting that owns a cvar, the last command
 * for a cvar, and the rows of the script. The checks run in a fixed order and the first that
 * applies gives the reason. A line without commands is judged by its text alone. The summary and
 * the marks are then read from the collected result.
 */
#include <algorithm>
#include <cfg/cfg_line.h>
#include <cfg/cfg_text.h>
#include <cfg/counted.h>
#include <cfg/engine_name.h>
#include <cfg/overloaded.h>
#include <cfg/taking/last_rows.h>
#include <cfg/taking/written_rows.h>
#include <pages/taking/line_holding.h>
#include <QHash>

namespace pages {
namespace {

using cfg::EngineName;
using cfg::ReadCommand;
using cfg::SettingRow;

// A tooltip shows a value, not a page of it.
QString quoted(const QString& value) {
    // The limit includes the ellipsis: 60 characters are shown whole, while 61 become the first 59
    // and the ellipsis.
    constexpr qsizetype kShown = 60;
    const QString shown = value.size() <= kShown ? value : value.left(kShown - 1) + u'…';
    return u'"' + shown + u'"';
}

// Captions end in a colon for the form; without it "Log File:" reads as a name inside a sentence.
QString labelOf(const QString& caption) {
    return caption.endsWith(u':') ? caption.chopped(1) : caption;
}

// The one difference between keywords that counts for holding: a config's seta is held by a row
// written with set, but not by one written with sets.
bool isSets(const QString& keyword) {
    return EngineName::same(keyword, cfg::kSets);
}

// Serves the wording alone: it tells a set command that lacks a cvar or value from some other
// command.
bool isSetKeyword(const QString& word) {
    return EngineName::same(word, u"set") || EngineName::same(word, u"sets") ||
           EngineName::same(word, u"seta");
}

QString cvarOf(const cfg::Setting& setting) {
    return std::visit([](const auto& s) { return s.cvar; }, setting);
}

// The setting whose row sets a cvar, and its page.
struct Owner {
    // Both pointers are null in a default Owner, which is what an unknown cvar gets. Test `page`
    // before calling pageName() or cvar(), as they dereference without a check.
    const PageDefinition* page = nullptr;
    const cfg::Setting* setting = nullptr;

    QString pageName() const { return page->info.tabCaption; }
    // The lambda's return type must stay spelt out. Without it the lambda would return a copy, and
    // both the reference and the views that findOwners makes from it would point at a destroyed
    // string.
    const QString& cvar() const {
        return std::visit([](const auto& s) -> const QString& { return s.cvar; }, *setting);
    }
};

// Looks a field up by its control name, not its cvar, because `numberedBy` names the partner that
// way. Null when the page has no text setting of that name.
const cfg::TextSetting* textSetting(const PageDefinition& page, const QString& name) {
    for (const cfg::Setting& setting : page.table) {
        const auto* text = std::get_if<cfg::TextSetting>(&setting);
        if (text && text->name == name)
            return text;
    }
    return nullptr;
}

// Lives for one holdingOf call. It keeps the page list by reference and points into the pages'
// tables, so both must outlive it and stay unchanged meanwhile.
class Holding {
public:
    Holding(const QList<ReadCommand>& commands, const cfg::CfgText& script,
            const QList<const PageDefinition*>& pages)
        : m_last(commands)
        , m_script(script)
        , m_pages(pages) {
        findOwners();
    }

    // None when the pages hold the command.
    std::optional<QString> whyNotHeld(const ReadCommand& command) const;
    std::optional<QString> whyLineNotHeld(const QString& line) const;

private:
    void findOwners();
    Owner ownerOf(QStringView cvar) const;
    QString setsNothing(const ReadCommand& command) const;
    QString setAgain(const ReadCommand& command) const;
    std::optional<QString> takenFromPartner(const Owner& owner, const ReadCommand& command) const;
    QString otherValue(const Owner& owner, const ReadCommand& command,
                       const SettingRow& written) const;
    QString otherKeyword(const Owner& owner, const SettingRow& written) const;
    QString notWritten(const Owner& owner, const ReadCommand& command) const;
    std::optional<QString> writtenUnderPartner(const Owner& owner,
                                               const ReadCommand& command) const;
    bool gateIsOff(const PageDefinition& page) const;

    cfg::LastRows m_last;
    cfg::WrittenRows m_script;
    const QList<const PageDefinition*>& m_pages;
    // Owns the characters behind the numbered keys of m_owners, so nothing may be removed or
    // edited here while the owners are in use.
    QStringList m_numberedCvars;
    QHash<EngineName, Owner> m_owners; // views into the tables and m_numberedCvars
};

// Enters a setting under its cvar, and the first field of a pair under its numbered cvar too, so
// that `_Admin` and `_Admin1` both lead to the same field. If two settings shared a cvar, the
// later one would replace the earlier.
void Holding::findOwners() {
    for (const PageDefinition* page : m_pages) {
        for (const cfg::Setting& setting : page->table) {
            const Owner owner{page, &setting};
            m_owners.insert(EngineName::of(owner.cvar()), owner);
            const auto* text = std::get_if<cfg::TextSetting>(&setting);
            if (text && !text->numberedBy.isEmpty()) {
                m_numberedCvars.append(text->numberedCvar());
                // The key views the string stored in the list, not the one numberedCvar()
                // returned. The list may move its strings as it grows, but their characters stay
                // where they are.
                m_owners.insert(EngineName::of(m_numberedCvars.last()), owner);
            }
        }
    }
}

// A cvar that no page owns gives a default Owner, whose null `page` is the sign for it.
Owner Holding::ownerOf(QStringView cvar) const {
    return m_owners.value(EngineName::of(cvar));
}

// Needs a command with at least one word, which holdingOf ensures. The order matters: the owner
// must be known before later steps use it, and commands whose value the pages pass over are
// explained before anything is compared with the script, since a difference there would be a
// consequence and not the reason.
std::optional<QString> Holding::whyNotHeld(const ReadCommand& command) const {
    if (command.cvar.isEmpty())
        return setsNothing(command);
    const Owner owner = ownerOf(command.cvar);
    if (!owner.page)
        return QStringLiteral("No page writes %1.").arg(command.cvar);
    // An earlier command counts as not held even if it gives the same value as the last one,
    // because the script's row stands for the last.
    if (!m_last.isLast(command))
        return setAgain(command);
    // Comes before the script lookup because the plain cvar may well have a row there, but one
    // that carries the value taken from the numbered row.
    if (std::optional<QString> partner = takenFromPartner(owner, command))
        return partner;
    const SettingRow* written = m_script.rowOf(command.cvar);
    if (!written)
        return notWritten(owner, command);
    // Values are compared as text, not as numbers: a config's "1.0" is not held by a row that
    // writes "1".
    if (written->value != command.value)
        return otherValue(owner, command, *written);
    if (isSets(written->keyword) != isSets(command.words.first()))
        return otherKeyword(owner, *written);
    return std::nullopt;
}

// A first word can be empty though the command has words, hence the middle case. Words of up to 40
// characters stand bare; longer ones are quoted, and cut once they pass 60.
QString Holding::setsNothing(const ReadCommand& command) const {
    const QString& word = command.words.first();
    if (isSetKeyword(word))
        return QStringLiteral("No page writes this %1: it gives no cvar a value.").arg(word);
    if (word.isEmpty())
        return QStringLiteral("No page writes this line.");
    return QStringLiteral("No page writes %1.").arg(word.size() <= 40 ? word : quoted(word));
}

// Called once isLast has said no, so a later command for the cvar exists. Two commands can share a
// line, and then naming that line would tell the user nothing.
QString Holding::setAgain(const ReadCommand& command) const {
    const int lastLine = m_last.lastOf(command.cvar)->line;
    if (lastLine == command.line)
        return QStringLiteral("This line sets %1 again; the pages take the later value.")
            .arg(command.cvar);
    return QStringLiteral("Line %1 sets %2 again; the pages take that value.")
        .arg(lastLine + 1)
        .arg(command.cvar);
}

// The first field of a pair takes its numbered row over its plain one.
std::optional<QString> Holding::takenFromPartner(const Owner& owner,
                                                 const ReadCommand& command) const {
    // Applies just to the plain cvar of a pair whose numbered cvar is also in the config. With
    // `_Admin` and `_Admin1` both present, `_Admin` gets this reason, while `_Admin1` goes on to
    // the script checks.
    const auto* text = std::get_if<cfg::TextSetting>(owner.setting);
    if (!text || text->numberedBy.isEmpty() || !EngineName::same(command.cvar, text->cvar) ||
        !m_last.lastOf(text->numberedCvar()))
        return std::nullopt;
    return QStringLiteral("The %1 page takes %2 from %3 and writes no %4.")
        .arg(owner.pageName(), labelOf(text->caption), text->numberedCvar(), text->cvar);
}

// The script has a row for the cvar, but with another value. The plain sentence does when the
// control could have written the config's value; otherwise the answer says why this kind of
// control cannot.
QString Holding::otherValue(const Owner& owner, const ReadCommand& command,
                            const SettingRow& written) const {
    const QString writes = QStringLiteral("The %1 page writes %2 %3.")
                               .arg(owner.pageName(), written.cvar, quoted(written.value));
    return std::visit(
        cfg::Overloaded{
            [&](const cfg::ChoiceGroup& group) {
                // Finds the button that stands behind the written row, for its caption. A button
                // without a value never matches.
                const auto shown = std::find_if(
                    group.buttons.begin(), group.buttons.end(),
                    [&](const cfg::ChoiceButton& b) { return b.value == written.value; });
                const bool anyWrites = std::any_of(
                    group.buttons.begin(), group.buttons.end(),
                    [&](const cfg::ChoiceButton& b) { return b.value == command.value; });
                // With g_logSync "0" in the config and "1" written, a button for "0" exists, so
                // the plain sentence is enough. For "2" no button exists, and the answer names the
                // one shown, Write Immediately.
                if (anyWrites || shown == group.buttons.end())
                    return writes;
                return QStringLiteral("No %1 button writes %2 %3; the page shows %4.")
                    .arg(owner.pageName(), group.cvar, quoted(command.value), shown->caption);
            },
            [&](const cfg::CheckSetting& check) {
                // A box writes 0 or 1, so these two differ just by how it is set. Another value,
                // such as "2", could not be written either way, and the user is told how the box
                // stands instead.
                if (command.value == u"0" || command.value == u"1")
                    return writes;
                return QStringLiteral("No %1 box writes %2 %3; the box is %4.")
                    .arg(owner.pageName(), check.cvar, quoted(command.value),
                         written.value == u"1" ? QStringLiteral("ticked")
                                               : QStringLiteral("cleared"));
            },
            [&](const cfg::TextSetting& text) {
                // Explains the added space just when it is the whole difference, as with "a b" in
                // the config and "a b " in the row.
                if (!text.endsInSpace || written.value != command.value + u' ')
                    return writes;
                return QStringLiteral("The %1 page writes %2 %3: the game reads the last entry "
                                      "only when a space follows it.")
                    .arg(owner.pageName(), written.cvar, quoted(written.value));
            },
        },
        *owner.setting);
}

// Called when exactly one of the two keywords is sets, so if the row's is not, the config's must
// be.
QString Holding::otherKeyword(const Owner& owner, const SettingRow& written) const {
    if (isSets(written.keyword))
        return QStringLiteral("The %1 page writes %2 with sets, which also shows it in the "
                              "server's info.")
            .arg(owner.pageName(), written.cvar);
    return QStringLiteral("The %1 page writes %2 with %3, not sets.")
        .arg(owner.pageName(), written.cvar, written.keyword);
}

// The script has no row for the cvar. The gate is asked first, since a closed one holds the rows
// back whatever the controls contain, and the partner second, since a field written under its
// other name is not empty. What remains depends on the kind of control.
QString Holding::notWritten(const Owner& owner, const ReadCommand& command) const {
    if (owner.page->gate && gateIsOff(*owner.page))
        return QStringLiteral("The %1 page writes no %2 while \"%3\" is off.")
            .arg(owner.pageName(), owner.cvar(), owner.page->gate->caption);
    if (std::optional<QString> partner = writtenUnderPartner(owner, command))
        return *partner;
    return std::visit(cfg::Overloaded{
                          [&](const cfg::ChoiceGroup& group) {
                              // No row means that the do-not-add button is chosen. If some button
                              // has the config's value, that choice is the reason; for g_logSync
                              // "2" none has, and taking the config falls back to do-not-add by
                              // itself.
                              const bool anyWrites =
                                  std::any_of(group.buttons.begin(), group.buttons.end(),
                                              [&](const cfg::ChoiceButton& b) {
                                                  return b.value == command.value;
                                              });
                              if (anyWrites)
                                  return QStringLiteral("The %1 page shows %2 and writes no %3.")
                                      .arg(owner.pageName(), cfg::kDoNotAddCaption, group.cvar);
                              return QStringLiteral("No %1 button writes %2 %3; the page shows %4.")
                                  .arg(owner.pageName(), group.cvar, quoted(command.value),
                                       cfg::kDoNotAddCaption);
                          },
                          [&](const cfg::TextSetting& text) {
                              // A text field with no row under either of its names is taken to be
                              // empty.
                              return QStringLiteral("The %1 page writes no %2: \"%3\" is empty.")
                                  .arg(owner.pageName(), text.cvar, labelOf(text.caption));
                          },
                          [&](const cfg::CheckSetting& check) {
                              return QStringLiteral("The %1 page writes no %2.")
                                  .arg(owner.pageName(), check.cvar);
                          },
                      },
                      *owner.setting);
}

// A pair's first field writes the plain cvar or the numbered one, as its partner is empty or
// not.
std::optional<QString> Holding::writtenUnderPartner(const Owner& owner,
                                                    const ReadCommand& command) const {
    // Covers both directions. A config with `_Admin1` but no `_Admin2` is written back as
    // `_Admin`, since the partner is empty; one with `_Admin` is written as `_Admin1` when the
    // partner is filled in.
    const auto* text = std::get_if<cfg::TextSetting>(owner.setting);
    if (!text || text->numberedBy.isEmpty())
        return std::nullopt;
    const bool numbered = EngineName::same(command.cvar, text->numberedCvar());
    const QString other = numbered ? text->cvar : text->numberedCvar();
    const cfg::TextSetting* partner = textSetting(*owner.page, text->numberedBy);
    // Without a row under the other name the value was not written at all, and the caller's later
    // reasons apply.
    if (!m_script.rowOf(other) || !partner)
        return std::nullopt;
    return QStringLiteral("The %1 page writes this value as %2, since \"%3\" is %4.")
        .arg(owner.pageName(), other, labelOf(partner->caption),
             numbered ? QStringLiteral("empty") : QStringLiteral("filled in"));
}

// A check box always writes its row, unless the gate holds the page's rows back.
bool Holding::gateIsOff(const PageDefinition& page) const {
    // The gate's state is read off the script, because a page definition does not carry it. The
    // second test is needed since none_of is also true for a page with no check boxes; such a page
    // gives no evidence and counts as not off.
    return std::none_of(page.table.begin(), page.table.end(),
                        [&](const cfg::Setting& setting) {
                            return std::holds_alternative<cfg::CheckSetting>(setting) &&
                                   m_script.rowOf(cvarOf(setting));
                        }) &&
           std::any_of(page.table.begin(), page.table.end(), [](const cfg::Setting& setting) {
               return std::holds_alternative<cfg::CheckSetting>(setting);
           });
}

// A line on which the game finds no words.
std::optional<QString> Holding::whyLineNotHeld(const QString& line) const {
    // No value means there is nothing to report, which holds for blank lines and for the pages'
    // own headings. A heading must match the generated comment in full, apart from spaces around
    // it; a changed one counts as the user's comment.
    const QString text = line.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    for (const PageDefinition* page : m_pages) {
        if (text == cfg::commentLine(page->info.title()))
            return std::nullopt;
    }
    if (text.startsWith(u"//") || text.startsWith(u"/*"))
        return QStringLiteral("No page writes comments of your own.");
    return QStringLiteral("No page writes this line.");
}

} // namespace

// The two numbers count different things, commands held and lines not held, so they need not add
// up to the number of lines.
QString LineHolding::summary() const {
    const int only = int(notHeld.size());
    const QString held =
        QStringLiteral("The pages hold %1").arg(cfg::counted(heldRows, u"row", u"rows"));
    if (only == 0)
        return held + QStringLiteral("; no line is only in the text.");
    return held + QStringLiteral("; %1 only in the text.")
                      .arg(cfg::counted(only, u"line is", u"lines are"));
}

LineHolding holdingOf(const QStringList& lines, const QList<ReadCommand>& commands,
                      const cfg::CfgText& script, const QList<const PageDefinition*>& pages) {
    const Holding holding(commands, script, pages);
    // Points into `commands`, which must not change until the loop below is done.
    QMap<int, QList<const ReadCommand*>> byLine;
    for (const ReadCommand& command : commands) {
        // A command without words would break whyNotHeld, which reads the first word. A line with
        // no other command is then judged by its text.
        if (!command.words.isEmpty())
            byLine[command.line].append(&command);
    }
    LineHolding result;
    const int lineCount = std::max(int(lines.size()), byLine.isEmpty() ? 0 : byLine.lastKey() + 1);
    for (int line = 0; line < lineCount; ++line) {
        std::optional<QString> why;
        if (!byLine.contains(line))
            why = holding.whyLineNotHeld(lines.value(line));
        // A line keeps the first reason found, but its other commands are still checked and
        // counted. Of three commands with the second not held, heldRows grows by 2 and the line is
        // still listed in notHeld.
        for (const ReadCommand* command : byLine.value(line)) {
            std::optional<QString> whyCommand = holding.whyNotHeld(*command);
            if (!whyCommand)
                ++result.heldRows;
            else if (!why)
                why = whyCommand;
        }
        if (why)
            result.notHeld.insert(line, *why);
        // A line enters `comments` just when it is in notHeld as well, so toMark can subtract the
        // one from the other.
        if (why && !byLine.contains(line))
            result.comments.insert(line);
    }
    return result;
}

// Works on a copy, so notHeld keeps the comments for the summary and for a full list.
QMap<int, QString> LineHolding::toMark() const {
    QMap<int, QString> marked = notHeld;
    for (int line : comments)
        marked.remove(line);
    return marked;
}

} // namespace pages
