#pragma once

#include <functional>
#include <iterator>
#include <string_view>

#include <fmt/format.h>

/// The engine log. Safe on any thread. An error line means a defect in the game or its content and fails any test
/// that did not announce it; trouble that the player's machine can cause is a warning.
namespace velo::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

/// Formats on the stack, so that a line logged in the middle of a run takes nothing from the heap unless it is long.
template <class... Args>
void Format(Level level, fmt::format_string<Args...> format, Args&&... args) {
    fmt::basic_memory_buffer<char, 256> line;
    fmt::format_to(std::back_inserter(line), format, std::forward<Args>(args)...);
    Write(level, std::string_view(line.data(), line.size()));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Info, format, std::forward<Args>(args)...);
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Warning, format, std::forward<Args>(args)...);
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Error, format, std::forward<Args>(args)...);
}

/// Receives every line for as long as it lives. Warnings and errors also go to standard error.
class Listener {
public:
    using Callback = std::function<void(Level, std::string_view)>;

    explicit Listener(Callback callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Callback callback_;
};

}  // namespace velo::Log
