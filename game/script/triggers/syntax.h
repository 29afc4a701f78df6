// What may follow a trigger's name: the forms that several triggers share, and the pieces from
// which a trigger builds a form of its own.
#pragma once

#include <optional>
#include <string_view>

#include "game/script/triggers/trigger.h"

// One trigger being compiled.
struct TrigReader {
    std::string_view& text;   // after the name and any blanks; moves on as it is read
    std::string_view name;    // as written
    std::string_view suffix;  // the "12" of "projhit12"
    TrigNode& node;
    const CommandList& commands;
};

struct TrigSyntax {
    bool (*read)(TrigReader&) = nullptr;  // fills in the node
    int argCount = 0;                     // expressions in round brackets
    bool takesSuffix = false;             // the row serves every name that starts with its own
};

// Letters, digits, "_" and any of `extra`. Also skips the blanks after the word.
std::string_view TrigTakeWord(std::string_view& text, std::string_view extra = "");

// Skips everything up to the next "=" and the blanks after it, noting a "!" just before it.
bool TrigReadEquals(TrigReader& reader);

// `= "text"`
std::optional<std::string_view> TrigReadQuoted(TrigReader& reader);

// "= 3" and the comma, if any, before a comparison. The number has no sign.
std::optional<int> TrigReadNumber(TrigReader& reader);

// "5", ">= 2", "[1,4)" and the like, of plain ints. False, with nothing read, when there is none.
bool TrigParseCompare(TrigReader& reader);

// "(item", in lower case. Leaves the closing bracket to be read.
std::optional<std::string> TrigReadItem(TrigReader& reader, std::string_view noBracketError);

// The selector of kTrigAxis.
enum class TrigAxis { X, Y, Z };

bool TrigReadAxis(TrigReader& reader);
bool TrigReadStateType(TrigReader& reader);
bool TrigReadMoveType(TrigReader& reader);

constexpr TrigSyntax kTrigOneArg{.argCount = 1};
constexpr TrigSyntax kTrigAxis{TrigReadAxis};
constexpr TrigSyntax kTrigStateType{TrigReadStateType};
constexpr TrigSyntax kTrigMoveType{TrigReadMoveType};
