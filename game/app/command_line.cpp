/*
 * Walks the arguments once, from left to right, and writes each into the options as it goes. Plain
 * switches are looked up first, then options that take the next argument as their value, and last
 * the options of a single player. Arguments without a dash are player names, placed by a running
 * position that the player options can move. The walk ends at the first help request or error, and
 * what was stored before that stays in the options.
 */
#include "game/app/command_line.h"

#include <algorithm>

#include "lib/base/log.h"
#include "lib/base/text.h"
#include "lib/base/version.h"
#include "platform/message_box.h"

namespace {

// Longer names are cut to this length, not refused.
constexpr size_t kLongestName = 63;
constexpr size_t kLongestLogName = 255;
// Only players 1 and 2 can be named without an option; further bare names are dropped.
constexpr size_t kBareNames = 2;

// Only an option that starts with none of these is pointed out before the help.
constexpr std::string_view kOptionLetters = "h?aclnprs";

using Options = CmdLineOptions;
using Value = std::string_view;

Value Name(Value value) { return value.substr(0, kLongestName); }

// Leaves it to the caller what a number out of range means: 12 gives AI level 4, but leaves the
// speed unset.
std::optional<int> IntWithin(Value value, int least, int most) {
    const int number = StrToInt(value);
    return number >= least && number <= most ? std::optional(number) : std::nullopt;
}

// These take no value. They are looked up before the check of the option letters, so a switch
// needs only a row here.
constexpr struct Switch {
    std::string_view name;
    bool Options::*field;
} kSwitches[] = {
    {"-configplugins", &Options::configPlugins},
    {"-nomusic", &Options::noMusic},
    {"-nosound", &Options::noSound},
    {"-nojoy", &Options::noJoy},
    {"-speedtest", &Options::speedTest},
};

void SetMotif(Options& o, Value v) { o.motif = Name(v); }
void SetStage(Options& o, Value v) { o.stageName = Name(v); }

// Each row decides how its value is bounded: -rounds 0 is stored as 1, for example. The short and
// long spellings share a function, and the later of two on the command line wins.
constexpr struct ValueOption {
    std::string_view name;
    void (*store)(Options&, Value);
} kValueOptions[] = {
    {"-ailevel", [](Options& o, Value v) { o.aiLevel = IntWithin(v, 1, 9).value_or(4); }},
    {"-log", [](Options& o, Value v) { o.logFile = v.substr(0, kLongestLogName); }},
    {"-r", SetMotif},
    {"-rubric", SetMotif},
    {"-rounds", [](Options& o, Value v) { o.rounds = std::max(StrToInt(v), 1); }},
    {"-s", SetStage},
    {"-stage", SetStage},
    {"-speed", [](Options& o, Value v) { o.speed = IntWithin(v, -9, 9); }},
    {"-storyboard", [](Options& o, Value v) { o.storyboard = Name(v); }},
    {"-stresstest", [](Options& o, Value v) { o.stressTest = StrToInt(v); }},
};

// What may follow -p1 to -p4.
constexpr struct PlayerOption {
    std::string_view name;
    std::array<int, 4> Options::*field;
    // Subtracted from the number given, so -p2.color 3 is stored as 2.
    int countedFrom = 0;
} kPlayerOptions[] = {
    {".ai", &Options::ai},
    {".color", &Options::color, 1},
    {".life", &Options::life},
    {".power", &Options::power},
};

template <class Row, size_t Count>
const Row* FindRow(const Row (&table)[Count], std::string_view name) {
    // Matches the whole name, case included. The result points into the table itself, or is null.
    const Row* row = std::ranges::find(table, name, &Row::name);
    return row == std::end(table) ? nullptr : row;
}

// `position` is the player that the next bare name goes to.
bool StorePlayerOption(Options& options, std::string_view name, Value value, size_t& position) {
    // The length is tested first, so that the two characters can be read. The digit's range keeps
    // the index within the four players: -p3 gives 2.
    if (name.size() < 3 || name[1] != 'p' || name[2] < '1' || name[2] > '4') return false;
    const size_t player = name[2] - '1';
    if (name.size() == 3) {
        options.playerName[player] = Name(value);
        // After -p3 or -p4 this is beyond the bare names, so later ones are dropped. Options such
        // as -p3.life leave the position alone.
        position = player;
        return true;
    }
    const PlayerOption* option = FindRow(kPlayerOptions, name.substr(3));
    if (option) (options.*option->field)[player] = StrToInt(value) - option->countedFrom;
    return option != nullptr;
}

bool StoreValue(Options& options, std::string_view name, Value value, size_t& position) {
    const ValueOption* option = FindRow(kValueOptions, name);
    // False from here means that no table knows the name, which the parser reports as malformed.
    if (!option) return StorePlayerOption(options, name, value, position);
    option->store(options, value);
    return true;
}

void LogArguments(std::span<const std::string_view> arguments) {
    LogPrintf("Command line:");
    for (const std::string_view argument : arguments) LogPrintf(" %s", argument);
    LogPrintf("\n");
}

}  // namespace

