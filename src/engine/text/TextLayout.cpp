/*
 * Breaks a text into lines and places its glyphs, with y upwards. Measure turns the markup into
 * cells, BreakLines groups them into lines, Fit looks for the scale, and LayOutText applies that
 * scale while it moves the pen. Cells and lines stay at full size throughout, so trying another
 * scale needs no new measuring.
 */
#include "engine/text/TextLayout.h"

#include <limits>

#include "engine/text/Markup.h"

namespace velo {
namespace {

constexpr float kLineHeight = 1.17f;  ///< In ems.
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr int kShrinkSteps = 8;

/// A character with its measures at full size.
struct Cell {
    StyledCharacter character;
    const Glyph* glyph;
    float size;
    float kerning;  ///< Towards the cell before it.
    float advance;

    bool Blank() const { return character.code == U' '; }
};

struct Line {
    size_t begin = 0, end = 0;
    float width = 0;
    float size = 0;  ///< Of its largest character.
};

struct Lines {
    std::vector<Line> lines;
    Vec2 size;
    bool splitsWord = false;
};

std::vector<Cell> Measure(std::string_view text, const TextStyle& style, const Font& font) {
    std::vector<Cell> cells;
    cells.reserve(text.size());
    for (StyledCharacter character : ParseMarkup(text)) {
        if (character.code == U'\t') character.code = U' ';
        // Drops control characters such as a carriage return, so a CR LF pair makes one line
        // break.
        if (character.code < U' ' && character.code != U'\n') continue;
        const Glyph& glyph = font.GlyphOf(character.code == U'\n' ? U' ' : character.code);
        const float size = character.size.value_or(style.size);
        const float kerning = cells.empty() ? 0 : font.Kerning(*cells.back().glyph, glyph) + style.letterSpacing;
        cells.push_back({character, &glyph, size, kerning * size, glyph.advance * size});
    }
    return cells;
}

Lines BreakLines(const std::vector<Cell>& cells, const TextStyle& style, float maxWidth) {
    Lines result;
    // The <= gives an empty text one line, and a text that ends in a newline an empty last one.
    for (size_t begin = 0; begin <= cells.size();) {
        Line line{begin, begin};
        std::optional<Line> atLastBlank;
        bool full = false;
        for (; line.end < cells.size() && cells[line.end].character.code != U'\n'; ++line.end) {
            const Cell& cell = cells[line.end];
            const bool first = line.end == begin;
            // Stored before the blank is added, so the line's width leaves it out. In a run of
            // blanks the first one counts.
            if (cell.Blank() && !first && !cells[line.end - 1].Blank()) atLastBlank = line;
            const float width = line.width + (first ? 0 : cell.kerning) + cell.advance;
            // The first cell goes in even when it is too wide; otherwise the outer loop would not
            // move on.
            full = width > maxWidth && !first;
            if (full) break;
            line.width = width;
            line.size = std::max(line.size, cell.size);
        }
        // Goes back to the last blank. With cells 10 wide, no kerning and a limit of 45, "ab cd"
        // overflows at the d with 50, and the line becomes "ab" of width 20.
        if (full && atLastBlank) line = *atLastBlank;
        result.splitsWord |= full && !atLastBlank;
        if (line.size == 0) line.size = style.size;

        result.size.x = std::max(result.size.x, line.width);
        result.size.y += line.size * kLineHeight * (result.lines.empty() ? 1 : style.lineSpacing);
        result.lines.push_back(line);

        begin = line.end;
        while (full && begin < cells.size() && cells[begin].Blank()) ++begin;
        // Steps over the newline that ended the line, or past the end to finish the loop.
        if (begin == cells.size() || cells[begin].character.code == U'\n') ++begin;
    }
    return result;
}

/// The largest scale that the style allows at which the text fits, and its lines at that scale.
std::pair<float, Lines> Fit(const std::vector<Cell>& cells, const TextStyle& style, Vec2 room) {
    const auto linesAt = [&](float scale) {
        // Cells are at full size, so the limit grows instead: 100 units of room at scale 0.5 hold
        // 200.
        return BreakLines(cells, style, style.wrap ? room.x / scale : kUnlimited);
    };
    const auto fits = [&](const Lines& lines, float scale) {
        // A split word counts as not fitting, so a text that may shrink does so before it splits a
        // word.
        return !lines.splitsWord && lines.size.x * scale <= room.x && lines.size.y * scale <= room.y;
    };
    Lines lines = linesAt(1);
    if (style.shrinkTo >= 1 || fits(lines, 1)) return {1, std::move(lines)};

    // Each step halves the range and keeps its upper end at a scale that did not fit. The lower
    // end starts untested, so at shrinkTo the text may still overflow.
    float low = style.shrinkTo, high = 1;
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (low + high) / 2;
        (fits(linesAt(middle), middle) ? low : high) = middle;
    }
    return {low, linesAt(low)};
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Rect box) {
    const Font& font = style.font ? *style.font : Font::Named("body");
    const std::vector<Cell> cells = Measure(text, style, font);
    const Vec2 room{box.size.x > 0 ? box.size.x : kUnlimited, box.size.y > 0 ? box.size.y : kUnlimited};
    const auto [scale, broken] = Fit(cells, style, room);

    const Vec2 size = broken.size * scale;
    TextLayout layout{.font = &font,
                      .extent = {box.position + (box.size - size) * style.align, size},
                      .lineCount = static_cast<int>(broken.lines.size()),
                      .scale = scale};
    layout.glyphs.reserve(cells.size());

    // Capitals stand in the middle of their line, so that a centred caption looks centred.
    const float descent = (kLineHeight - font.CapHeight()) / 2;
    float bottom = layout.extent.Max().y;
    for (const Line& line : broken.lines) {
        // These heights must match the ones that BreakLines added up, or the lines would leave the
        // extent.
        bottom -= line.size * scale * kLineHeight * (&line == &broken.lines.front() ? 1 : style.lineSpacing);
        Vec2 pen{box.position.x + (box.size.x - line.width * scale) * style.align.x,
                 bottom + descent * line.size * scale};
        for (size_t index = line.begin; index < line.end; ++index) {
            const Cell& cell = cells[index];
            // BreakLines left out the first cell's kerning as well, so the pen ends at the line's
            // width.
            if (index != line.begin) pen.x += cell.kerning * scale;
            if (cell.glyph->ink.size.x > 0) {
                layout.glyphs.push_back({cell.glyph, pen, cell.size * scale, cell.character.color});
            }
            pen.x += cell.advance * scale;
        }
    }
    return layout;
}

}  // namespace velo
