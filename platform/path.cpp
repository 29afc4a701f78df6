/*
 * Finds files whose names may differ in case or slashes from those on disk, and compares places by
 * their resolved paths. PathResolve does the look-up, one component at a time, with Descend and
 * Spellings; the other public functions pass their paths through it first and then ask the file
 * system about links.
 */
#include "platform/path.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// The folder's entries that differ from the name in case alone, the exact one first.
std::vector<std::string> Spellings(const fs::path& folder, const std::string& name) {
    std::vector<std::string> spellings;
    std::error_code error;
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end;
         !error && entry != end; entry.increment(error)) {
        std::string spelling = entry->path().filename();
        if (spelling != name && strcasecmp(spelling.c_str(), name.c_str()) == 0) {
            spellings.push_back(std::move(spelling));
        }
    }
    // The order of a directory listing is unspecified, so sorting is what makes the choice
    // repeatable.
    std::ranges::sort(spellings);
    // Asked of the file system, since a listing omits "." and "..".
    if (Exists(folder / name)) spellings.insert(spellings.begin(), name);
    return spellings;
}

// Folders that differ only in case are one folder to an author, so all of them are searched.
std::vector<fs::path> Descend(const std::vector<fs::path>& folders, const std::string& name) {
    constexpr size_t kMostCandidates = 8;
    std::vector<fs::path> found;
    for (const fs::path& folder : folders) {
        for (const std::string& spelling : Spellings(folder, name)) {
            if (found.size() < kMostCandidates) found.push_back(folder / spelling);
        }
    }
    if (found.empty()) found.push_back(folders.front() / name);
    return found;
}

// Absolute, with the links of the part that exists followed, and without a closing slash.
std::string Comparable(std::string_view path) {
    std::error_code error;
    fs::path given = fs::absolute(PathResolve(path), error);
    if (error) given = PathResolve(path);
    fs::path full = fs::weakly_canonical(given, error);
    if (error) full = given.lexically_normal();
    if (!full.has_filename()) full = full.parent_path();
    return full;
}

}  // namespace

std::string PathResolve(std::string_view path) {
    std::string slashed(path.substr(0, path.find('\0')));
    std::ranges::replace(slashed, '\\', '/');
    if (Exists(slashed)) return slashed;

    const fs::path given(slashed);
    std::vector<fs::path> candidates{given.root_path()};
    for (const fs::path& component : given.relative_path()) {
        // Keeps several candidates, as the first may be a dead end: with folders DATA and data,
        // where only data holds a.bmp, Data/A.BMP starts as both and ends as data/a.bmp.
        candidates = Descend(candidates, component);
    }
    return candidates.front();
}

bool PathExists(std::string_view path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(PathResolve(path), error));
}

bool PathIsInside(std::string_view path, std::string_view folder) {
    std::error_code error;
    const fs::path root = fs::canonical(folder.empty() ? "." : PathResolve(folder), error);
    if (error) return false;

    // The "." gives a bare name a parent to resolve; an absolute path replaces it.
    const fs::path given = fs::path(".") / PathResolve(path);
    const fs::file_status status = fs::symlink_status(given, error);
    if (error && status.type() != fs::file_type::not_found) return false;
    const bool present = fs::exists(status);
    // A link that leads nowhere counts as present, so canonical fails and the answer is no. For a
    // missing file, its parent folder must exist.
    const fs::path file = present ? fs::canonical(given, error)
                                  : fs::canonical(given.parent_path(), error) / given.filename();
    if (error) return false;

    // Compared by component: /game/database/x is not inside /game/data, and a folder is not inside
    // itself.
    const auto [rootRest, fileRest] = std::ranges::mismatch(root, file);
    return rootRest == root.end() && fileRest != file.end();
}

bool PathIsSameFile(std::string_view path, std::string_view other) {
    return strcasecmp(Comparable(path).c_str(), Comparable(other).c_str()) == 0;
}
