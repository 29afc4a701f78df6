// An X server of the test's own, which DISPLAY names while the object lives.
#pragma once

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::string& geometry = "800x600x24") {
        int channel[2];
        if (pipe(channel) != 0) std::abort();
        const std::string writeEnd = std::to_string(channel[1]);
        server_ = fork();
        if (server_ < 0) std::abort();
        if (server_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
            execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", geometry.c_str(),
                   "-noreset", nullptr);
            _exit(1);
        }
        close(channel[1]);

        // The server picks a free number and writes it when it is ready.
        std::string name = ":";
        for (char c = 0; read(channel[0], &c, 1) == 1 && c != '\n';) name += c;
        close(channel[0]);
        setenv("DISPLAY", name.c_str(), 1);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }

private:
    pid_t server_;
};
