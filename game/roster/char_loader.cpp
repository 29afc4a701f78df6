/*
 * Builds one CharData in a fixed chain: CharLoad opens the folder or archive, Load reads the
 * definition and its [Info] group, and FileLoader works through the files named under [Files]. The
 * steps write straight into the record, and the first failure ends the chain, so a half-filled
 * record is dropped and not returned. Error text grows from the inside outwards, with callers
 * appending the file and then the definition. Later steps use what earlier ones left in the record
 * or in FileLoader, so their order matters.
 */
#include "game/roster/char_loader.h"

#include "game/ai/store_file.h"
#include "game/roster/char_files.h"
#include "game/roster/const_reader.h"
#include "game/script/commands/command_reader.h"
#include "game/script/state_table.h"
#include "game/world/select_data.h"
#include "lib/anim/anim_set.h"
#include "lib/base/error.h"
#include "lib/base/log.h"
#include "lib/gfx/sprite.h"
#include "lib/sound/sound.h"

namespace {

constexpr int kExtraStateFiles = 10;
constexpr int kCharPaletteGroup = 1;

// The scan's result is ignored, so a missing date doesn't fail the load. The order in the file is
// month, day, year.
void ReadDate(TxtDef& def, std::string_view key, Date& date) {
    TxtScanValue(def, key, "%i,%i,%i", date.month, date.day, date.year);
}

// An absent key counts as success and leaves the name as it was; a key that is present but can't
// be read as a quoted name fails the load.
bool ReadOptionalName(TxtDef& def, std::string_view key, std::string& name) {
    return !TxtGetValue(def, key) || TxtGetQuoted(def, key, name, kLongestName);
}

bool ReadInfo(TxtDef& def, CharData& character) {
    if (!TxtFindGroup(def, "Info")) return ErrFail("Can't access Info");
    if (!TxtGetQuoted(def, "name", character.name, kLongestName)) return false;
    // Set before the optional key is read, so a character without a displayname shows its plain
    // name.
    character.displayName = character.name;
    ReadDate(def, "versiondate", character.versionDate);
    ReadDate(def, "zarvoversion", character.madeForVersion);
    return ReadOptionalName(def, "displayname", character.displayName) &&
           ReadOptionalName(def, "author", character.author);
}

Failure ErrorIn(std::string_view file) { return ErrAppend("\nError in %s", file); }
Failure CannotOpen(std::string_view file) { return ErrFail("Can't open file: %s", file); }
Failure CannotLoad(std::string_view file) { return ErrFail("Can't load %s", file); }
Failure DamagedEntry(std::string_view file) { return ErrFail("\nError reading in file: %s", file); }

// Reads what the [Files] group names. A required key that is absent fails without a message.
class FileLoader {
public:
    FileLoader(CharFiles& files, const TxtDef& def, CharData& character)
        : files_(files), def_(def), character_(character) {}

    bool Run() {
        // The order carries dependencies. ReadConstants comes before ReadFirstStates, which may
        // reuse its file, and before ReadAnimations, which needs the scale. ReadFirstStates
        // creates the state table that the next three steps add to. ReadSprites creates the set
        // that ReadPalettes puts its colours into.
        static constexpr Step kSteps[] = {
            {&FileLoader::ReadCommands, "\nTrying to load cmd...", "OK."},
            {&FileLoader::ReadConstants, "\nTrying to load cns...", "OK."},
            {&FileLoader::ReadFirstStates, "", ""},
            {&FileLoader::ReadExtraStates, "\nTrying to load extra states...", "OK.\n"},
            {&FileLoader::ReadCommandStates, "\nTrying extra commands...", "OK."},
            {&FileLoader::ReadCommonStates, "\nTrying to load common states...", "OK."},
            {&FileLoader::ReadSprites, "\nTrying to load sff...", "OK."},
            {&FileLoader::ReadAnimations, "\nTrying to load air...", "OK."},
            {&FileLoader::ReadSounds, "\nTrying to load snd...", "OK."},
            {&FileLoader::ReadPalettes, "\nTrying to load pals...", "OK.\n"},
        };
        if (!TxtFindGroup(def_, "Files")) return ErrFail("Can't access Files");
        // The closing log text is written only after a step succeeds, so for a packed character
        // the log breaks off at the step that failed.
        for (const Step& step : kSteps) {
            if (files_.IsPacked()) LogWrite(step.logBefore);
            if (!(this->*step.run)()) return false;
            if (files_.IsPacked()) LogWrite(step.logAfter);
        }
        // Waits until all steps are through, so that every state file is read while the command
        // names still exist.
        CmdFreeNames(character_.commands);
        ReadLearning();
        return true;
    }

private:
    struct Step {
        bool (FileLoader::*run)();
        std::string_view logBefore, logAfter;
    };

