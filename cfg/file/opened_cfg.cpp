/*
 * Builds the status bar sentence from what decoding recorded. summary joins the line count, the
 * encoding and the line ends, then adds what saving would change and which line blocks a save.
 * Nothing is worked out from the text again, so the fields must already agree with it.
 */
#include <cfg/counted.h>
#include <cfg/file/opened_cfg.h>

namespace cfg {

QString OpenedCfg::summary() const {
    if (lineCount == 0 && text.isEmpty())
        return QStringLiteral("the file is empty.");
    QString said = QStringLiteral("%1, %2, %3.")
                       .arg(counted(lineCount, u"line", u"lines"), encodingName(), lineEndsName());
    // Empty when the file is already in the form that saving writes, and then no blank is added
    // either.
    const QString changes = savingChanges();
    if (!changes.isEmpty())
        said += u' ' + changes;
    if (firstUnsavableLine > 0)
        said +=
            QStringLiteral(" Line %L1 holds a character it has no byte for: replace it to save.")
                .arg(firstUnsavableLine);
    return said;
}

QString OpenedCfg::encodingName() const {
    switch (encoding) {
    case Encoding::Windows1252:
        return QStringLiteral("Windows-1252");
    case Encoding::Utf8:
        return QStringLiteral("UTF-8");
    case Encoding::Utf8WithMark:
        return QStringLiteral("UTF-8 with a byte-order mark");
    }
    return {};
}

QString OpenedCfg::lineEndsName() const {
    switch (lineEnds) {
    case LineEnds::None:
        return QStringLiteral("no line end");
    case LineEnds::CrLf:
        return QStringLiteral("CR LF");
    case LineEnds::Lf:
        return QStringLiteral("LF");
    case LineEnds::Cr:
        return QStringLiteral("CR");
    case LineEnds::Mixed:
        return QStringLiteral("mixed line ends");
    }
    return {};
}

// The game reads bytes: a UTF-8 "é" would show in game as two characters.
QString OpenedCfg::savingChanges() const {
    // A byte-order mark is enough, even before plain ASCII text, because saving writes no mark.
    const bool recoded = encoding != Encoding::Windows1252;
    // None is left out on purpose: without a line end there is nothing to convert. A UTF-8 file
    // with CR LF is told only of the Windows-1252 change.
    const bool newLineEnds =
        lineEnds == LineEnds::Lf || lineEnds == LineEnds::Cr || lineEnds == LineEnds::Mixed;
    if (recoded && newLineEnds)
        return QStringLiteral("Saving writes Windows-1252 and CR LF.");
    if (recoded)
        return QStringLiteral("Saving writes Windows-1252.");
    if (newLineEnds)
        return QStringLiteral("Saving writes CR LF.");
    return {};
}

} // namespace cfg
