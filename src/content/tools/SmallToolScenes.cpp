/*
 * Builds six small scenes, each of which tries out one part of the game on its own, and registers
 * them by name at the end. A builder sets up a studio or a highway, adds the components under
 * trial and puts up a tool panel with a status line. The button handlers run after the builder has
 * returned, so they capture Ref handles by value. Three scripts do the work that recurs each
 * frame: Chase moves the camera, while HintNews and BackendNews rewrite the status line.
 */
#include "content/tools/SmallToolScenes.h"

#include <fmt/format.h>

#include "content/frame/PersistentRoots.h"
#include "content/highway/Highways.h"
#include "content/style/Flat3D.h"
#include "content/style/Palette.h"
#include "content/style/Widgets.h"
#include "content/tools/Seating.h"
#include "content/tools/ToolPanel.h"
#include "content/ui/Interface.h"
#include "content/workshop/RiderShowcase.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "game/frame/GameSettings.h"
#include "game/frame/Tutorial.h"
#include "game/map/MapUI.h"
#include "game/presentation/ColourEffects.h"
#include "game/screens/MainMenuUI.h"
#include "game/screens/MansBubbleUI.h"
#include "game/store/CurrencyManager.h"
#include "game/tools/MotorcycleBody.h"
#include "game/tools/SceneTools.h"
#include "game/tools/SkyloomWorkshop.h"
#include "game/ui/Instructions.h"
#include "game/world/Backgrounds.h"
#include "game/world/HighwayManager.h"

