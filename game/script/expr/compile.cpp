/*
 * Compiles expression text and scales expressions that are already compiled. Each compile call
 * sets up its own ExprParser and hands over to ExprParseWhole, which replaces the caller's Expr
 * only on success. Scaling folds a constant at once, and otherwise appends the operand and the
 * operator to the postfix code.
 */
#include "game/script/expr/expr.h"
#include "game/script/expr/operators.h"
#include "game/script/expr/parser.h"

namespace {

// `expr` must already have code. A lone constant is ignored once there is code, which would leave
// the operator without its first operand.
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

Expr ExprMulFloat(Expr expr, float factor) {
    if (expr.IsConstant()) return expr.constant.AsFloat() * factor;
    return WithOperation(std::move(expr), ExprOp::Multiply, factor);
}

Expr ExprDivInt(Expr expr, int divisor) {
    if (!expr.IsConstant()) return WithOperation(std::move(expr), ExprOp::Divide, divisor);
    if (expr.constant.IsFloat()) return expr.constant.AsFloat() / static_cast<float>(divisor);
    return IntDivide(expr.constant.Word(), divisor);
}
