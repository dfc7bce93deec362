#include <cfg/reading/server/engine_commands.h>
#include <cfg/reading/server/engine_limits.h>
#include <cfg/reading/server/rotation_budget.h>
#include <cfg/reading/server/rotation_words.h>
#include <cfg/windows1252.h>

namespace cfg {

RotationBudget RotationBudget::of(const QString& rotation, GameVersion version) {
    RotationBudget budget;
    budget.bytes = rotation.toUcs4().size();
    budget.limit = limits::kLongestRotation;
    budget.blank = rotation.trimmed().isEmpty();
    // Characters with no byte in the script's set cannot be written anyway; the words around
    // them still can be read.
    QString encodable = rotation;
    for (qsizetype at; (at = Windows1252::firstUnencodable(encodable)) >= 0;)
        encodable[at] = u' ';
    const QList<RotationWord> words = RotationWords::split(Windows1252::encode(encodable));
    for (qsizetype i = 0; i + 1 < words.size(); ++i) {
        if (words[i].text.toLower() != "map")
            continue;
        const QByteArray& map = words[++i].text;
        // The game loads a map by its name in lower case: MP_HARBOR is mp_harbor again.
        const QString name = Windows1252::decode(map);
        if (!EngineCommands::isStockMap(map, version) &&
            !budget.unshippedMaps.contains(name, Qt::CaseInsensitive))
            budget.unshippedMaps.append(name);
    }
    return budget;
}

} // namespace cfg
