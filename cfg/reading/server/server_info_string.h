#pragma once

#include <QByteArray>
#include <QList>

namespace cfg {

// A key of the server info and the value the engine shows for it.
struct InfoKey {
    QByteArray name;
    QByteArray value;
    int owner = -1;    // for the caller: whose key it is
    bool kept = false; // the key made it into the string
    qsizetype pairSize = 0;
};

// The server info as the server builds it when a map loads: the keys in the order of their
// names without regard to case, each value cut to 1,023 bytes and cleared of \, ; and ", and
// each pair taken only while the string stays within 1,024 bytes.
class ServerInfoString {
public:
    // Sorts `keys` into the server's order, leaves out those with nothing left to show, and
    // tells each one left whether it is kept.
    static void build(QList<InfoKey>& keys);
};

} // namespace cfg
