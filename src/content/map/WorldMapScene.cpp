#include "content/map/WorldMapScene.h"

#include "content/highway/HighwayPlan.h"
#include "content/map/MapOverlay.h"
#include "content/map/MapPin.h"
#include "content/map/WorldMapLand.h"
#include "content/map/WorldMapLayout.h"
#include "content/store/Store.h"
#include "content/style/Widgets.h"
#include "content/ui/Interface.h"
#include "engine/animation/BezierPath.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Canvas.h"
#include "game/frame/PhysicsManager.h"
#include "game/map/ChallengeMapPath.h"
#include "game/map/ChallengePathDrawer.h"
#include "game/map/MapDecorations.h"
#include "game/map/MapPoint.h"
#include "game/map/MapTutorialArrow.h"
#include "game/map/MapView.h"
#include "game/map/WorldMap.h"
#include "game/map/WorldMapPinUI.h"
#include "game/map/WorldMapPoints.h"
#include "game/map/WorldMapStatusText.h"
#include "game/map/WorldMapTutorial.h"
#include "game/map/WorldMapTutorialUI.h"
#include "game/map/WorldMapUI.h"
#include "game/replay/PlayerChallengeInfo.h"
#include "game/store/CurrencyParticles.h"
#include "game/ui/AutoDestroy.h"

