// Measures the game as a player runs it: an arcade run in dense traffic, simulated and drawn. Each measurement runs in
// a process of its own, so that none inherits another's caches, heap or peak memory.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/Driver.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "game/frame/GameState.h"
#include "game/frame/QualityManager.h"
#include "platform/system/Folders.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"
#include "support/AllocationProbe.h"
#include "support/HeapCounter.h"

namespace velo::bench {
namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// Game seconds of riding before anything is measured: the traffic is at its densest after the ramp.
constexpr float kWarmUp = 20;

/// How the measured runs start: no server, so that no request waits between frames.
drive::DriveOptions RunOptions(bool draw) {
    drive::DriveOptions options;
    options.game.backend = Options::Backend::Off;
    options.draw = draw;
    return options;
}

void StartRun(drive::Driver& driver, bool simpleQuality) {
    driver.Execute("skip-onboarding");
    Preferences::Current().SetInt("SimpleQuality", simpleQuality ? 1 : 0);
    if (QualityManager::Exists()) QualityManager::i()->SetSimpleQuality(simpleQuality);
    driver.Execute("ride Arcade 1000");
    driver.Execute("until riding 60");
    driver.Execute("autopilot safe");
}

bool Riding() { return GameState::i().GameActive; }

/// Seconds of the frames of one stretch, one by one.
std::vector<double> TimeFrames(drive::Driver& driver, int frames) {
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        const Clock::time_point start = Clock::now();
        driver.Step();
        times.push_back(SecondsSince(start));
    }
    return times;
}

double Median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + static_cast<long>(values.size() / 2));
    return values[values.size() / 2];
}

/// Game seconds simulated for each second of the machine, on one core, drawing nothing.
Json Simulation() {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(0, &one);
    sched_setaffinity(0, sizeof one, &one);
    drive::Driver driver(RunOptions(false));
    StartRun(driver, false);
    driver.Wait(kWarmUp);
    constexpr float kMeasured = 120;
    const Clock::time_point start = Clock::now();
    driver.Wait(kMeasured);
    return {{"realTimes", kMeasured / SecondsSince(start)}, {"stillRiding", Riding()}};
}

/// Frames a second at 1280x720, and the slowest frames of the run: among spawns, and from a crash to the end screen,
/// whose save comes with it.
Json Drawing(bool simpleQuality) {
    // With VELOSTRAND_DRAW_LOG set, the renderer's log of first meetings goes to standard error, each line after the
    // game time it came at, and so do the slow frames of the crash.
    const bool logs = std::getenv("VELOSTRAND_DRAW_LOG") != nullptr;
    std::optional<Log::Listener> echo;
    if (logs) {
        echo.emplace([](Log::Level, std::string_view line) {
            if (line.starts_with("Draw ")) fmt::print(stderr, "{:8.2f} s  {}\n", Time::Now(), line);
        });
    }
    drive::Driver driver(RunOptions(true));
    StartRun(driver, simpleQuality);
    driver.Wait(3);
    const std::vector<double> riding = TimeFrames(driver, 600);
    double total = 0;
    for (const double seconds : riding) total += seconds;
    Json figures{{"framesPerSecond", static_cast<double>(riding.size()) / total},
                 {"medianFrameMs", 1000 * Median(riding)},
                 {"slowestRidingFrameMs", 1000 * std::ranges::max(riding)},
                 {"stillRiding", Riding()}};
    if (simpleQuality) return figures;

    if (logs) fmt::print(stderr, "{:8.2f} s  Crash\n", Time::Now());
    driver.Execute("autopilot crash");
    std::vector<double> ending;
    const auto frame = [&] {
        const std::vector<double> one = TimeFrames(driver, 1);
        ending.push_back(one.front());
        if (logs && one.front() > 3 * Median(riding)) {
            fmt::print(stderr, "{:8.2f} s  Frame {:.1f} ms\n", Time::Now(), 1000 * one.front());
        }
    };
    for (int count = 0; count < 60 * 60 && GameState::i().CurrentState != GameState::State::EndGame; ++count) frame();
    if (logs) fmt::print(stderr, "{:8.2f} s  End screen\n", Time::Now());
    for (int count = 0; count < 180; ++count) frame();
    figures["slowestCrashFrameMs"] = 1000 * std::ranges::max(ending);
    figures["reachedEndScreen"] = GameState::i().CurrentState == GameState::State::EndGame;
    return figures;
}

