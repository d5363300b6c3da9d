/*
 * Splits a line of a script into words and hands them out one after another. The constructor does
 * all the splitting; the readers then move a shared position forward, and a missing or unfit word
 * ends in Fail.
 */
#include "drive/Arguments.h"

#include <charconv>

#include "engine/core/Strings.h"
#include "engine/math/Math.h"

namespace velo::drive {
namespace {

constexpr std::string_view kBlanks = " \t\r";

/// `at` moves from the opening quote to behind the closing one.
std::string ReadQuoted(std::string_view line, size_t& at) {
    std::string word;
    for (++at; at < line.size() && line[at] != '"'; ++at) {
        // A backslash as the line's last character has nothing to escape and stands for itself.
        const bool escaped = line[at] == '\\' && at + 1 < line.size();
        if (escaped) ++at;
        // Only n changes its meaning, into a line break; any other escaped character, such as a
        // quote, stands for itself.
        word += escaped && line[at] == 'n' ? '\n' : line[at];
    }
    if (at++ == line.size()) Fail("a quote is not closed");
    return word;
}

}  // namespace

std::optional<double> ToNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a finite number: 1.5x, inf and an empty text all give nothing.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

Arguments::Arguments(std::string_view line) {
    // A # opens a remark only where a word would begin, so a#b stays one word.
    for (size_t at = 0; (at = line.find_first_not_of(kBlanks, at)) < line.size() && line[at] != '#';) {
        if (line[at] == '"') {
            words_.push_back(ReadQuoted(line, at));
        } else {
            // For the last word the end is npos; substr cuts that to the line's length, and the
            // next search ends the loop.
            const size_t start = std::exchange(at, line.find_first_of(kBlanks, at));
            words_.emplace_back(line.substr(start, at - start));
        }
    }
}

std::string_view Arguments::Peek(size_t ahead) const {
    return ahead < Count() ? std::string_view(words_[next_ + ahead]) : std::string_view();
}

bool Arguments::Take(std::string_view phrase) {
    size_t matched = 0;
    for (const std::string& word : Split(phrase, ' ')) {
        if (Peek(matched++) != word) return false;
    }
    // Moves on only after the whole phrase has matched, so a failed try leaves the words for the
    // next.
    next_ += matched;
    return true;
}

std::string Arguments::Word() {
    if (Empty()) Fail("an argument is missing");
    return words_[next_++];
}

float Arguments::Number() {
    const std::string word = Word();
    const std::optional<double> number = ToNumber(word);
    if (!number) Fail("\"{}\" is not a number", word);
    return static_cast<float>(*number);
}

int Arguments::Integer() { return RoundToInt(Number()); }

float Arguments::Seconds() {
    const float seconds = Number();
    if (seconds < 0) Fail("a time cannot be negative");
    return seconds;
}

}  // namespace velo::drive
