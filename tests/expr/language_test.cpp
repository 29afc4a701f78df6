/*
 * Tests the expression language itself: operators, their precedence, intervals, assignment, limits
 * and errors. Most tests hand a table of texts and results to Expect, which compiles and evaluates
 * each against the fighter self. Bad text must be refused by the compiler, with the reason in
 * libErrorText, while a failed operation at run time gives a short-circuited value and a warning.
 * Type errors and a full stack end the program, so they are tested in a child process.
 */
#include <climits>

#include "tests/expr/expr_fixture.h"

namespace {

using testing::ExitedWithCode;
using Language = ExprFixture;

std::string Repeat(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// Holds 2 * depth values on the stack while `inner` is evaluated.
std::string UnderIfElse(int depth, const std::string& inner) {
    return Repeat("ifelse(0,0,", depth) + inner + Repeat(")", depth);
}

TEST_F(Language, Arithmetic) {
    // Integer division drops the fraction towards zero, and a remainder takes the sign of the left
    // side, so -7%2 is -1. A negative or fractional exponent makes the result a float. The number
    // 16777217 is one more than a 32-bit float can hold exactly and rounds to 16777216. In the
    // last case the true comparisons add up to 2 + 8 + 16 + 64 = 90.
    Expect({
        {"7/2", 3},
        {"-7/2", -3},
        {"7%-2", 1},
        {"-7%2", -1},
        {"7.0/2", 3.5F},
        {".5 + 5. + -.25", 5.25F},
        {"1--2", 3},
        {"2*- 3", -6},
        {"(4)-1", 3},
        {"3**5", 243},
        {"0**0", 1},
        {"2**-1", 0.5F},
        {"4**0.5", 2.0F},
        {"0**-1", INFINITY},
        {"16777217 = 16777216.0", 1},  // compared as 32-bit floats
        {"6 & 3", 2},
        {"6 | 3", 7},
        {"6 ^ 3", 5},
        {"1 + ~5", -5},
        {"!0.5", 0},
        {"0.5 && 2", 1},
        {"0 || 0.0", 0},
        {"2 ^^ 1", 0},
        {"2 ^^ 0", 1},
        {"(2>2) + 2*(2>=2) + 4*(2<2) + 8*(2<=2) + 16*(1<2) + 32*(1>2) + 64*(1!=2)", 90},
    });
}

TEST_F(Language, ArithmeticIsDefinedForEveryValue) {
    // Results that overflow wrap round, while a literal that is too large stops at the nearest
    // limit. INT_MIN / -1 has no int result and is undefined in C++, so it needs an answer of its
    // own. Infinity minus infinity is not a number; it becomes INT_MIN as an int and yet counts as
    // >= 0. The last index is far out of range, so nothing is stored, but the assignment still
    // yields its value.
    Expect({
        {"2147483647 + 1", INT_MIN},
        {"999999999999", INT_MAX},
        {"-999999999999", INT_MIN},
        {"-2147483648 / -1", INT_MIN},
        {"-2147483648 % -1", 0},
        {"-(-2147483648)", INT_MIN},
        {"abs(-2147483648)", INT_MIN},
        {"-1 ** 2147483647", -1},
        {"2 ** 2147483647", 0},
        {"floor(10.0 ** 20)", INT_MIN},
        {"ceil(exp(999) - exp(999))", INT_MIN},
        {"exp(999) - exp(999) >= 0", 1},
        {"fvar(10.0 ** 20) := 1", 1.0F, "Assignment to illegal variable ignored"},
    });
}

TEST_F(Language, Precedence) {
    // Each text is chosen so that another grouping would change the result. For example, 2 & 2 = 2
    // is 2 & (2 = 2), so 2 & 1, which is 0; grouped the other way it would be 1. Powers group from
    // the left, (2**3)**2 = 64 and not 2**9 = 512, and a minus sign binds before the power, so - 2
    // ** 2 is 4.
    Expect({
        {"1 || 1 ^^ 1", 1},
        {"1 ^^ 1 && 0", 1},
        {"0 && 0 | 1", 0},
        {"1 | 1 ^ 1", 1},
        {"1 ^ 1 & 0", 1},
        {"2 & 2 = 2", 0},
        {"0 = 1 < 0", 1},
        {"3 > 1 + 1", 1},
        {"1 + 2 * 3", 7},
        {"(1+2)*3", 9},
        {"8 - 4 - 2", 2},
        {"2 * 3 ** 2", 18},
        {"2**3**2", 64},
        {"- 2 ** 2", 4},
        {"!~-1", 1},
        {"0 !", 1},  // a prefix operator may trail its operand
    });
}

TEST_F(Language, Intervals) {
    // A square bracket includes the bound and a round one leaves it out. With != the bounds swap
    // sides: 3 is not inside (1,3), so 3 != (1,3) is true. Bounds may be whole expressions: 1 + 2
    // = [1 + 1, abs(-3)] asks whether 3 lies in 2 to 3.
    Expect({
        {"3 = [1,3]", 1},
        {"3 = [1,3)", 0},
        {"1 = [1,3)", 1},
        {"3 = (1,3]", 1},
        {"1 = (1,3]", 0},
        {"3 != (1,3)", 1},
        {"1 != (1,3)", 1},
        {"2 != (1,3)", 0},
        {"3.5 = [1,3]", 0},
        {"3 = [1,3.5)", 1},
        {"1 + 2 = [1 + 1, abs(-3)]", 1},
        {"0 || 2 = [1,2]", 1},
        {"(2 = [1,2] ) + 1", 2},
    });
}

TEST_F(Language, FailedOperationsShortCircuit) {
    // A short-circuited value counts as 0 when an operator goes on with it, so (1/0) + 0.5 is 0.5,
    // and as a lower bound it lets 0 through. Compared with an interval from the left, however, it
    // stays short-circuited.
    Expect({
        {"1/0", kShortCircuited, "Divison by zero"},
        {"1/0.0", kShortCircuited, "Divison by zero"},
        {"1%0", kShortCircuited, "Modulus by zero"},
        {"(-8)**0.5", kShortCircuited, "Invalid exponentiation"},
        {"(1/0) = 0", 1, "Divison by zero"},
        {"(1/0) + 0.5", 0.5F, "Divison by zero"},
        {"(1/0) != [1,2]", kShortCircuited, "Divison by zero"},
        {"0 = [1/0,2]", 1, "Divison by zero"},
    });
}

TEST_F(Language, Assignment) {
    // The cases build on one another. Assignment takes in a + but not an &: var(2) := 3 & 5 stores
    // 3 and yields 3 & 5 = 1, while var(4) := 1 + 1 stores 2. With the 7 in var(3) that makes the
    // 9. The index 2.7 is cut to 2, so fvar(39) becomes 3 + 0.5.
    Expect({
        {"var(1) := var(59) := 3", 3},
        {"var(1) + var(59)", 6},
        {"var(2) := 3 & 5", 1},
        {"var(2)", 3},
        {"0 && var(3) := 7", 0},  // both sides are always evaluated
        {"1 || var(4) := 1 + 1", 1},
        {"var(3) + var(4)", 9},
        {"fvar(2.7) := 3", 3.0F},
        {"fvar(39) := fvar(2) + .5", 3.5F},
        {"fvar(39)", 3.5F},
        {"var(60) := 4", 4, "Assignment to illegal variable ignored"},
        {"var(-1) := 4", 4, "Assignment to illegal variable ignored"},
        {"fvar(40) := 4", 4.0F, "Assignment to illegal variable ignored"},
    });
}

// An empty message means that the text is refused without anything in libErrorText. The long cases
// lie just past the limits: 64 additions make 129 numbers and operators, one more than the longest
// text accepted in the next test.
TEST_F(Language, RejectsBadText) {
    const struct {
        std::string text;
        std::string message = "";
    } kCases[] = {
        {""},
        {"time == 1"},
        {"time ! = 1"},
        {"1 : 2"},
        {"1, 2"},
        {"1)"},
        {"(1+2"},
        {"()"},
        {"(1]"},
        {"2(1)"},
        {"[1,5]"},
        {"time > [1,5]"},
        {"time = [1]"},
        {"time = [1,5"},
        {"time = (1,2,3)"},
        {"time = (1)(2,3)"},
        {"time = [1,5] && ctrl"},
        {"time := 2"},
        {"sysvar(1) := 2"},
        {"(var(1)) := 2"},
        {"parent, var(1) := 2"},
        {"1 + var(1) := 2"},
        {"time time", "Malformed expression encountered: time time"},
        {"2 * (1 +) - 1", "Malformed expression encountered: 1 +) - 1"},
        {"1 2", "Died parsing 1 2"},
        {"1 + (2 + nonsense)", "Died parsing 2 + nonsense)"},
        {Repeat("1+", 64) + "1"},
        {"(" + Repeat("1+", 63) + "!1) + time", "Overabundance."},
        {"abs(" + Repeat("!", 65) + "1)", "Parser stack overflow error"},
        {Repeat("(", 100000), "Expression is nested too deeply."},
        {Repeat("helper(", 100000), "Expression is nested too deeply."},
    };
    for (const auto& [text, message] : kCases) {
        libErrorText.clear();
        // The 9 must survive, because a failed compile may not touch the expression it was given.
        Expr expr = 9;
        EXPECT_FALSE(ExprCompile(text, expr, commands)) << text.substr(0, 80);
        EXPECT_EQ(libErrorText, message) << text.substr(0, 80);
        EXPECT_EQ(ExprEval(self, expr), 9);
    }
}

TEST_F(Language, AcceptsTextUpToTheLimits) {
    // The first text has 64 numbers, 63 plus signs and one exclamation mark, 128 in all. The last
    // holds 62 values on the stack and adds 2 and 3, which makes 64.
    Expect({
        {Repeat("1+", 63) + "!0", 64},
        {Repeat("!", 64) + "5", 1},
        {Repeat("(", 200) + "5" + Repeat(")", 200), 5},
        {UnderIfElse(31, "2 + 3"), 5},
    });
}

TEST_F(Language, WantedKindAppliesToLoneConstantsOnly) {
    Expr expr = 7;
    // Without a text the expression keeps the default it already had, here 7.
    ASSERT_TRUE(ExprCompile(std::nullopt, expr, commands, ExprWant::Float));
    EXPECT_EQ(ExprEval(self, expr), 7);
    ASSERT_TRUE(ExprCompile("3", expr, commands, ExprWant::Float));
    EXPECT_EQ(ExprEval(self, expr), 3.0F);
    // The 3 is part of a larger expression and stays an int, so the division gives 1. Had it
    // become a float, the result would be 1.5.
    ASSERT_TRUE(ExprCompile("(3)/2", expr, commands, ExprWant::Float));
    EXPECT_EQ(ExprEvalFloat(self, expr), 1.0F);

    EXPECT_FALSE(ExprCompile("1.5", expr, commands, ExprWant::Int));
    EXPECT_EQ(libErrorText, "Expected int value and read float.");
    // A lone 1.5 is refused while compiling, but a computed float is only known when it is
    // evaluated. Both int forms then cut it to -1, and the quiet one leaves out the warning.
    ASSERT_TRUE(ExprCompile("-1.5 + 0", expr, commands, ExprWant::Int));
    EXPECT_EQ(ExprEvalIntQuiet(self, expr), -1);
    EXPECT_EQ(TakeWarnings(), "");
    EXPECT_EQ(ExprEvalInt(self, expr), -1);
    EXPECT_EQ(TakeWarnings(),
              "0 Warning: expression truncated to integer:\nplayer Ana (11) in state 0: -1.500000");
}

TEST_F(Language, PrefixStopsAtAnOutermostDelimiter) {
    for (const std::string rest : {"", ", 3", ") + 1", "]"}) {
        const std::string whole = "log(2,4) + (1) " + rest;
        std::string_view text = whole;
        Expr expr;
        // Moves text past what was compiled, including the blank after it. The comma inside
        // log(2,4) is not outermost and does not stop it. Since text is a view into whole, whole
        // has to outlive it.
        ASSERT_TRUE(ExprCompilePrefix(text, expr, commands));
        EXPECT_EQ(text, rest);
        EXPECT_EQ(ExprEval(self, expr), 3.0F);
    }
}

TEST_F(Language, DerivedDefaultsKeepTheTypeRules) {
    // One expression is a plain constant and the other has to be evaluated, and both must behave
    // alike. Half of 25 is 12 as an int, but once multiplied by 0.5 it is the float 12.5, whose
    // half is 6.25.
    for (const Expr& whole : {Compile("25"), Compile("20 + 5")}) {
        EXPECT_EQ(ExprEval(self, ExprDivInt(whole, 2)), 12);
        EXPECT_EQ(ExprEval(self, ExprDivInt(ExprMulFloat(whole, 0.5F), 2)), 6.25F);
    }
}

TEST_F(Language, TriggerRowsStopOnceTheOutcomeIsKnown) {
    // Each line notes that it ran by appending its digit to var(0).
    const auto line = [this](int digit, const char* value) {
        return Compile(Format("(var(0) := var(0) * 10 + %i) * %s", digit, value));
    };
    TrigRows triggers{{line(1, "0.5")},
                      {{line(2, "0"), line(3, "1")}, {line(4, "1"), line(5, "1")}, {line(6, "1")}}};
    EXPECT_TRUE(TrigArrayTest(self, triggers));
    EXPECT_EQ(std::exchange(self.intVars[0], 0), 1245);

    triggers.rows.resize(1);
    EXPECT_FALSE(TrigArrayTest(self, triggers));
    EXPECT_EQ(std::exchange(self.intVars[0], 0), 12);

    // When a line that must always hold fails, neither the line after it nor the rows are
    // evaluated.
    triggers = {{line(1, "0.0"), line(2, "1")}, {{line(3, "1")}}};
    EXPECT_FALSE(TrigArrayTest(self, triggers));
    EXPECT_EQ(self.intVars[0], 1);
}

TEST_F(Language, FaultsThatEndTheProgram) {
    // In the fourth message the program is listed with operands before their operators: 1.5, life,
    // 2, then the operators + and &, and the failing one is 16, the &. The last two cases need 65
    // values: 32 * 2 + 1, and 20 * 2 + 12 * 2 + 1, which shows that the argument of a redirection
    // shares the stack.
    const std::pair<std::string, const char*> kCases[] = {
        {"var(1) := 2.5", "Type mismatch detected: 20"},
        {"~0.5", "Type mismatch detected: 22"},
        {"5 % 2.0", "Type mismatch detected: 27"},
        {"1.5 & life + 2",
         "detected: 16.*Data: 1.500000,15,2,23,16,\nTypes: float,trig,int,oper,oper,"},
        {UnderIfElse(32, "1"), "Expression stack overflow."},
        {UnderIfElse(20, "enemy(" + UnderIfElse(12, "0") + "), life"), "stack overflow."},
    };
    for (const auto& [text, message] : kCases) {
        // The evaluation runs in a child process, which must leave with status 1 and print text
        // that matches the message as a regular expression.
        EXPECT_EXIT(ExprEval(self, Compile(text)), ExitedWithCode(1), message) << text;
    }
}

}  // namespace
