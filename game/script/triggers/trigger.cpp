/*
 * Compiles one trigger of an expression into a node and appends it to the code. An optional
 * redirection comes first, then the name, which selects the row, then the bracketed arguments, and
 * last the row's own syntax. Each step takes its part off the text, so they must run in this
 * order. A failure at any step returns false and may leave the text partly read and some argument
 * code appended.
 */
#include "game/script/triggers/trigger.h"

#include "game/script/expr/operators.h"
#include "game/script/expr/parser.h"
#include "game/script/triggers/redirection.h"
#include "game/script/triggers/table.h"
#include "lib/base/error.h"
#include "lib/base/text.h"

namespace {

// From after the redirection's keyword up to the trigger's name.
bool ReadRedirection(ExprParser& parser, std::string_view& text, TrigNode& node) {
    using Argument = TrigRedirection::Argument;
    const TrigRedirection& redirection = *node.redirection;
    // Set first, so that an optional argument left out still has a value.
    node.redirectionArg = redirection.lowestArgument;
    if (redirection.argument != Argument::None && StrTakeChar(text, '(')) {
        if (!ExprParseWhole(parser, text, node.redirectionArg, ExprEnd::Delimiter, ExprWant::Int) ||
            !StrTakeChar(text, ')')) {
            return false;
        }
    } else if (redirection.argument == Argument::Required) {
        // "playerid" without brackets ends here.
        return false;
    }
    text = StrTrimLeft(text);
    // The comma between redirection and trigger is required, as in "parent, life".
    if (!StrTakeChar(text, ',')) return false;
    text = StrTrimLeft(text);
    return true;
}

bool ReadArguments(ExprParser& parser, std::string_view& text, std::vector<ExprElement>& code,
                   int count) {
    for (int i = 0; i < count; ++i) {
        // The first argument is preceded by "(" and later ones by ",". With a count of 0 nothing
        // is read, and a bracket stays in the text.
        if (!StrTakeChar(text, i == 0 ? '(' : ',') || !ExprParse(parser, text, code)) return false;
    }
    return count == 0 || StrTakeChar(text, ')');
}

}  // namespace

bool TrigCompile(ExprParser& parser, std::string_view& text, std::vector<ExprElement>& code) {
    auto node = std::make_shared<TrigNode>();
    std::string_view name = TrigTakeWord(text);
    node->redirection = TrigFindRedirection(name);
    if (node->redirection) {
        if (!ReadRedirection(parser, text, *node)) return false;
        name = TrigTakeWord(text);
    }

    // The bracket is looked at but not taken, because it decides between two rows of one name.
    const TrigRow* row = TrigFind(name, text.starts_with('('));
    if (!row) return ErrFail("Invalid trigger: %s", name);
    node->evaluate = row->evaluate;
    node->argCount = row->syntax.argCount;
    node->code = row->code;

    // The arguments are compiled straight into `code`, so they stand before the trigger element
    // that uses them.
    if (!ReadArguments(parser, text, code, node->argCount)) return false;
    // The row's name is a prefix of the written one, apart from case, so the cut is in range:
    // "projhit12" leaves "12", and a full match leaves nothing.
    TrigReader reader{text, name, name.substr(row->name.size()), *node, parser.commands};
    if (row->syntax.read && !row->syntax.read(reader)) return false;

    code.push_back({.op = ExprOp::Trigger, .node = std::move(node)});
    return true;
}