    // Each name read is kept, so that learning is never saved over one of the character's files.
    std::string Named(std::string_view key) { return Keep(CharFileName(def_, key)); }
    std::string Keep(std::string name) {
        if (!name.empty()) character_.fileNames.push_back(name);
        return name;
    }

    bool AddStates(const std::optional<TxtDef>& file) {
        return file && StateTableAddFile(character_.states, *file, character_);
    }

    // Adds a hint about the version only when the character's date differs from the engine's; with
    // equal dates the file name stands alone. The empty Failure makes the caller's result false.
    Failure FaultInStates(std::string_view file) const {
        ErrorIn(file);
        if (character_.madeForVersion < kEngineVersion) {
            ErrAppend("\nCharacter needs to be updated. See docs/incompt*.txt.");
        } else if (character_.madeForVersion > kEngineVersion) {
            ErrAppend("\nCharacter is not designed to run on this version of Z.A.R.V.O.");
        }
        return {};
    }

    bool ReadCommands() {
        const std::string name = Named("cmd");
        if (name.empty()) return false;
        // Kept in a field because ReadCommandStates later reads states from the same text.
        commandFile_ = files_.ReadText(name);
        if (!commandFile_) ErrFail("Can't open file");
        // A failed open and a faulty list both end in ErrorIn. A file that can't be opened thus
        // gives "Can't open file", then "Error in" with its name, and CharLoad adds "Error
        // loading" with the definition's path.
        return (commandFile_ && CmdReadList(*commandFile_, character_.commands)) || ErrorIn(name);
    }

    bool ReadConstants() {
        const std::string name = Named("cns");
        if (name.empty()) return false;
        constantsFile_ = files_.ReadText(name);
        if (!constantsFile_) return CannotOpen(name);
        return CharReadConsts(character_, *constantsFile_) || ErrorIn(name);
    }

    // Of all the file names, only this one may have blanks in it.
    bool ReadFirstStates() {
        // Takes the whole value where Named would stop at the first blank, which is why Keep is
        // called by hand on the next lines.
        const auto name = TxtGetValue(def_, "st");
        if (!name) return false;
        Keep(std::string(*name));
        // One file may hold both constants and states. When the two names match, the text that
        // ReadConstants opened is used again instead of being read a second time.
        const auto file = *name == Named("cns") ? constantsFile_ : files_.ReadText(*name);
        if (!file) return CannotOpen(*name);
        auto states = StateTableNew(*file, character_);
        if (!states) return FaultInStates(*name);
        // Replaces the whole table, so states added before this point would be lost.
        character_.states = std::move(*states);
        return true;
    }

    bool ReadExtraStates() {
        // Tries st0 to st9. A gap is skipped and doesn't end the search, so st0 and st5 alone are
        // both read.
        for (int i = 0; i < kExtraStateFiles; ++i) {
            const std::string name = Named(Format("st%i", i));
            if (name.empty()) continue;
            const auto file = files_.ReadText(name);
            // Only an archive gets this message, since there a null text means a damaged entry. In
            // a folder a null text falls through to AddStates, which returns false for it.
            if (!file && files_.IsPacked()) return DamagedEntry(name);
            if (!AddStates(file)) return FaultInStates(name);
        }
        return true;
    }

    bool ReadCommandStates() { return AddStates(commandFile_) || ErrorIn(Named("cmd")); }

