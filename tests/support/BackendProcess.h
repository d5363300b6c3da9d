/*
 * Forks the server, reads the port it chose from its error output, and stops it on destruction.
 * The constructor returns only once the port is known, so `Url` and `Port` are usable at once.
 */
#pragma once

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/system/Files.h"
#include "platform/system/Folders.h"

namespace velo {

/// A real `velostrand-backend` on a free loopback port, with a data folder of its own and no ghosts, for as long as the
/// object lives.
class BackendProcess {
public:
    BackendProcess() {
        const Path& here = folder_.Location();
        std::filesystem::create_directories(here / "no-ghosts");
        const std::string program = (Folders::Program() / "velostrand-backend").string();
        // Made before the fork, so that the child has only to pass pointers on.
        const std::string dataDir = (here / "server").string(), ghosts = (here / "no-ghosts").string();
        const std::string err = (here / "server.err").string();
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("cannot start the backend");
        if (pid_ == 0) {
            if (!std::freopen(err.c_str(), "w", stderr)) _exit(127);
            execl(program.c_str(), program.c_str(), "--listen", "0", "--data-dir", dataDir.c_str(), "--ghosts",
                  ghosts.c_str(), static_cast<char*>(nullptr));
            // Reached only if `execl` fails. `_exit` skips the exit handlers that the child
            // inherited from the test program.
            _exit(127);
        }
        constexpr std::string_view kAnnounce = "listening on 127.0.0.1:";
        // 400 tries, 25 ms apart, allow about ten seconds.
        for (int attempt = 0; attempt < 400 && port_.empty(); ++attempt) {
            const std::string said = ReadFile(here / "server.err").value_or("");
            // The closing newline shows that the line is whole; without that check, a port caught
            // half written could be taken as complete.
            if (const size_t at = said.find(kAnnounce); at != std::string::npos && said.ends_with('\n')) {
                port_ = said.substr(at + kAnnounce.size(), said.find('\n', at) - at - kAnnounce.size());
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(25));
            }
        }
        if (port_.empty()) {
            // A constructor that throws gets no destructor call, so the child has to be stopped
            // here.
            Stop();
            throw std::runtime_error("the backend did not start listening");
        }
    }
    ~BackendProcess() { Stop(); }
    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + port_; }
    int Port() const { return std::stoi(port_); }

private:
    void Stop() {
        // Zero or a negative number would make `kill` signal a group of processes instead of one.
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        // Reaps the child, and so also holds back the folder's removal until the server has
        // exited.
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    TemporaryFolder folder_;
    pid_t pid_ = -1;
    std::string port_;
};

}  // namespace velo
