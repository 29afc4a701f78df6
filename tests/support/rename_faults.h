// Renames that fail as a save puts its file in place, and what such a save must leave behind.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <utility>

#include "lib/base/file_faults.h"
#include "tests/support/temp_folder.h"

struct RenameFault {
    const char* name;
    int error;           // that the rename fails with; 0 for none
    bool folderInPlace;  // a folder takes the file's place just before the rename; the file
                         // itself goes to the file's name with ".aside" added
};

inline constexpr RenameFault kRenameFaults[] = {
    {"busy", EBUSY, false},
    {"folder in place", 0, true},
};

// Until the object ends, the first rename of a save meets the fault, on the file at `path`.
class FaultyRename {
public:
    FaultyRename(const RenameFault& fault, const std::string& path) {
        FileSetRenameHook([fault, path, met = false]() mutable {
            if (std::exchange(met, true)) return 0;
            if (fault.folderInPlace) {
                std::filesystem::rename(path, path + ".aside");
                std::filesystem::create_directory(path);
            }
            return fault.error;
        });
    }
    FaultyRename(const FaultyRename&) = delete;
    FaultyRename& operator=(const FaultyRename&) = delete;
    ~FaultyRename() { FileSetRenameHook({}); }
};

// The old file whole, a folder that took its place left as it was, and no draft beside them.
inline void ExpectNothingChanged(const RenameFault& fault, const std::string& path,
                                 const std::string& before) {
    namespace fs = std::filesystem;
    EXPECT_EQ(ReadFile(fault.folderInPlace ? path + ".aside" : path), before) << fault.name;
    EXPECT_EQ(fs::is_directory(path) && fs::is_empty(path), fault.folderInPlace) << fault.name;
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
        EXPECT_EQ(entry.path().filename().string().find(".zarvo-new"), std::string::npos)
            << fault.name << ": " << entry.path();
    }
}
