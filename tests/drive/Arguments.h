#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace velo::drive {

/// Ends the script.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

std::optional<double> ToNumber(std::string_view text);

/// The words of a script's line, taken from the front. Double quotes hold a word together, and within them \" and \n
/// are a quote and a line break. Outside them, # begins a comment.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    size_t Count() const { return words_.size() - next_; }
    bool Empty() const { return Count() == 0; }
    /// Empty beyond the end.
    std::string_view Peek(size_t ahead = 0) const;
    /// Takes these words, separated by spaces, if they come next.
    bool Take(std::string_view phrase);

    // These fail when there is no such argument.
    std::string Word();
    float Number();
    int Integer();
    /// A number that is not negative.
    float Seconds();

    /// The optional last argument of an `until`.
    float Patience() { return Empty() ? 30 : Seconds(); }

private:
    std::vector<std::string> words_;
    size_t next_ = 0;
};

}  // namespace velo::drive
