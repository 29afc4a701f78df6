// File names, the search for a data file, and opening and replacing files. Every path may be in any
// case and use either kind of slash.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

// Writes beside the file and renames, so that a failure or a crash leaves the old one whole.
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
