/*
 * Sends log entries to a file and console text to stdout through one helper that flushes. The
 * mutex guards the log file and its first-use flag; console output takes no lock.
 */
#include "lib/base/log.h"

#include <mutex>
#include <utility>

#include "lib/base/file.h"
#include "lib/base/version.h"

namespace {

std::mutex logLock;
FileHandle logFile;
bool firstUse = true;

void WriteAndFlush(std::FILE* file, std::string_view text) {
    if (!file || text.empty()) return;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fflush(file);
}

void CreateOnFirstUse() {
    // Cleared before the open, so a failed open is not retried and an entry after LogClose cannot
    // reopen and truncate the log.
    if (!std::exchange(firstUse, false)) return;
    logFile = FileOpen("zarvow.log", "w");
    WriteAndFlush(logFile.get(),
                  Format("\n\n-----------------------------------\n"
                         "Z.A.R.V.O ver %i.%02i.%02i status log\n"
                         "-----------------------------------\n",
                         kEngineVersion.year, kEngineVersion.month, kEngineVersion.day));
}

}  // namespace

void LogWrite(std::string_view entry) {
    const std::lock_guard guard(logLock);
    CreateOnFirstUse();
    WriteAndFlush(logFile.get(), entry);
}

void LogClose() {
    LogWrite("\nLog file successfully closed.\n");
    // Locked only after LogWrite returns, because that takes the same non-recursive mutex.
    const std::lock_guard guard(logLock);
    logFile.reset();
}

void ConsoleWrite(std::string_view text) { WriteAndFlush(stdout, text); }
