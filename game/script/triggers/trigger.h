// A trigger is a named value inside an expression: "time", "vel y", "enemynear(1), life".
// This is what the expression parser and evaluator know of them; table.h is how they are defined.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/script/expr/expr.h"

struct ExprParser;
struct TrigRedirection;

// The two triggers that can be assigned to.
constexpr int kTrigVar = 343;
constexpr int kTrigFVar = 344;

// Whether a value is inside, or outside, a range that includes both bounds.
struct TrigComparison {
    int64_t low = 0;
    int64_t high = 0;
    bool outside = false;

    bool Holds(int value) const { return (value >= low && value <= high) != outside; }
};

// One evaluation of a trigger.
struct TrigCall {
    Player& runner;  // whose expression it is
    Player& player;  // who is asked about: the runner, unless redirected
    const TrigNode& node;
    const ExprValue* args;
};

// One occurrence of a trigger in compiled code.
struct TrigNode {
    ExprValue (*evaluate)(const TrigCall&) = nullptr;
    int argCount = 0;  // their code comes before the node
    int code = 0;
    const TrigRedirection* redirection = nullptr;
    Expr redirectionArg;

    // What was written after the name. Each trigger uses the few that its syntax fills in.
    int selector = 0;       // an axis, a letter, a label, an index: whatever is named or compared
    bool notEqual = false;  // written with "!="
    bool expected = false;  // the 1 of "projhit = 1"
    TrigComparison comparison;
    std::string text;
};

// Appends the code of the trigger that `text` starts with, and moves `text` past it.
bool TrigCompile(ExprParser& parser, std::string_view& text, std::vector<ExprElement>& code);