    // The game's own file stands in for a faulty one in a folder, but not for one in an archive.
    bool ReadCommonStates() {
        const std::string name = Named("stcommon");
        // The key is optional: without it the character simply gets no common states from here.
        if (name.empty()) return true;
        if (files_.HasEntry(name)) {
            const auto file = files_.ReadText(name);
            if (!file) return DamagedEntry(name);
            return AddStates(file) || ErrorIn(name);
        }
        // A file in the folder is tried first. A packed character reaches this point only if its
        // archive lacks the entry, and then goes straight on to the game's data folder.
        if (!files_.IsPacked() && AddStates(files_.ReadText(name))) return true;
        if (!AddStates(TxtOpen("data/" + name))) return ErrorIn(name);
        errorText.clear();  // or a later failure would be blamed on the file that was passed over
        return true;
    }

    bool ReadSprites() {
        const std::string name = Named("sprite");
        if (name.empty()) return false;
        character_.sprites = files_.ReadSprites(name);
        return character_.sprites || CannotLoad(name);
    }

    bool ReadAnimations() {
        const std::string name = Named("anim");
        if (name.empty()) return false;
        // Comes from the constants, so changing the step order would load the animations with a
        // scale that hasn't been read yet.
        const Vec2f scale{character_.consts.xScale, character_.consts.yScale};
        if (!files_.IsPacked()) {
            character_.anims = AnimLoadSetFile(FileJoinPath(files_.Folder(), name), scale);
        } else if (const auto file = files_.ReadText(name)) {
            character_.anims = AnimReadSet(*file, scale);
        } else {
            return DamagedEntry(name);
        }
        return character_.anims || CannotLoad(name);
    }

    bool ReadSounds() {
        const std::string name = Named("sound");
        // The name is recorded before this test, so the sound file stays on the list of protected
        // names even when sound is off. The sounds then stay null and the load goes on.
        if (name.empty() || !SndIsEnabled()) return true;
        character_.sounds = files_.ReadSounds(name);
        return character_.sounds || CannotLoad(name);
    }

    bool ReadPalettes() {
        for (int i = 0; i < kCharPaletteCount; ++i) {
            const std::string name = Named(CharPaletteKey(i));
            if (name.empty()) continue;
            const auto colors = files_.ReadPalette(name);
            if (!colors) return CannotLoad(name);
            // Palettes are numbered from 0 here though their keys count from 1, so the colours of
            // pal1 are stored under group 1, number 0. Absent keys leave their number unfilled.
            SprSetAddPal(*character_.sprites, Palette(*colors), {kCharPaletteGroup, i});
        }
        return true;
    }

    // Never an entry of an archive, and never a reason to fail.
    void ReadLearning() {
        // Read with CharFileName and not with Named, because the learning file is the one that may
        // be written and must not put itself on the protected list.
        character_.aiFileName = CharFileName(def_, "ai");
        if (character_.aiFileName.empty()) return;
        const std::string path = FileJoinPath(files_.Folder(), character_.aiFileName);
        // Marks only a file that exists but can't be read. If there is none, the flag is false and
        // the character starts without stored learning.
        character_.aiFileInvalid = !AIFileRead(path, character_.aiStore) && FileExists(path);
        // A failed read may have left a message, which must not outlive a load that succeeds.
        errorText.clear();
    }

    CharFiles& files_;
    // Run moves this to [Files], and every later key lookup relies on that group still being the
    // current one.
    TxtDef def_;
    CharData& character_;
    std::optional<TxtDef> commandFile_, constantsFile_;
};

bool Load(CharFiles& files, std::string_view defName, CharData& character) {
    // ReadDefinition and not ReadText, because a missing definition in an archive has to fail and
    // not pass as an empty text.
    auto def = files.ReadDefinition(defName);
    if (files.IsPacked()) {
        if (!def) return false;
        LogPrintf("\nUsing zip loader on %s\n", files.Folder());
    } else {
        if (!def) return ErrFail("Can't open %s", defName);
        LogPrintf("\nUsing original loader on %s\n", FileJoinPath(files.Folder(), defName));
    }
    return ReadInfo(*def, character) && FileLoader(files, *def, character).Run();
}

}  // namespace

std::unique_ptr<CharData> CharLoad(std::string_view folder, std::string_view defName) {
    // Callers further down only append in places, and a missing required key sets no message at
    // all, so text from an earlier load would otherwise show up in this one's error.
    errorText.clear();
    CharFiles files(folder);
    auto character = std::make_unique<CharData>();
    if (Load(files, defName, *character)) return character;
    return ErrAppend("\nError loading %s", FileJoinPath(folder, defName));
}
