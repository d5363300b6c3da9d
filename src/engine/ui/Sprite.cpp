/*
 * Enters baked pictures among the resources by name, and cuts a sprite into the pieces that
 * stretch it over an area. Registration walks the image folder but leaves reading the notes and
 * pictures to the loaders it hands over. Slicing works on the border and size that a sprite took
 * from its note.
 */
#include "engine/ui/Sprite.h"

#include <sstream>

#include "engine/core/Resources.h"
#include "platform/system/Folders.h"

namespace velo {
namespace {

constexpr size_t kLargestNote = 256;

/// The note that is baked beside each picture holds its pixels to a unit, then its border.
SpritePtr ReadSprite(const Path& note, const std::string& name) {
    std::istringstream numbers(ReadFile(note, kLargestNote).value_or(""));
    float pixelsPerUnit = 0;
    Sprite::Border border;
    // A note that cannot be read arrives as empty text and fails here just as one with too few
    // numbers does.
    if (!(numbers >> pixelsPerUnit >> border.min.x >> border.min.y >> border.max.x >> border.max.y)) {
        throw std::runtime_error("cannot read " + note.string());
    }
    return std::make_shared<Sprite>(Resources::Require<Texture>(name), pixelsPerUnit, border);
}

}  // namespace

std::vector<SpriteSlice> SliceSprite(const Sprite* sprite, const Rect& area) {
    if (area.size.x <= 0 || area.size.y <= 0) return {};
    if (!sprite) return {{area, {{0, 0}, {1, 1}}}};
    const Sprite::Border& border = sprite->Slices();
    // How far the two borders could be scaled before they fill the area: 20 + 20 units in a width
    // of 30 give 0.75. The tiny minimum keeps an axis without borders from dividing by zero.
    const Vec2 room = area.size / glm::max(border.min + border.max, Vec2{1e-6f});
    const bool strip = border.min.y + border.max.y == 0;
    // A strip of height 40 drawn 80 high gets a scale of 2, so an end of 10 units becomes 20 wide,
    // unless the width has less room. Other sprites never scale their border above 1.
    const float scale = std::min({strip ? area.size.y / sprite->Size().y : 1, room.x, room.y});

    // Four lines on each axis bound three cells. Only the cuts are scaled; the uvs keep to the
    // unscaled border, so a shrunken border still shows its whole picture.
    const std::array cuts{area.Min(), area.Min() + border.min * scale, area.Max() - border.max * scale, area.Max()};
    const std::array uvs{Vec2{0}, border.min / sprite->Size(), 1.f - border.max / sprite->Size(), Vec2{1}};
    std::vector<SpriteSlice> slices;
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [row, column](const std::array<Vec2, 4>& lines) {
                const Vec2 min{lines[column].x, lines[row].y}, max{lines[column + 1].x, lines[row + 1].y};
                return Rect{min, max - min};
            };
            // Empty cells are dropped: a sprite without a border gives one piece, and one with
            // side borders only gives three at most.
            if (cell(cuts).size.x > 0 && cell(cuts).size.y > 0) slices.push_back({cell(cuts), cell(uvs)});
        }
    }
    return slices;
}

void RegisterSprites() {
    const Path folder = Folders::Assets() / "images";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const Path& note = entry.path();
        if (note.extension() != ".sprite") continue;
        const std::string name = note.lexically_relative(folder).replace_extension().generic_string();
        // The loaders copy the name and the note's path, because both locals end with this turn of
        // the loop.
        Resources::Register<Texture>(name, [name] { return Texture::FromAsset("images/" + name + ".png"); });
        Resources::Register<Sprite>(name, [note, name] { return ReadSprite(note, name); });
    }
}

SpritePtr RequireSprite(std::string_view name) { return Resources::Require<Sprite>(name); }

}  // namespace velo
