/*
 * Turns the command line into a `DriveOptions` and a script name, then hands a `Driver` and the
 * script to `RunScript`. For a script file the arguments are parsed twice: first to learn the
 * file's name, then again with the file's own leading options put in front. Whether screenshots
 * are wanted has to be settled before the `Driver` is built, so the file is scanned for them
 * first. Anything that fails on the way throws, and `main` turns that into a message on standard
 * error and a failing exit code.
 */
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "engine/core/Strings.h"

namespace velo::drive {
namespace {

struct Request {
    DriveOptions options;
    std::string script;
};

std::optional<Request> Parse(const std::vector<std::string>& arguments) {
    Request request;
    DriveOptions& options = request.options;
    CommandLine commandLine("velostrand-drive", "Runs the game off screen from a script; see docs/driver.md.",
                            options.game);
    commandLine.AddOption("--seed", "N", "Seeds the game's rules", [&](const std::string& text) {
        const char* last = text.data() + text.size();
        // `from_chars` stops without an error at the first character that is no digit, so the end
        // is checked too: "12x" reads as 12 but leaves `end` at the x, and is refused.
        const auto [end, error] = std::from_chars(text.data(), last, options.seed);
        if (error != std::errc{} || end != last) Fail("\"{}\" is not a whole number", text);
    });
    commandLine.AddOption("--now", "TIME", "Sets the wall clock", [&](const std::string& text) {
        options.now = DateTime::Parse(text);
        if (!options.now) Fail("\"{}\" is not a time such as 2027-01-04T12:00:00", text);
    });
    commandLine.AddFlag("--draw", "Draw every frame to completion", options.draw);
    commandLine.AddFlag("--real-time", "Run no faster than the machine's clock", options.realTime);
    commandLine.AddRepeatedOption(
        "--setting", "GROUP.NAME=TEXT", "Replaces one of the game's settings in the data folder",
        [&](const std::string& text) {
            // The first dot must come before the first equals sign with a name between them.
            // "ads=1.5" and "ads.=on" are both refused, while "ads.placeholder=" passes and sets
            // an empty text.
            const size_t equals = text.find('=');
            const size_t dot = text.find('.');
            if (equals == std::string::npos || dot == std::string::npos || dot == 0 || dot + 1 >= equals)
                Fail("\"{}\" is not a setting such as ads.placeholder=on", text);
            // The key keeps its group, as in "ads.placeholder", and a later setting of the same
            // key replaces an earlier one.
            options.settings[text.substr(0, equals)] = text.substr(equals + 1);
        });
    commandLine.AddOption("script", "FILE", "The script, or - for standard input",
                          [&](const std::string& text) { request.script = text; });
    if (!commandLine.Parse(arguments)) return std::nullopt;
    return request;
}

std::ifstream OpenScript(const std::string& file) {
    std::ifstream script(file);
    // On some platforms a directory opens as a stream and fails only when read, so it would pass
    // for an empty script.
    if (!script || std::filesystem::is_directory(file)) Fail("the script {} cannot be read", file);
    return script;
}

// Takes the stream by value and uses it up, so the caller opens the file afresh for it.
bool TakesScreenshots(std::ifstream script) {
    for (std::string line; std::getline(script, line);) {
        if (Trim(line).starts_with("screenshot")) return true;
    }
    return false;
}

void Drive(std::vector<std::string> arguments) {
    std::optional<Request> request = Parse(arguments);
    if (!request) return;
    // Standard input can be read only once, so it is not searched for leading options; the command
    // line alone decides them.
    if (request->script == "-") {
        // What is still to come cannot be known.
        request->options.screenshots = true;
        Driver driver(request->options);
        return RunScript(driver, std::cin, request->script);
    }
    // The script's own options go first, so that the command line's win.
    std::ifstream script = OpenScript(request->script);
    // This reads past the first command, which is why the file is opened again before it is run.
    const std::vector<std::string> own = ScriptOptions(script);
    arguments.insert(arguments.begin(), own.begin(), own.end());
    DriveOptions options = Parse(arguments).value().options;
    options.screenshots = TakesScreenshots(OpenScript(request->script));
    Driver driver(options);
    script = OpenScript(request->script);
    RunScript(driver, script, request->script);
}

}  // namespace
}  // namespace velo::drive

int main(int count, char** arguments) try {
    velo::drive::Drive({arguments + 1, arguments + count});
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "velostrand-drive: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
