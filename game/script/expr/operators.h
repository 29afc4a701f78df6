// The operators of the expression language and how tightly they bind.
#pragma once

#include <cstdint>
#include <string_view>

// The numbers appear in error messages.
enum class ExprOp : uint8_t {
    Constant = 0,  // this and Trigger mark the operands in compiled code
    Equal = 1,
    NotEqual = 2,
    Greater = 3,
    Less = 4,
    GreaterOrEqual = 5,
    LessOrEqual = 6,
    // An interval takes a value and two bounds. The element after it is its Equal or NotEqual.
    IntervalOpen = 7,
    IntervalUpperClosed = 8,
    IntervalLowerClosed = 9,
    IntervalClosed = 10,
    And = 11,
    Or = 12,
    Not = 13,
    Xor = 14,
    Power = 15,
    BitAnd = 16,
    BitOr = 17,
    BitXor = 18,
    Negate = 19,
    AssignVar = 20,
    AssignFVar = 21,
    BitNot = 22,
    Add = 23,
    Subtract = 24,
    Multiply = 25,
    Divide = 26,
    Remainder = 27,
    Trigger = 28,
};

struct ExprOperator {
    std::string_view text;
    ExprOp op;
    int precedence;  // higher binds tighter
};

// A text is read as the first row that it starts with. The last two rows are therefore never read;
// the parser puts them in place of their twins by what stands before them.
inline constexpr ExprOperator kExprOperators[] = {
    {"||", ExprOp::Or, 1},           {"^^", ExprOp::Xor, 2},
    {"&&", ExprOp::And, 3},          {"|", ExprOp::BitOr, 4},
    {"^", ExprOp::BitXor, 5},        {"&", ExprOp::BitAnd, 6},
    {":=", ExprOp::AssignVar, 7},    {"=", ExprOp::Equal, 8},
    {"!=", ExprOp::NotEqual, 8},     {">=", ExprOp::GreaterOrEqual, 10},
    {"<=", ExprOp::LessOrEqual, 10}, {">", ExprOp::Greater, 10},
    {"<", ExprOp::Less, 10},         {"+", ExprOp::Add, 11},
    {"-", ExprOp::Subtract, 11},     {"**", ExprOp::Power, 13},
    {"*", ExprOp::Multiply, 12},     {"/", ExprOp::Divide, 12},
    {"%", ExprOp::Remainder, 12},    {"!", ExprOp::Not, 14},
    {"~", ExprOp::BitNot, 14},       {"-", ExprOp::Negate, 14},
    {":=", ExprOp::AssignFVar, 7},
};

constexpr bool ExprOpIsPrefix(ExprOp op) {
    return op == ExprOp::Not || op == ExprOp::BitNot || op == ExprOp::Negate;
}

constexpr bool ExprOpIsInterval(ExprOp op) {
    return op >= ExprOp::IntervalOpen && op <= ExprOp::IntervalClosed;
}

// Power is not among them: 2**3**2 is 64.
constexpr bool ExprOpBindsRight(ExprOp op) {
    return ExprOpIsPrefix(op) || op == ExprOp::AssignVar || op == ExprOp::AssignFVar;
}
