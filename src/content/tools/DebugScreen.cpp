/*
 * Builds the debug screen, a scrim and a panel with two tabs and a scrolling list, and a small
 * scene that opens it. The DebugUI on the canvas is the hub: Wire binds each button to one of its
 * methods, and its scroller gets a template from which list items can be made.
 */
#include "content/tools/DebugScreen.h"

#include "content/frame/PersistentRoots.h"
#include "content/style/Widgets.h"
#include "game/tools/DebugUI.h"
#include "game/ui/Scroller.h"

namespace velo {
namespace {

using namespace style;

constexpr int kSortOrder = 1000;

void Wire(Button& button, Ref<DebugUI> screen, void (DebugUI::*handler)()) {
    // The Ref is held by value because the click comes long after the builder has returned. The
    // dereference binds tighter than `.*`, so the handler is called on the DebugUI itself.
    button.clickEvent.Connect([screen, handler] { (*screen.*handler)(); });
}

void BuildItem(Object& item, Ref<DebugUI> screen) {
    SetPlace(item, Sized({680, 64}));
    AddImage(item, "Face", Filling(), "ui/card", kRaised).takesPointer = true;
    AddLabel(item, "Text", Filling({24, 8}), "", BodyText(28, anchor::kLeft));
    // The same handler serves every item, so the wiring carries no word of which item was pressed.
    Wire(item.Add<Button>(), screen, &DebugUI::ViewItemPressed);
}

Scroller& AddList(Object& panel, Ref<DebugUI> screen) {
    ScrollView& view = AddScrollList(panel, "List", Inset(32, 32, 32, 196));
    auto& scroller = view.Owner().Add<Scroller>();
    // The lambda carries the screen with it, so any item built from this template is wired to the
    // same DebugUI without further work.
    const Template item{"Item", [screen](Object& root) { BuildItem(root, screen); }};
    scroller.templateRect = view.content->Owner().AddChild(item).Get<RectTransform>();
    return scroller;
}

}  // namespace

DebugUI& AddDebugScreen(Scene& scene) {
    Object& canvas = AddCanvas(scene, "Debug Screen", kSortOrder);
    auto& screen = canvas.Add<DebugUI>();
    AddScrim(canvas);
    Object& panel = AddPanel(canvas, "Panel", Sized({760, 600}));
    AddLabel(panel, "Title", Across(1, -24, 64, 140), "DEBUG", HeadingText());
    Wire(AddIconButton(panel, "Close", At(anchor::kTopRight, {-24, -20}, {84, 68}), "icons/close"), screen,
         &DebugUI::Hide);

    Object& tabs = AddRow(panel, "Tabs", Across(1, -104, 72, 32)).Owner();
    Wire(AddButton(tabs, "Game Events", Sized({330, 72}), "GAME EVENTS", Tone::Secondary), screen,
         &DebugUI::ShowGameEvents);
    Wire(AddButton(tabs, "Saves", Sized({330, 72}), "SAVES", Tone::Secondary), screen, &DebugUI::ShowSaves);
    screen.scroller = AddList(panel, screen);
    return screen;
}

void RegisterDebugScene() {
    RegisterScene("Debug", [](Scene& scene) {
        AddPersistentRoots(scene);
        Object& canvas = AddCanvas(scene, "Canvas");
        AddImage(canvas, "Ground", Filling(), "", kRaised);
        // AddDebugScreen runs as an argument of Wire, and its result becomes the Ref that the
        // button calls. C++ leaves open whether the button or the screen is built first.
        Wire(AddButton(canvas, "Open", Sized(kButtonSize), "OPEN DEBUG"), AddDebugScreen(scene), &DebugUI::Show);
    });
}

}  // namespace velo
