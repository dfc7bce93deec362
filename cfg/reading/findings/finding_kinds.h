#pragma once

#include <cfg/reading/findings/finding.h>
#include <QByteArray>
#include <QStringList>

namespace cfg {

// A kind of finding, declared once: everything the check, the Editor, the command line and the
// manual say of it comes from here.
struct FindingKindInfo {
    FindingKind kind;
    // Short and stable, words joined by hyphens: an admin can look it up and silence it. It
    // always holds a hyphen, so it is never taken for a cvar's name.
    const char* code;
    Finding::Severity severity;
    const char* facts; // the numbers of the engine's facts it rests on: "18, 19"
    // With {names} where the finding's arguments go.
    const char* sentence;
    // A config that gives it, or, where no short text can show it, how to make one.
    const char* example;
    // For a recipe: the config it describes.
    QByteArray (*makeExample)() = nullptr;
    // The card of the kind: what the game does, why, and what to do about it.
    const char* summary;
    const char* why;
    const char* remedy;

    QByteArray exampleConfig() const { return makeExample ? makeExample() : QByteArray(example); }
};

class FindingKinds {
public:
    static const QList<FindingKindInfo>& all();
    static const FindingKindInfo& of(FindingKind kind);
    // The kind with this code, without regard to case.
    static const FindingKindInfo* byCode(QStringView code);
    static const FindingKindInfo* byCode(QByteArrayView code);
    // The codes nearest to a word that is none, the nearest first.
    static QStringList nearestCodes(QStringView word, int most = 3);
    // Whether a word has the form of a code: cvar names never hold a hyphen.
    static bool looksLikeCode(QStringView word) { return word.contains(u'-'); }
};

} // namespace cfg
