#include <app/cards/card_text.h>
#include <cfg/reference/cvar_card.h>
#include <QStringList>

namespace app {
namespace {

// The labels with which the card's lines begin; the first line, what the cvar does, has none.
constexpr const char* kLabels[] = {
    "Read by: ", "Type: ", "Flags: ", "Takes effect: ", "Watch for: "};

QString richLine(const QString& line) {
    for (const char* label : kLabels) {
        const QLatin1StringView start(label);
        if (line.startsWith(start)) {
            return QStringLiteral("<b>%1</b>%2")
                .arg(start.chopped(1).toString().toHtmlEscaped(),
                     QStringLiteral(" ") + line.mid(start.size()).toHtmlEscaped());
        }
    }
    return line.toHtmlEscaped();
}

} // namespace

QString CardText::heading(const cfg::CvarCard& card) {
    return QStringLiteral("%1 (game %2)")
        .arg(card.name(), cfg::CvarCard::versionName(card.version()));
}

QString CardText::plain(const cfg::CvarCard& card) {
    return heading(card) + u'\n' + card.text().trimmed();
}

// Each line a block of its own, close under the one before; a little room under the heading.
QString CardText::rich(const cfg::CvarCard& card) {
    QString rich = QStringLiteral("<div style=\"margin-bottom:4px\"><b>%1</b></div>")
                       .arg(heading(card).toHtmlEscaped());
    const QStringList lines = card.text().trimmed().split(u'\n');
    for (const QString& line : lines)
        rich += QStringLiteral("<div style=\"margin-bottom:2px\">%1</div>").arg(richLine(line));
    return rich;
}

QString CardText::richLines(const QString& text) {
    QString rich;
    for (const QString& line : text.split(u'\n'))
        rich +=
            QStringLiteral("<div style=\"margin-bottom:2px\">%1</div>").arg(line.toHtmlEscaped());
    return rich;
}

} // namespace app
