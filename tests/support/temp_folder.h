// An empty folder that is the current one while the object lives.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

// Objects that overlap must end in the reverse order of their creation, as each goes back to the
// folder that was current when it began.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "zarvo-test-XXXXXX";
        // mkdtemp writes the name it chose over the X's, so the string itself is then the path.
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
        std::filesystem::current_path(path_);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // The overloads that take an error code don't throw on a failed call, which in a
        // destructor would end the program.
        std::error_code error;
        std::filesystem::current_path(previous_, error);
        std::filesystem::remove_all(path_, error);
    }

    const std::filesystem::path& Path() const { return path_; }

private:
    // Initialised before the constructor's body changes the current folder.
    std::filesystem::path previous_ = std::filesystem::current_path();
    std::filesystem::path path_;
};

// Creates the folders on the way too.
inline void WriteFile(const std::filesystem::path& path, std::string_view contents) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

// A file that can't be opened reads as an empty string.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}
