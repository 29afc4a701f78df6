/*
 * Turns expression text into postfix code by operator precedence. ExprParse makes a Level for each
 * bracket level. Its operands go straight into the code, while operators wait until one that binds
 * no tighter follows or the level ends, so "1+2*3" becomes 1 2 3 * +. Nested levels append to the
 * same code vector, and the shared ExprParser carries the depth and the `gaveUp` flag between
 * them. ExprParseWhole gathers the result in a fresh Expr and replaces the caller's only on
 * success.
 */
#include "game/script/expr/parser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <span>

#include "game/script/expr/operators.h"
#include "game/script/triggers/trigger.h"
#include "lib/base/error.h"
#include "lib/base/text.h"

namespace {

constexpr size_t kMaxElements = 128;
constexpr size_t kMaxWaitingOperators = 64;

// Brackets and redirections add no elements, so only this bounds the recursion through them, in
// the parser and in the evaluator.
constexpr int kMaxDepth = 256;

const ExprOperator* FindOperator(std::string_view text) {
    const auto* found = std::ranges::find_if(
        kExprOperators, [text](const ExprOperator& row) { return text.starts_with(row.text); });
    return found == std::end(kExprOperators) ? nullptr : found;
}

int PrecedenceOf(ExprOp op) {
    // The result of the search is not checked, so `op` must have a row in the table. Constants,
    // triggers and intervals have none, and they are not put among the waiting operators.
    return std::ranges::find(kExprOperators, op, &ExprOperator::op)->precedence;
}

// Trims only its own copy of the text. "-.5" counts as a number, but "- 5" does not and is read as
// a negation.
bool StartsWithNumber(std::string_view text) {
    StrTakeChar(text, '-');
    StrTakeChar(text, '.');
    return CharIsDigit(StrFirstLetter(text));
}

// A whole number that is too large becomes the largest, so "time = 999999999999" is a long time.
ExprValue TakeNumber(std::string_view& text) {
    // std::from_chars leaves this preset alone when the number does not fit, yet still moves past
    // its digits. For "1.5" it stops at the point and for "-.5" it reads nothing, and both are
    // then read again as floats.
    int whole = text.starts_with('-') ? INT_MIN : INT_MAX;
    const char* const end = std::from_chars(text.begin(), text.end(), whole).ptr;
    const std::string_view afterWhole(end, text.end());
    if (end == text.begin() || afterWhole.starts_with('.'))
        return StrTakeFloat(text).value_or(0.0F);
    text = afterWhole;
    return whole;
}

ExprOp IntervalOp(bool lowerClosed, bool upperClosed) {
    if (lowerClosed) return upperClosed ? ExprOp::IntervalClosed : ExprOp::IntervalLowerClosed;
    return upperClosed ? ExprOp::IntervalUpperClosed : ExprOp::IntervalOpen;
}

int OperandCount(const ExprElement& element) {
    if (element.op == ExprOp::Constant) return 0;
    if (element.op == ExprOp::Trigger) return element.node->argCount;
    // An interval counts as two here, and its "=" then takes the third.
    return ExprOpIsPrefix(element.op) ? 1 : 2;
}

// The evaluator relies on this and does not check its stack for underflow.
bool LeavesOneValue(std::span<const ExprElement> code) {
    // For "5 = [1,2]" the depth runs 1, 2, 3, then 2 after the interval and 1 after the "=".
    int depth = 0;
    for (const ExprElement& element : code) {
        depth -= OperandCount(element);
        if (depth < 0) return false;
        ++depth;
    }
    return depth == 1;
}

// Turns the text of one bracket level into postfix code. Operand order is only checked by counting
// afterwards, so "time !" and "1 time +" pass, and characters contain such lines.
class Level {
public:
    Level(ExprParser& parser, std::string_view text, std::vector<ExprElement>& code)
        : parser_(parser), source_(text), text_(text), code_(code), start_(code.size()) {}

