/*
 * Turns choices and check boxes into the rows they stand for, and builds the common groups and
 * their hints. A button without a value is the "Do not add" one, and both rowOf() and hintOf()
 * recognise it by that alone, not by its name or caption.
 */
#include <cfg/settings/setting_table.h>

namespace cfg {

std::optional<SettingRow> ChoiceGroup::rowOf(const ChoiceButton& button) const {
    if (!button.value)
        return std::nullopt;
    return SettingRow{.keyword = keyword, .cvar = cvar, .value = *button.value};
}

// "Text. (cvar) Default = yes. 1" gives the button of value 0 "Text. (cvar "0")": the hint
// keeps the cvar as the label spells it, which is not always the row's spelling.
QString ChoiceGroup::hintOf(const ChoiceButton& button) const {
    // A button's own hint wins, even for "Do not add".
    if (button.hint)
        return *button.hint;
    if (!button.value)
        return kDoNotAddHint;
    // Cuts at the first closing bracket, so the bracket after the cvar must be the first in the
    // hint. Without one, the button gets an empty hint.
    const qsizetype close = hint.indexOf(u')');
    if (close < 0)
        return {};
    return hint.left(close) + QStringLiteral(" \"") + *button.value + QStringLiteral("\")");
}

SettingRow CheckSetting::rowFor(bool checked) const {
    return {.keyword = keyword,
            .cvar = cvar,
            .value = checked ? QStringLiteral("1") : QStringLiteral("0")};
}

ChoiceButton doNotAddButton(const QString& name, std::optional<Cell> cell) {
    return {.name = name, .caption = kDoNotAddCaption, .value = std::nullopt, .cell = cell};
}

ChoiceGroup yesNoGroup(const QString& caption, const QString& cvar, Place place,
                       const QString& hint, const YesNoNames& names, YesNo initial) {
    const QString initialName = initial == YesNo::Yes  ? names.yes
                                : initial == YesNo::No ? names.no
                                                       : names.doNotAdd;
    // A "Yes" button named "voteY" gives the group "vote". A name without the final Y is kept
    // whole, and the group then shares it with the button.
    QString groupName = names.yes;
    if (groupName.endsWith(u'Y'))
        groupName.chop(1);
    return {
        .name = groupName,
        .caption = caption,
        .cvar = cvar,
        .place = place,
        .hint = hint,
        .buttons = {{.name = names.yes, .caption = "Yes", .value = "1"},
                    {.name = names.no, .caption = "No", .value = "0"},
                    doNotAddButton(names.doNotAdd)},
        .initial = initialName,
    };
}

} // namespace cfg
