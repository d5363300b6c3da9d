#include "drive/Monkey.h"

#include "drive/Driver.h"
#include "drive/GameCommands.h"
#include "engine/render/Screen.h"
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

}  // namespace

void RunMonkey(Driver& driver, float seconds) {
    for (const double end = driver.Seconds() + seconds; driver.Seconds() < end;) {
        DisarmQuit();
        driver.random.Pick(kActions)(driver);
        driver.Wait(driver.random.Float(0, 0.25f));
    }
}

}  // namespace velo::drive