// An option's value is taken as it stands, even with a leading dash, so -speed -3 works. The
// options should come in with their defaults, because only what is given is written.
CmdLineResult CmdLineParse(CmdLineOptions& options, std::span<const std::string_view> arguments) {
    LogArguments(arguments);
    size_t position = 0;
    // Starts at 1 to pass over the program's path.
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (!argument.starts_with('-')) {
            if (position < kBareNames) options.playerName[position] = Name(argument);
            ++position;
        } else if (argument == "-h" || argument == "-?") {
            return CmdLineResult::HelpWanted;
        } else if (const Switch* option = FindRow(kSwitches, argument)) {
            options.*option->field = true;
        } else if (argument.find_first_of(kOptionLetters) != 1) {
            // The dash itself is not among the letters, so the first match is at 1 exactly when
            // the character after the dash is one of them. A lone dash has no match and ends here
            // too.
            ConsolePrintf("Error: Invalid option %s\n\n", argument);
            return CmdLineResult::Malformed;
        } else if (++i == arguments.size() ||
                   !StoreValue(options, argument, arguments[i], position)) {
            // Either the value is missing or the name is unknown, as with -rx: its letter passes
            // the check above, but no row has it.
            return CmdLineResult::Malformed;
        }
    }
    return CmdLineResult::Run;
}

void CmdLineShowHelp() {
    // Kept by hand, apart from the tables, so a new option does not appear here by itself. Some
    // that work, such as -ailevel and -speed, are not listed.
    constexpr std::string_view kHelp =
        "Options (case sensitive):\n"
        " -h -? \tHelp\n"
        " -log <logfile> \tRecords match data to <logfile>\n"
        " -r <sysfile> \tLoads motif <sysfile>. eg. -r motifdir or -r motifdir/system.def\n"
        " -configplugins \tConfigure music plugins\n"
        "Quick VS Options:\n"
        " -p<?> <playername> \tLoads player ?, eg. -p3 ruv\n"
        " -p<?>.ai 1 \tEnables AI for player ?, eg. -p1.ai 1\n"
        " -p<?>.color <col> \tSet player ?'s color to <col>\n"
        " -p<?>.life <life> \tSets player ?'s life to <life>\n"
        " -p<?>.power <power> \tSets player ?'s power to <power>\n"
        " -rounds <num> \tPlays for <num> rounds, and then quits\n"
        " -s <stagename> \tLoads stage <stagename>\n"
        "Debug Options:\n"
        " -nojoy   \tDisables joysticks\n"
        " -nomusic \tDisables music\n"
        " -nosound \tDisables all sound effects and music\n\n";
    MessageBoxShow("Z.A.R.V.O Command line options",
                   Format("%i.%02i.%02i\n\n%s", kEngineVersion.year, kEngineVersion.month,
                          kEngineVersion.day, kHelp));
}
