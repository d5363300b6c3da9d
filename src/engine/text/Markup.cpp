/*
 * Splits marked-up UTF-8 into characters with their size and colour, or strips the tags. Both
 * loops first offer the front of the remaining text to OpenTags::Take; what it refuses is read as
 * ordinary text, even a lone opening bracket. Each round takes at least one byte, which ends the
 * loops.
 */
#include "engine/text/Markup.h"

#include <charconv>

#include "engine/core/Strings.h"

namespace velo {
namespace {

// In bytes, brackets included. An opening bracket that is not closed within them is ordinary text.
constexpr size_t kLongestTag = 24;
constexpr int kLargestSize = 500;

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"white", 0xFFFFFF},  {"black", 0x000000}, {"grey", 0x808080}, {"red", 0xFF3B30},  {"orange", 0xFFA500},
    {"yellow", 0xFFE52E}, {"green", 0x4CD964}, {"lime", 0x00FF00}, {"cyan", 0x00FFFF}, {"blue", 0x3C8CFF},
};

// Refuses an empty string, a sign, a value over 32 bits, and digits followed by something else.
std::optional<uint32_t> ParseWhole(std::string_view digits, int base) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, hex] : kNamedColors) {
        if (EqualsIgnoreCase(value, name)) return Rgb(hex);
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    const std::optional<uint32_t> hex = ParseWhole(value.substr(1), 16);
    if (!hex) return std::nullopt;
    // #FFA50080 is shifted to 0xFFA500, and its last byte 0x80 gives an alpha of 128 / 255, about
    // 0.5.
    return value.size() == 7 ? Rgb(*hex) : Rgb(*hex >> 8, static_cast<float>(*hex & 0xFF) / 255);
}

/// The tags that are open at some place in a text.
struct OpenTags {
    // Two separate stacks, so a size may close before a colour that was opened inside it.
    std::vector<float> sizes;
    std::vector<Color> colors;

    /// Takes a tag off the front of `text`, if it begins with one.
    bool Take(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        const size_t end = text.substr(0, kLongestTag).find('>');
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        if (tag == "/size") {
            // A closing tag with nothing to close is still taken, and so disappears from the text.
            if (!sizes.empty()) sizes.pop_back();
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (tag.starts_with("size=")) {
            const std::optional<uint32_t> size = ParseWhole(tag.substr(5), 10);
            if (!size) return false;
            sizes.push_back(Clamp(static_cast<float>(*size), 1, kLargestSize));
        } else if (tag.starts_with("color=")) {
            const std::optional<Color> color = ParseColor(tag.substr(6));
            if (!color) return false;
            colors.push_back(*color);
        } else {
            return false;
        }
        return true;
    }
};

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // These bytes cannot start a character: continuation bytes, leads of overlong pairs, and leads
    // beyond U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return U'?';
    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Keeps the lead's own bits, with the mask 0x1F, 0x0F or 0x07 for one, two or three following
    // bytes. E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t code = lead & (0x3F >> following);
    for (int count = 0; count < following; ++count) {
        // The byte that breaks the sequence is left in the text, so a tag right after a cut
        // character still works.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return U'?';
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text) {
    std::vector<StyledCharacter> characters;
    characters.reserve(text.size());
    OpenTags open;
    while (!text.empty()) {
        if (open.Take(text)) continue;
        StyledCharacter& character = characters.emplace_back(StyledCharacter{TakeCharacter(text)});
        if (!open.sizes.empty()) character.size = open.sizes.back();
        if (!open.colors.empty()) character.color = open.colors.back();
    }
    return characters;
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    OpenTags open;
    while (!text.empty()) {
        if (open.Take(text)) continue;
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

}  // namespace velo
