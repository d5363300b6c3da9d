/*
 * Runs the backend server as a program of its own: it reads the options, splits the listening
 * address from the port, seeds the ghosts, and then serves on the main thread until SIGINT or
 * SIGTERM stops it. A bad --listen value exits with 2, a failure to start with 1.
 */
#include <csignal>
#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "backend/Server.h"

namespace {

// A signal handler gets nothing but the signal number, so it finds the server through this
// pointer.
velo::backend::Server* running = nullptr;

void StopOnSignal(int) {
    if (running) running->Stop();
}

}  // namespace

/// The game's stand-in server, alone: `velostrand-backend --listen [ADDRESS:]PORT --data-dir DIR [--ghosts DIR]`.
int main(int argc, char** argv) {
    CLI::App app("The stand-in server of Velostrand's online services", "velostrand-backend");
    std::string listen, dataDir, ghosts;
    app.add_option("--listen", listen, "[ADDRESS:]PORT; loopback unless an address is given")->required();
    app.add_option("--data-dir", dataDir, "Where the server keeps its data")->required();
    app.add_option("--ghosts", ghosts, "The ghosts that it offers at its first start; the shipped ones unless given");
    CLI11_PARSE(app, argc, argv);

    std::string address = "127.0.0.1";
    std::string portText = listen;
    if (const size_t colon = listen.rfind(':'); colon != std::string::npos) {
        address = listen.substr(0, colon);
        portText = listen.substr(colon + 1);
    }
    int port = 0;
    try {
        size_t used = 0;
        port = std::stoi(portText, &used);
        // `used` catches trailing text: "80x" reads as 80 but uses 2 of 3 characters. The range
        // test keeps the later cast to uint16_t from wrapping.
        if (used != portText.size() || port < 0 || port > 65535) throw std::out_of_range(portText);
    } catch (const std::exception&) {
        std::fprintf(stderr, "velostrand-backend: --listen wants [ADDRESS:]PORT (0 takes a free one), not \"%s\"\n",
                     listen.c_str());
        return 2;
    }
    try {
        velo::backend::Server server(dataDir);
        // The build puts the shipped ghosts beside the program.
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        server.SeedGhosts(ghosts.empty() ? program / "assets" / "Server Ghosts" : std::filesystem::path(ghosts));
        // Set before the handlers are installed, so that a signal caught by them finds a server to
        // stop.
        running = &server;
        std::signal(SIGINT, StopOnSignal);
        std::signal(SIGTERM, StopOnSignal);
        const auto announce = [&address](uint16_t bound) {
            std::fprintf(stderr, "velostrand-backend: listening on %s:%d\n", address.c_str(), bound);
        };
        if (!server.Listen(address, static_cast<uint16_t>(port), announce)) {
            std::fprintf(stderr, "velostrand-backend: cannot listen on %s:%d\n", address.c_str(), port);
            return 1;
        }
        // Cleared while the server still exists, as it is destroyed at the end of this block.
        running = nullptr;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velostrand-backend: %s\n", error.what());
        return 1;
    }
    return 0;
}