namespace velo {
namespace {

/// Lays a long road, and keeps behind the body.
class Chase : public Script {
public:
    // Read every late frame without a check; the builder sets it right after adding the script.
    Ref<Object> body;

private:
    void OnStart() override {
        for (Backgrounds* horizon : World::Current().FindAll<Backgrounds>()) horizon->SetEnabled(false);
        HighwayManager& highways = *HighwayManager::i();
        // The highway is created first, then twelve segments are forced at once, so a long stretch
        // of road lies ahead from the start.
        highways.CreateHighway(HighwaySpawnMode::Continuous);
        for (int i = 0; i < 12; ++i) highways.ForceSpawnSegment("");
    }
    // Uses the late step so that it reads the place where the frame's movement has left the body.
    void OnLateFrame() override {
        const Vec3 place = body->Position();
        // The offsets are along the world's axes, not the body's, so the camera neither tilts nor
        // turns with the bike. With the body at height 0.3 and z 80, the camera stands at height
        // 3.3 and z 72 and looks at height 1.3 and z 86.
        Owner().SetPosition(place + Vec3{0, 3, -8});
        Owner().LookAt(place + Vec3{0, 1, 6});
    }
};

void BuildMotorcycleBody(Scene& scene) {
    AddPersistentRoots(scene);
    AddHighwaySetting(scene);
    Object& body = scene.Add("Motorcycle Body", {0, 0.3f, 80});
    body.SetLocalEuler({0, 180, 0});
    // Kinematic, so the body moves only as code tells it to and is not pushed by gravity or
    // contacts.
    body.Add<Rigidbody>().isKinematic = true;
    // The centre is raised by 0.7, half the height of 1.4, so the box stands on the body's origin.
    body.Add<BoxCollider>(Vec3{0.8f, 1.4f, 2.2f}, Vec3{0, 0.7f, 0});
    auto& prototype = body.Add<MotorcycleBodyTest>();
    prototype.pivotTransform = body.AddChild("Pivot");
    // Rider and bike are seated under the pivot while the collider sits on the body, so turning
    // the pivot leans what is seen without turning the box.
    prototype.pivotTransform->Add<Seating>();
    body.Add<MotorcycleBodyInput>();

    Object& camera = scene.Add("Camera");
    camera.SetTag("MainCamera");
    camera.Add<Camera>().farClip = 3000;
    camera.Add<Chase>().body = body;
    const ToolPanel panel = AddToolPanel(scene, "BODY", 0);
    panel.status.SetText("Tilt, or drag on the left, to steer");
}

void BuildModelSpin(Scene& scene) {
    Camera& camera = AddStudio(scene);
    camera.Owner().SetPosition({-4.2f, 2.8f, 7.6f});
    camera.Owner().LookAt({-1.4f, 0.8f, 0});

    Object& model = scene.Add("Model", {0, 0.1f, 0});
    model.Add<BoxCollider>(Vec3{1, 1.8f, 2.4f}, Vec3{0, 0.9f, 0});
    model.Add<ExampleScene_ModelSpin>();
    // The seat is a child of the model, so rider and bike turn along with it.
    model.AddChild("Seat", {0, 0, 0}).Add<Seating>();
    scene.Add("Left Out").Add<PrefabTester>();

    auto& names = scene.AddWith<PlayerNameGenerator>("Name Maker");
    names.preNames = {"Dusty", "Turbo", "Chrome", "Lucky", "Midnight", "Rusty"};
    names.postNames = {"Rider", "Wheels", "Comet", "Coyote", "Piston", "Drifter"};
    const ToolPanel panel = AddToolPanel(scene, "MODEL SPIN", 1);
    panel.status.SetText("Flick the motorcycle to spin it");
    const Ref<PlayerNameGenerator> maker = names;
    const Ref<Label> status = panel.status;
    AddTool(panel, "NAME", [maker, status] { status->SetText(maker->GenerateName()); });
}

void BuildColourEffects(Scene& scene) {
    Camera& camera = AddStudio(scene);
    camera.Owner().SetPosition({-4.2f, 2.8f, 7.6f});
    camera.Owner().LookAt({-1.4f, 0.8f, 0});
    scene.Add("Model", {0, 0.1f, 0}).AddChild("Seat").Add<Seating>();

    // Both effects sit on the camera's object and start switched off, which agrees with the first
    // status line. Their amounts are set once here; the buttons change only which effect is
    // enabled and its shader.
    auto& saturate = camera.Owner().Add<SaturateEffect>();
    saturate.shader = &Shader::Require("Color Grade");
    saturate.saturationAmount = 1.6f;
    saturate.hueAmount = 0.3f;
    auto& desaturate = camera.Owner().Add<DesaturateEffect>();
    desaturate.shader = &Shader::Require("Color Grade");
    desaturate.saturationAmount = 0.15f;
    saturate.SetEnabled(false);
    desaturate.SetEnabled(false);

    const ToolPanel panel = AddToolPanel(scene, "COLOUR", 4);
    panel.status.SetText("No effect");
    const Ref<SaturateEffect> hue = saturate;
    const Ref<DesaturateEffect> grey = desaturate;
    const Ref<Label> status = panel.status;
    // Each button leaves one effect on, or none.
    const auto pick = [hue, grey, status](ColourEffect* on, const Shader* shader, std::string_view news) {
        // Enables an effect by comparing it with the chosen one. A null choice matches neither, so
        // OFF disables both.
        hue->SetEnabled(on == hue.Get());
        grey->SetEnabled(on == grey.Get());
        // The shader is written on every pick, so the null that NO SHADER sets is gone again at
        // the next SATURATE. OFF has no effect to write to, hence the check.
        if (on) on->shader = shader;
        status->SetText(news);
    };
    const Shader* grade = &Shader::Require("Color Grade");
    AddTool(panel, "SATURATE", [=] { pick(hue.Get(), grade, "Saturated and turned in hue"); });
    AddTool(panel, "DESATURATE", [=] { pick(grey.Get(), grade, "Desaturated"); });
    AddTool(panel, "NO SHADER",
            [=] { pick(hue.Get(), nullptr, "Saturate without its shader lets the picture through"); });
    AddTool(panel, "OFF", [=] { pick(nullptr, nullptr, "No effect"); });
}

/// The steering hint: a card that flies in, rocks and shrinks away between four markers.
Template InstructionCard(Object& root) {
    // The markers are made once, when the template is put together, and hang under the root rather
    // than the card. They therefore stay in place while cards come and go, and each new card is
    // given the same four.
    const auto marker = [&root](const char* name, Vec3 position, float roll) {
        Object& mark = root.AddChild(name, position);
        mark.SetLocalEuler({0, 0, roll});
        return Ref<Object>(mark);
    };
    // Left and right lie 0.08 to either side of the centre and 0.02 above it, rolled 14 degrees in
    // opposite directions, which gives the card its rocking.
    const Ref<Object> offscreen = marker("Offscreen", {0, -1.6f, 0}, 0), center = marker("Center", {0.2f, 0.1f, 0}, 0),
                      left = marker("Left", {0.12f, 0.12f, 0}, 14), right = marker("Right", {0.28f, 0.12f, 0}, -14);
    return {"Instruction Card", [=](Object& card) {
                using namespace style;
                auto& hint = card.Add<Instructions>();
                hint.offscreenTransform = offscreen;
                hint.centerTransform = center;
                hint.leftRotTransform = left;
                hint.rightRotTransform = right;
                // The card's plate has a depth of 0.05 while phone and text are at 0, so they do
                // not share a plane. Sizes are laid out in interface units and scaled to the world
                // by kFlatUnit.
                AddQuad(card, "Card", {0, 0, 0.05f}, Vec2{420, 300} * kFlatUnit, "ui/card", kRaised);
                AddQuad(card, "Phone", {0, 30 * kFlatUnit, 0}, Vec2{150 * kFlatUnit}, "icons/phone");
                AddText3D(card, "Text", {0, -100 * kFlatUnit, 0}, "TILT TO STEER", HeadingText(40 * kFlatUnit));
            }};
}

/// A finger that taps three times at the right of the screen, a second after it is put up; `clip` empty for one that
/// removes itself unseen.
Template TapHint(const std::string& clip) {
    // The clip's name is copied into the template, so it does not depend on the caller's string,
    // which in the button handler is a temporary.
    return {"Tap Hint", [clip](Object& root) {
                auto& clips = root.Add<ClipPlayer>();
                auto tap = std::make_shared<AnimationClip>("hint-tap", 2.4f);
                // Each tap takes 0.8 seconds, shrinking to 0.8 of full size and growing back: the
                // small sizes fall at 0.4, 1.2 and 2 seconds. The track finds its target by name,
                // so "Finger" has to match the quad made below.
                tap->Scale("Finger", {{0, kOne},
                                      {0.4f, Vec3{0.8f}},
                                      {0.8f, kOne},
                                      {1.2f, Vec3{0.8f}},
                                      {1.6f, kOne},
                                      {2, Vec3{0.8f}},
                                      {2.4f, kOne}});
                clips.AddClip(tap);
                auto& hint = root.Add<Tutorial>();
                hint.playAnimation = clip;
                hint.afterSeconds = 1;
                hint.baseRenderer =
                    style::AddQuad(root, "Finger", {}, Vec2{140 * style::kFlatUnit}, "icons/touch", Rgb(0xFF5A1F));
            }};
}

/// Keeps the panel's line on the tap hint, once one has been put up.
class HintNews : public Script {
public:
    Ref<Label> line;

private:
    void OnFrame() override {
        // Searched anew each frame, since hints are put up by the buttons and go away by
        // themselves.
        const Tutorial* hint = World::Current().FindFirst<Tutorial>();
        // Stays true once a hint has been found, so the builder's opening line is kept until then,
        // and "No tap hint stands" appears only after one has gone.
        seen_ = seen_ || hint;
        if (!seen_) return;
        // While a hint exists, its finger's renderer tells the two states apart: disabled during
        // the wait, enabled while it plays.
        line->SetText(!hint                           ? "No tap hint stands"
                      : hint->baseRenderer->Enabled() ? "The tap hint plays"
                                                      : "The tap hint waits");
    }

