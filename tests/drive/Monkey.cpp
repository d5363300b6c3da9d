#include "drive/Monkey.h"

#include <fmt/ranges.h>

#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/GameCommands.h"
#include "engine/render/Screen.h"
#include "game/map/WorldMapUI.h"
#include "game/screens/MenuText.h"

namespace velo::drive {
namespace {

/// Not Escape, which quits from the title.
constexpr std::array kKeys{Key::Left, Key::Right, Key::Up, Key::Down,  Key::A,      Key::D,
                           Key::W,    Key::S,     Key::T,  Key::Space, Key::Return, Key::Backspace};

Vec2 Anywhere(RandomSequence& random) { return Vec2{random.Value(), random.Value()} * Screen::Size(); }

/// Takes the title's "Quit" out of the monkey's reach, by giving it another action.
void DisarmQuit() {
    for (MenuText* item : World::Current().FindAll<MenuText>()) {
        if (item->buttonType == ButtonType::Quit) item->buttonType = ButtonType::MoreGames;
    }
}

void TapATarget(Driver& driver) {
    const std::vector<TapTarget> targets = AllTapTargets();
    driver.Tap(targets.empty() ? Anywhere(driver.random) : driver.random.Pick(targets).position);
}

void TapAnywhere(Driver& driver) { driver.Tap(Anywhere(driver.random)); }

void Drag(Driver& driver) {
    const Vec2 from = Anywhere(driver.random), to = Anywhere(driver.random);
    const int frames = driver.random.Int(2, 30);
    for (int frame = 0; frame <= frames; ++frame) {
        const Vec2 place = Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames));
        driver.Send(MouseEvent{place.x, place.y, frame < frames});
        driver.Step();
    }
}

void HoldKey(Driver& driver) {
    const Key key = driver.random.Pick(kKeys);
    driver.Send(KeyEvent{key, true});
    driver.Wait(driver.random.Float(0, 0.5f));
    driver.Send(KeyEvent{key, false});
    driver.Step();
}

constexpr std::array kActions{TapATarget, TapATarget, TapAnywhere, Drag, HoldKey};

/// Game seconds of random input after which a screen that still offers the same taps holds the player.
constexpr float kStuckSeconds = 60;

std::vector<std::string> TargetNames() {
    std::vector<std::string> names;
    for (const TapTarget& target : AllTapTargets()) names.push_back(target.object->Name());
    std::ranges::sort(names);
    return names;
}

/// What the player could tell apart: the scene and what takes a tap.
std::string ScreenNow() { return fmt::format("{}: {}", World::Current().SceneName(), fmt::join(TargetNames(), ", ")); }

/// The title's menu or the map, where every way through the game begins.
bool AtHome() {
    if (World::Current().SceneName() != "Title") return false;
    if (WorldMapUI::Exists() && WorldMapUI::i()->Visible()) return true;
    return std::ranges::count(TargetNames(), "NewGame") > 0;
}

/// The buttons that close what is open or step back, the likeliest first.
constexpr std::array<std::string_view, 9> kWaysBack{"Back Button", "Cancel Button", "Done Button",
                                                    "Done",        "Close",         "Escape Button",
                                                    "Menu Button", "Pause Button",  "Resume Button"};

}  // namespace

void RunMonkey(Driver& driver, float seconds) {
    std::string screen = ScreenNow();
    double changed = driver.Seconds();
    for (const double end = driver.Seconds() + seconds; driver.Seconds() < end;) {
        DisarmQuit();
        driver.random.Pick(kActions)(driver);
        driver.Wait(driver.random.Float(0, 0.25f));
        if (std::string now = ScreenNow(); now != screen) {
            screen = std::move(now);
            changed = driver.Seconds();
        } else if (driver.Seconds() - changed > kStuckSeconds) {
            Fail("{:.0f} s of random input changed nothing on \"{}\"", kStuckSeconds, screen);
        }
    }
}

void GoHome(Driver& driver, float seconds) {
    const std::string start = ScreenNow();
    bool escaped = false;
    for (const double end = driver.Seconds() + seconds; !AtHome(); driver.Wait(0.5f)) {
        if (driver.Seconds() > end) Fail("no way led back to the title or the map from \"{}\"", start);
        const std::vector<TapTarget> targets = AllTapTargets();
        const auto name = [](const TapTarget& target) { return std::string_view(target.object->Name()); };
        const auto way = std::ranges::find_first_of(kWaysBack, targets, {}, {}, name);
        if (way != kWaysBack.end()) {
            driver.Tap(std::ranges::find(targets, *way, name)->position);
        } else if (World::Current().SceneName() == "Game" && !std::exchange(escaped, true)) {
            // A run is paused, and so left, by Escape.
            for (const bool down : {true, false}) {
                driver.Send(KeyEvent{Key::Escape, down});
                driver.Step();
            }
            continue;
        } else if (!targets.empty()) {
            // A question that has no way back, such as how to steer, is answered.
            driver.Tap(driver.random.Pick(targets).position);
        }
        escaped = false;
    }
}

}  // namespace velo::drive
