// File names, the search for a data file, and opening and replacing files. Every path may be in any
// case and use either kind of slash.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

enum class FileKind { Other, Pcx, Sff, Wav, Snd, Mp3, Midi, Module, CdTrack, Zip };

// By the extension alone.
FileKind FileGetKind(std::string_view name);

struct SplitPath {
    std::string folder;  // with its closing slash; empty when there is none
    std::string name;
};

SplitPath FileSplitPath(std::string_view path);
std::string_view FileBaseName(std::string_view path);
bool FileIsAbsolute(std::string_view path);

// An absolute name is returned alone.
std::string FileJoinPath(std::string_view folder, std::string_view name);

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Takes the modes of fopen. Only regular files open for reading, never a folder, pipe or device.
FileHandle FileOpen(std::string_view path, const char* mode);
bool FileExists(std::string_view path);

// An open descriptor, closed with its owner.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept
        : descriptor_(std::exchange(other.descriptor_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~FileDescriptor();

    int Get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

// Where a save writes: the folder that holds the file, kept open, and the file's name in it. What
// is then checked and written stays in that folder, whatever links are made or swapped in the path
// meanwhile, and a link at the name is neither followed nor written over.
struct FileSlot {
    FileDescriptor folder;
    std::string name;
    FileDescriptor file;  // the regular file that was at the name, open for reading, if one was
    bool taken = false;   // something was at the name: that file, or a link, a folder or the like
};

// Fails when the folder does not open, or when what is at the name cannot be told.
std::optional<FileSlot> FileOpenSlot(std::string_view path);

// Whether the slot's folder is the given folder or lies below it.
bool FileSlotIsIn(const FileSlot& slot, std::string_view folder);

// Writes beside the file and renames, so that a failure or a crash leaves the old one whole.
// Creates the file when nothing was at the name, and replaces the regular file that was there.
// Anything else, a write-protected file, and anything that takes the place of the file or of the
// draft meanwhile, is kept where it is, and the result is false.
bool FileSlotWrite(const FileSlot& slot, std::string_view contents);

// The same for the file that the path leads to, following a link at its name.
bool FileReplace(std::string_view path, std::string_view contents);
// The same for a file that must not be there yet: when one has appeared meanwhile, it is kept and
// the result is false.
bool FileCreate(std::string_view path, std::string_view contents);

struct FoundFile {
    std::string path;
    std::string folder;
};

// The folder of the system definition file, which every search below tries.
void FileSetMotifFolder(std::string_view folder);

// Tries the first folder (which ends in a slash, or is empty), the motif folder, "./" and "data/".
// Sets the error text when the file is in none of them.
std::optional<FoundFile> FileFindIn(std::string_view name, std::string_view firstFolder);
std::optional<FoundFile> FileFind(std::string_view name);
