/*
 * Runs the built program as a child process and follows it through its log and exit status. The
 * constructor fills the current folder, SetValue edits files there, and Start forks the program.
 * Both waits poll IsRunning, which collects the ended child and keeps its status, while logSeen_
 * carries the place in the log from one WaitForLog to the next.
 */
#include "tests/support/real_game.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "lib/base/txt_edit.h"

namespace fs = std::filesystem;

RealGame::RealGame() {
    fs::copy(ZARVO_BUILD_DIR "/content", ".", fs::copy_options::recursive);
    fs::create_directory_symlink(ZARVO_BUILD_DIR "/plugins", "plugins");
    setenv("ZARVO_NO_DIALOG", "1", 1);
}

RealGame::~RealGame() {
    if (IsRunning()) {
        kill(process_, SIGKILL);
        // Waiting makes sure that the child is gone before folder_, destroyed after this body,
        // removes the files.
        waitpid(process_, nullptr, 0);
    }
    if (HasFailure()) std::cerr << "Status log:" << Log() << "\nOutput:\n" << Output();
}

void RealGame::SetValue(std::string_view file, std::string_view group, std::string_view key,
                        std::string_view value) {
    auto def = TxtOpenEditable(file);
    ASSERT_TRUE(def && TxtFindGroup(*def, group) && TxtSetValue(*def, key, value) &&
                TxtSave(*def, file))
        << file << " [" << group << "] " << key;
}

void RealGame::Start(const std::vector<std::string>& arguments) {
    ASSERT_FALSE(IsRunning());
    // With the old log or position left, WaitForLog could match text from the previous run or skip
    // text of this one.
    fs::remove("zarvow.log");
    logSeen_ = 0;

    std::vector<const char*> argv{ZARVO_BUILD_DIR "/zarvo"};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    argv.push_back(nullptr);

    process_ = fork();
    if (process_ < 0) std::abort();
    if (process_ > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(open("output.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
    dup2(STDOUT_FILENO, STDERR_FILENO);
    execv(argv[0], const_cast<char**>(argv.data()));
    // Reached only if execv fails. _exit skips the exit handlers and stream buffers copied from
    // the test process.
    _exit(127);
}

bool RealGame::IsRunning() {
    int status = 0;
    if (process_ != 0 && waitpid(process_, &status, WNOHANG) == process_) {
        // A collected process id may be used again by the system, so it must not be waited for or
        // killed later.
        process_ = 0;
        exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return process_ != 0;
}

testing::AssertionResult RealGame::WaitForLog(std::string_view text) {
    size_t found = std::string::npos;
    Eventually([&] {
        // Checked before the log is read, so that text written just before the program ended is
        // still found.
        const bool ended = !IsRunning();
        found = Log().find(text, logSeen_);
        return ended || found != std::string::npos;
    });
    if (found == std::string::npos) return testing::AssertionFailure() << "not logged: " << text;
    logSeen_ = found + text.size();
    return testing::AssertionSuccess();
}

int RealGame::WaitForExit() {
    return Eventually([&] { return !IsRunning(); }) ? exitStatus_ : -1;
}

int RealGame::RunToExit(const std::vector<std::string>& arguments) {
    Start(arguments);
    return WaitForExit();
}
