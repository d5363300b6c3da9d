/*
 * Builds two scenes: the rate-us dialog in front of a model on a motorcycle, and a row of link
 * buttons with the more-games dialog. In the first, a Workshop holds the Ref to the dialog; the
 * news script reads it each frame and the panel button fills it when it is empty. In the second,
 * buttons send named messages to a target object, and LinkStand on the root answers the one that
 * opens the dialog. The more-games dialog is registered along with the scenes, as LinkStand loads
 * its template by path.
 */
#include "content/tools/LinkScenes.h"

#include "content/tools/Seating.h"
#include "content/tools/ToolPanel.h"
#include "content/ui/Buttons.h"
#include "content/ui/Interface.h"
#include "content/ui/MoreGamesDialog.h"
#include "content/workshop/RiderShowcase.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "game/screens/LinkButtons.h"
#include "game/services/CVNAnalytics.h"
#include "game/services/MoreGamesDialog.h"
#include "game/services/RateUsDialog.h"
#include "game/services/SocialManager.h"
#include "game/tools/SceneTools.h"
#include "game/ui/DialogManager.h"

namespace velo {
namespace {

using namespace style;

// Width and height of a link button. The three centres lie 250 apart, which leaves 30 between
// neighbours.
constexpr Vec2 kLink{220, 72};

/// A motorcycle with its rider in the middle of the studio, seen from the front and to the left.
Object& AddModel(Scene& scene, Camera& camera) {
    camera.Owner().SetPosition({-4.2f, 2.8f, 7.6f});
    camera.Owner().LookAt({0, 0.8f, 0});
    Object& model = scene.Add("Model", {0, 0.1f, 0});
    model.AddChild("Seat").Add<Seating>();
    return model;
}

/// Keeps the panel's line on whether the dialog is up.
class DialogNews : public Script {
public:
    Ref<Workshop> workshop;
    Ref<Label> line;

private:
    void OnFrame() override {
        line->SetText(workshop->dialog ? "Each answer closes the dialog" : "Closed; ASK AGAIN puts up another");
    }
};

void BuildRateUsWorkshop(Scene& scene) {
    Camera& camera = AddStudio(scene);
    camera.Owner().Add<CameraEditorControls>();
    AddModel(scene, camera).Add<DragTransform>();
    scene.AddWith<BikeWorkshop>("Bike Workshop");
    scene.AddWith<MouseOrbit>("Mouse Orbit");

    Object& safeArea = AddInterface(scene);
    Object& stand = AddRect(safeArea, "Dialog (Rate Us)", Filling());
    // The first dialog is built straight into an object of this scene, without DialogManager. The
    // build has to come before the Get below, which looks for the component it adds.
    LoadTemplate(RateUsDialog::kPath).build(stand);
    auto& workshop = scene.AddWith<Workshop>("Workshop");
    workshop.dialog = stand.Get<RateUsDialog>();

    const ToolPanel panel = AddToolPanel(scene, "WORKSHOP", 1);
    auto& news = scene.AddWith<DialogNews>("News");
    news.workshop = workshop;
    news.line = panel.status;
    const Ref<Workshop> tool = workshop;
    AddTool(panel, "ASK AGAIN", [tool] {
        // Opens a new dialog only when none is up, so repeated presses don't stack them. Storing
        // the new one makes the status line and this check follow it.
        if (!tool->dialog) tool->dialog = DialogManager::ShowDialog(RateUsDialog::kPath).Owner().Get<RateUsDialog>();
    });
}

/// Puts the three link buttons up and takes them down, and opens the more-games dialog when its button is pressed.
class LinkStand : public Script {
public:
    // The builder must set all three before the script starts, because OnStart shows them without
    // a check.
    Ref<UIButton> moreGames, twitter, pocketChange;
    Ref<Object> dialogs;  ///< Where the dialog stands, in front of the interface.

    // Ties the message name to the method. The string must match the one given to the GAMES
    // button, whose target is the object this script sits on.
    LinkStand() { Answer("MoreGamesPressed", &LinkStand::MoreGamesPressed); }

    void ShowLinks() {
        for (const Ref<UIButton>& button : {moreGames, twitter, pocketChange}) button->Show();
    }
    void HideLinks() {
        for (const Ref<UIButton>& button : {moreGames, twitter, pocketChange}) button->Hide(false);
    }
    /// As the title's more-games action reports itself, and one dialog at a time.
    void MoreGamesPressed() {
        CVNAnalytics::TrackScreen("More Apps");
        // A child under dialogs means that one is still up. The screen is tracked before this
        // check, so a press that opens nothing is counted too.
        if (!dialogs->Children().empty()) return;
        Instantiate(LoadTemplate(MoreGamesDialog::kPath), dialogs.Get());
    }

private:
    void OnStart() override { ShowLinks(); }
};

// T picks the button class, while the height of the row is fixed here so the links line up. The
// target is the object that gets the message.
template <class T>
Ref<UIButton> AddLink(Object& root, std::string name, float x, const ButtonLook& look, Object& target,
                      std::string message) {
    return AddUIButton<T>(root, std::move(name), {x, -292}, look, &target, std::move(message));
}

void BuildMoreGames(Scene& scene) {
    Camera& camera = AddStudio(scene);
    AddModel(scene, camera);
    AddInterface(scene);

    Object& root = AddFlatRoot(scene, "Links");
    auto& stand = root.Add<LinkStand>();
    // Sits on the same root as LinkStand, so the GAMES and FOLLOW messages go to one object and
    // are told apart by name.
    auto& social = root.Add<SocialManager>();
    stand.moreGames = AddLink<MoreGamesButtonUI>(
        root, "More Games Button", -250, {"GAMES", "icons/plus", Tone::Accent, kLink}, root, "MoreGamesPressed");
    stand.twitter =
        AddLink<TwitterButtonUI>(root, "Twitter Button", 0, {"FOLLOW", "icons/friends", Tone::Secondary, kLink},
                                 social.Owner(), "TwitterButtonPressed");
    // Face and behaviour are added in separate steps here, and the button is its own target: its
    // message goes to its own object, not to the root.
    Object& pocket =
        AddButtonFace(root, "Pocket Change Button", {250, -292}, {"POCKET", "icons/gas-cap", Tone::Secondary, kLink});
    auto& pocketChange = pocket.Add<PocketChangeButtonUI>();
    StyleButton(pocketChange, &pocket, "PocketChangeButtonPressed");
    stand.pocketChange = pocketChange;
    // A root of its own at the dialog depth, empty until a dialog is opened; LinkStand relies on
    // nothing else being placed under it.
    stand.dialogs = AddFlatRoot(scene, "Dialogs", {0, 0, kDialogDepth});

    const ToolPanel panel = AddToolPanel(scene, "LINKS", 3);
    panel.status.SetText("GAMES opens the more-games dialog, FOLLOW the makers' page; POCKET does nothing");
    const Ref<LinkStand> links = stand;
    AddTool(panel, "SHOW LINKS", [links] { links->ShowLinks(); });
    AddTool(panel, "HIDE LINKS", [links] { links->HideLinks(); });
    // Calls the method that the GAMES button reaches by message, so the rule of one dialog at a
    // time holds here as well.
    AddTool(panel, "MORE GAMES", [links] { links->MoreGamesPressed(); });
}

}  // namespace

void RegisterLinkScenes() {
    RegisterMoreGamesDialog();
    RegisterScene("Rate Us Workshop", BuildRateUsWorkshop);
    RegisterScene("More Games", BuildMoreGames);
}

}  // namespace velo