Json Allocations() {
    drive::Driver driver(RunOptions(false));
    StartRun(driver, false);
    driver.Wait(kWarmUp);
    const AllocationProbe& probe = World::Current().AddSystem<AllocationProbe>();
    driver.Wait(60);
    return {{"steps", probe.steps.times},
            {"stepsThatAllocated", probe.steps.timesThatAllocated},
            {"allocations", probe.steps.allocations},
            {"mostInAStep", probe.steps.most},
            {"frames", probe.frames.times},
            {"framesThatAllocated", probe.frames.timesThatAllocated},
            {"frameAllocations", probe.frames.allocations},
            {"counted", HeapAllocations() > 0},
            {"stillRiding", Riding()}};
}

/// Seconds from the exec of the game's own program, with a fresh data folder, to the log's line on its first drawn
/// frame, which is the first frame of a run; and the program's peak memory by then. The window is off screen.
Json Launch() {
    const TemporaryFolder data;
    const Path log = data.Location() / "velostrand.log";
    const std::string program = (Folders::Program() / "velostrand").string(), folder = data.Location().string();
    std::fflush(nullptr);
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), "--scene", "Game", "--backend", "off", "--size", "1280x720",
              "--data-dir", folder.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (child < 0) throw std::runtime_error("cannot start the game");
    std::optional<double> seconds;
    for (int status = 0; !seconds && SecondsSince(start) < 60 && waitpid(child, &status, WNOHANG) == 0;) {
        std::ifstream lines(log);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("First frame drawn")) seconds = SecondsSince(start);
        }
        if (!seconds) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!seconds) throw std::runtime_error("the game drew no frame");
    return {{"seconds", *seconds}, {"gamePeakMiB", static_cast<double>(usage.ru_maxrss) / 1024}};
}

