// Reading the parameters of a controller or a statedef. The first fault sets the error text, and
// from then on every key seems absent: readers go straight on, and their caller asks Failed().
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/script/expr/expr.h"
#include "lib/base/error.h"
#include "lib/base/text.h"
#include "lib/base/txt.h"

using ExprPair = std::array<Expr, 2>;
using ExprTriple = std::array<Expr, 3>;

// Where an action or a sound comes from; state files put "S" or "F" before the number.
enum class AssetSource { Own, Fight };

// What becomes of text after a list's last value. Characters rely on the controllers that ignore
// it.
enum class Surplus { Refused, Ignored };

// A keyword of which only the first letter counts.
template <class T>
struct Letter {
    char letter;
    T value;
};

class ParamReader {
public:
    ParamReader(TxtDef& group, const CommandList& commands) : group_(group), commands_(commands) {}

    TxtDef& Group() { return group_; }
    const CommandList& Commands() const { return commands_; }

    bool Failed() const { return failed_; }
    void Fail(std::string_view format, std::string_view detail = {});

    // Adds the key to whatever reason the error text already gives.
    void FailAt(std::string_view key);

    std::optional<std::string_view> Text(std::string_view key);
    bool Has(std::string_view key) { return Text(key).has_value(); }

    // These two give back a key, to be read: `in.Int(in.Required("value"))`.
    std::string_view Required(std::string_view key);
    std::string_view Either(std::string_view key, std::string_view otherwise);

    Expr Int(std::string_view key, Expr preset = 0);
    Expr Float(std::string_view key, Expr preset = 0.0F);
    std::optional<Expr> OptionalInt(std::string_view key);
    std::optional<Expr> OptionalFloat(std::string_view key);

    // Comma-separated values. There may be fewer than presets.
    template <size_t N>
    std::array<Expr, N> Ints(std::string_view key, const Expr (&presets)[N],
                             Surplus surplus = Surplus::Refused) {
        return ListOf(key, ExprWant::Int, std::to_array(presets), surplus);
    }
    template <size_t N>
    std::array<Expr, N> Floats(std::string_view key, const Expr (&presets)[N],
                               Surplus surplus = Surplus::Refused) {
        return ListOf(key, ExprWant::Float, std::to_array(presets), surplus);
    }

    template <size_t N>
    std::array<std::optional<Expr>, N> OptionalList(std::string_view key, ExprWant want) {
        std::array<Expr, N> values;
        std::array<std::optional<Expr>, N> given;
        std::copy_n(values.begin(), List(key, want, values), given.begin());
        return given;
    }

    // The same over `values`, which hold the presets. Each returns how many were given.
    size_t List(std::string_view key, ExprWant want, std::span<Expr> values,
                Surplus surplus = Surplus::Refused);
    size_t Velocity(std::string_view key, std::span<Expr> values);  // "n" stands for kUnsetFloat

    // Ints after an optional "S" or "F", which changes `source`. Before an action, the letter of
    // the preset source may also begin a trigger, as in "anim = stateno".
    size_t Asset(std::string_view key, std::span<Expr> values, AssetSource& source);
    size_t Action(std::string_view key, Expr& action, AssetSource& source);

    // Values, then optionally a comma and a word, which is returned.
    std::optional<std::string_view> ListThenWord(std::string_view key, ExprWant want,
                                                 std::span<Expr> values);

    // What stands between double quotes; empty when the key is absent.
    std::string Quoted(std::string_view key, size_t longest);

    // Red, green and blue, all of which must be there.
    ExprTriple Color(std::string_view key, int preset);

    // Nothing when the key is absent. An invalid attribute fails, with `error` as a format for it.
    std::optional<int> HitAttr(std::string_view key, std::string_view error = "Invalid attr: %s");

    template <class T, size_t N>
    std::optional<T> Choice(std::string_view key, const Letter<T> (&choices)[N],
                            std::string_view error) {
        return Choose(Text(key), choices, error);
    }
    template <class T, size_t N>
    std::optional<T> Choose(std::optional<std::string_view> word, const Letter<T> (&choices)[N],
                            std::string_view error) {
        if (!word) return std::nullopt;
        for (const Letter<T>& choice : choices) {
            if (choice.letter == StrFirstLetter(*word)) return choice.value;
        }
        Fail(error, *word);
        return std::nullopt;
    }

    // Runs `read`, and names the part in the error text if the fault is in it.
    template <class Read>
    auto Part(std::string_view name, Read read) {
        const bool failedBefore = failed_;
        auto part = read();
        if (failed_ && !failedBefore) ErrAppend("\nError parsing %s", name);
        return part;
    }

private:
    template <size_t N>
    std::array<Expr, N> ListOf(std::string_view key, ExprWant want, std::array<Expr, N> values,
                               Surplus surplus) {
        List(key, want, values, surplus);
        return values;
    }

    std::optional<Expr> Compile(std::string_view key, ExprWant want);
    size_t CompileList(std::string_view key, std::string_view text, ExprWant want,
                       std::span<Expr> values, Surplus surplus);

    // Moves `text` to the first non-blank that was not used. A value that runs into a stray closing
    // bracket is not taken, and ends the list.
    size_t ExprParseTuple(std::string_view key, std::string_view& text, ExprWant want,
                          std::span<Expr> values);

    TxtDef& group_;
    const CommandList& commands_;
    bool failed_ = false;
};