    bool Parse(ExprEnd end, ExprWant want) {
        for (text_ = StrTrimLeft(text_); !text_.empty(); text_ = StrTrimLeft(text_)) {
            // When the whole text is wanted there is no such stop, so a stray ")" reaches
            // ReadToken and is an error.
            if (end == ExprEnd::Delimiter && StrContains(",)]", text_.front())) break;
            if (!ReadToken()) return false;
        }
        return Finish(want);
    }

    std::string_view Rest() const { return text_; }

private:
    enum class Token { Start, Number, Operator, Interval, Trigger, Group };

    bool ReadToken() {
        // Decides what a "-" means. In "5-3" it follows an operand and is a subtraction, while in
        // "5*-3" it belongs to the number.
        const bool afterOperand =
            last_ == Token::Number || last_ == Token::Trigger || last_ == Token::Group;
        if (!afterOperand && StartsWithNumber(text_)) {
            last_ = Token::Number;
            return Emit({ExprOp::Constant, TakeNumber(text_)});
        }
        if (const ExprOperator* row = FindOperator(text_)) return ReadOperator(*row);
        if (StrTakeChar(text_, '[')) {
            return last_ == Token::Operator && ReadNested() && ReadRestOfInterval(true);
        }
        if (StrTakeChar(text_, '(')) return ReadGroupOrInterval();
        return CharIsWord(text_.front()) && ReadTrigger();
    }

    bool ReadOperator(const ExprOperator& row) {
        ExprOp op = row.op;
        if (op == ExprOp::Subtract && (last_ == Token::Start || last_ == Token::Operator)) {
            op = ExprOp::Negate;
        }
        // A second operator in a row must be a prefix, as in "1 + !time".
        if (last_ == Token::Operator && !ExprOpIsPrefix(op)) return false;
        if (op == ExprOp::AssignVar && !TakeAssignedVariable(op)) return false;

        last_ = Token::Operator;
        text_.remove_prefix(row.text.size());
        // Equal precedence is emitted first for operators that bind left, so "8-3-2" is 3. For
        // those that bind right it stays waiting, so in "!!time" both wait for the operand.
        if (!EmitWaitingAbove(PrecedenceOf(op) - (ExprOpBindsRight(op) ? 0 : 1))) return false;
        if (waitingCount_ == kMaxWaitingOperators) {
            // Keeps ReadTrigger in the levels outside from replacing this message with its own.
            parser_.gaveUp = true;
            return LibErrFail("Parser stack overflow error");
        }
        waiting_[waitingCount_++] = op;
        return true;
    }

    // Drops the variable just read, which leaves its index as the assignment's first operand.
    bool TakeAssignedVariable(ExprOp& op) {
        // A waiting operator that binds tighter would take the variable as its operand, so "1 +
        // var(0) := 2" is refused. Equal precedence is allowed, so assignments can be chained.
        if (last_ != Token::Trigger || TopPrecedence() > PrecedenceOf(op)) return false;
        const TrigNode& node = *code_.back().node;
        if (node.redirection || (node.code != kTrigVar && node.code != kTrigFVar)) return false;
        if (node.code == kTrigFVar) op = ExprOp::AssignFVar;
        code_.pop_back();
        return true;
    }

    bool ReadGroupOrInterval() {
        if (last_ == Token::Number || !ReadNested()) return false;
        // Only what follows the nested text tells a group from an open interval. `last_` still
        // describes the token before the bracket, as a Level of its own read the text inside.
        if (!StrTakeChar(text_, ')')) return last_ != Token::Group && ReadRestOfInterval(false);
        last_ = Token::Group;
        return true;
    }

