#include "game/script/expr/expr.h"
#include "game/script/expr/operators.h"
#include "game/script/expr/parser.h"
#include "lib/base/fatal.h"
#include "lib/base/text.h"

namespace {

ExprWant WantOf(char formatLetter) {
    if (formatLetter == 'i') return ExprWant::Int;
    return formatLetter == 'f' ? ExprWant::Float : ExprWant::Any;
}

Expr WithOperation(Expr expr, ExprOp op, ExprValue operand) {
    expr.code.push_back({ExprOp::Constant, operand});
    expr.code.push_back({op});
    return expr;
}

}  // namespace

bool ExprCompile(std::optional<std::string_view> text, Expr& expr, const CommandList& commands,
                 ExprWant want) {
    ExprParser parser{commands};
    return !text || ExprParseWhole(parser, *text, expr, ExprEnd::EndOfText, want);
}

bool ExprCompilePrefix(std::string_view& text, Expr& expr, const CommandList& commands,
                       ExprWant want) {
    ExprParser parser{commands};
    return ExprParseWhole(parser, text, expr, ExprEnd::Delimiter, want);
}

int ExprParseTuple(std::string_view& text, std::string_view format, const CommandList& commands,
                   std::initializer_list<Expr*> exprs) {
    const std::string_view letters = format.substr(0, format.find(':'));
    const std::string_view endings = format.substr(letters.size());
    ZARVO_ASSERT(letters.size() == exprs.size());

    size_t count = 0;
    for (Expr* expr : exprs) {
        std::string_view rest = text;
        Expr value;
        if (!ExprCompilePrefix(rest, value, commands, WantOf(letters[count]))) break;

        const bool isLast = count + 1 == exprs.size();
        const bool ended = rest.empty() || (isLast && StrContains(endings, rest.front()));
        if (!ended && !rest.starts_with(',')) break;
        if (!isLast) StrTakeChar(rest, ',');
        *expr = std::move(value);
        text = rest;
        ++count;
    }
    text = StrTrimLeft(text);
    return static_cast<int>(count);
}

Expr ExprMulFloat(Expr expr, float factor) {
    if (expr.IsConstant()) return expr.constant.AsFloat() * factor;
    return WithOperation(std::move(expr), ExprOp::Multiply, factor);
}

Expr ExprDivInt(Expr expr, int divisor) {
    if (!expr.IsConstant()) return WithOperation(std::move(expr), ExprOp::Divide, divisor);
    if (expr.constant.IsFloat()) return expr.constant.AsFloat() / static_cast<float>(divisor);
    return IntDivide(expr.constant.Word(), divisor);
}
