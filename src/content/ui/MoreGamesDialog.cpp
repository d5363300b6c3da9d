/*
 * Registers, under the dialog's `kPath`, the function that fills a given root: a component, a
 * panel, a title and body text that the component keeps, four links in two rows and a close
 * button. No press is handled here; the buttons are `DialogButton`s given neither a receiver nor a
 * message.
 */
#include "content/ui/MoreGamesDialog.h"

#include "content/ui/Buttons.h"
#include "game/services/MoreGamesDialog.h"
#include "game/ui/DialogButton.h"

namespace velo {
namespace {

using namespace style;

constexpr Vec2 kLinkSize{284, 84};

// Scales a place in the dialog's own units for `AddText3D`. `AddUIButton` is handed the same units
// unscaled, so its places must not go through here.
Vec3 OnDialog(float x, float y) { return Vec3{x, y, 0} * kFlatUnit; }

void AddLink(Object& root, std::string name, Vec2 position, std::string_view caption, std::string_view icon,
             Tone tone) {
    AddUIButton<DialogButton>(root, std::move(name), position, {caption, icon, tone, kLinkSize}, nullptr, {});
}

void BuildMoreGames(Object& root) {
    auto& dialog = root.Add<MoreGamesDialog>();
    AddQuad(root, "Panel", {0, 0, 0.2f}, Vec2{640, 500} * kFlatUnit, "ui/panel");
    dialog.titleText = AddText3D(root, "Title", OnDialog(0, 180), "MORE GAMES", HeadingText(56 * kFlatUnit));
    dialog.bodyText = AddText3D(root, "Body", OnDialog(0, 126), "More rides from the makers of Velostrand",
                                BodyText(24 * kFlatUnit), kMuted);
    // Columns 300 apart hold buttons 284 wide, which leaves 16 between them; rows 108 apart and 84
    // high leave 24.
    AddLink(root, "Button 1", {-150, 36}, "GAME ONE", "icons/play", Tone::Accent);
    AddLink(root, "Button 2", {150, 36}, "GAME TWO", "icons/play", Tone::Accent);
    AddLink(root, "Button Rate Us", {-150, -72}, "RATE US", "icons/star", Tone::Secondary);
    AddLink(root, "Button Tweet Us", {150, -72}, "FOLLOW US", "icons/friends", Tone::Secondary);
    AddText3D(root, "Note", OnDialog(0, -168), "Each opens in your browser", BodyText(22 * kFlatUnit), kMuted);
    AddUIButton<DialogButton>(root, "Cancel Button", {266, 196}, {.icon = "icons/close", .size = {80, 64}}, nullptr,
                              {});
}

}  // namespace

void RegisterMoreGamesDialog() { RegisterTemplate(MoreGamesDialog::kPath, BuildMoreGames); }

}  // namespace velo
