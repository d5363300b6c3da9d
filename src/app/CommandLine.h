#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"

namespace CLI {
class App;
}

namespace velo {

/// Reads the game's options, and any that a program adds. Of an option given twice, the last counts.
class CommandLine {
public:
    /// Takes an option's value, and throws a `std::runtime_error` at a bad one.
    using Reader = std::function<void(const std::string&)>;

    CommandLine(const std::string& program, const std::string& description, Options& options);
    ~CommandLine();

    /// A name without dashes is an argument that must be given.
    void AddOption(const std::string& name, const std::string& valueName, const std::string& help, Reader read);
    /// May be given more than once; `read` sees each value in turn.
    void AddRepeatedOption(const std::string& name, const std::string& valueName, const std::string& help, Reader read);
    void AddFlag(const std::string& name, const std::string& help, bool& flag);

    /// False when it has printed the help or the version, and there is nothing more to do. A bad option throws a
    /// `std::runtime_error` of one line.
    bool Parse(std::vector<std::string> arguments);

private:
    std::unique_ptr<CLI::App> parser_;
};

}  // namespace velo
