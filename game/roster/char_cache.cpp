/*
 * Counts references to the characters in the game's list and decides which of them stay loaded.
 * CharGet and CharCacheAdopt add a reference, which CharRelease gives back; at zero the character
 * stays in memory with an age. When the cache is full, MakeRoom evicts the idle character with the
 * lowest age, after an attempt to save its AI data. Counts, ages and data live in the list's
 * entries, the capacity in playerCache.
 */
#include "game/roster/char_cache.h"

#include <algorithm>
#include <vector>

#include "game/ai/store_file.h"
#include "game/roster/char_files.h"
#include "game/roster/char_loader.h"
#include "game/world/game_vars.h"
#include "game/world/warn.h"
#include "platform/path.h"

namespace {

int cacheAgeCounter = 0;

CharEntry& EntryAt(int index) {
    ZARVO_ASSERT(index >= 0 && index < std::ssize(game->charList));
    return game->charList[index];
}

template <class Test>
int CountEntries(Test test) {
    return static_cast<int>(std::ranges::count_if(game->charList, test));
}

int CountLoaded() {
    return CountEntries([](const CharEntry& entry) { return entry.charData != nullptr; });
}

// A character names this file itself, and a slip of the pen must not destroy the character or
// anything else: the file is only ever one of its own folder that the definition gives no other
// use. Within it, the writer keeps whatever is no AI file. The path is judged as it is written, and
// the folder that the slot holds open is judged again, since a link swapped into the path meanwhile
// would lead the save elsewhere.
bool MaySaveLearning(const CharEntry& entry, std::string_view path, const FileSlot& slot) {
    if (CharIsPacked(entry.folder) || !PathIsInside(path, entry.folder) ||
        !FileSlotIsIn(slot, entry.folder)) {
        return false;
    }
    const CharData& character = *entry.charData;
    std::vector<std::string_view> others{entry.defName, entry.introStoryboard,
                                         entry.endingStoryboard};
    others.insert(others.end(), character.fileNames.begin(), character.fileNames.end());
    return std::ranges::none_of(others, [&](std::string_view name) {
        return !name.empty() && PathIsSameFile(path, FileJoinPath(entry.folder, name));
    });
}

void SaveLearning(const CharEntry& entry) {
    const CharData& character = *entry.charData;
    if (!game->dirWritable || character.aiFileName.empty()) return;
    const std::string path = FileJoinPath(entry.folder, character.aiFileName);
    const std::optional<FileSlot> slot = FileOpenSlot(path);
    // Runs from left to right: the slot is judged before anything is written to it. A failure
    // costs only a message, and the eviction goes on.
    if (!slot || !MaySaveLearning(entry, path, *slot) || !AIFileWrite(*slot, character.aiStore)) {
        MessagePost("Cannot save AI info for %s", entry.defName);
    }
}

void Evict(CharEntry& entry) {
    // Has to come first, since it reads the character that the next line destroys.
    SaveLearning(entry);
    entry.charData.reset();
    entry.refCount = 0;
}

// Makes space for one more. With a capacity of 4 and 4 loaded, of which two are idle with ages 7
// and 9, the one with 7 goes. If none is idle, the error is fatal.
void MakeRoom() {
    if (CountLoaded() < game->playerCache) return;
    CharEntry* oldest = nullptr;
    for (CharEntry& entry : game->charList) {
        if (!entry.charData || entry.refCount > 0) continue;
        if (!oldest || entry.age < oldest->age) oldest = &entry;
    }
    if (!oldest) FatalExitf("Player cache too small");
    Evict(*oldest);
}

CharData* Admit(int index, std::unique_ptr<CharData> character) {
    if (character->aiFileInvalid) {
        MessagePost("Ignoring invalid AI file: %s\n", character->aiFileName);
    }
    character->cacheIndex = index;
    CharEntry& entry = EntryAt(index);
    entry.charData = std::move(character);
    entry.refCount = 1;
    return entry.charData.get();
}

}  // namespace

CharData* CharGet(int index) {
    CharEntry& entry = EntryAt(index);
    if (entry.charData) {
        ++entry.refCount;
        return entry.charData.get();
    }
    // Happens before loading, so a character may be evicted even if the load then fails.
    MakeRoom();
    auto character = CharLoad(entry.folder, entry.defName);
    return character ? Admit(index, std::move(character)) : nullptr;
}

void CharCacheAdopt(int index, std::unique_ptr<CharData> character) {
    ZARVO_ASSERT(!CharIsCached(index));
    MakeRoom();
    Admit(index, std::move(character));
}

void CharRelease(int index, int bonus) {
    CharEntry& entry = EntryAt(index);
    if (entry.refCount <= 0) FatalExitf("Player cache freed too many");
    // A larger age means a later eviction. With the counter at 10, a bonus of 5 gives 15, which
    // outlasts characters released afterwards without a bonus at 11 to 14.
    if (--entry.refCount == 0) entry.age = cacheAgeCounter++ + bonus;
}

void CharCacheTouch(int index, int bonus) {
    if (CharIsCached(index)) EntryAt(index).age = cacheAgeCounter + bonus;
}

bool CharIsCached(int index) { return EntryAt(index).charData != nullptr; }

int CharCacheRoom() {
    const int inUse = CountEntries([](const CharEntry& entry) { return entry.refCount > 0; });
    // Idle characters count as room, since MakeRoom can evict them. With a capacity of 4, 3 loaded
    // and 2 in use, the answer is 2.
    return std::max(game->playerCache, CountLoaded()) - inUse;
}

void CharCacheFitTeams() {
    int needed = 0;
    for (const TeamRecord& team : game->teams) {
        // Only a team's largest list counts: one team with lists of 1 and 3 and another with 2 and
        // 2 need 3 + 2 = 5.
        needed += std::ranges::max(team.lists, {}, &MemberList::count).count;
    }
    game->playerCache = std::max(game->playerCache, needed);
}

void CharCacheFreeAll() {
    for (CharEntry& entry : game->charList) {
        // Takes no notice of references, so pointers handed out by CharGet are dead afterwards.
        if (entry.charData) Evict(entry);
    }
}
