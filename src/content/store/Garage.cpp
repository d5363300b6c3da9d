/*
 * Builds the store and the currency displays around it. `AddStore` makes the `StoreScreen` first,
 * and the helpers then each add one part of the interface and store what the screen has to change
 * in its fields. Presses travel back through a `Ref` copied into the handler, or, from a slot of
 * the strip, through the store's global instance. The reward row, currency bar, badge and particle
 * burst need no `StoreScreen`, so other screens can use them. The cameras go into the scene rather
 * than the panel.
 */
#include "content/store/Store.h"
#include "content/style/Widgets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParticleSystem.h"
#include "game/frame/PhysicsManager.h"
#include "game/presentation/PhotoModeOrbitCamera.h"
#include "game/store/CurrencyParticles.h"
#include "game/store/CurrencyUI.h"
#include "game/store/GasCapsTitleUI.h"
#include "game/store/StoreCheckmark.h"
#include "game/store/StoreEngineStatsScreen.h"
#include "game/store/StoreIconStudio.h"
#include "game/store/StoreScreen.h"
#include "game/ui/RewardGroup.h"
#include "game/ui/Scroller.h"
#include "game/ui/UICountingText2.h"

namespace velo {
namespace {

using namespace style;
using Screen = Ref<StoreScreen>;

constexpr Vec2 kSlotSize{150, 158};
// The strip and the purchase panel share this height and the same distance of 14 from the bottom,
// so their edges line up. The engine stats are stacked on top of it.
constexpr float kStripHeight = 176;
constexpr float kPurchaseWidth = 340;  ///< At the strip's right, so that the middle shows the display.

// A template, so that it takes any callable; the handler is moved into the event, which keeps it.
template <class Handler>
void Wire(Button& button, Handler handler) {
    button.clickEvent.Connect(std::move(handler));
}

/// One slot of the strip; the strip copies it. A tap shows its item.
void BuildSlot(Object& root) {
    SetPlace(root, Sized(kSlotSize));
    CanvasImage& face = AddImage(root, "Face", Filling(), "ui/card", kRaised);
    // Lets the whole face of the slot take the tap, not just the icon or the text.
    face.takesPointer = true;
    AddIcon(root, "Icon", Around(anchor::kTop, {0, -62}, {104, 104}), "icons/store");
    AddLabel(root, "Text", Across(0, 8, 36, 8), "", BodyText(20));
    // A slot's builder gets no screen to capture, so the store is looked up on each tap, and a tap
    // without one does nothing. The call doesn't say which slot was tapped.
    Wire(root.Add<Button>(), [] {
        if (StoreScreen* store = StoreScreen::i()) store->ViewItemPressed();
    });
}

void AddStrip(StoreScreen& screen, Object& controls) {
    // Stretches with the screen: it is 404 narrower than the controls, for the margin of 24, a gap
    // of 16, the purchase panel and its margin of 24. With controls 1280 wide it runs from 24 to
    // 900, and the panel from 916 to 1256.
    ScrollView& view = AddScrollList(controls, "Strip",
                                     {anchor::kBottomLeft,
                                      anchor::kBottomRight,
                                      anchor::kBottomLeft,
                                      {24, 14},
                                      {-(24 + 16 + kPurchaseWidth + 24), kStripHeight}},
                                     ScrollView::Direction::Horizontal, 14);
    auto& scroller = view.Owner().Add<Scroller>();
    // The same colour for both states, so the scroller puts no tint on the selected slot.
    scroller.selectedColor = scroller.unselectedColor = kWhite;
    // The template lives inside the scrolled content and hands over its rectangle, from which the
    // scroller can take the size.
    scroller.templateRect = view.content->Owner().AddChild({"Slot", BuildSlot}).Get<RectTransform>();
    screen.scroller = scroller;

    CanvasImage& check = AddIcon(controls, "Checkmark", Around(anchor::kTop, {0, 0}, {52, 52}), "icons/check", kGood);
    screen.checkmark = check.Owner().Add<StoreCheckmark>();
    // Hidden until it is needed. It belongs to the controls and not to the slot, so copies of the
    // slot don't bring a mark of their own.
    check.Owner().SetActive(false);
}

void AddHeader(StoreScreen& screen, Object& controls) {
    // Beside the back button: the currency bar takes the other side of the top. The title keeps clear of the arrows,
    // and a long one shrinks.
    Object& header = AddPlate(controls, "Header", At(anchor::kTopLeft, {140, -22}, {440, 72}));
    // The arrows end 82 from each side, so 94 leaves 12 between them and the title, which gets 440
    // - 188 = 252.
    screen.groupText = AddLabel(header, "Title", Inset(94, 0, 94, 0), "MOTORCYCLES", HeadingText(34));
    // The handlers take a copy of this local reference, since they run long after the function has
    // returned.
    const Screen store = screen;
    Wire(AddIconButton(header, "Previous", At(anchor::kLeft, {6, 0}, {76, 62}), "icons/arrow-left"),
         [store] { store->PreviousTypePressed(); });
    Wire(AddIconButton(header, "Next", At(anchor::kRight, {-6, 0}, {76, 62}), "icons/arrow-right"),
         [store] { store->NextTypePressed(); });
}

void AddCategoryTabs(StoreScreen& screen, Object& controls) {
    constexpr std::pair<StoreCategoryType, const char*> kTabs[] = {
        {StoreCategoryType::Bikes, "BIKES"},     {StoreCategoryType::Characters, "RIDERS"},
        {StoreCategoryType::Outfits, "OUTFITS"}, {StoreCategoryType::PaintJobs, "PAINT"},
        {StoreCategoryType::Engines, "ENGINES"}, {StoreCategoryType::Wheels, "WHEELS"},
    };
    // Six tabs of 54 with five gaps of 8 need 364, which fits in 6 * 62 = 372.
    Object& tabs = AddColumn(controls, "Categories", At(anchor::kTopLeft, {24, -118}, {210, 6 * 62}), 8).Owner();
    const Screen store = screen;
    // Sized before the loop, which writes by category value and not by position. The tabs can
    // therefore stand in any order, and `at` throws if a category lies beyond the count.
    screen.categoryButtons.resize(kStoreCategoryCount);
    for (const auto& [cat, caption] : kTabs) {
        Button& tab = AddButton(tabs, caption, Sized({210, 54}), caption, Tone::Secondary);
        Wire(tab, [store, category = cat] { store->ShowCategory(category, true); });
        screen.categoryButtons.at(static_cast<size_t>(cat)) = tab.Owner().Get<CanvasImage>();
    }
    // The current one in the accent of the buttons that act, the others as they were made.
    screen.categorySprite = screen.categoryButtons.front()->Sprite();
    screen.currentCategorySprite = RequireSprite("ui/button-accent");
}

void AddPurchase(StoreScreen& screen, Object& controls) {
    Object& panel = AddPanel(controls, "Purchase", At(anchor::kBottomRight, {-24, 14}, {kPurchaseWidth, kStripHeight}));
    screen.itemNameText = AddLabel(panel, "Item Name", Across(1, -12, 46, 20), "", HeadingText(36));

    // Takes 22 to 162 from the left, beside the buy button, which starts at 168.
    screen.costGroup = AddRewardRow(panel, "Price", At(anchor::kBottomLeft, {22, 26}, {140, 56}));

    const Screen store = screen;
    Button& buy = AddButton(panel, "Buy Button", At(anchor::kBottomRight, {-22, 20}, {150, 70}), "BUY");
    Wire(buy, [store] { store->BuyPressed(); });
    screen.buyButton = buy;

    // Covers the place of both the price and the buy button, so it is an alternative to them. The
    // screen holds all three and can swap them.
    Object& owned = AddRect(panel, "Owned", At(anchor::kBottom, {0, 30}, {300, 60}));
    AddIcon(owned, "Check", At(anchor::kLeft, {10, 0}, {48, 48}), "icons/check", kGood);
    AddLabel(owned, "Text", Inset(68, 0, 0, 0), "IN YOUR GARAGE", HeadingText(28, anchor::kLeft), kGood);
    screen.ownedSign = owned;

    // One line between the name and the buy button, where the price would be: it shrinks rather than wraps, or a
    // two-digit count would run up into the name.
    screen.lockImage =
        AddIcon(panel, "Lock", At(anchor::kBottomLeft, {22, 94}, {26, 26}), "icons/lock", kMuted).Owner();
    TextStyle lockText = BodyText(18, anchor::kLeft);
    lockText.wrap = false;
    screen.completeMoreChallengesText =
        AddLabel(panel, "Lock Text", At(anchor::kBottomLeft, {54, 94}, {264, 26}), "", lockText, kMuted);
}

void AddEngineStats(StoreScreen& screen, Object& controls) {
    // Above the price, where nothing else stands while an engine shows.
    Object& root = AddRect(controls, "Engine Stats",
                           At(anchor::kBottomRight, {-24, 14 + kStripHeight + 12}, {kPurchaseWidth, 148}));
    auto& stats = root.Add<StoreEngineStatsScreen>();
    Object& panel = AddPanel(root, "Panel", Filling());
    constexpr const char* kBars[] = {"GRIP", "BRAKES", "BOOST"};
    for (int bar = 0; bar < 3; ++bar) {
        // The bars start at -18, -60 and -102, and the last caption ends at -138, inside the
        // panel's 148. A bar is 24 high beside a caption of 36, so the further 6 down centres it.
        const float y = -18 - 42.0f * bar;
        AddLabel(panel, kBars[bar], At(anchor::kTopLeft, {24, y}, {120, 36}), kBars[bar], BodyText(22, anchor::kLeft),
                 kMuted);
        // Index 0 is grip, 1 brakes and 2 boost; whoever fills the bars has to keep to that order.
        // They start empty.
        stats.barImages[bar] =
            AddProgressBar(panel, std::string(kBars[bar]) + " Bar", At(anchor::kTopRight, {-24, y - 6}, {170, 24}), 0,
                           bar == 2 ? kBoost : kAccent);
    }
    screen.engineStatsScreen = stats;
}

void AddSideButtons(StoreScreen& screen, Object& controls) {
    const Screen store = screen;
    // Beside the photo button and level with it: the middle of both is 142 below the top, and the
    // gap between them is 16.
    Wire(AddButton(controls, "Taunt", At(anchor::kTopRight, {-140, -110}, {150, 64}), "TAUNT", Tone::Secondary),
         [store] { store->TauntPressed(); });
}

void AddPhotoControls(StoreScreen& screen, Object& root) {
    // A child of the root and not of the store's controls, so those can be hidden while the photo
    // controls show.
    Object& group = AddRect(root, "Photo Controls");
    const Screen store = screen;
    Wire(AddIconButton(group, "Take Photo", At(anchor::kBottom, {0, 36}, {170, 120}), "icons/camera", Tone::Accent),
         [store] { store->TakePhotoPressed(); });
    AddLabel(group, "Hint", At(anchor::kBottom, {0, 166}, {600, 40}), "DRAG TO TURN THE CAMERA", BodyText(24), kMuted);
    screen.takePhotoUIGroup = group;

    // Outside both groups, so the button that enters photo mode is still there to leave it.
    Button& toggle = AddIconButton(root, "Photo Mode", At(anchor::kTopRight, {-24, -102}, {100, 80}), "icons/camera");
    Wire(toggle, [store] { store->TogglePhotoModePressed(); });
    // Found by the name of the icon's object, so a rename in `AddIconButton` would break this
    // line.
    screen.photoModeImage = toggle.Owner().FindInTree("Icon")->Get<CanvasImage>();
    // The camera comes first, matching the icon the button is made with; the cross is the other
    // state.
    screen.photoModeSprites = {RequireSprite("icons/camera"), RequireSprite("icons/close")};
}

void AddStoreSounds(StoreScreen& screen) {
    const AudioClipPtr select = AudioClip::Named("ui/tick");
    // One entry for each category, all sharing a single clip, so a category can be given its own
    // sound later.
    screen.itemSelectClips.assign(kStoreCategoryCount, select);
    screen.changeCategoryClip = AudioClip::Named("run/woosh");
    screen.enterPhotoModeClip = screen.exitPhotoModeClip = AudioClip::Named("ui/tick");
    screen.takePhotoClip = AudioClip::Named("camera/shutter");
}

void AddPhotoCameras(Scene& scene) {
    auto& photo = scene.AddWith<PhotoModeOrbitCamera>("Photo Mode Camera");
    photo.orbitVirtualCamera = photo.Owner().AddChild("Orbit").Add<FreeLookCamera>();
    photo.orbitVirtualCamera->fieldOfView = 34;
    photo.transitionVCam = photo.Owner().AddChild("Shadow").Add<VirtualCamera>();
}

/// A counter that can be a button.
UICountingText2& AddCount(Object& bar, std::string name, std::string_view icon, int shortTally,
                          const Place& place = Sized({150, 50})) {
    // `AddCounter` returns the label of the amount, but the component goes on the label's parent.
    // A caller can thus turn the counter's owner into a button, or hide the counter whole.
    Label& amount = AddCounter(bar, std::move(name), place, icon);
    auto& counter = amount.Owner().Parent()->Add<UICountingText2>();
    counter.text = amount;
    counter.shortTallyGap = shortTally;
    return counter;
}

}  // namespace

// The icon and the amount are looked up by name inside the counter, so they depend on the names
// `AddCounter` gives them. The gas cap is only the first icon, as the group keeps the image and
// can change it.
RewardGroup& AddRewardRow(Object& parent, std::string name, const style::Place& place) {
    Object& row = AddRect(parent, std::move(name), place);
    AddCounter(row, "Plate", Filling(), "icons/gas-cap");
    auto& group = row.Add<RewardGroup>();
    group.rewardText = row.FindInTree("Amount")->Get<Label>();
    group.rewardIcon = row.FindInTree("Icon")->Get<CanvasImage>();
    return group;
}

void AddCurrencyBar(Object& panel) {
    // Two counters of 150 with a gap of 14 take 314 of the 330. All four would take 642 and, as
    // the row is aligned right, spread to the left.
    Object& bar =
        AddRow(panel, "Currency Bar", At(anchor::kTopRight, {-24, -22}, {330, 56}), 14, anchor::kRight).Owner();
    auto& ui = bar.Add<CurrencyUI>();
    constexpr int kGasCapsShortTally = 50;
    ui.gasCapsText = AddCount(bar, "Gas Caps", "icons/gas-cap", kGasCapsShortTally);
    ui.keysText = AddCount(bar, "Keys", "icons/key", 10);
    ui.enginePartsText = AddCount(bar, "Engine Parts", "icons/engine-part", 10);
    ui.boostTanksText = AddCount(bar, "Boosts", "icons/boost", 10);
    ui.gasCapTrans = ui.gasCapsText->Owner();
    // Group and transform are the same object here, so hiding a currency's group hides its
    // transform as well.
    ui.keysGroup = ui.keysTrans = ui.keysText->Owner();
    ui.enginePartsGroup = ui.enginePartsTrans = ui.enginePartsText->Owner();
    ui.boostsGroup = ui.boostTrans = ui.boostTanksText->Owner();
    const Ref<CurrencyUI> currency = ui;
    // Three of the counters become buttons; the boosts only show their amount.
    Wire(MakeButton(*ui.keysText->Owner().Get<CanvasImage>()), [currency] { currency->KeysPressed(); });
    Wire(MakeButton(*ui.enginePartsText->Owner().Get<CanvasImage>()), [currency] { currency->EnginePartsPressed(); });
    Wire(MakeButton(*ui.gasCapsText->Owner().Get<CanvasImage>()), [currency] { currency->GasCapsPressed(); });
    ui.switchAlternateCurrencyClip = AudioClip::Named("ui/tick");
}

void AddGasCapsBadge(Object& panel) {
    constexpr float kHeight = 46;
    // Placed by its lower edge: the top is raised by the badge's own height. If the constant were
    // 100, the top would be at -54 and the bottom at -100.
    Object& root =
        AddRect(panel, "Gas Caps Badge", At(anchor::kTopLeft, {40, kHeight - kGasCapsBadgeBottom}, {190, kHeight}));
    Object& slide = AddRect(root, "Slide");
    Object& from = AddRect(root, "Slide From");
    // The badge spans 40 to 230, so 260 to the left puts it at -220 to -30, wholly past the
    // panel's left edge.
    from.SetLocalPosition({-260, 0, 0});
    auto& badge = root.Add<GasCapsTitleUI>();
    badge.countText = AddCount(slide, "Gas Caps", "icons/gas-cap", 50, Filling());
    badge.text = badge.countText->text;
    // The inner object moves, not the root, so the start position, which is also a child of the
    // root, stays where it is.
    badge.textTrans = slide;
    badge.startTrans = from;
    const Ref<GasCapsTitleUI> shown = badge;
    Wire(MakeButton(*badge.countText->Owner().Get<CanvasImage>()), [shown] { shown->ButtonPressed(); });
}

CurrencyParticles& AddCurrencyParticles(Object& panel, std::string name) {
    // Has no size, so the burst starts from a single point in the middle of the panel.
    Object& object = AddRect(panel, std::move(name), Sized({}));
    auto& burst = object.Add<CurrencyParticles>();
    burst.uiParticleSystem = object.Add<UIParticleSystem>();
    ParticleSystem& particles = object.Add<ParticleSystem>();
    // Stays quiet when the object is enabled; a burst has to be started.
    particles.playOnEnable = false;
    particles.shape = ParticleSystem::Shape::Circle;
    particles.rate = 40;
    particles.speed = {200, 480};
    particles.size = {30, 46};
    particles.spin = {-200, 200};
    // Pulls the pieces back down: one thrown straight up at 480 turns after about 0.7 seconds,
    // some 165 above its start.
    particles.gravity = {0, -700, 0};
    // Full colour first, then a fade to nothing, so that pieces don't vanish abruptly.
    particles.colorOverLife = {kWhite, kWhite, kWhite.WithAlpha(0)};
    burst.particles = particles;
    auto& sound = object.Add<AudioSource>();
    sound.SetClip(AudioClip::Named("results/tally"));
    sound.volume = 0.5f;
    burst.audioSource = sound;
    return burst;
}

// Far under the road, where no other camera looks.
StoreIconStudio& AddIconStudio(Scene& scene) {
    auto& studio = scene.AddWith<StoreIconStudio>("Icon Studio");
    studio.Owner().SetPosition({0, -3000, 0});
    auto& camera = studio.Owner().AddChild("Icon Camera").Add<Camera>();
    // Switched off, so it draws no frames by itself; the studio holds it and can render when it
    // needs an icon.
    camera.SetEnabled(false);
    camera.nearClip = 0.1f;
    camera.farClip = 50;
    // Sees just the two motorcycle layers, so nothing else gets into an icon.
    camera.cullingMask = MaskOf(PhysicsManager::Motorcycle, PhysicsManager::MotorcycleMovement);
    camera.clearMode = ClearMode::SolidColor;
    // Fully transparent, but in the colour of the slot's face, so that soft edges of an icon blend
    // into the slot without a fringe.
    camera.backgroundColor = kRaised.WithAlpha(0);
    camera.atmosphere = false;
    studio.camera = camera;
    return studio;
}

// These go on the panel and not under the store, so they don't depend on its being shown. The
// particles come last, to fly over the rest.
void AddCareerScreens(Object& panel) {
    AddMysteryBox(panel);
    AddCurrencyBar(panel);
    AddCurrencyParticles(panel, "Currency Particles");
}

// The screen has to exist before the helpers run, since they write into its fields. The career
// screens are added after the store's root and therefore lie over it.
void AddStore(Scene& scene, Object& panel) {
    Object& root = AddRect(panel, "Store");
    auto& screen = root.Add<StoreScreen>();
    Object& controls = AddRect(root, "Store Controls");
    screen.storeUIGroup = controls;
    AddHeader(screen, controls);
    AddCategoryTabs(screen, controls);
    AddEngineStats(screen, controls);
    AddPurchase(screen, controls);
    AddSideButtons(screen, controls);
    AddStrip(screen, controls);
    AddPhotoControls(screen, root);
    AddStoreSounds(screen);
    AddCareerScreens(panel);
    AddPhotoCameras(scene);
    screen.iconStudio = AddIconStudio(scene);
}

}  // namespace velo
