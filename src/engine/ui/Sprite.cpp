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
    if (!(numbers >> pixelsPerUnit >> border.min.x >> border.min.y >> border.max.x >> border.max.y)) {
        throw std::runtime_error("cannot read " + note.string());
    }
    return std::make_shared<Sprite>(Resources::Require<Texture>(name), pixelsPerUnit, border);
}

}  // namespace

void RegisterSprites() {
    const Path folder = Folders::Assets() / "images";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const Path& note = entry.path();
        if (note.extension() != ".sprite") continue;
        const std::string name = note.lexically_relative(folder).replace_extension().generic_string();
        Resources::Register<Texture>(name, [name] { return Texture::FromAsset("images/" + name + ".png"); });
        Resources::Register<Sprite>(name, [note, name] { return ReadSprite(note, name); });
    }
}

SpritePtr RequireSprite(std::string_view name) { return Resources::Require<Sprite>(name); }

}  // namespace velo
