#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/Application.h"
#include "app/CommandLine.h"

int main(int count, char** arguments) try {
    velo::Options options;
    velo::CommandLine commandLine("velostrand", "Thread a motorcycle through highway traffic.", options);
    if (!commandLine.Parse({arguments + 1, arguments + count})) return EXIT_SUCCESS;
    velo::Application(options, velo::Application::Backends::Desktop).Run();
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "velostrand: %s\n", failure.what());
    return EXIT_FAILURE;
}
