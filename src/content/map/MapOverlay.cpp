#include "content/map/MapOverlay.h"

#include "content/highway/HighwayMaterials.h"
#include "content/kit/Solids.h"
#include "content/riders/DisplayMotorcycle.h"
#include "content/style/Widgets.h"
#include "content/ui/Interface.h"
#include "content/ui/SkillStars.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RawImage.h"
#include "game/frame/PhysicsManager.h"
#include "game/map/EventMapUI.h"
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
constexpr Color kEvent = Rgb(0xFF5A1F);   ///< As the event pins' caption.
constexpr Vec2 kPictureSize{500, 600}, kEventPictureSize{660, 600};
constexpr int kPanelOrder = kMainCanvasOrder - 4;  ///< Over the map's pins, under the dialogs.

/// A turntable with a rim of the panel's colour.
MeshPtr StageFloor(Color rim) {
    return (Cylinder(5.5f, 0.2f, 48).Move({0, -0.2f, 0}).Paint(Rgb(0x2A2F3A)) +
            Cylinder(5.8f, 0.12f, 48).Move({0, -0.26f, 0}).Paint(rim))
        .Finish();
}

/// What the stage shows for one of its two panels, on a floor of its own.
Object& AddStageGroup(Object& root, std::string name, const MeshPtr& floor) {
    Object& group = root.AddChild(std::move(name));
    group.SetLayer(PhysicsManager::MapCharacter);
    Object& floorObject = group.AddChild("Floor");
    floorObject.SetLayer(PhysicsManager::MapCharacter);
    floorObject.Add<MeshRenderer>(floor, SceneryMaterial());
    return group;
}

void AddStage(MapOverlayScene& overlay) {
    Object& root = overlay.Owner();
    root.SetLayer(PhysicsManager::MapCharacter);
    static const MeshPtr versusFloor = StageFloor(kVersus), eventFloor = StageFloor(kEvent);
    overlay.playerChallengeGO = AddStageGroup(root, "Player Challenge", versusFloor);
    // Standing, the rider is beside the bike, whose nose is towards the camera; both turned a little to show depth.
    overlay.opponentTrans = root.AddChild("Opponent", {0.7f, 0, 0});
    overlay.opponentTrans->SetLocalEuler({0, -20, 0});

    overlay.eventGO = AddStageGroup(root, "Event", eventFloor);
    // A fan of three, noses towards the camera, the outer two a little back and turned in.
    const auto moto = [&root](const char* name, Vec3 place, float turn) {
        Object& pose = root.AddChild(name, place);
        pose.SetLocalEuler({0, turn, 0});
        return Ref<Object>(pose);
    };
    overlay.eventMoto1 = moto("Event Moto 1", {-1.6f, 0, -1.3f}, 30);
    overlay.eventMoto2 = moto("Event Moto 2", {0, 0, -2.4f}, 0);
    overlay.eventMoto3 = moto("Event Moto 3", {1.6f, 0, -1.3f}, -30);
    overlay.eventMotorcyclePrefab = StagedDisplayMotorcycle();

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

/// The foot of a panel's card: what winning pays, and the buttons that ride and go back.
template <class Panel>
void AddRewardAndButtons(Object& card, Panel& ui, std::string_view ride) {
    AddCaption(card, "Reward Caption", -318, "REWARD");
    Object& row = AddRow(card, "Reward", Across(1, -364, 48, 24), 8).Owner();
    auto& reward = row.Add<RewardGroup>();
    reward.rewardIcon = AddIcon(row, "Icon", Sized({44, 44}), "icons/gas-cap", kGold);
    reward.rewardText = AddLabel(row, "Amount", Sized({120, 44}), "0", NumberText(40, anchor::kLeft), kGold);
    ui.rewardGroup = reward;

    Button& play =
        AddButton(card, "Play Button", Around(anchor::kBottom, {0, 140}, {300, 80}), ride, Tone::Accent, "icons/play");
    play.clickEvent.Connect([&ui] { ui.PlayPressed(); });
    Button& back = AddButton(card, "Back Button", Around(anchor::kBottom, {0, 52}, {300, 72}), "BACK", Tone::Secondary);
    back.clickEvent.Connect([&ui] { ui.BackPressed(); });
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
    AddRewardAndButtons(card, ui, "RACE");
}

void AddEventPanelContent(Object& root, EventMapUI& ui, MapOverlayScene& overlay) {
    AddScrim(root).color = kInk.WithAlpha(0.92f);
    Object& frame =
        AddPanel(root, "Event Frame", Around(anchor::kCenter, {-190, 10}, kEventPictureSize + Vec2{16, 16}));
    overlay.eventPicture = AddRect(frame, "Picture", Filling({8, 8})).Add<RawImage>();

    Object& card = AddPanel(root, "Card", Around(anchor::kCenter, {370, 10}, {380, 616}));
    AddLabel(card, "Kind", Across(1, -28, 34), "TIMED EVENT", HeadingText(26), kEvent);
    AddLabel(card, "Title", Across(1, -82, 64, 24), "EVENT", HeadingText(50));
    AddLabel(card, "Text", Across(1, -150, 96, 28), "Only for a while: ride its course before it ends.", BodyText(24),
             kMuted);
    AddRewardAndButtons(card, ui, "RIDE");
}

}  // namespace

void AddMapOverlay(Scene& scene) {
    auto& overlay = scene.AddWith<MapOverlayScene>("Map Overlay Scene");
    overlay.Owner().SetLocalPosition(kStage);
    AddStage(overlay);
    Object& canvas = AddCanvas(scene, "Player Challenge Map UI", kPanelOrder);
    AddPanelContent(canvas, canvas.Add<PlayerChallengeMapUI>(), overlay);
    Object& eventCanvas = AddCanvas(scene, "Event Map UI", kPanelOrder);
    AddEventPanelContent(eventCanvas, eventCanvas.Add<EventMapUI>(), overlay);
}

}  // namespace velo
