#include "content/tools/StoreInventoryPanel.h"

#include "content/style/Widgets.h"
#include "content/ui/Interface.h"
#include "game/store/StoreInventory.h"
#include "game/tools/StoreInventoryWorkshop.h"

namespace velo {
namespace {

using namespace style;

constexpr Vec2 kButtonSize{116, 124};

/// The strip's first button, which it copies: a card with the item's picture. A tap selects it.
void BuildInventoryButton(Object& root) {
    SetPlace(root, Sized(kButtonSize));
    CanvasImage& face = AddImage(root, "Face", Filling(), "ui/card", kRaised);
    face.takesPointer = true;
    AddIcon(root, "Icon", Filling({10, 10}), "icons/store");
    const Ref<Object> self = root;
    root.Add<Button>().clickEvent.Connect([self] {
        if (const Ref<StoreInventoryWorkshop> workshop = self->GetInParent<StoreInventoryWorkshop>()) {
            workshop->ItemPressed(*self);
        }
    });
}

}  // namespace

void AddStoreInventoryPanel(Scene& scene) {
    // Over the store's canvas, and under the curtains of a scene change.
    Object& canvas = AddCanvas(scene, "Inventory Tools", kMainCanvasOrder + 1);
    // Under the taunt and photo buttons, clear of the display and the engine stats; the open strip covers it.
    Button& open = AddButton(canvas, "Open Inventory", At(anchor::kTopRight, {-24, -196}, {250, 60}), "INVENTORY",
                             Tone::Secondary);
    Object& root = AddRect(canvas, "Inventory");
    auto& workshop = root.Add<StoreInventoryWorkshop>();
    const Ref<StoreInventoryWorkshop> tool = workshop;
    open.clickEvent.Connect([tool] { tool->Open(); });

    Object& shown = AddRect(root, "Shown");
    AddScrim(shown);
    Object& panel = AddPanel(shown, "Panel", Around(anchor::kCenter, {0, 20}, {900, 420}));
    AddLabel(panel, "Title", Across(1, -18, 48, 24), "INVENTORY STRIP", HeadingText(34));
    ScrollView& strip = AddScrollList(panel, "Strip", Across(1, -80, 160, 24), ScrollView::Direction::Horizontal, 12);
    auto& inventory = strip.Owner().Add<StoreInventory>();
    inventory.firstItem = strip.content->Owner().AddChild({"Item 1", BuildInventoryButton});
    // Full size where the strip begins, smaller further along.
    inventory.scaleCurve = Curve{{0, 1.1f}, {1, 0.8f}};
    workshop.inventory = inventory;
    workshop.status = AddLabel(panel, "Status", Across(1, -252, 40, 24), "", BodyText(24), kMuted);
    workshop.panel = shown;

    Object& tools = AddRow(panel, "Tools", Across(0, 28, 70, 24), 14).Owner();
    const std::pair<const char*, void (StoreInventoryWorkshop::*)()> actions[] = {
        {"NEXT", &StoreInventoryWorkshop::SelectNext},
        {"FEWER", &StoreInventoryWorkshop::ShowFewer},
        {"UNLOCK NOW", &StoreInventoryWorkshop::UnlockNow},
        {"CLOSE", &StoreInventoryWorkshop::Close},
    };
    for (const auto& [caption, action] : actions) {
        AddButton(tools, caption, Sized({196, 64}), caption, Tone::Secondary)
            .clickEvent.Connect([tool, pressed = action] { (tool.Get()->*pressed)(); });
    }
}

}  // namespace velo
