/*
 * Keeps the registered plug-ins in a list with a fixed limit and finds one by file extension.
 * PluginTableAlloc has to come first, because PluginRegister refuses entries while the limit is
 * zero. Registering cuts its text at the commas from left to right, and what follows the library
 * path becomes the extension list. Extensions are lowered both when stored and when looked up, so
 * case does not matter.
 */
#include "game/audio/plugin_table.h"

#include <algorithm>
#include <optional>

#include "lib/base/text.h"

namespace {

std::vector<MusicPlugin> plugins;
int capacity = 0;

// Moves `text` past the comma.
std::optional<std::string_view> TakeUpToComma(std::string_view& text) {
    // Text without a comma yields nothing and stays as it was, so an entry's last extension is
    // never taken here.
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::string_view item = text.substr(0, comma);
    text.remove_prefix(comma + 1);
    return StrTrim(item);
}

// "looptype=1" gives ReplayAndSeek; a missing number or one out of range, such as 3, gives Replay.
PluginLoopType ReadLoopType(std::string_view item) {
    const size_t equals = item.find('=');
    const int number = equals == std::string_view::npos ? 0 : StrToInt(item.substr(equals + 1));
    const bool isKnown = number >= 0 && number <= static_cast<int>(PluginLoopType::Reload);
    return isKnown ? static_cast<PluginLoopType>(number) : PluginLoopType::Replay;
}

std::vector<std::string> ReadExtensions(std::string_view list) {
    // Starting with one empty string keeps back() valid. An empty list leaves that string in
    // place, but PluginFindForFile never searches for an empty extension.
    std::vector<std::string> extensions(1);
    for (const char c : list) {
        if (c == ',') {
            extensions.emplace_back();
        } else if (!CharIsSpace(c)) {
            extensions.back() += CharLower(c);
        }
    }
    return extensions;
}

std::string ExtensionOf(std::string_view fileName) {
    const size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos) return {};
    const std::string rest = StrLower(fileName.substr(dot + 1));
    // Cuts the extension at the first other character, so "song.MP3?x" gives "mp3".
    return rest.substr(0, rest.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_"));
}

}  // namespace

bool PluginTableAlloc(int count) {
    // A second call fails until PluginTableFree has set the limit back to zero.
    if (count <= 0 || capacity > 0) return false;
    capacity = count;
    return true;
}

void PluginTableFree() {
    plugins.clear();
    capacity = 0;
}

bool PluginRegister(std::string_view value) {
    MusicPlugin plugin;
    auto item = TakeUpToComma(value);
    if (item && StrStartsWithNoCase(*item, "looptype")) {
        plugin.loopType = ReadLoopType(*item);
        item = TakeUpToComma(value);
    }
    if (!item || std::ssize(plugins) >= capacity) return false;

    plugin.libraryPath = *item;
    plugin.extensions = ReadExtensions(value);
    plugins.push_back(std::move(plugin));
    return true;
}

const std::vector<MusicPlugin>& PluginTable() { return plugins; }

int PluginFindForFile(std::string_view fileName, int preferred) {
    const std::string extension = ExtensionOf(fileName);
    if (extension.empty()) return kNoPlugin;

    const auto plays = [&](int index) {
        return std::ranges::count(plugins[index].extensions, extension) > 0;
    };
    // `preferred` indexes the table directly, so it must be kNoPlugin or a valid index.
    if (preferred != kNoPlugin && plays(preferred)) return preferred;
    for (int index = 0; index < std::ssize(plugins); ++index) {
        if (plays(index)) return index;
    }
    return kNoPlugin;
}
