/*
 * Reads the command line, runs the desktop game until it ends, and turns a `std::exception` on the
 * way into one line on standard error and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/math/Random.h"

int main(int count, char** arguments) try {
    velo::Options options;
    velo::CommandLine commandLine("velostrand", "Thread a motorcycle through highway traffic.", options);
    if (!commandLine.Parse({arguments + 1, arguments + count})) return EXIT_SUCCESS;
    // Seeded before the application is built, because its constructor already loads the first
    // scene.
    velo::Random() = velo::RandomSequence(std::random_device()());
    velo::Application(options, velo::Application::Backends::Desktop).Run();
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "velostrand: %s\n", failure.what());
    return EXIT_FAILURE;
}
