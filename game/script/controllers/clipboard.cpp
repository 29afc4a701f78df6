// Controllers that write to the player's lines of the debug display.
#include <string>

#include "game/script/controllers/evaluate.h"
#include "game/script/controllers/families.h"

namespace {

constexpr size_t kMostValues = 5;
constexpr size_t kLongestMessage = 4095;

// The format has its escapes resolved but keeps its placeholders. Only the first `valueCount`
// values are used.
struct Message {
    std::string format;
    size_t valueCount = 0;
    std::array<Expr, kMostValues> values;
};

// A doubled percent sign is literal text, so `%d%%%i` counts as 2.
size_t CountPlaceholders(std::string_view text) {
    size_t count = 0;
    while (!text.empty()) {
        if (!StrTakeChar(text, '%')) {
            text.remove_prefix(1);
        } else if (!StrTakeChar(text, '%')) {
            ++count;
        }
    }
    return count;
}

std::string ResolveEscapes(ParamReader& in, std::string_view text) {
    std::string resolved;
    // The loop's own step removes the character after a backslash. Any character other than n and
    // t stands for itself, which is how a backslash or a quote is written.
    for (; !text.empty(); text.remove_prefix(1)) {
        if (!StrTakeChar(text, '\\')) {
            resolved += text.front();
        } else if (text.empty()) {
            in.Fail("Unterminated backslash escape sequence");
            // Leaving the loop here avoids removing a character from an empty text.
            break;
        } else {
            resolved += text.front() == 'n' ? '\n' : text.front() == 't' ? '\t' : text.front();
        }
    }
    return resolved;
}

Message ReadMessage(ParamReader& in, std::string_view keyword) {
    if (!in.Has("text")) in.Fail("Text not specified for %s.", keyword);
    std::string_view text = in.Text("text").value_or("");
    if (!StrTakeChar(text, '"') || !text.ends_with('"')) {
        in.Fail("Message text not quote-delimited.");
        // Returning early matters, because without a closing quote there may be nothing left to
        // cut off below.
        return {};
    }
    text.remove_suffix(1);

    Message message{.valueCount = CountPlaceholders(text)};
    // Fail only marks the reader as failed and the reading goes on. SCtrlReadType then rejects the
    // controller, so a larger count does not reach the fixed arrays in FormatMessage.
    if (message.valueCount > kMostValues) in.Fail("More than 5 parameters to %s.", keyword);
    message.format = ResolveEscapes(in, text);
    // The number of values is compared with the placeholders only when "params" is given.
    if (in.Has("params") &&
        in.List("params", ExprWant::Any, message.values) != message.valueCount) {
        in.FailAt("params");
    }
    return message;
}

// Valid until the next call.
std::string_view FormatMessage(Player& player, const Message& message) {
    std::array<FormatValue, kMostValues> values;
    for (size_t index = 0; index < message.valueCount; ++index) {
        // Evaluated anew at each firing. The result decides whether the value is formatted as a
        // float or as an integer.
        const ExprValue value = ExprEval(player, message.values[index]);
        values[index] = value.IsFloat() ? FormatValue(value.AsFloat()) : FormatValue(value.AsInt());
    }
    // The buffer is shared by all messages and keeps its memory between calls, so calls must not
    // overlap, on other threads either.
    static std::string text(kLongestMessage, '\0');
    text.clear();
    FormatValuesTo(text, message.format, std::span(values).first(message.valueCount));
    return std::string_view(text).substr(0, kLongestMessage);
}

SCtrlEffect DisplayToClipboard(ParamReader& in) {
    // The message is read once, when the lambda is created. The reader itself must not be
    // captured, since it is gone once the controller has been read.
    return [message = ReadMessage(in, "displaytoclipboard")](Player& player) {
        ClipPrint(player.clipboard, FormatMessage(player, message));
    };
}

SCtrlEffect AppendToClipboard(ParamReader& in) {
    return [message = ReadMessage(in, "appendtoclipboard")](Player& player) {
        ClipAppend(player.clipboard, FormatMessage(player, message));
    };
}

void ClearClipboard(Player& player) { ClipClear(player.clipboard); }

constexpr SCtrlType kTypes[] = {
    {"displaytoclipboard", DisplayToClipboard},
    {"appendtoclipboard", AppendToClipboard},
    {"clearclipboard", NoKeys<ClearClipboard>},
};

}  // namespace

SCtrlFamily ClipboardControllers() { return kTypes; }
