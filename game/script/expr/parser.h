// The expression parser, for its use by itself and by the trigger compiler. Others call expr.h.
#pragma once

#include "game/script/expr/expr.h"

// What all nesting levels of one compilation share.
struct ExprParser {
    const CommandList& commands;
    int depth = 0;
    bool gaveUp = false;  // a limit was hit, and outer levels leave that message standing
};

// Whether an outermost ",", ")" or "]" ends the expression, or is an error.
enum class ExprEnd { EndOfText, Delimiter };

// Appends postfix code that leaves exactly one value, and moves `text` to where it ended.
bool ExprParse(ExprParser& parser, std::string_view& text, std::vector<ExprElement>& code,
               ExprEnd end = ExprEnd::Delimiter, ExprWant want = ExprWant::Any);

// The same into an expression of its own.
bool ExprParseWhole(ExprParser& parser, std::string_view& text, Expr& expr, ExprEnd end,
                    ExprWant want);
