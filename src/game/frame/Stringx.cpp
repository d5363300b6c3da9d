/*
 * Hashes, shortens and splits texts, and reads letter-and-number codes such as "ab12cd3". Both
 * code readers collect the runs first and keep the last match.
 */
#include "game/frame/Stringx.h"

#include "engine/core/Strings.h"
#include "game/frame/Utilityx.h"
#include "platform/formats/Digest.h"
#include "platform/system/Log.h"

namespace velo::Stringx {
namespace {

struct Run {
    StringIntPair pair;
    bool followsLast;  ///< Nothing stands between it and the run before.
};

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Every run of letters that has digits after it. A text shorter than `shortest` is logged and has none.
std::vector<Run> FindRuns(std::string_view text, size_t shortest) {
    std::vector<Run> runs;
    if (text.size() < shortest) {
        Log::Info("Invalid string: {}", text);
        return runs;
    }
    const auto end = text.end();
    // Starting lastEnd at the end of the text keeps the first run from counting as a follower.
    for (auto at = text.begin(), lastEnd = end; at != end;) {
        const auto letters = std::find_if(at, end, IsLetter);
        const auto digits = std::find_if_not(letters, end, IsLetter);
        at = std::find_if_not(digits, end, IsDigit);
        // Letters without digits make no run; the search goes on behind them.
        if (at == digits) continue;
        runs.push_back({{std::string(letters, digits), Utilityx::ParseInt({digits, at})}, letters == lastEnd});
        lastEnd = at;
    }
    return runs;
}

}  // namespace

std::string CheckMD5(std::string_view text) { return Md5Hex(text); }

std::string LimitString(std::string_view text, int maxLength) {
    // Counts UTF-8 characters, not bytes: continuation bytes are passed over, so none is cut in
    // half. With a limit of 2, "héy" gives "hé", which is three bytes.
    const auto beginsExcess = [&maxLength](char byte) { return (byte & 0xC0) != 0x80 && maxLength-- <= 0; };
    return {text.begin(), std::ranges::find_if(text, beginsExcess)};
}

std::vector<std::string> SplitString(std::string_view text) { return Split(text, ','); }

StringIntPair BreakStringIntoPair(std::string_view text) {
    const std::vector<Run> runs = FindRuns(text, 2);
    // The last run wins: "a1 b2" gives b and 2. Without a run the pair is a default one.
    return runs.empty() ? StringIntPair{} : runs.back().pair;
}

DoubleStringIntPair BreakStringIntoDoublePair(std::string_view text) {
    const std::vector<Run> runs = FindRuns(text, 4);
    DoubleStringIntPair last;
    for (size_t second = 1; second < runs.size(); ++second) {
        // A gap rules a pair out: "a1 b2c3" gives b2 with c3.
        if (!runs[second].followsLast) continue;
        const StringIntPair &a = runs[second - 1].pair, &b = runs[second].pair;
        last = {a.str, b.str, a.val, b.val};
        // Skips the run just used, so pairs never overlap: "a1b2c3" gives a1 with b2, and
        // "a1b2c3d4" gives c3 with d4.
        ++second;
    }
    return last;
}

}  // namespace velo::Stringx
