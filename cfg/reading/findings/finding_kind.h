#pragma once

namespace cfg {

// Every kind of place where the game reads a config otherwise than it shows. Each has one row
// in the table of finding_kinds.cpp, in this order: its code, severity, facts, sentence,
// example and card.
enum class FindingKind {
    // The server stops, or runs none of the file.
    FileTooLarge,
    SetTooLongToLog,
    RotationTooLong,
    ValueTooLongToShow,
    MotdTooLong,
    MapRotateWithoutRotation,

    // How the file is split into commands and words.
    NulByte,
    ExecArguments,
    CommentRuns,
    CommentRunsUnknown,
    HashCommentRuns,
    BlockCommentEndsAtLine,
    LineCut,
    TooManyWords,
    UnknownCommand,
    UnknownCvar,
    SetWithoutValue,
    BadCvarName,

    // A set whose value is not the one the line shows.
    SemicolonInQuotes,
    SlashesInWord,
    CommentInWord,
    SlashStarSlash,
    WordsAfterComment,
    QuoteEndsValue,
    EscapedQuoteEndsValue,
    QuoteSplitsWord,
    EmptyWord,
    WordsJoined,

    // The value the game ends with.
    SetAgain,
    NumberReadAs,
    SwitchReadAs,
    ValueRefused,
    ReadOnly,
    CheatProtected,
    WriteProtected,
    ClampedAtMapLoad,
    ResetAtMapLoad,
    UnknownGametype,
    RotationSetsGametype,
    PasswordPublished,
    ServerInfoFull,
    ServerInfoPushesOut,
    TakesEffectAtRestart,
    CvarTypo,

    // Bans and the rotation.
    BanUnread,
    BanRefused,
    BanWraps,
    RotationWordMaySplit,
    RotationWordSkipped,
    RotationValueMissing,

    // What the game version changes.
    PunkBusterNotInVersion,
    PunkBusterLineDropped,
    MapNotInVersion,

    // How the scripts read their cvars.
    ScriptReadsAs,
    ScriptClamps,
    RoundShorterThanGrace,
    SwitchThenDecimal,
    FriendlyFireUnknown,

    // The config's own comments to the check.
    GameVersionUnknown,
    GameCommentLate,
    IgnoreUnknownCode,
    IgnoreNamesNothing,
    TolvaneCommentUnknown,
};

inline constexpr int kFindingKindCount = int(FindingKind::TolvaneCommentUnknown) + 1;

} // namespace cfg
