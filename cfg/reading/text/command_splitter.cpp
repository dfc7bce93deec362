#include <cfg/reading/server/engine_limits.h>
#include <cfg/reading/text/command_splitter.h>

namespace cfg {

QList<CommandSpan> CommandSplitter::split(QByteArrayView text) {
    QList<CommandSpan> commands;
    const qsizetype size = text.size();
    const char* data = text.data();
    bool afterCut = false;
    qsizetype begin = 0;
    while (begin < size) {
        // The quote count is a byte in the engine; only its parity matters.
        bool oddQuotes = false;
        qsizetype separator = begin;
        for (; separator < size; ++separator) {
            const char c = data[separator];
            if (c == '"')
                oddQuotes = !oddQuotes;
            else if (c == '\n' || c == '\r' || (c == ';' && !oddQuotes))
                break;
        }
        // The end of the text stands for the line end that the engine adds after it.
        const bool cut = separator - begin > limits::kLongestCommand;
        const qsizetype end = cut ? begin + limits::kLongestCommand : separator;
        if (end > begin)
            commands.append({begin, end, cut, afterCut});
        // What follows a cut runs from the same line until its end.
        if (cut)
            afterCut = true;
        else if (separator >= size || data[separator] != ';')
            afterCut = false;
        begin = end + 1;
    }
    return commands;
}

} // namespace cfg