/// Runs `measure` in a child process; adds the child's peak memory.
Json Isolated(const std::function<Json()>& measure) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(pipe[0]);
        int status = 0;
        try {
            const std::string text = measure().dump();
            status = write(pipe[1], text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 1;
        } catch (const std::exception& error) {
            std::cerr << "velostrand-bench: " << error.what() << "\n";
            status = 1;
        }
        close(pipe[1]);
        std::fflush(nullptr);
        _exit(status);
    }
    close(pipe[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(pipe[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(got));
    close(pipe[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) return {{"failed", true}};
    Json figures = Json::parse(text);
    figures["peakMiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    return figures;
}

/// One line of the report: a figure, what it must reach, and whether it does.
struct Figure {
    std::string name;
    Json value;  ///< A number, or null when its measurement failed.
    double target;
    bool atMost;  ///< Else the figure must reach the target from below.
    std::string unit;
    int decimals;
    std::string detail;

    bool Met() const {
        if (!value.is_number()) return false;
        const double figure = value.get<double>();
        return atMost ? figure <= target : figure >= target;
    }
};

Json Number(const Json& figures, const char* name) {
    return figures.contains(name) && figures[name].is_number() ? figures[name] : Json();
}

double Milliseconds(const Json& figures, const char* name) {
    const Json value = Number(figures, name);
    return value.is_number() ? value.get<double>() : 0;
}

/// Where a run's measurement did not go as planned, its figures measure something else.
Json Checked(const Json& value, bool planned) { return planned ? value : Json(); }

std::vector<Figure> Figures(const Json& all) {
    const Json &simulation = all["simulation"], &drawing = all["drawing"], &simple = all["simpleDrawing"];
    const Json &launch = all["launch"], &steps = all["allocations"];
    const double median = Milliseconds(drawing, "medianFrameMs");
    const auto timesMedian = [&](const char* name) {
        const Json slowest = Number(drawing, name);
        return slowest.is_number() && median > 0 ? Json(slowest.get<double>() / median) : Json();
    };
    const bool ended = drawing.value("reachedEndScreen", false);
    return {
        {"simulation without drawing, one core",
         Checked(Number(simulation, "realTimes"), simulation.value("stillRiding", false)), 250, false, "x real time", 0,
         ""},
        {"frames a second, default quality",
         Checked(Number(drawing, "framesPerSecond"), drawing.value("stillRiding", false)), 48, false, "", 1,
         fmt::format("median frame {:.1f} ms", median)},
        {"frames a second, simple quality",
         Checked(Number(simple, "framesPerSecond"), simple.value("stillRiding", false)), 75, false, "", 1,
         fmt::format("median frame {:.1f} ms", Milliseconds(simple, "medianFrameMs"))},
        {"launch to the first frame of a run, warm", Number(launch, "seconds"), 1.2, true, "s", 2,
         "exec of the game, off screen"},
        {"peak memory, drawing", Number(drawing, "peakMiB"), 250, true, "MiB", 0, ""},
        {"heap allocations in steady physics steps",
         Checked(Number(steps, "allocations"), steps.value("counted", false)), 0, true, "", 0,
         fmt::format("in {} steps, {} of which allocated, at most {} in one", steps.value("steps", 0),
                     steps.value("stepsThatAllocated", 0), steps.value("mostInAStep", 0))},
        {"slowest frame among spawns", timesMedian("slowestRidingFrameMs"), 3, true, "x the median", 1,
         fmt::format("{:.1f} ms", Milliseconds(drawing, "slowestRidingFrameMs"))},
        {"slowest frame from a crash to the end screen", Checked(timesMedian("slowestCrashFrameMs"), ended), 3, true,
         "x the median", 1, fmt::format("{:.1f} ms, with the save", Milliseconds(drawing, "slowestCrashFrameMs"))},
    };
}

int Run(bool json) {
    Json all;
    all["simulation"] = Isolated(Simulation);
    all["drawing"] = Isolated([] { return Drawing(false); });
    all["simpleDrawing"] = Isolated([] { return Drawing(true); });
    Isolated(Launch);  // Fills the file caches: the launch that counts is a warm one.
    all["launch"] = Isolated(Launch);
    all["allocations"] = Isolated(Allocations);
    const std::vector<Figure> figures = Figures(all);
    if (json) {
        Json report = Json::array();
        for (const Figure& figure : figures) {
            report.push_back({{"figure", figure.name},
                              {"value", figure.value},
                              {"target", figure.target},
                              {"atMost", figure.atMost},
                              {"met", figure.Met()}});
        }
        std::cout << Json{{"figures", report}, {"measured", all}}.dump(2) << "\n";
        return 0;
    }
    std::cout << "Arcade run on highway 1000, autopilot clear of the traffic, 1280x720\n";
    for (const Figure& figure : figures) {
        const std::string value = figure.value.is_number() ? fmt::format("{:.{}f} {}", figure.value.get<double>(),
                                                                         figure.decimals, figure.unit)
                                                           : std::string("failed");
        const std::string target =
            fmt::format("{} {:g} {}", figure.atMost ? "at most" : "at least", figure.target, figure.unit);
        std::cout << fmt::format("  {:<46} {:<18} {:<26} {:<5} {}\n", figure.name, value, target,
                                 figure.Met() ? "met" : "SHORT", figure.detail);
    }
    return 0;
}

}  // namespace
}  // namespace velo::bench

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool json = arguments == std::vector<std::string>{"--json"};
    if (!arguments.empty() && !json) {
        std::cout << "Usage: velostrand-bench [--json]\nMeasures an arcade run, simulated and drawn, each part in a "
                     "process of its own.\n";
        return arguments == std::vector<std::string>{"--help"} ? 0 : 2;
    }
    return velo::bench::Run(json);
}
