/*
 * Builds the news scene: a dialog over a splash backdrop, with a title, the running version, a
 * card for each entry of kNews and two buttons. The texts and pictures are flat objects in the 3D
 * scene, so their layout is written in design units and scaled by kFlatUnit on the way in. Adding
 * news means extending the table, within the room that the panel leaves.
 */
#include "content/frame/PersistentRoots.h"
#include "content/scenes/StartUpScenes.h"
#include "content/screens/SplashBackdrop.h"
#include "content/ui/Buttons.h"
#include "content/ui/Interface.h"
#include "game/screens/WhatsNewDialog.h"
#include "game/screens/WhatsNewManager.h"
#include "game/ui/DialogButton.h"
#include "platform/system/Device.h"

namespace velo {
namespace {

using namespace style;

// The views don't own their text, so an entry should point at string literals, as the table's do.
// An entry that names no tint gets a gold icon.
struct News {
    std::string_view icon, headline, detail;
    Color tint = kGold;
};

constexpr News kNews[] = {
    {"icons/flag", "FOUR HIGHWAYS", "Suburbs, desert, snowy peaks and giant redwoods."},
    {"icons/star", "EIGHT RIDERS, SIX BIKES", "Each rider has a voice, and three outfits to ruin.", kWhite},
    {"icons/boost", "CLOSER CALLS", "Brush past the traffic to fill your boost tank.", kWhite},
};

Vec3 OnDialog(float x, float y) { return Vec3{x, y, 0} * kFlatUnit; }

void AddNews(Object& root, const News& news, float y) {
    // Depth decides what covers what: the panel is at 0.2, the card at 0.1, and the icon and texts
    // at 0, in front of both.
    AddQuad(root, "Card", WithZ(OnDialog(0, y), 0.1f), Vec2{720, 96} * kFlatUnit, "ui/card", kRaised);
    AddQuad(root, "Icon", OnDialog(-304, y), Vec2{64 * kFlatUnit}, news.icon, news.tint);
    const Vec2 box = Vec2{590, 40} * kFlatUnit;
    // Text is anchored at its left, at x = -250, which clears the icon's right edge at -304 + 32 =
    // -272. The box of 590 then ends at 340, inside the card's edge at 360.
    AddText3D(root, "Headline", OnDialog(-250, y + 18), news.headline, HeadingText(32 * kFlatUnit, anchor::kLeft),
              kWhite, box);
    AddText3D(root, "Detail", OnDialog(-250, y - 20), news.detail, BodyText(25 * kFlatUnit, anchor::kLeft), kMuted,
              box);
}

void AddDialog(Scene& scene) {
    Object& root = AddFlatRoot(scene, "Whats New Dialog", {0, 0, kDialogDepth});
    auto& dialog = root.Add<WhatsNewDialog>();
    AddQuad(root, "Panel", {0, 0, 0.2f}, Vec2{800, 610} * kFlatUnit, "ui/panel");
    dialog.titleText = AddText3D(root, "Title", OnDialog(0, 244), "WHAT'S NEW", HeadingText(64 * kFlatUnit));
    // The dialog's body text is the version line; the news cards are separate objects that it
    // isn't given.
    dialog.bodyText = AddText3D(root, "Version", OnDialog(0, 190), "Version " + Device::ApplicationVersion(),
                                BodyText(24 * kFlatUnit), kMuted);
    // `exchange` passes on the old y and stores the next, so the rows are at 112, 6 and -100.
    // Cards are 96 high, which leaves gaps of 10. A fourth row would land at -206, on top of the
    // button at -222.
    for (float y = 112; const News& news : kNews) AddNews(root, news, std::exchange(y, y - 106));
    // Button positions are passed in design units, without OnDialog.
    AddUIButton<DialogButton>(root, "Done Button", {0, -222}, {"GOT IT", "icons/check", Tone::Accent}, nullptr, {});
    AddUIButton<DialogButton>(root, "Cancel Button", {326, 250}, {.icon = "icons/close", .size = {80, 64}}, nullptr,
                              {});
}

void BuildScene(Scene& scene) {
    AddPersistentRoots(scene);
    AddSplashBackdrop(scene, 100);
    AddInterface(scene);
    AddDialog(scene);
    scene.AddWith<WhatsNewManager>("Whats New Manager");
}

}  // namespace

void RegisterWhatsNewScene() { RegisterScene("Whats New", BuildScene); }

}  // namespace velo
