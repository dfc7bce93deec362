// Writes the manual page from its template, with the list of findings' codes made from the
// table that the check itself reads, so that the two never differ.
//     tolvane_man_page TEMPLATE OUTPUT
#include <cfg/reading/findings/finding_kinds.h>
#include <cstdio>
#include <QFile>

namespace {

// roff takes a leading "." or "'" as a request, and "\" and "-" need escaping.
QString roff(QString text) {
    text.replace(u'\\', QStringLiteral("\\e")).replace(u'-', QStringLiteral("\\-"));
    if (text.startsWith(u'.') || text.startsWith(u'\''))
        text.prepend(QStringLiteral("\\&"));
    return text;
}

QString codeList() {
    QString list;
    for (const cfg::FindingKindInfo& kind : cfg::FindingKinds::all()) {
        const bool error = kind.severity == cfg::Finding::Severity::Error;
        list += QStringLiteral(".TP\n.B %1\n(%2) %3\n")
                    .arg(roff(QString::fromLatin1(kind.code)),
                         error ? QStringLiteral("error") : QStringLiteral("warning"),
                         roff(QString::fromUtf8(kind.summary)));
    }
    list.chop(1);
    return list;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: tolvane_man_page TEMPLATE OUTPUT\n", stderr);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
        std::fputs("tolvane_man_page: cannot read the template or write the page\n", stderr);
        return 1;
    }
    QString page = QString::fromUtf8(in.readAll());
    page.replace(QStringLiteral(".\\\" The codes of the findings stand here."), codeList());
    return out.write(page.toUtf8()) < 0 ? 1 : 0;
}
