#include "lib/base/file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <filesystem>
#include <mutex>
#include <random>
#include <vector>

#include "lib/base/error.h"
#include "lib/base/format.h"
#include "lib/base/text.h"
#include "platform/path.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSlashes = "/\\";

std::mutex motifFolderLock;
std::string motifFolder;

std::string MotifFolder() {
    const std::lock_guard guard(motifFolderLock);
    return motifFolder;
}

bool StartsWithSlash(std::string_view path) { return path.find_first_of(kSlashes) == 0; }

bool HasDrive(std::string_view path) { return path.size() > 1 && path[1] == ':'; }

std::optional<FoundFile> Search(std::string_view name, std::optional<std::string_view> first) {
    if (HasDrive(name)) name.remove_prefix(2);
    if (StartsWithSlash(name)) first = "";

    std::vector<std::string> prefixes{MotifFolder(), "./", "data/"};
    if (first) prefixes.emplace(prefixes.begin(), *first);

    const SplitPath split = FileSplitPath(name);
    for (const std::string& prefix : prefixes) {
        FoundFile found{prefix + split.folder + split.name, prefix + split.folder};
        if (FileExists(found.path)) return found;
    }
    return ErrFail("Can't find file %s", name);
}

// A rename would take no notice of this.
bool IsWriteProtected(const fs::path& path) {
    return access(path.c_str(), F_OK) == 0 && access(path.c_str(), W_OK) != 0;
}

bool WriteAndSync(std::FILE* file, std::string_view contents) {
    if (!contents.empty() && std::fwrite(contents.data(), contents.size(), 1, file) != 1) {
        return false;
    }
    return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

// A new file beside `target` that holds the contents, under a name that nothing had. One that bears
// the name already may be anyone's, even a draft that a killed run left, and is never touched.
std::optional<fs::path> WriteDraft(const fs::path& target, std::string_view contents) {
    constexpr int kNames = 100;
    std::random_device names;  // not the game's generator, which a seed must alone decide
    for (int attempt = 0; attempt < kNames; ++attempt) {
        const fs::path draft =
            target.string() + ".zarvo-new" + (attempt ? Format("-%08x", names()) : "");
        FileHandle file(std::fopen(draft.c_str(), "wbx"));
        if (!file && errno == EEXIST) continue;
        if (!file) return std::nullopt;
        if (WriteAndSync(file.get(), contents)) return draft;
        file.reset();
        std::error_code error;
        fs::remove(draft, error);
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

FileKind FileGetKind(std::string_view name) {
    static constexpr struct {
        std::string_view extension;
        FileKind kind;
    } kKinds[] = {
        {".pcx", FileKind::Pcx},    {".sff", FileKind::Sff},    {".wav", FileKind::Wav},
        {".snd", FileKind::Snd},    {".mp3", FileKind::Mp3},    {".mid", FileKind::Midi},
        {".mod", FileKind::Module}, {".s3m", FileKind::Module}, {".xm", FileKind::Module},
        {".da", FileKind::CdTrack}, {".zip", FileKind::Zip},
    };
    for (const auto& [extension, kind] : kKinds) {
        if (name.size() > extension.size() && StrEndsWithNoCase(name, extension)) return kind;
    }
    return FileKind::Other;
}

SplitPath FileSplitPath(std::string_view path) {
    const size_t nameStart = path.find_last_of(kSlashes) + 1;
    return {std::string(path.substr(0, nameStart)), std::string(path.substr(nameStart))};
}

std::string_view FileBaseName(std::string_view path) {
    const size_t slash = path.find_last_of(kSlashes);
    return slash == 0 ? path : path.substr(slash + 1);
}

bool FileIsAbsolute(std::string_view path) { return StartsWithSlash(path) || HasDrive(path); }

std::string FileJoinPath(std::string_view folder, std::string_view name) {
    if (folder.empty() || FileIsAbsolute(name)) return std::string(name);
    return Format(StrContains(kSlashes, folder.back()) ? "%s%s" : "%s/%s", folder, name);
}

FileHandle FileOpen(std::string_view path, const char* mode) {
    const std::string resolved = PathResolve(path);
    std::error_code error;
    if (mode[0] == 'r' && !fs::is_regular_file(resolved, error)) return nullptr;
    return FileHandle(std::fopen(resolved.c_str(), mode));
}

bool FileExists(std::string_view path) { return FileOpen(path, "rb") != nullptr; }

bool FileReplace(std::string_view path, std::string_view contents) {
    std::error_code error;
    const fs::path target = fs::weakly_canonical(PathResolve(path), error);
    if (error || IsWriteProtected(target)) return false;

    const std::optional<fs::path> draft = WriteDraft(target, contents);
    if (!draft) return false;
    const fs::file_status old = fs::status(target, error);
    if (!error) fs::permissions(*draft, old.permissions(), error);
    fs::rename(*draft, target, error);
    if (error) fs::remove(*draft, error);
    return !error;
}

bool FileCreate(std::string_view path, std::string_view contents) {
    std::error_code error;
    const fs::path target = fs::weakly_canonical(PathResolve(path), error);
    if (error) return false;

    const std::optional<fs::path> draft = WriteDraft(target, contents);
    if (!draft) return false;
    if (renameat2(AT_FDCWD, draft->c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // Where the file system cannot rename so, a hard link fails as well when the name is taken.
    const bool linked =
        (errno == EINVAL || errno == ENOSYS) && link(draft->c_str(), target.c_str()) == 0;
    fs::remove(*draft, error);
    return linked;
}

void FileSetMotifFolder(std::string_view folder) {
    const std::lock_guard guard(motifFolderLock);
    motifFolder = folder;
}

std::optional<FoundFile> FileFindIn(std::string_view name, std::string_view firstFolder) {
    return Search(name, firstFolder);
}

std::optional<FoundFile> FileFind(std::string_view name) { return Search(name, std::nullopt); }
