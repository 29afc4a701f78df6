#include "lib/base/file.h"

#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <vector>

#include "lib/base/error.h"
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

bool WriteNewFile(const fs::path& path, std::string_view contents) {
    const FileHandle file(std::fopen(path.c_str(), "wbx"));
    if (!file) return false;
    if (!contents.empty() && std::fwrite(contents.data(), contents.size(), 1, file.get()) != 1) {
        return false;
    }
    return std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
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

    const fs::path draft = target.string() + ".zarvo-new";
    fs::remove(draft, error);  // left by a run that was killed
    if (WriteNewFile(draft, contents)) {
        const fs::file_status old = fs::status(target, error);
        if (!error) fs::permissions(draft, old.permissions(), error);
        fs::rename(draft, target, error);
        if (!error) return true;
    }
    fs::remove(draft, error);
    return false;
}

void FileSetMotifFolder(std::string_view folder) {
    const std::lock_guard guard(motifFolderLock);
    motifFolder = folder;
}

std::optional<FoundFile> FileFindIn(std::string_view name, std::string_view firstFolder) {
    return Search(name, firstFolder);
}

std::optional<FoundFile> FileFind(std::string_view name) { return Search(name, std::nullopt); }
