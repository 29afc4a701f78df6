/*
 * Loads characters ahead of time on one worker thread. The main thread puts jobs into a shared
 * queue, PrecacheStart launches the worker, and the worker moves each finished character into
 * shared results. CollectResults joins the worker and hands those results to the cache, which only
 * the main thread touches. The lock guards the shared state while a worker may be running; after
 * the join it is no longer needed.
 */
#include "game/roster/precache.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "game/roster/char_cache.h"
#include "game/roster/char_loader.h"
#include "game/roster/opponents.h"
#include "game/world/game_vars.h"
#include "lib/base/log.h"

namespace {

constexpr size_t kLongestQueue = 4;
constexpr int kPrecacheBonus = 4;

// Carries its own copy of all that the worker needs to know.
struct Job {
    int index = 0;
    std::string folder, defName;
};

struct Result {
    int index = 0;
    std::unique_ptr<CharData> character;
};

struct Shared {
    std::deque<Job> queue;  // a job stays until it is done
    std::vector<Result> results;
    bool working = false;
    bool abort = false;
};

std::mutex lock;
Shared shared;  // guarded by the lock

// The main thread's alone.
std::jthread worker;
bool running = false;

std::unique_ptr<CharData> LoadOnWorker(const Job& job) {
    try {
        // Running out of memory is caught here because an exception that leaves a thread's
        // function ends the whole program. A failed precache costs only the head start.
        if (auto character = CharLoad(job.folder, job.defName)) return character;
    } catch (const std::bad_alloc&) {
        errorText.clear();
    }
    LogPrintf("%s\nError while precaching\n", errorText);
    return nullptr;
}

// Loads at most `room` characters, since the cache could not take more.
void PrecacheThread(int room) {
    std::unique_lock guard(lock);
    while (!shared.queue.empty() && std::ssize(shared.results) < room) {
        // Copied under the lock, so that the slow load can run without it and the main thread can
        // go on queueing.
        const Job job = shared.queue.front();
        guard.unlock();
        auto character = LoadOnWorker(job);
        guard.lock();
        // A failure ends the run, and the jobs still waiting are dropped with the queue below.
        if (!character) break;
        // The result is added before the job is removed, both under the lock, so PrecacheQueueChar
        // finds the character in one place or the other and doesn't queue it twice.
        shared.results.push_back({job.index, std::move(character)});
        shared.queue.pop_front();
        if (shared.abort) break;
    }
    shared.queue.clear();
    shared.working = false;
}

// All are taken before any is released, so that none pushes another out again.
void CollectResults() {
    // Once joined, nobody else uses the results, so they are taken without the lock.
    if (worker.joinable()) worker.join();
    std::vector<int> adopted;
    for (auto& [index, character] : std::exchange(shared.results, {})) {
        // Asked again for each result, because the character may have been cached in the meantime
        // and each adoption can use up room. A result that is passed over is freed.
        if (CharIsCached(index) || CharCacheRoom() == 0) continue;
        CharCacheAdopt(index, std::move(character));
        adopted.push_back(index);
    }
    for (const int index : adopted) CharRelease(index, kPrecacheBonus);
}

bool WorkerIsWorking() {
    const std::lock_guard guard(lock);
    return shared.working;
}

// Only those who fight first: the others of a Turns team are loaded between the rounds.
bool QueueOpponents(int teamsAhead) {
    if (!PrecacheIsOn()) return false;
    // With no human side there is no opponent team to look up, which counts as success.
    if (game->humanSide == 0) return true;
    const size_t count = game->teams[OppositeSide(game->humanSide) - 1].lists[0].count;
    const std::span<const int> team = SelectGetOpponentTeam(teamsAhead);
    // Stops at the first character that finds no place in the queue; those before it stay queued.
    return std::ranges::all_of(team.first(std::min(count, team.size())), PrecacheQueueChar);
}

}  // namespace

bool PrecacheIsOn() { return game->precacheSetting; }

bool PrecacheQueueChar(int index) {
    if (!PrecacheIsOn()) return false;
    if (CharIsCached(index)) {
        CharCacheTouch(index, kPrecacheBonus);
        return true;
    }

    // The cache check above needs no lock, since the worker doesn't touch the cache.
    const std::lock_guard guard(lock);
    const auto isIt = [index](const auto& item) { return item.index == index; };
    if (std::ranges::any_of(shared.queue, isIt) || std::ranges::any_of(shared.results, isIt)) {
        return true;
    }
    if (shared.queue.size() == kLongestQueue) return false;
    const CharEntry& entry = game->charList[index];
    shared.queue.push_back({index, entry.folder, entry.defName});
    return true;
}

bool PrecacheQueueTeam(const MemberList& list) {
    return PrecacheIsOn() && std::ranges::all_of(MembersOf(list), [](const TeamMember& member) {
               return member.charIndex < 0 || PrecacheQueueChar(member.charIndex);
           });
}

bool PrecacheQueueNextOpponents() { return QueueOpponents(0); }

bool PrecacheQueueLaterOpponents() { return QueueOpponents(1); }

bool PrecacheStart() {
    if (WorkerIsWorking()) return true;
    CollectResults();

    // Held until the flags are set. The new thread takes the same lock first, so it can't clear
    // the working flag before it has been raised here.
    const std::lock_guard guard(lock);
    if (shared.queue.empty()) return false;
    try {
        worker = std::jthread(PrecacheThread, CharCacheRoom());
    } catch (const std::system_error&) {
        return false;
    }
    shared.abort = false;
    shared.working = running = true;
    return true;
}

bool PrecacheIsRunning() { return running; }

void PrecacheStop() {
    const std::lock_guard guard(lock);
    shared.abort = true;
}

void PrecacheWait() {
    CollectResults();
    shared = {};
    running = false;
}

void PrecacheAbandon() {
    // Stopping first limits the wait to the character now being loaded; without it the join would
    // last until the worker had gone through its queue.
    PrecacheStop();
    PrecacheWait();
}
