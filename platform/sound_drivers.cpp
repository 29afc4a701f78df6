#include "platform/sound_drivers.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

constexpr int kAlsaDigital = SoundDriverId('A', 'L', 'S', 'A');
constexpr int kOssDigital = SoundDriverId('O', 'S', 'S', 'D');
constexpr int kAlsaMidi = SoundDriverId('A', 'M', 'I', 'D');

constexpr char kDefaultMidiPort[] = "/dev/snd/midiC0D0";
constexpr char kFreepatsList[] = "/etc/timidity/freepats.cfg";
constexpr int kProgramCount = 128;

using PatchPaths = std::map<int, std::string>;

struct PatchSet {
    PatchPaths programs;  // numbered from 0
    PatchPaths drums;     // by note
};

// A list has "number file" lines under "bank N" and "drumset N" headings, and a "dir" line.
PatchSet ReadPatchList(const std::filesystem::path& listPath) {
    PatchSet set;
    PatchPaths* section = &set.programs;
    std::filesystem::path folder = listPath.parent_path();
    std::ifstream list(listPath);
    for (std::string line; std::getline(list, line);) {
        std::string key;
        std::string value;
        if (!(std::istringstream(line) >> key >> value)) continue;

        std::error_code error;
        if (int number = 0; std::istringstream(key) >> number) {
            const auto path = std::filesystem::canonical(folder / value, error);
            if (section && !error) section->emplace(number, path);
        } else if (key == "dir") {
            folder = value;
        } else if (key == "bank" || key == "drumset") {
            section = key == "bank" ? &set.programs : &set.drums;
            if (value != "0") section = nullptr;
        }
    }
    return set;
}

// Programs come in families of eight, and freepats has gaps in nearly all of them.
const std::string& ClosestProgram(const PatchPaths& programs, int wanted) {
    const auto distance = [wanted](const auto& entry) {
        return std::pair(entry.first / 8 != wanted / 8, std::abs(entry.first - wanted));
    };
    return std::ranges::min_element(programs, {}, distance)->second;
}

// The driver knows no "dir", "bank" or "drumset": it wants full paths, programs numbered from 1,
// and the drums as a multipatch after them.
std::string IndexText(const PatchSet& set) {
    std::ostringstream text;
    for (int program = 0; program < kProgramCount; ++program) {
        text << program + 1 << ' ' << ClosestProgram(set.programs, program) << '\n';
    }
    text << kProgramCount + 1 << " begin_multipatch default\n";
    for (const auto& [note, path] : set.drums) text << note << ' ' << path << '\n';
    text << "end_multipatch\n";
    return text.str();
}

// The driver reads the index again for every piece, so the file stays open to the end.
std::string WritePatchIndex() {
    const char* chosenList = std::getenv("ZARVO_PATCHES");
    const PatchSet set = ReadPatchList(chosenList ? chosenList : kFreepatsList);
    if (set.programs.empty()) return {};

    const std::string text = IndexText(set);
    const int file = memfd_create("patches", MFD_CLOEXEC);
    if (file < 0 || write(file, text.data(), text.size()) != std::ssize(text)) return {};
    return "/proc/self/fd/" + std::to_string(file);
}

}  // namespace

// Linux has one default output, which the desktop routes, so every device name leads there.
std::vector<int> SoundDigiDriversFor(int device) {
    if (device == kSoundDriverNone) return {};
    return {kAlsaDigital, kOssDigital};
}

std::vector<int> SoundMidiDriversFor(int device) {
    if (device == kSoundDriverNone) return {};
    const bool hasSynthesiser = access(kDefaultMidiPort, W_OK) == 0;
    if (device == kSoundDriverWavetable || !hasSynthesiser) return {kSoundDriverWavetable};
    return {kAlsaMidi, kSoundDriverWavetable};
}

std::string SoundPatchIndex() {
    static const std::string path = WritePatchIndex();
    return path;
}
