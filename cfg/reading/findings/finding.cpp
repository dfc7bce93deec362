/*
 * Turns a finding's kind and arguments into what is told of it. Severity, code and sentence
 * pattern are looked up in the table of kinds at each call, so the finding stores none of them.
 */
#include <cfg/reading/findings/finding.h>
#include <cfg/reading/findings/finding_kinds.h>

namespace cfg {

Finding::Severity Finding::severity() const {
    return FindingKinds::of(kind).severity;
}

QString Finding::code() const {
    return QString::fromLatin1(FindingKinds::of(kind).code);
}

QString Finding::argument(QLatin1StringView name) const {
    for (const FindingArgument& argument : arguments) {
        if (argument.name == name)
            return argument.value;
    }
    // In a sentence, a name without an argument therefore leaves nothing in its place.
    return {};
}

// Each {name} of the kind's sentence takes the argument of that name; the count follows when
// the finding stands more than once on its line.
QString Finding::sentence() const {
    const QString pattern = QString::fromUtf8(FindingKinds::of(kind).sentence);
    QString said;
    said.reserve(pattern.size() + 32);
    qsizetype at = 0;
    while (at < pattern.size()) {
        const qsizetype open = pattern.indexOf(u'{', at);
        // Without a closing brace the rest is copied as it stands.
        const qsizetype close = open < 0 ? -1 : pattern.indexOf(u'}', open);
        if (close < 0) {
            said += QStringView(pattern).sliced(at);
            break;
        }
        said += QStringView(pattern).sliced(at, open - at);
        const QByteArray name = QStringView(pattern).sliced(open + 1, close - open - 1).toLatin1();
        // The value is not scanned again, so braces in it stay.
        said += argument(QLatin1StringView(name));
        at = close + 1;
    }
    if (times() > 1) {
        // The full stop moves behind the count, which includes the first place: two repeats say 3
        // times.
        said.chop(said.endsWith(u'.') ? 1 : 0);
        said += QStringLiteral(" (%L1 times on this line).").arg(times());
    }
    return said;
}

} // namespace cfg
