/*
 * Bakes each registered recipe into a WAV file under the folder given on the command line. Threads
 * take recipes from a shared counter, and each sound is made, checked, encoded and written by one
 * of them. A failed sound is reported and the rest go on, but the exit code then tells of failure.
 */
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "bake/Recipes.h"
#include "platform/formats/Wav.h"

namespace velo::bake {
namespace {

Wav ToWav(const Sound& sound) {
    const size_t length = sound.channels[0].samples.size();
    if (length == 0) throw std::runtime_error("it is empty");
    // A `Sound` is built with one or two channels, so comparing the first with the last is enough.
    if (sound.channels.back().samples.size() != length) throw std::runtime_error("its channels differ in length");
    Wav wav{kRate, static_cast<int>(sound.channels.size())};
    for (size_t index = 0; index < length; ++index) {
        for (const Signal& channel : sound.channels) {
            const float sample = channel.samples[index];
            // Written as a negation because a NaN fails every comparison and would slip through `>
            // 1`.
            if (!(std::abs(sample) <= 1)) throw std::runtime_error("it clips, or holds something that is not a number");
            wav.samples.push_back(static_cast<int16_t>(std::lround(sample * INT16_MAX)));
        }
    }
    return wav;
}

bool Bake(const Recipe& recipe, const std::filesystem::path& folder) try {
    const std::filesystem::path file = folder / (recipe.name + ".wav");
    const std::string bytes = EncodeWav(ToWav(recipe.make()));
    std::filesystem::create_directories(file.parent_path());
    // Flushing before the test brings out write errors that would otherwise wait in the buffer.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("it cannot be written");
    return true;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "error: the sound %s: %s\n", recipe.name.c_str(), failure.what());
    return false;
}

bool BakeAll(const std::filesystem::path& folder) {
    std::atomic<size_t> next = 0;
    std::atomic<bool> allBaked = true;
    const auto work = [&] {
        // The atomic `next++` gives each index to one thread only.
        for (size_t index = next++; index < AllRecipes().size(); index = next++) {
            if (!Bake(AllRecipes()[index], folder)) allBaked = false;
        }
    };
    std::vector<std::thread> workers;
    // Counts from 1 because the calling thread works too. If the number of cores is unknown,
    // reported as 0, it works alone.
    for (unsigned count = 1; count < std::thread::hardware_concurrency(); ++count) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();
    return allBaked;
}

}  // namespace
}  // namespace velo::bake

int main(int count, char** arguments) {
    if (count != 2) {
        std::fputs("usage: velostrand-bake FOLDER\n", stderr);
        return EXIT_FAILURE;
    }
    return velo::bake::BakeAll(arguments[1]) ? EXIT_SUCCESS : EXIT_FAILURE;
}
