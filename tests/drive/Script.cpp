/*
 * Runs a script line by line through the `Driver` and turns failures into exceptions that name the
 * line and the texts on the screen. `ScriptOptions` reads the leading `options` lines beforehand,
 * and `RunScript` passes over the same lines in a file. Logged errors are noted after each command
 * but judged only once the game is closed.
 */
#include "drive/Script.h"

#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "drive/Dump.h"
#include "engine/core/Strings.h"

namespace velo::drive {
namespace {

// Bytes that are not valid UTF-8 are replaced, because `dump` would otherwise throw and hide the
// problem being reported.
std::string Report(const Driver& driver, const std::string& place, std::string_view problem) {
    const std::string texts = Field(driver, "texts").dump(-1, ' ', false, Value::error_handler_t::replace);
    return fmt::format("{}: {}\nvisible texts: {}", place, problem, texts);
}

}  // namespace

std::vector<std::string> ScriptOptions(std::istream& script) {
    std::vector<std::string> options;
    for (std::string line; std::getline(script, line);) {
        Arguments words(line);
        // Empty lines are passed over; the first other line that is not `options` ends the search,
        // and is consumed from the stream.
        if (!words.Empty() && !words.Take("options")) break;
        while (!words.Empty()) options.push_back(words.Word());
    }
    return options;
}

void RunScript(Driver& driver, std::istream& script, const std::string& name) {
    // Errors are judged at the end, because those of the start come before any line could allow them.
    std::vector<std::string> errorReports;
    // Keeps one report for each error, at the same index, so that it shows the line and the texts
    // of the time it was noticed.
    const auto noteErrors = [&](const std::string& place) {
        while (errorReports.size() < driver.errors.size()) {
            errorReports.push_back(Report(driver, place, "logged the error: " + driver.errors[errorReports.size()]));
        }
    };
    noteErrors(name + ": at the start");

    bool begun = false;
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        const std::string place = fmt::format("{}:{}: {}", name, number, Trim(line));
        try {
            Arguments words(line);
            // Once a command has run, or when the script is standard input, an `options` line goes
            // to `Execute` like any other.
            if (words.Empty() || (!begun && name != "-" && words.Take("options"))) continue;
            begun = true;
            driver.Execute(line);
        } catch (const std::exception& failure) {
            throw std::runtime_error(Report(driver, place, failure.what()));
        }
        noteErrors(place);
    }

    driver.Close();
    // An allowance anywhere in the script covers earlier errors too. Errors logged while closing
    // have no report: with two reports and three errors, index 2 is told as "at the end".
    for (size_t index = 0; index < driver.errors.size(); ++index) {
        const std::string& error = driver.errors[index];
        if (std::ranges::any_of(driver.allowedErrors, [&](const auto& part) { return Contains(error, part); }))
            continue;
        if (index < errorReports.size()) throw std::runtime_error(errorReports[index]);
        Fail("{}: at the end: logged the error: {}", name, error);
    }
}

}  // namespace velo::drive