    // From the comma on. An interval must end its level: "time = [1,2] && ctrl" is an error.
    bool ReadRestOfInterval(bool lowerClosed) {
        if (waitingCount_ == 0 || (Top() != ExprOp::Equal && Top() != ExprOp::NotEqual)) {
            return false;
        }
        if (!StrTakeChar(text_, ',') || !ReadNested()) return false;
        const bool upperClosed = StrTakeChar(text_, ']');
        if (!upperClosed && !StrTakeChar(text_, ')')) return false;

        text_ = StrTrimLeft(text_);
        // With nothing more in the level, the waiting "=" or "!=" is emitted directly after the
        // interval, where the evaluator expects it.
        if (!text_.empty() && text_.front() != ')') return false;
        last_ = Token::Interval;
        return Emit({IntervalOp(lowerClosed, upperClosed)});
    }

    bool ReadNested() { return ExprParse(parser_, text_, code_); }

    bool ReadTrigger() {
        if (!TrigCompile(parser_, text_, code_)) {
            if (!parser_.gaveUp) LibErrFail("Died parsing %s", source_);
            return false;
        }
        // TrigCompile appends to the code itself, outside Emit, so the size is checked afterwards.
        if (code_.size() > kMaxElements) return LibErrFail("Overabundance.");
        last_ = Token::Trigger;
        return true;
    }

    bool Finish(ExprWant want) {
        // Each precedence is at least 1, so this empties the waiting operators.
        if (!EmitWaitingAbove(0)) return false;
        // Elements before `start_` belong to the levels outside and may still lack their
        // operators, so only this level's own are checked.
        const std::span<ExprElement> own = std::span(code_).subspan(start_);
        if (own.empty()) return false;

        if (own.size() == 1 && own.front().op == ExprOp::Constant) {
            ExprValue& constant = own.front().constant;
            if (want == ExprWant::Float) constant = constant.AsFloat();
            if (want == ExprWant::Int && constant.IsFloat()) {
                return LibErrFail("Expected int value and read float.");
            }
        }
        if (!LeavesOneValue(own)) {
            return LibErrFail("Malformed expression encountered: %s", source_);
        }
        return true;
    }

    bool Emit(ExprElement element) {
        // Counts the elements of the levels outside as well, since they share the vector.
        if (code_.size() >= kMaxElements) return false;
        code_.push_back(std::move(element));
        return true;
    }

    bool EmitWaitingAbove(int precedence) {
        for (; TopPrecedence() > precedence; --waitingCount_) {
            if (!Emit({Top()})) return false;
        }
        return true;
    }

    ExprOp Top() const { return waiting_[waitingCount_ - 1]; }
    int TopPrecedence() const { return waitingCount_ == 0 ? 0 : PrecedenceOf(Top()); }

    ExprParser& parser_;
    const std::string_view source_;
    std::string_view text_;
    std::vector<ExprElement>& code_;
    const size_t start_;  // where this level's own elements begin
    Token last_ = Token::Start;
    std::array<ExprOp, kMaxWaitingOperators> waiting_{};
    size_t waitingCount_ = 0;
};

}  // namespace

bool ExprParse(ExprParser& parser, std::string_view& text, std::vector<ExprElement>& code,
               ExprEnd end, ExprWant want) {
    if (parser.depth == kMaxDepth) {
        parser.gaveUp = true;
        return LibErrFail("Expression is nested too deeply.");
    }
    Level level(parser, text, code);
    ++parser.depth;
    const bool parsed = level.Parse(end, want);
    --parser.depth;
    // On failure `text` stays where it was, but `code` may keep elements already added, so the
    // caller must discard it.
    if (parsed) text = level.Rest();
    return parsed;
}

bool ExprParseWhole(ExprParser& parser, std::string_view& text, Expr& expr, ExprEnd end,
                    ExprWant want) {
    Expr parsed;
    if (!ExprParse(parser, text, parsed.code, end, want)) return false;
    // Having no code is what marks an Expr as constant, so a lone constant moves out of the code.
    // Evaluating it then needs no stack.
    if (parsed.code.size() == 1 && parsed.code.front().op == ExprOp::Constant) {
        parsed.constant = parsed.code.front().constant;
        parsed.code.clear();
    }
    parsed.code.shrink_to_fit();
    expr = std::move(parsed);
    return true;
}
