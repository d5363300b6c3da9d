/*
 * Lays out sample widgets with fixed example values on one canvas, above a backdrop and a few flat
 * objects drawn in the world. BuildStyleSheet makes the status label first, because the settings
 * and the buttons keep a reference to it and write to it whenever they are used. The other panels
 * only display. The label must therefore live as long as those controls, which it does as part of
 * the same canvas.
 */
#include "content/workshop/StyleSheet.h"

#include <fmt/format.h>

#include "content/style/Flat3D.h"
#include "content/style/Widgets.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/UIParticleSystem.h"

namespace velo {
namespace {

using namespace style;

// The height also sets that of the row that holds the panels, and the scroll list's rows are sized
// to fit the width.
constexpr Vec2 kPanelSize{304, 330};

void AddTopBar(Object& canvas) {
    AddIcon(canvas, "Logo", At(anchor::kTopLeft, {16, -10}, {480, 100}), "logo");
    Object& counters = AddGrid(canvas, "Counters", At(anchor::kTopRight, {-16, -12}, {380, 100}), 2, 14).Owner();
    AddCounter(counters, "Gas Caps", Sized({180, 42}), "icons/gas-cap", "12,480");
    AddCounter(counters, "Boosts", Sized({180, 42}), "icons/boost", "∞");
    AddCounter(counters, "Keys", Sized({180, 42}), "icons/key", "7");
    AddCounter(counters, "Engine Parts", Sized({180, 42}), "icons/engine-part", "1,250,000");
}

// The object keeps the title as written for its name, while the label shows it in capitals.
Object& AddTitledPanel(Object& parent, const std::string& title) {
    Object& panel = AddPanel(parent, title, Sized(kPanelSize));
    AddLabel(panel, "Title", Across(1, -16, 50, 24), ToUpper(title), HeadingText(38));
    return panel;
}

void AddSettings(Object& panel, Label& status) {
    for (const auto& [caption, y] : {std::pair{"Music", -76.f}, {"Blood", -132.f}}) {
        // The comparison picks the starting state: Music at -76 starts on, Blood at -132 starts
        // off. Both share one handler, which finds out who called it from the pressed control, so
        // the object's name has to be readable as the caption.
        AddToggle(panel, caption, Across(1, y, 48, 24), caption, y > -100).changedEvent.Connect([&status](bool on) {
            status.SetText(CanvasSystem::Current().PressedControl()->Owner().Name() + (on ? " is on" : " is off"));
        });
    }
    AddLabel(panel, "Caption", Across(1, -198, 36, 24), "Turn sensitivity", BodyText(24, anchor::kLeft), kMuted);
    AddSlider(panel, "Sensitivity", Across(1, -238, 48, 32), 0.7f).changedEvent.Connect([&status](float value) {
        // Rounds to one decimal, so 0.68 reads as 0.7.
        status.SetText(fmt::format("Sensitivity {:.1f}", value));
    });
}

void AddResults(Object& panel) {
    AddLabel(panel, "Score", Across(1, -64, 70, 24), "48,210", NumberText(60), kGold);
    AddLabel(panel, "Goal", Across(1, -134, 70, 24),
             "Get <color=orange><size=32>25</size></color> close calls without braking", BodyText(24));
    AddProgressBar(panel, "Progress", Across(1, -214, 24, 24), 0.65f);
    Object& stars = AddRow(panel, "Stars", Across(0, 26, 56), 6).Owner();
    for (const char* sprite : {"icons/star", "icons/star", "icons/star-empty"}) {
        AddIcon(stars, "Star", Sized({52, 52}), sprite);
    }
    Object& dial = AddImage(stars, "Dial", Sized({48, 48}), "ui/ring", kRaised).Owner();
    // The same ring is laid over the dull one and filled to 0.7, so 252 degrees show in the boost
    // colour and the remaining 108 stay dull.
    CanvasImage& sweep = AddImage(dial, "Sweep", Filling(), "ui/ring", kBoost);
    sweep.SetFill(CanvasImage::Fill::Clockwise);
    sweep.SetFillAmount(0.7f);
}

void AddScores(Object& panel) {
    // The insets leave 264 by 226 of the panel. The rows are exactly that wide, and twelve of them
    // at 42 need at least 504 in height, so the list has something to scroll.
    Object& rows = AddScrollList(panel, "List", Inset(20, 28, 20, 76)).content->Owner();
    for (int rank = 1; rank <= 12; ++rank) {
        Object& row = AddImage(rows, "Row", Sized({264, 42}), "ui/plate", rank == 2 ? kAccent : kRaised).Owner();
        // Name and score both fill the whole row and are kept apart only by their alignment, so a
        // long name could run into the score.
        AddLabel(row, "Name", Filling({20, 0}), fmt::format("Rider {}", rank), BodyText(24, anchor::kLeft));
        // The literal is a double, so the division keeps its fraction until formatting. Rank 1
        // gets 96420, rank 2 gets 48210 and rank 12 gets 8035.
        AddLabel(row, "Score", Filling({20, 0}), FormatNumber(96420.0 / rank), NumberText(24, anchor::kRight));
    }
}

void AddIconStrip(Object& canvas) {
    Object& strip = AddGrid(canvas, "Icons", Across(0, 172, 88), 15, 6).Owner();
    // Takes whatever sprites the folder holds, so a new icon appears here without a change to the
    // code.
    for (const std::string& icon : Resources::List<Sprite>("icons/")) AddIcon(strip, icon, Sized({44, 40}), icon);
}

ParticleSystem& AddConfetti(Object& parent) {
    Object& object = AddRect(parent, "Confetti", Sized({}));
    object.Add<UIParticleSystem>().particleTexture = RequireSprite("icons/gas-cap")->Picture();
    ParticleSystem& particles = object.Add<ParticleSystem>();
    // Nothing comes out by itself; the ride button asks for each burst through Emit.
    particles.playOnEnable = false;
    particles.shape = ParticleSystem::Shape::Circle;
    particles.speed = {200, 520};
    particles.size = {28, 48};
    particles.spin = {-200, 200};
    // Measured in canvas units, like the speeds. A piece sent straight up at 520 peaks after about
    // 0.74 seconds, some 193 units higher.
    particles.gravity = {0, -700, 0};
    particles.colorOverLife = {kWhite, kWhite, kWhite.WithAlpha(0)};
    return particles;
}

void AddButtons(Object& canvas, Label& status) {
    Object& row = AddRow(canvas, "Buttons", Across(0, 80, 84), 2).Owner();
    AddIconButton(row, "Back", Sized(kIconButtonSize), "icons/back");
    AddButton(row, "Store", Sized({230, 80}), "STORE", Tone::Secondary, "icons/store");
    Button& ride = AddButton(row, "Ride", Sized({260, 80}), "RIDE!");
    AddButton(row, "Locked", Sized({230, 80}), "LOCKED", Tone::Secondary, "icons/lock").interactable = false;
    AddIconButton(row, "Retry", Sized(kIconButtonSize), "icons/retry", Tone::Accent);

    // The particles are a child of the button that triggers them, so the captured reference lasts
    // as long as the button does.
    ride.clickEvent.Connect([&confetti = AddConfetti(ride.Owner())] { confetti.Emit(24); });
    // Runs after the whole row is built so that it reaches all five buttons. Ride thus has two
    // handlers, one for confetti and one for the status. The pointer is captured by value because
    // the loop variable is gone by the time of a click.
    for (Button* button : row.GetAllInChildren<Button>()) {
        button->clickEvent.Connect([&status, button] { status.SetText("Pressed " + button->Owner().Name()); });
    }
}

void BuildStyleSheet(Scene& scene) {
    Camera& camera = scene.Add("Camera", {0, 0, -10}).Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 1;
    camera.clearMode = ClearMode::SolidColor;
    camera.atmosphere = false;

    Object& behind = AddCanvas(scene, "Behind", -1);
    // The backdrop is drawn through the camera, 20 units away. The flat objects stand at z = 0,
    // only 10 from the camera, and so appear in front of it.
    behind.Get<Canvas>()->camera = camera;
    behind.Get<Canvas>()->planeDistance = 20;
    AddBackdrop(behind, "Backdrop", "ui/backdrop");

    // `kFlatUnit` turns canvas-like measures into world units, so these pieces can be given in the
    // same numbers as the widgets.
    Object& flat = scene.Add("Flat", Vec3{250, -320, 0} * kFlatUnit);
    // Set back by 0.1, away from the camera, so that the trophy and the text lie in front of it.
    AddQuad(flat, "Plate", {0, 0, 0.1f}, Vec2{400, 52} * kFlatUnit, "ui/plate-dark");
    AddQuad(flat, "Trophy", {-160 * kFlatUnit, 0, 0}, Vec2{56 * kFlatUnit}, "icons/trophy");
    AddText3D(flat, "Text", {24 * kFlatUnit, 0, 0}, "Made of renderers", HeadingText(30 * kFlatUnit), kGold);

    Object& canvas = AddCanvas(scene, "Canvas");
    Object& plate = AddPlate(canvas, "Status", Around(anchor::kBottom, {-250, 40}, {400, 52}));
    Label& status = AddLabel(plate, "Text", Filling({20, 0}), "Try the controls", BodyText());
    AddTopBar(canvas);
    Object& panels = AddRow(canvas, "Panels", Across(1, -122, kPanelSize.y), 10).Owner();
    AddSettings(AddTitledPanel(panels, "Settings"), status);
    AddResults(AddTitledPanel(panels, "Wipeout!"));
    AddScores(AddTitledPanel(panels, "Top Riders"));
    AddIconStrip(canvas);
    AddButtons(canvas, status);
}

}  // namespace

void RegisterStyleSheet() { RegisterScene("Style Sheet", BuildStyleSheet); }

}  // namespace velo
