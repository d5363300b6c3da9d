#include "content/map/MapOverlay.h"

#include "content/highway/HighwayMaterials.h"
#include "content/kit/Solids.h"
#include "content/style/Widgets.h"
#include "content/ui/Interface.h"
#include "content/ui/SkillStars.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RawImage.h"
#include "game/frame/PhysicsManager.h"
#include "game/map/MapOverlayScene.h"
#include "game/map/PlayerChallengeMapUI.h"
#include "game/ui/RewardGroup.h"
#include "game/ui/SkillGroup.h"

namespace velo {
namespace {

using namespace style;

constexpr Vec3 kStage{0, 3000, 0};  ///< Above the versus set of the end screen, out of sight of both.
constexpr Color kStageColor = Rgb(0x161B2E);
constexpr Color kVersus = Rgb(0x7A2BD0);  ///< As the versus pins' caption.
constexpr Vec2 kPictureSize{500, 600};
constexpr int kPanelOrder = kMainCanvasOrder - 4;  ///< Over the map's pins, under the dialogs.

void AddStage(MapOverlayScene& overlay) {
    Object& root = overlay.Owner();
    root.SetLayer(PhysicsManager::MapCharacter);
    Object& versus = root.AddChild("Player Challenge");
    versus.SetLayer(PhysicsManager::MapCharacter);
    static const MeshPtr floor = (Cylinder(5.5f, 0.2f, 48).Move({0, -0.2f, 0}).Paint(Rgb(0x2A2F3A)) +
                                  Cylinder(5.8f, 0.12f, 48).Move({0, -0.26f, 0}).Paint(kVersus))
                                     .Finish();
    Object& floorObject = versus.AddChild("Floor");
    floorObject.SetLayer(PhysicsManager::MapCharacter);
    floorObject.Add<MeshRenderer>(floor, SceneryMaterial());
    overlay.playerChallengeGO = versus;
    // Standing, the rider is beside the bike, whose nose is towards the camera; both turned a little to show depth.
    overlay.opponentTrans = root.AddChild("Opponent", {0.7f, 0, 0});
    overlay.opponentTrans->SetLocalEuler({0, -20, 0});

    Object& eye = root.AddChild("Stage Camera", {0, 1.5f, -9.5f});
    eye.SetLocalEuler({3, 0, 0});
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 30;
    camera.cullingMask = MaskOf(PhysicsManager::MapCharacter);
    camera.clearMode = ClearMode::SolidColor;
    camera.backgroundColor = kStageColor;
    camera.atmosphere = false;
    camera.order = -10;  // Before the screen's cameras, which do not use its picture until the next frame.
    overlay.stageCamera = camera;
    overlay.audioListener = eye.Add<AudioListener>();
}

Label& AddCaption(Object& parent, std::string name, float y, std::string_view text) {
    return AddLabel(parent, std::move(name), Across(1, y, 30, 24), text, BodyText(22), kMuted);
}

void AddPanelContent(Object& root, PlayerChallengeMapUI& ui, MapOverlayScene& overlay) {
    AddScrim(root).color = kInk.WithAlpha(0.92f);
    Object& frame = AddPanel(root, "Opponent Frame", Around(anchor::kCenter, {-230, 10}, kPictureSize + Vec2{16, 16}));
    auto& picture = AddRect(frame, "Picture", Filling({8, 8})).Add<RawImage>();
    overlay.stagePicture = picture;

    Object& card = AddPanel(root, "Card", Around(anchor::kCenter, {250, 10}, {420, 616}));
    AddLabel(card, "Versus", Across(1, -28, 34), "PLAYER CHALLENGE", HeadingText(26), Rgb(0xC39BF5));
    ui.playerNameText = AddLabel(card, "Name", Across(1, -82, 64, 24), {}, HeadingText(50));
    ui.skillGroup = AddSkillStars(AddRow(card, "Stars", Across(1, -142, 40, 24), 6).Owner(), 36, kGold);

    AddCaption(card, "Score Caption", -204, "SCORE TO BEAT");
    ui.scoreText = AddLabel(card, "Score", Across(1, -250, 60, 24), "0", NumberText(56), kWhite);
    AddCaption(card, "Reward Caption", -318, "REWARD");
    Object& row = AddRow(card, "Reward", Across(1, -364, 48, 24), 8).Owner();
    auto& reward = row.Add<RewardGroup>();
    reward.rewardIcon = AddIcon(row, "Icon", Sized({44, 44}), "icons/gas-cap", kGold);
    reward.rewardText = AddLabel(row, "Amount", Sized({120, 44}), "0", NumberText(40, anchor::kLeft), kGold);
    ui.rewardGroup = reward;

    Button& play = AddButton(card, "Play Button", Around(anchor::kBottom, {0, 140}, {300, 80}), "RACE", Tone::Accent,
                             "icons/play");
    play.clickEvent.Connect([&ui] { ui.PlayPressed(); });
    Button& back = AddButton(card, "Back Button", Around(anchor::kBottom, {0, 52}, {300, 72}), "BACK", Tone::Secondary);
    back.clickEvent.Connect([&ui] { ui.BackPressed(); });
}

}  // namespace

void AddMapOverlay(Scene& scene) {
    auto& overlay = scene.AddWith<MapOverlayScene>("Map Overlay Scene");
    overlay.Owner().SetLocalPosition(kStage);
    AddStage(overlay);
    Object& canvas = AddCanvas(scene, "Player Challenge Map UI", kPanelOrder);
    AddPanelContent(canvas, canvas.Add<PlayerChallengeMapUI>(), overlay);
}

}  // namespace velo