    bool seen_ = false;
};

void BuildInstructions(Scene& scene) {
    AddStudio(scene);
    AddInterface(scene);
    Object& root = AddFlatRoot(scene, "Instructions");
    const Template card = InstructionCard(root);
    // Room for three buttons: PLAY and the two that the loop below adds.
    const ToolPanel panel = AddToolPanel(scene, "INSTRUCTIONS", 3);
    panel.status.SetText("The hint plays once, then is gone");
    scene.AddWith<HintNews>("Hint News").line = panel.status;
    const Ref<Object> parent = root;
    AddTool(panel, "PLAY", [card, parent] {
        // The card is looked for by its template's name, so pressing again while one is up does
        // not stack a second on top.
        if (!parent->Child("Instruction Card")) Instantiate(card, parent.Get());
    });
    // The tap hints get a root of their own because their buttons test whether it has no children.
    // The instructions root holds four markers and would fail that test every time.
    Object& hints = AddFlatRoot(scene, "Hints", {0.6f, -0.3f, 0});
    const Ref<Object> hintParent = hints;
    for (const auto& [caption, clip] : {std::pair{"TAP HINT", "hint-tap"}, {"HINT, NO CLIP", ""}}) {
        // Both buttons share one parent, so only one hint stands at a time, whichever button put
        // it up. The caption and clip are literals, so keeping a pointer to the clip's name is
        // enough.
        AddTool(panel, caption, [hintParent, clip = clip] {
            if (hintParent->Children().empty()) Instantiate(TapHint(clip), hintParent.Get());
        });
    }
}

/// The plain menu panel, with its login and gas-caps lines, and the speech bubble.
void BuildMenuPanels(Scene& scene) {
    using namespace style;
    AddStudio(scene);
    Object& safeArea = AddInterface(scene);
    // Each panel hides its children, its plate among them.
    Object& menuRoot = AddRect(safeArea, "Main Menu", At(anchor::kTopRight, {-24, -24}, {340, 300}));
    auto& ui = menuRoot.Add<MainMenuUI>();
    Object& menu = AddPanel(menuRoot, "Panel", Filling());
    ui.userText = AddLabel(menu, "User", Across(1, -24, 40, 20), "Not logged in", BodyText(26), kMuted);
    ui.loginButtonText = AddLabel(menu, "Login", Across(1, -76, 48, 20), {}, HeadingText(36));
    ui.currencyText = AddLabel(menu, "Gas Caps", Across(1, -140, 56, 20), {}, NumberText(44), kGold);
    const Ref<MainMenuUI> menuUI = ui;
    AddButton(menu, "Map Button", Around(anchor::kBottom, {0, 56}, {220, 64}), "MAP", Tone::Secondary, "icons/flag")
        .clickEvent.Connect([menuUI] { menuUI->ShowMap(); });

    // Takes the same rect as the main menu, so the two would cover each other if both were shown.
    Object& mapRoot = AddRect(safeArea, "Map Panel", At(anchor::kTopRight, {-24, -24}, {340, 300}));
    auto& map = mapRoot.Add<MapUI>();
    Object& mapPanel = AddPanel(mapRoot, "Panel", Filling());
    AddLabel(mapPanel, "Title", Across(1, -24, 60, 20), "MAP", HeadingText(44));
    AddLabel(mapPanel, "Text", Across(1, -96, 80, 24), "The career map opens from the title.", BodyText(26), kMuted);
    const Ref<MapUI> mapUI = map;
    AddButton(mapPanel, "Leave Button", Around(anchor::kBottom, {0, 56}, {220, 64}), "BACK", Tone::Secondary,
              "icons/back")
        .clickEvent.Connect([mapUI] { mapUI->Leave(); });

    Object& bubble = AddFlatRoot(scene, "Bubble", {0.35f, -0.1f, 0});
    auto& speech = bubble.Add<MansBubbleUI>();
    speech.bubbleRenderer = AddQuad(bubble, "Picture", {}, Vec2{360, 200} * kFlatUnit, "ui/intro-bubble");
    // The picture starts hidden, so the bubble is not on view as soon as the scene is built.
    speech.bubbleRenderer->SetEnabled(false);

    const ToolPanel panel = AddToolPanel(scene, "MENU PANELS", 3);
    panel.status.SetText("The menu keeps the gas caps");
    const Ref<MainMenuUI> shown = ui;
    const Ref<MansBubbleUI> talk = speech;
    AddTool(panel, "100 GAS CAPS", [] { CurrencyManager::i()->GiveGasCaps(100, false); });
    AddTool(panel, "MENU", [shown] {
        // Showing and hiding act on the children, so the state is read from the child named
        // "Panel" and not from the menu's own object. That name has to match the one given to
        // AddPanel above.
        if (shown->Owner().Child("Panel")->ActiveSelf()) return shown->Hide();
        shown->Show();
    });
    AddTool(panel, "BUBBLE", [talk] { talk->Show(); });
}

/// Keeps the panel's line on the backend workshop's news.
class BackendNews : public Script {
public:
    Ref<SkyloomWorkshop> workshop;
    Ref<Label> line;

private:
    void OnFrame() override {
        // Rewritten every frame from the workshop's current state, so text set on this label
        // elsewhere lasts only until the next frame. The counts and the player's name fill the
        // first line, the workshop's news the second.
        line->SetText(fmt::format("{} of {} ghosts up, the last by {}\n{}", workshop->GhostsUploaded(),
                                  workshop->GhostsOffered(), workshop->CurrentPlayer().Name(), workshop->News()));
    }
};

void BuildBackendWorkshop(Scene& scene) {
    AddStudio(scene);
    auto& workshop = scene.AddWith<SkyloomWorkshop>("Backend Workshop");
    // Options and settings are given as soon as the component is added, before the scene begins to
    // run.
    workshop.createRandomPlayer = true;
    workshop.gameSettings = GameSettings::Shipped();
    const ToolPanel panel = AddToolPanel(scene, "BACKEND", 3);
    panel.status.SetText("Test players and their ghosts go up, one a second");
    auto& news = scene.AddWith<BackendNews>("News");
    news.workshop = workshop;
    news.line = panel.status;
    const Ref<SkyloomWorkshop> tool = workshop;
    // None of these buttons writes to the status line, since BackendNews would replace the text on
    // the next frame; what they bring about is seen through the workshop's counts and news.
    AddTool(panel, "SHOULD UPLOAD", [tool] { tool->ShouldUploadGhost(); });
    AddTool(panel, "SELECT GHOST", [tool] { tool->SelectRandomGhost(); });
    AddTool(panel, "UPLOAD GHOST", [tool] { tool->UploadGhost(); });
}

}  // namespace

void RegisterSmallToolScenes() {
    RegisterScene("Backend Workshop", BuildBackendWorkshop);
    RegisterScene("Menu Panels", BuildMenuPanels);
    RegisterScene("Instructions", BuildInstructions);
    RegisterScene("Colour Effects", BuildColourEffects);
    RegisterScene("Model Spin", BuildModelSpin);
    RegisterScene("Motorcycle Body", BuildMotorcycleBody);
}

}  // namespace velo
