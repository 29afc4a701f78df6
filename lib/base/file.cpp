#include "lib/base/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <filesystem>
#include <functional>
#include <mutex>
#include <random>
#include <vector>

#include "lib/base/error.h"
#include "lib/base/file_faults.h"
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

std::function<int()> renameHook;

bool IsSameFile(const struct stat& file, const struct stat& other) {
    return file.st_dev == other.st_dev && file.st_ino == other.st_ino;
}

// Not through a link: a link at the name is a file of its own.
bool HoldsFile(const FileSlot& slot, const std::string& name, const struct stat& file) {
    struct stat found {};
    return fstatat(slot.folder.Get(), name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0 &&
           IsSameFile(found, file);
}

int Rename(const FileSlot& slot, const std::string& from, const std::string& to, unsigned flags) {
    if (renameHook) {
        if (const int fault = renameHook()) {
            errno = fault;
            return -1;
        }
    }
    const int folder = slot.folder.Get();
    return renameat2(folder, from.c_str(), folder, to.c_str(), flags);
}

bool CannotRenameSo() { return errno == EINVAL || errno == ENOSYS; }

bool WriteAndSync(int file, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(file, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        contents.remove_prefix(written);
    }
    return fsync(file) == 0;
}

struct Draft {
    std::string name;
    struct stat file {};
};

void RemoveDraft(const FileSlot& slot, const Draft& draft) {
    if (HoldsFile(slot, draft.name, draft.file)) unlinkat(slot.folder.Get(), draft.name.c_str(), 0);
}

// A new file beside the slot's that holds the contents, under a name that nothing had. One that
// bears the name already may be anyone's, even a draft that a killed run left, and is never
// touched.
std::optional<Draft> WriteDraft(const FileSlot& slot, std::string_view contents,
                                std::optional<mode_t> mode) {
    constexpr int kNames = 100;
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    std::random_device names;  // not the game's generator, which a seed must alone decide
    for (int attempt = 0; attempt < kNames; ++attempt) {
        Draft draft{slot.name + ".zarvo-new" + (attempt ? Format("-%08x", names()) : "")};
        const FileDescriptor file(
            openat(slot.folder.Get(), draft.name.c_str(), kFlags, mode.value_or(0666)));
        if (!file && errno == EEXIST) continue;
        if (!file || fstat(file.Get(), &draft.file) != 0) return std::nullopt;
        // Exactly the old file's modes, whatever the umask. A file system that keeps none leaves
        // the draft as it was made.
        if (mode) fchmod(file.Get(), *mode);
        if (WriteAndSync(file.Get(), contents)) return draft;
        RemoveDraft(slot, draft);
        return std::nullopt;
    }
    return std::nullopt;
}

// Swaps the draft's name with the file's, and looks at what each name holds then. When the file
// that was found came out and the draft went in, the old file is removed; anything else has taken
// the place of one of them meanwhile, and is swapped back.
bool PutInPlaceOf(const FileSlot& slot, const Draft& draft, const struct stat& old) {
    if (Rename(slot, draft.name, slot.name, RENAME_EXCHANGE) != 0) {
        // A file system that cannot swap leaves a moment between this look and the rename.
        return CannotRenameSo() && HoldsFile(slot, slot.name, old) &&
               Rename(slot, draft.name, slot.name, 0) == 0 &&
               HoldsFile(slot, slot.name, draft.file);
    }
    if (HoldsFile(slot, slot.name, draft.file) && HoldsFile(slot, draft.name, old)) {
        unlinkat(slot.folder.Get(), draft.name.c_str(), 0);
        return true;
    }
    Rename(slot, draft.name, slot.name, RENAME_EXCHANGE);
    return false;
}

bool PutWhereNothingIs(const FileSlot& slot, const Draft& draft) {
    if (Rename(slot, draft.name, slot.name, RENAME_NOREPLACE) == 0) {
        if (HoldsFile(slot, slot.name, draft.file)) return true;
        // What took the draft's name meanwhile goes back there.
        Rename(slot, slot.name, draft.name, RENAME_NOREPLACE);
        return false;
    }
    // Where the file system cannot rename so, a hard link fails as well when the name is taken.
    const int folder = slot.folder.Get();
    return CannotRenameSo() &&
           linkat(folder, draft.name.c_str(), folder, slot.name.c_str(), 0) == 0 &&
           HoldsFile(slot, slot.name, draft.file);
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

FileDescriptor::~FileDescriptor() {
    if (descriptor_ >= 0) close(descriptor_);
}

std::optional<FileSlot> FileOpenSlot(std::string_view path) {
    const SplitPath split = FileSplitPath(PathResolve(path));
    const char* folder = split.folder.empty() ? "." : split.folder.c_str();
    FileSlot slot{FileDescriptor(open(folder, O_PATH | O_DIRECTORY | O_CLOEXEC)), split.name};
    if (!slot.folder || slot.name.empty()) return std::nullopt;

    struct stat found {};
    slot.taken = fstatat(slot.folder.Get(), slot.name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0;
    if (!slot.taken) return errno == ENOENT ? std::optional(std::move(slot)) : std::nullopt;
    if (S_ISREG(found.st_mode)) {
        constexpr int kFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        slot.file = FileDescriptor(openat(slot.folder.Get(), slot.name.c_str(), kFlags));
        struct stat opened {};
        if (slot.file && (fstat(slot.file.Get(), &opened) != 0 || !S_ISREG(opened.st_mode))) {
            slot.file = {};
        }
    }
    return slot;
}

// Walks up from the slot's folder itself, so that no link on the way down counts.
bool FileSlotIsIn(const FileSlot& slot, std::string_view folder) {
    struct stat wanted {};
    struct stat here {};
    if (stat(PathResolve(folder.empty() ? "." : folder).c_str(), &wanted) != 0 ||
        fstat(slot.folder.Get(), &here) != 0) {
        return false;
    }
    FileDescriptor above;
    for (int at = slot.folder.Get(); !IsSameFile(here, wanted); at = above.Get()) {
        FileDescriptor up(openat(at, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        struct stat parent {};
        if (!up || fstat(up.Get(), &parent) != 0 || IsSameFile(parent, here)) return false;
        above = std::move(up);
        here = parent;
    }
    return true;
}

bool FileSlotWrite(const FileSlot& slot, std::string_view contents) {
    struct stat old {};
    if (slot.taken && (!slot.file || fstat(slot.file.Get(), &old) != 0)) return false;
    // A rename would take no notice of this.
    if (slot.file && faccessat(slot.folder.Get(), slot.name.c_str(), W_OK, 0) != 0) return false;

    const std::optional<mode_t> mode =
        slot.file ? std::optional(old.st_mode & 07777) : std::nullopt;
    const std::optional<Draft> draft = WriteDraft(slot, contents, mode);
    if (!draft) return false;
    const bool written =
        slot.file ? PutInPlaceOf(slot, *draft, old) : PutWhereNothingIs(slot, *draft);
    RemoveDraft(slot, *draft);
    return written;
}

bool FileReplace(std::string_view path, std::string_view contents) {
    // The user's own file, whose path nothing checks: a link at its name is followed, once, to the
    // file that is then replaced.
    std::error_code error;
    const fs::path target = fs::weakly_canonical(PathResolve(path), error);
    if (error) return false;
    const std::optional<FileSlot> slot = FileOpenSlot(target.string());
    return slot && FileSlotWrite(*slot, contents);
}

bool FileCreate(std::string_view path, std::string_view contents) {
    const std::optional<FileSlot> slot = FileOpenSlot(path);
    return slot && !slot->taken && FileSlotWrite(*slot, contents);
}

void FileSetRenameHook(std::function<int()> hook) { renameHook = std::move(hook); }

void FileSetMotifFolder(std::string_view folder) {
    const std::lock_guard guard(motifFolderLock);
    motifFolder = folder;
}

std::optional<FoundFile> FileFindIn(std::string_view name, std::string_view firstFolder) {
    return Search(name, firstFolder);
}

std::optional<FoundFile> FileFind(std::string_view name) { return Search(name, std::nullopt); }
