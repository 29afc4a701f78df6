// Files that can be put to use without the game around them.
#include "fuzz/small_game.h"
#include "fuzz/target.h"
#include "game/script/commands/command_match.h"
#include "game/script/commands/command_reader.h"
#include "lib/base/random.h"
#include "lib/base/txt_edit.h"
#include "lib/gfx/font.h"
#include "lib/gfx/page.h"
#include "lib/gfx/sprite_draw.h"
#include "lib/gfx/sprite_reader.h"
#include "lib/sound/midi_file.h"
#include "lib/sound/sound_set.h"
#include "platform/module_decoder.h"
#include "tests/support/gfx_files.h"
#include "tests/support/music_files.h"
#include "tests/support/sound_files.h"
#include "tests/support/temp_folder.h"

namespace {

// Sends one key through the different kinds of value lookup. The numbers read are dropped; the
// string they leave in text, empty if nothing filled it, is written back as the key's value, so
// the save in UseDefinition has edits to deal with.
void UseKey(TxtEditable& def, std::string_view key) {
    int whole = 0;
    float real = 0;
    char letter = 0;
    std::string text;
    TxtGetInt(def, key, whole);
    TxtGetFloat(def, key, real);
    TxtGetQuoted(def, key, text, 8);
    TxtScanValue(def, key, "%i,%f, %c %s", whole, real, letter, text);
    TxtGetNextValue(def, key);
    TxtSetValue(def, key, text);
}

// Reads the input twice: straight from memory to count groups, then from a file, because an
// editable definition is opened by its path. The save at the end decides the result.
bool UseDefinition(const std::string& input) {
    TxtCountGroups(TxtOpenText(input), "state ");
    WriteFile("input.txt", input);
    // value() relies on the open succeeding, which is why the file is written just before.
    TxtEditable def = TxtOpenEditable("input.txt").value();
    for (auto header = TxtFirstGroup(def); header; header = TxtNextGroup(def)) {
        // The lines are walked through a TxtDef of their own, made anew for each group, while def
        // serves the key lookups and the step to the next group.
        TxtDef lines = def;
        while (const auto line = TxtNextLine(lines)) {
            // The key ends at the first space or equals sign, so "time = 5" gives "time". A line
            // with neither is taken whole, since substr accepts npos as a length.
            UseKey(def, line->substr(0, line->find_first_of(" =")));
        }
        // Cuts off the first and last characters, so "[State 1]" is looked up as "State 1".
        TxtFindGroup(lines, header->substr(1, header->size() - 2));
    }
    return TxtSave(def, "input.txt");
}

// A null set counts as refused, which lets UseSprites hand over a reader's result directly and
// chain the attempts.
bool DrawSprites(const std::shared_ptr<SpriteSet>& set) {
    if (!set) return false;
    // The draw calls name no page, so one has to be selected first. At 48 by 32 it is small enough
    // for larger pictures to run over its edges.
    Page page(48, 32);
    VBufSelect(page);
    for (int index = 0; index < SprCount(*set); ++index) {
        SprDraw(*set, index, {20, 20});
        SprDraw(*set, index, {20, 20}, FlipFlags::HV, Blend::Opaque());
        SprDrawScaled(*set, index, {20, 20}, {-1.5F, 0.7F}, Blend::Add());
        SprDrawScaled(*set, index, {20, 20}, {1, -0.4F}, Blend::Shadow(kWhite));
        SprDrawRotated(*set, index, {20, 20}, 33, {2, 1});
    }
    return true;
}

// Tries the readers in turn on one stream. The subset read does not affect the result, and the PCX
// reader gets its turn only when the archive reader yields nothing.
bool UseSprites(const std::string& input) {
    constexpr GroupItem kSome[] = {{0, 0}, {0, 1}, {9000, 0}, {9000, 1}};
    Stream stream = StreamOpenMemory(input);
    DrawSprites(SprReadSubsetStream(stream, kSome));
    return DrawSprites(SprReadStream(stream)) || DrawSprites(SprReadPcxStream(stream));
}

Seeds SpriteSeeds() {
    Seeds seeds = ReadFiles("stages", ".sff");
    seeds.push_back(PcxFile(SolidPicture(5, 3, 200)));
    // The third entry links to the second, which is itself a link to the first, so finding its
    // picture takes two steps.
    seeds.push_back(SpriteArchiveFile({{.key = {0, 0}},
                                       {.key = {9000, 0}, .link = 0},
                                       {.key = {9000, 1}, .samePalette = true, .link = 1}}));
    return seeds;
}

bool UseFont(const std::string& input) {
    Stream stream = StreamOpenMemory(input);
    const auto font = FontParse(stream);
    if (!font) return false;

    // Covers the codes 1 to 255 after a short text with a tab and a line break. Code 0 is left
    // out.
    std::string text = "A\tb c\n";
    for (int code = 1; code < 256; ++code) text += static_cast<char>(code);
    Page page(320, 40);
    VBufSelect(page);
    FontTextWidth(*font, text);
    // The doubled font is a temporary. It lives until the full expression ends, so the raw pointer
    // is good for this call and must not be kept.
    FontPrint(text, FontDoubled(*font).get(), {0, 20}, kAlignLeft, kWhite, 0);
    for (const int alignment : {kAlignLeft, kAlignCenter, kAlignRight}) {
        for (const int bank : {kNoBank, 0, 1, 128}) {
            FontPrint(text, font.get(), {160, 12}, alignment, kWhite, bank);
        }
    }
    return true;
}

Seeds FontSeeds() {
    Seeds seeds = ReadFiles(kStarterGame, ".fnt");
    seeds.push_back(BlockFontFile());
    return seeds;
}

bool UseSounds(const std::string& input) {
    Stream stream = StreamOpenMemory(input);
    // A WAV file settles the matter here; the archive reader sees only what the WAV reader
    // refused.
    if (const auto sample = SndReadWav(stream)) return sample->Frames() >= 0;
    const auto set = SndReadArchive(stream);
    if (!set) return false;
    for (const auto& sample : set->samples) sample->Frames();
    return true;
}

Seeds SoundSeeds() {
    Seeds seeds = ReadFiles("data", ".snd");
    // Eight bytes at 16 bits and two channels make two frames.
    seeds.push_back(WavFile("01234567", 44100, 16, 2));
    return seeds;
}

bool UseMidi(const std::string& input) {
    return SndReadMidi(StreamOpenMemory(input).block) != nullptr;
}

Seeds MidiSeeds() {
    const std::string tempoAndMessage = Bytes({0, 0xFF, 0x51, 3, 7, 0, 0, 9, 0xF0, 1, 0xF7});
    // The second seed wraps a MIDI file in a RIFF header, with dots where the lengths would stand.
    return {TuneMidi(), "RIFF....RMIDdata...." + MidiFile(tempoAndMessage)};
}

bool UseModule(const std::string& input) {
    const auto module = ModuleDecoder::Open(StreamOpenMemory(input).block);
    if (!module) return false;
    module->Restart(true);
    std::vector<int16_t> block(8000);
    module->Read(8000, block);
    return true;
}

// Plays 500 ticks of made-up button presses against the command list that was read.
bool UseCommands(const std::string& input) {
    TxtDef def = TxtOpenText(input);
    CommandList list;
    if (!CmdReadList(def, list)) return false;

    BtnQueue queue;
    CmdHistory history;
    CmdState state;
    // A fixed seed gives the same presses in each run, so the outcome depends on the input alone.
    RandomSeed(1);
    for (int tick = 0; tick < 500; ++tick) {
        // Two times in three the draw is limited by kBtnBack, otherwise by kBtnStart.
        const int button = kBtnUp + RandomBelow(RandomBelow(3) ? kBtnBack : kBtnStart);
        // A button that is held gets released and one that is not gets pressed, so presses and
        // releases of a button alternate.
        if (RandomBelow(3)) BtnPush(queue, queue.held[button] ? button + kBtnRelease : button);
        if (tick % 100 == 0) BtnSetFacing(queue, !queue.facingReversed);
        // The event popped in this tick enters the history before the matching, so a command can
        // be completed by it in the same tick.
        const int event = BtnPop(queue);
        CmdPackHeld(history, queue);
        CmdStateTick(state, 0);
        CmdPushEvent(queue, history, event, tick);
        CmdMatchAll(state, list, list, history, tick);
    }
    return true;
}

// The lambdas capture nothing, which is what lets them convert to the plain function pointers of
// FuzzTarget.
constexpr FuzzTarget kTargets[] = {
    {"definitions", InputKind::Text, UseDefinition, [] { return ReadFiles("chars", ".cns"); }},
    {"sprites", InputKind::Binary, UseSprites, SpriteSeeds},
    {"fonts", InputKind::Binary, UseFont, FontSeeds},
    {"sounds", InputKind::Binary, UseSounds, SoundSeeds},
    {"midi", InputKind::Binary, UseMidi, MidiSeeds},
    {"modules", InputKind::Binary, UseModule, [] { return Seeds{TuneModule()}; }},
    {"commands", InputKind::Text, UseCommands, [] { return ReadFiles(kStarterGame, ".cmd"); }},
};

}  // namespace

// The span refers to an array with static storage, so callers may keep it.
std::span<const FuzzTarget> FileTargets() { return kTargets; }
