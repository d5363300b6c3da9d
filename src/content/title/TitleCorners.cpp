/*
 * Sets the title's small buttons along three corners of a flat 3D root and ties each to the object
 * that answers its message. Most of the work goes through AddPlain, which makes the button, and
 * Pin, which places it by its step from the corner. The mute button is put together by hand,
 * because its own quad has to carry the icon. The heart targets the root itself, where StoreLink
 * answers it.
 */
#include "content/title/TitleCorners.h"

#include "content/ui/Buttons.h"
#include "content/ui/Interface.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/screens/CornerButtons.h"
#include "game/screens/TitleNotificationManager.h"
#include "game/services/SocialManager.h"

namespace velo {
namespace {

using namespace style;

constexpr Vec2 kSize{84, 66};
/// From one button's middle to the next along an edge: a gap between their tap areas that no finger slips across.
constexpr float kPitch = kSize.x + 8;

class StoreLink final : public Component {
public:
    // The name must stay the same as the message of the heart button below, or a press finds no
    // handler here.
    StoreLink() { Answer("OpenAppStore", &StoreLink::Open); }

private:
    void Open() { TitleNotificationManager::OpenAppStore(); }
};

/// `place` counts along the edge from the corner.
void Pin(UIButton& button, Vec2 corner, float place) {
    // With a pitch of 84 + 8 = 92, places 0, 1 and 2 put a button's middle 62, 154 and 246 units
    // along the edge. The distance from the other edge is 83 - 33 = 50.
    PinToCorner(button.Owner(), corner, {62 + kPitch * place, kCornerButtonsTop - kSize.y / 2});
}

template <class T>
T& AddPlain(Object& root, std::string name, std::string_view icon, Object& target, std::string message) {
    return AddUIButton<T>(root, std::move(name), {}, {.icon = icon, .size = kSize}, &target, std::move(message));
}

/// A toggle swaps the picture of its own renderer, so here the icon is the button and the face is behind it.
MuteButtonUI& AddMute(Object& root, Object& titleManager) {
    constexpr Vec2 kFace = kSize * kFlatUnit;
    Object& icon = AddQuad(root, "Mute Button", {0, 0, -0.15f}, kFace, "ui/music-on").Owner();
    // A child of the icon, so the two move together, with a positive depth that keeps the face
    // behind the picture.
    AddQuad(icon, "Face", {0, 0, 0.05f}, kFace, "ui/button-secondary");
    icon.Add<BoxCollider>(Vec3{kFace, 0.02f});
    auto& button = icon.Add<MuteButtonUI>();
    StyleButton(button, &titleManager, "MuteButtonPressed");
    button.buttonCrumb = {};
    // The music-off picture goes in `textures` and the music-on picture, which the quad also
    // starts with, in `textureAlt`.
    button.textures = {RequireSprite("ui/music-off")->Picture()};
    button.textureAlt = RequireSprite("ui/music-on")->Picture();
    return button;
}

}  // namespace

Object& AddCornerButtons(Scene& scene, Object& titleManager) {
    Object& root = AddFlatRoot(scene, "Corner Buttons");
    root.Add<StoreLink>();
    root.Add<SocialManager>();
    Pin(AddPlain<SettingsButtonUI>(root, "Settings Button", "icons/settings", titleManager, "SettingsPressed"),
        anchor::kBottomRight, 0);
    Pin(AddMute(root, titleManager), anchor::kBottomRight, 1);
    auto& fullscreen = AddPlain<FullscreenButtonUI>(root, "Fullscreen Button", "icons/fullscreen", titleManager,
                                                    "FullscreenButtonPressed");
    // AddPlain sets up only what the plain buttons share, so the icon's renderer and the two
    // pictures are handed over here.
    fullscreen.icon = fullscreen.Owner().Child("Icon")->Get<MeshRenderer>();
    fullscreen.enterIcon = RequireSprite("icons/fullscreen")->Picture();
    fullscreen.leaveIcon = RequireSprite("icons/fullscreen-leave")->Picture();
    Pin(fullscreen, anchor::kTopRight, 0);
    Pin(AddPlain<FacebookButtonUI>(root, "Social Button", "icons/friends", titleManager, "FacebookButtonPressed"),
        anchor::kBottomLeft, 0);
    Pin(AddPlain<HeartButtonUI>(root, "Heart Button", "icons/heart", root, "OpenAppStore"), anchor::kBottomLeft, 1);
    Pin(AddPlain<UIButton>(root, "Maker Button", "icons/info", titleManager, "CVNButtonPressed"), anchor::kBottomLeft,
        2);
    return root;
}

}  // namespace velo
