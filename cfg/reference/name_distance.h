#pragma once

#include <QByteArray>
#include <QByteArrayView>

// How far apart two cvar names are, as a typo would put them. Names are compared as the game
// compares them: letters A to Z match their lower case, every other byte only itself.
namespace cfg::NameDistance {

QByteArray folded(QByteArrayView name);
QByteArray withoutUnderscores(QByteArrayView name);

// One insertion, deletion or change of a byte, or two neighbouring bytes swapped; equal names
// are not one edit apart. Both names folded.
bool oneEditApart(QByteArrayView a, QByteArrayView b);

// Those edits counted, each byte edited at most once; more than `limit` gives limit + 1.
int edits(QByteArrayView a, QByteArrayView b, int limit);

} // namespace cfg::NameDistance
