#pragma once

#include <istream>
#include <string>
#include <vector>

namespace velo::drive {

class Driver;

/// The words of an `options` line that comes before the script's first command.
std::vector<std::string> ScriptOptions(std::istream& script);

/// Runs each line as it arrives, and then closes the game. Throws a `std::runtime_error` with the script's line and the
/// visible texts when a command fails, or when an error line was logged that the script does not allow.
void RunScript(Driver& driver, std::istream& script, const std::string& name);

}  // namespace velo::drive
