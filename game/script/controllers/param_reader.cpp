/*
 * Looks up the keys of one group and compiles their texts into expressions. The first failure is
 * remembered in `failed_`; from then on Text finds nothing, so callers can read on without
 * checking each step and get presets. Single values go through Compile and lists through
 * ExprParseTuple, while Velocity has a loop of its own because a component may be "n". The list
 * functions write only the slots that they read and return how many, so the presets in the
 * caller's span survive.
 */
#include "game/script/controllers/param_reader.h"

#include "game/script/hit_attr.h"

namespace {

// Moves past a lone "n".
bool TakeNone(std::string_view& text) {
    // "n, 3" leaves ", 3", while a longer word such as "none" is left whole for the expression
    // compiler. The text must come without leading blanks, as exactly one character is cut off.
    if (StrFirstLetter(text) != 'n') return false;
    const std::string_view rest = StrTrimLeft(text.substr(1));
    if (!rest.empty() && !rest.starts_with(',')) return false;
    text = rest;
    return true;
}

}  // namespace

void ParamReader::Fail(std::string_view format, std::string_view detail) {
    // Only the first failure is reported, so later ones that merely follow from it don't hide it.
    if (!failed_) ErrFail(format, detail);
    failed_ = true;
}

void ParamReader::FailAt(std::string_view key) {
    // Appends, so that a message left by the expression compiler stays in front of the key.
    if (!failed_) ErrAppend("\nError parsing %s", key);
    failed_ = true;
}

std::optional<std::string_view> ParamReader::Text(std::string_view key) {
    return failed_ ? std::nullopt : TxtGetValue(group_, key);
}

// Gives the key back so that the check can be wrapped around the argument of another read.
std::string_view ParamReader::Required(std::string_view key) {
    if (!Has(key)) FailAt(key);
    return key;
}

std::string_view ParamReader::Either(std::string_view key, std::string_view otherwise) {
    return Has(key) ? key : otherwise;
}

Expr ParamReader::Int(std::string_view key, Expr preset) {
    return OptionalInt(key).value_or(std::move(preset));
}

Expr ParamReader::Float(std::string_view key, Expr preset) {
    return OptionalFloat(key).value_or(std::move(preset));
}

std::optional<Expr> ParamReader::OptionalInt(std::string_view key) {
    return Compile(key, ExprWant::Int);
}

std::optional<Expr> ParamReader::OptionalFloat(std::string_view key) {
    return Compile(key, ExprWant::Float);
}

size_t ParamReader::List(std::string_view key, ExprWant want, std::span<Expr> values,
                         Surplus surplus) {
    return CompileList(key, Text(key).value_or(""), want, values, surplus);
}

size_t ParamReader::Velocity(std::string_view key, std::span<Expr> values) {
    std::string_view text = Text(key).value_or("");
    size_t count = 0;
    for (; count < values.size() && !text.empty(); ++count) {
        if (count > 0 && !StrTakeChar(text, ',')) break;
        text = StrTrimLeft(text);
        // A comma at the end is accepted here: "4," with two slots gives one value and no error.
        if (text.empty()) break;
        if (TakeNone(text)) {
            values[count] = kUnsetFloat;
        } else if (!ExprCompilePrefix(text, values[count], commands_, ExprWant::Float)) {
            break;
        }
    }
    // Whatever is left over fails the key, be it a part that doesn't compile or a third value for
    // two slots.
    if (!text.empty()) FailAt(key);
    return count;
}

size_t ParamReader::Asset(std::string_view key, std::span<Expr> values, AssetSource& source) {
    auto text = Text(key);
    if (!text) return 0;
    // "s12" sets Own and compiles "12". Without a prefix `source` keeps what the caller put in,
    // which is thereby the default.
    if (const char prefix = StrFirstLetter(*text); prefix == 's' || prefix == 'f') {
        source = prefix == 's' ? AssetSource::Own : AssetSource::Fight;
        text->remove_prefix(1);
    }
    return CompileList(key, *text, ExprWant::Int, values, Surplus::Refused);
}

size_t ParamReader::Action(std::string_view key, Expr& action, AssetSource& source) {
    const auto text = Text(key);
    // An expression may itself begin with the letter of the default source, so the whole text is
    // tried first. If that fails, the messages of the attempt are cleared, and Asset takes the
    // letter as a prefix.
    if (text && StrFirstLetter(*text) == (source == AssetSource::Own ? 's' : 'f')) {
        if (ExprCompile(text, action, commands_, ExprWant::Int)) return 1;
        errorText.clear();
        libErrorText.clear();
    }
    return Asset(key, {&action, 1}, source);
}

std::optional<std::string_view> ParamReader::ListThenWord(std::string_view key, ExprWant want,
                                                          std::span<Expr> values) {
    std::string_view text = Text(key).value_or("");
    const size_t count = ExprParseTuple(key, text, want, values);
    if (text.empty()) return std::nullopt;
    // The word counts only once all slots are filled: for one slot, "5, miss" gives 5 and the word
    // "miss".
    if (count == values.size() && StrTakeChar(text, ',')) return StrTrimLeft(text);
    FailAt(key);
    return std::nullopt;
}

std::string ParamReader::Quoted(std::string_view key, size_t longest) {
    std::string text;
    if (Has(key) && !TxtGetQuoted(group_, key, text, longest)) failed_ = true;
    return text;
}

ExprTriple ParamReader::Color(std::string_view key, int preset) {
    ExprTriple color{preset, preset, preset};
    // A colour that is present must have all three parts; "255, 0" fails.
    if (Has(key) && List(key, ExprWant::Int, color) != color.size()) FailAt(key);
    return color;
}

std::optional<int> ParamReader::HitAttr(std::string_view key, std::string_view error) {
    const auto text = Text(key);
    if (!text) return std::nullopt;
    const int attr = SCtrlParseHitAttr(text);
    if (attr == kAttrInvalid) {
        Fail(error, *text);
        return std::nullopt;
    }
    return attr;
}

std::optional<Expr> ParamReader::Compile(std::string_view key, ExprWant want) {
    const auto text = Text(key);
    if (!text) return std::nullopt;
    Expr expr;
    // A failed compile still returns an expression, not nullopt, so only `failed_` tells the two
    // apart.
    if (!ExprCompile(text, expr, commands_, want)) FailAt(key);
    return expr;
}

size_t ParamReader::CompileList(std::string_view key, std::string_view text, ExprWant want,
                                std::span<Expr> values, Surplus surplus) {
    const size_t count = ExprParseTuple(key, text, want, values);
    if (!text.empty() && surplus == Surplus::Refused) FailAt(key);
    return count;
}

size_t ParamReader::ExprParseTuple(std::string_view key, std::string_view& text, ExprWant want,
                                   std::span<Expr> values) {
    size_t count = 0;
    for (; count < values.size() && !text.empty(); ++count) {
        std::string_view rest = text;
        Expr value;
        if (!ExprCompilePrefix(rest, value, commands_, want)) FailAt(key);
        // Leaves before `text` is moved on, so a value followed by something other than a comma
        // stays unread and the caller sees a remainder.
        if (failed_ || (!rest.empty() && !rest.starts_with(','))) break;
        values[count] = std::move(value);
        // The comma after the last slot is left in place: "1, 2, 3" with two slots leaves ", 3",
        // which CompileList refuses or ignores and ListThenWord takes as the start of its word.
        if (count + 1 < values.size()) StrTakeChar(rest, ',');
        text = StrTrimLeft(rest);
    }
    return count;
}