namespace velo {
namespace {

using namespace style;

/// Far under the highway, where nothing else is ever drawn.
constexpr Vec3 kMapOrigin{0, -600, 0};
/// From what the camera looks at: straight up and back, so that it looks down at 55 degrees.
constexpr Vec3 kCameraOffset{0, 60, -42};
constexpr float kRoadHeight = 0.62f, kRoadWidth = 1.1f;
constexpr float kPanMargin = 6;
/// More at the top: the popup of a pin on the far coast stands above it, and must fit below the currency bar.
constexpr float kPopupRoom = 14;
constexpr Color kRoad = Rgb(0x5B5F70);
constexpr int kOverlayOrder = kMainCanvasOrder - 5;  ///< Under the dialogs and the back button.
/// From the interface's camera: beyond its flat buttons and dialogs, and within its reach.
constexpr float kOverlayDepth = 15;

void BuildCompletionBurst(Object& root) {
    root.SetLayer(PhysicsManager::WorldMap);
    auto& burst = root.Add<ParticleSystem>();
    burst.looping = false;
    burst.duration = 0.2f;
    burst.rate = 0;
    burst.bursts = {{.time = 0, .count = 40}};
    burst.shape = ParticleSystem::Shape::Sphere;
    burst.radius = 0.6f;
    burst.speed = {6, 12};
    burst.lifetime = {0.6f, 1.1f};
    burst.size = {0.4f, 0.8f};
    burst.gravity = {0, -9, 0};
    burst.drag = 2;
    burst.colors = {kGold, kAccent, kWhite};
    burst.colorOverLife = {kWhite, kWhite, kClear};
    burst.material = MakeMaterial("Transparent");
    // It takes itself away once it has played.
    root.Add<TimedDestroy>().length = 2;
}

LineRenderer& AddLine(Object& parent, std::string name, std::vector<Vec3> points, float width, Color color) {
    auto& line = parent.AddChild(std::move(name)).Add<LineRenderer>();
    line.points = std::move(points);
    line.worldSpace = false;
    line.flat = true;
    line.startWidth = line.endWidth = width;
    line.startColor = line.endColor = color;
    line.SetSharedMaterials({MakeMaterial("Transparent")});
    return line;
}

void AddPath(Object& region, const MapLayout::Path& layout) {
    Object& path = region.AddChild(layout.name);
    for (const MapLayout::Point& point : layout.points) path.AddChild(point.name, point.position).Add<MapPoint>();
    auto& curve = path.Add<BezierPath>();
    std::vector<BezierPath::Anchor> anchors;
    for (const MapLayout::Point& point : layout.points)
        anchors.push_back({point.position + Vec3{0, kRoadHeight - point.position.y, 0}, {}});
    curve.SetAnchors(anchors);
    // The road is always there; the path's own line lies on it while the path is in play, over the roads that meet it.
    AddLine(path, "Road", curve.Vertices(), kRoadWidth, kRoad).roundEnds = true;
    path.Add<ChallengeMapPath>();
    auto& drawer = path.Add<ChallengePathDrawer>();
    drawer.challengePathMat = MakeMaterial("Transparent");
    drawer.viewColor = kWhite;
    drawer.width = 0.55f;
    drawer.lineRenderer = AddLine(path, "Line", curve.Vertices(), 0.55f, kWhite);
    drawer.lineRenderer->sortingOrder = 1;
}

/// Those that join the paths' roads into one network.
void AddRoads(Object& map, const MapLayout& layout) {
    Object& roads = map.AddChild("Roads");
    for (const std::vector<Vec3>& road : layout.roads) {
        std::vector<Vec3> points = road;
        for (Vec3& point : points) point.y = kRoadHeight;
        AddLine(roads, "Road", std::move(points), kRoadWidth, kRoad).roundEnds = true;
    }
}

Object& AddLand(Scene& scene, const MapLayout& layout) {
    Object& map = scene.Add("World Map", kMapOrigin);
    map.SetLayer(PhysicsManager::WorldMap);
    AddMapLand(map, layout);
    Object& points = map.AddChild("Points");
    auto& table = points.Add<WorldMapPoints>();
    table.minPointDistance = 2;
    // The widest caption across, and a head with its caption over it and a clock under it along.
    table.pinClearance = {9.5f, 11.5f};
    for (const MapLayout::Region& layoutRegion : layout.regions) {
        Object& region = points.AddChild(layoutRegion.name);
        for (const MapLayout::Point& town : layoutRegion.towns)
            region.AddChild(town.name, town.position).Add<MapPoint>();
        for (const MapLayout::Point& stop : layoutRegion.stops)
            region.AddChild(stop.name, stop.position).Add<MapPoint>().freeRideStop = true;
        for (const MapLayout::Path& path : layoutRegion.paths) AddPath(region, path);
    }
    AddRoads(map, layout);
    return map;
}

void AddCameraWork(Object& map, WorldMap& world, const MapLayout& layout) {
    Object& home = map.AddChild("Map Camera Home", layout.home + kCameraOffset);
    home.SetLocalRotation(LookRotation(-kCameraOffset));
    world.camTransform = home;
    auto& view = map.AddChild("Map View", layout.home).Add<MapView>();
    view.cameraViewTransform = home;
    // A little beyond the coast, so that a pin near it can still be brought to the middle.
    const Vec3 margin{kPanMargin, 0, kPanMargin};
    view.lowerLeftTransform =
        map.AddChild("Lower Left", Vec3{layout.low.x, 0, layout.low.y + kCameraOffset.z} - margin);
    view.upperRightTransform = map.AddChild(
        "Upper Right", Vec3{layout.high.x, 0, layout.high.y + kCameraOffset.z} + margin + Vec3{0, 0, kPopupRoom});
    world.mapView = view;
}

void AddSprites(WorldMapUI& ui) {
    ui.freeRideSprite = RequireSprite("icons/play");
    ui.storeSprite = RequireSprite("icons/store");
    ui.challengeSprite = RequireSprite("icons/flag");
    ui.eventSprite = RequireSprite("icons/clock");
    ui.playerVSSprite = RequireSprite("icons/friends");
    ui.fugitiveSprite = RequireSprite("icons/warning");
    ui.survivorSprite = RequireSprite("icons/heart");
    ui.scoreSprite = RequireSprite("icons/star");
    ui.multiRunSprite = RequireSprite("icons/trophy");
    ui.rewardSprite = RequireSprite("icons/box");
    ui.silverRewardSprite = RequireSprite("icons/box");
    ui.inifiteBoostsSprite = RequireSprite("icons/boost");
}

void AddTutorial(Object& canvas, WorldMapUI& ui) {
    Object& banner = AddRect(canvas, "Map Tutorial", Around(anchor::kBottom, {0, 92}, {860, 130}));
    Object& panel = AddPanel(banner, "Panel", Filling());
    // Captions in the muted colour, so that the words that the text itself sets in white stand out.
    banner.Add<WorldMapTutorialUI>().text = AddLabel(panel, "Text", Filling({32, 14}), {}, HeadingText(36), kMuted);
    Object& arrows = AddRect(canvas, "Map Tutorial Arrow");
    auto& arrow = arrows.Add<MapTutorialArrow>();
    arrow.rect = RectTransform::Of(AddIcon(arrows, "Arrow",
                                           {anchor::kBottomLeft, anchor::kBottomLeft, anchor::kCenter, {}, {72, 72}},
                                           "icons/arrow-down", kAccent)
                                       .Owner());
    // Over the caption, and over an open popup.
    arrow.offset1 = {0, 190};
    arrow.offset2 = {0, 500};
    arrow.offset3 = {0, 190};
    ui.mapTutorialArrow = arrow;
    auto& tutorial = canvas.Add<WorldMapTutorial>();
    // As the onboarding's rival challenge describes them; their ghost is the shipped "TutorialMatch".
    tutorial.tutorialPlayerChallenge = std::make_shared<PlayerChallengeInfo>();
    tutorial.tutorialPlayerChallenge->playerName = "21_Ravik";
    tutorial.tutorialPlayerChallenge->ghostKey = "TutorialMatch";
    tutorial.tutorialPlayerChallenge->playerCharacterInfo = {"Hellcat", "Zipper"};
    tutorial.tutorialPlayerChallenge->skillLevel = 1;
    tutorial.tutorialPlayerChallenge->score = 120;
}

void AddStatusLine(Object& canvas, WorldMapUI& ui) {
    Object& line = AddRect(canvas, "Status Line", Around(anchor::kBottom, {0, 44}, {640, 52}));
    auto& status = line.Add<WorldMapStatusText>();
    status.background = AddImage(line, "Plate", Filling(), "ui/plate", kInk.WithAlpha(0.9f));
    status.offlineText = AddLabel(line, "Text", Filling({24, 4}), {}, HeadingText(28), kGold);
    status.Hide();
    ui.statusText = status;
}

/// Lays the pins into the picture of the interface's camera, behind its flat buttons, so that the back button and the
/// counters in the corners stay over a pin that is dragged under them.
void UnderFlatButtons(const Scene& scene, Object& canvas) {
    const Object* eye = scene.Find(kInterfaceCameraName);
    Camera* camera = eye ? eye->Get<Camera>() : nullptr;
    if (!camera) return;
    canvas.SetLayer(PhysicsManager::CVNUI);
    canvas.Get<Canvas>()->camera = *camera;
    canvas.Get<Canvas>()->planeDistance = kOverlayDepth;
}

void AddOverlay(Scene& scene) {
    Object& canvas = AddCanvas(scene, "World Map UI", kOverlayOrder);
    UnderFlatButtons(scene, canvas);
    auto& ui = canvas.Add<WorldMapUI>();
    // A pin's caption and stars over its head, its reward and clock under its point, and the widest caption.
    ui.pinAbove = 175;
    ui.pinBelow = 75;
    ui.pinHalfWidth = 120;
    // The back button and the currency bar.
    ui.barsHeight = 100;
    Object& pins = AddRect(canvas, "Pins");
    ui.mapPinPoolGroup = RectTransform::Of(pins);
    ui.templateElement = pins.AddChild(Template{"World Map Pin", BuildMapPin}).Get<WorldMapPinUI>();
    Object& safeArea = AddRect(canvas, "Safe Area");
    ui.safeAreaRect = RectTransform::Of(safeArea);
    AddTutorial(canvas, ui);
    AddStatusLine(canvas, ui);
    AddSprites(ui);
    // Over the pins that pay out.
    ui.currencyParticles = AddCurrencyParticles(canvas, "Pay-Out Particles");
    ui.infiniteBoostParticles = AddCurrencyParticles(canvas, "Infinite Boost Particles");
}

}  // namespace

void AddWorldMap(Scene& scene) {
    const MapLayout& layout = WorldMapLayout();
    Object& map = AddLand(scene, layout);
    auto& world = map.Add<WorldMap>();
    for (const Ref<MapName>& name : map.GetAllInChildren<MapName>(Search::IncludeInactive)) world.names.push_back(name);
    world.completeMapItemPrefab = {"Map Completion Burst", BuildCompletionBurst};
    world.completeChallengeCrumb = {AudioClip::Named("ui/stamp"), 0.7f};
    AddCameraWork(map, world, layout);
    // The suburbs' midday sun, on the map alone.
    Object& sun = map.AddChild("Map Sun");
    sun.SetRotation(SunRotation());
    Light& light = sun.Add<Light>();
    light.color = Rgb(0xFFF4DE);
    light.intensity = 1.05f;
    light.shadowStrength = 0.45f;
    light.cullingMask = MaskOf(PhysicsManager::WorldMap, PhysicsManager::MapCharacter);
    light.SetEnabled(false);
    world.mapLight = light;
    AddOverlay(scene);
    AddMapOverlay(scene);
}

}  // namespace velo
