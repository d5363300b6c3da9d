// Measures the game as a player runs it: an arcade run in dense traffic, simulated and drawn. Each measurement runs in
// a process of its own, so that none inherits another's caches, heap or peak memory.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "HeapCounter.h"
#include "drive/Driver.h"
#include "engine/scene/World.h"
#include "game/frame/GameState.h"
#include "game/frame/QualityManager.h"
#include "platform/system/Preferences.h"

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

    driver.Execute("autopilot crash");
    std::vector<double> ending;
    for (int frame = 0; frame < 60 * 20 && GameState::i().CurrentState != GameState::State::EndGame; ++frame) {
        const std::vector<double> one = TimeFrames(driver, 1);
        ending.push_back(one.front());
    }
    const std::vector<double> after = TimeFrames(driver, 180);
    ending.insert(ending.end(), after.begin(), after.end());
    figures["slowestCrashFrameMs"] = 1000 * std::ranges::max(ending);
    figures["reachedEndScreen"] = GameState::i().CurrentState == GameState::State::EndGame;
    return figures;
}

/// Counts the heap blocks taken in each fixed step, from the end of the one before (or the frame's beginning) to the
/// end of the last system's simulation.
class StepAllocations : public System {
public:
    int steps = 0, stepsThatAllocated = 0;
    uint64_t allocations = 0, most = 0;

    void BeginFrame() override { mark_ = HeapAllocations(); }
    void Simulate(float /*step*/) override {
        const uint64_t now = HeapAllocations(), taken = now - mark_;
        ++steps;
        stepsThatAllocated += taken > 0 ? 1 : 0;
        allocations += taken;
        most = std::max(most, taken);
        mark_ = HeapAllocations();
    }
    void BeforeFrameHandlers() override { mark_ = HeapAllocations(); }

private:
    uint64_t mark_ = 0;
};

Json Allocations() {
    drive::Driver driver(RunOptions(false));
    StartRun(driver, false);
    driver.Wait(kWarmUp);
    StepAllocations& probe = World::Current().AddSystem<StepAllocations>();
    driver.Wait(60);
    return {{"steps", probe.steps},
            {"stepsThatAllocated", probe.stepsThatAllocated},
            {"allocations", probe.allocations},
            {"mostInAStep", probe.most},
            {"counted", HeapAllocations() > 0},
            {"stillRiding", Riding()}};
}

/// From the start of the process, its options read, to the first drawn frame of a run.
Json Launch() {
    const Clock::time_point start = Clock::now();
    drive::DriveOptions options = RunOptions(true);
    options.game.scene = "Game";
    drive::Driver driver(std::move(options));
    return {{"seconds", SecondsSince(start)}, {"scene", World::Current().SceneName()}};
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

std::string Fixed(const Json& value, int decimals) {
    if (!value.is_number()) return "failed";
    return fmt::format("{:.{}f}", value.get<double>(), decimals);
}

int Run(bool json) {
    Json all;
    all["simulation"] = Isolated(Simulation);
    all["drawing"] = Isolated([] { return Drawing(false); });
    all["simpleDrawing"] = Isolated([] { return Drawing(true); });
    Isolated(Launch);  // Fills the file caches: the launch that counts is a warm one.
    all["launch"] = Isolated(Launch);
    all["allocations"] = Isolated(Allocations);
    if (json) {
        std::cout << all.dump(2) << "\n";
        return 0;
    }
    const Json &drawing = all["drawing"], &simple = all["simpleDrawing"];
    const Json& steps = all["allocations"];
    std::cout << fmt::format(
        "Arcade run on highway 1000, autopilot clear of the traffic, 1280x720\n"
        "  simulation without drawing, one core   {} x real time\n"
        "  frames a second, default quality       {} (median frame {} ms)\n"
        "  frames a second, simple quality        {} (median frame {} ms)\n"
        "  launch to the first frame of a run     {} s (warm)\n"
        "  peak memory, drawing                   {} MiB\n"
        "  heap allocations in physics steps      {} in {} steps ({} steps allocated, at most {} in one)\n"
        "  slowest frame among spawns             {} ms\n"
        "  slowest frame from a crash to the end  {} ms, with the save\n",
        Fixed(all["simulation"]["realTimes"], 0), Fixed(drawing["framesPerSecond"], 1),
        Fixed(drawing["medianFrameMs"], 1), Fixed(simple["framesPerSecond"], 1), Fixed(simple["medianFrameMs"], 1),
        Fixed(all["launch"]["seconds"], 2), Fixed(drawing["peakMiB"], 0), Fixed(steps["allocations"], 0),
        Fixed(steps["steps"], 0), Fixed(steps["stepsThatAllocated"], 0), Fixed(steps["mostInAStep"], 0),
        Fixed(drawing["slowestRidingFrameMs"], 1), Fixed(drawing["slowestCrashFrameMs"], 1));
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
