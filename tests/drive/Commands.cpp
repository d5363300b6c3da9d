/*
 * Turns the words of a script line into actions on the driver: input events, waits, checks,
 * recordings and printed state. `TakeCommand` matches the front of the line against tables of
 * names and takes the name off, and `Driver::Execute` then runs the handler with the words that
 * remain. Handlers must consume their arguments in script order, since `Execute` rejects a line
 * with words left over. Whatever cannot be done goes through `Fail`, whose exception ends the
 * script. Most input goes through `Give`, so that a frame has seen it before the next command.
 */
#include "drive/Commands.h"

#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "drive/Dump.h"
#include "drive/GameCommands.h"
#include "drive/Monkey.h"
#include "engine/core/Strings.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Control.h"
#include "engine/ui/PointerRouter.h"

namespace velo::drive {
namespace {

// Places are fractions of the screen, so 0.5 0.5 is its middle at any size. The braces matter:
// they guarantee that x is read before y, which parentheses would not.
Vec2 ReadPlace(Arguments& arguments) { return Vec2{arguments.Number(), arguments.Number()} * Screen::Size(); }

void Save(const std::string& file, std::string_view bytes) {
    // The flush is part of the tested expression, so a failure to write out buffered bytes is
    // noticed here and not lost when the stream closes.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) Fail("{} cannot be written", file);
}

/// A text that is exactly `part` goes before one that only contains it.
std::optional<VisibleText> FindText(const std::string& part) {
    // With both "Play again" and "Play" on the screen, a search for "Play" gives the second,
    // whatever their order. The result is a copy, because the list ends with this function.
    const std::vector<VisibleText> texts = VisibleTexts();
    auto found = std::ranges::find(texts, part, &VisibleText::text);
    if (found == texts.end())
        found = std::ranges::find_if(texts, [&](auto& each) { return Contains(each.text, part); });
    return found == texts.end() ? std::nullopt : std::optional(*found);
}

/// Whether a tap on the text is meant for the control: one under the text's nearest ancestor that holds any, as a
/// pin's caption is for the pin's button and not for a banner that comes over it.
bool MeantFor(Object& text, const Control& control) {
    for (Object* holder = &text; holder; holder = holder->Parent()) {
        if (holder->GetAllInChildren<Control>().empty()) continue;
        for (const Object* owner = &control.Owner(); owner; owner = owner->Parent()) {
            if (owner == holder) return true;
        }
        // The search stops at the first ancestor that holds a control. Climbing on would reach
        // ancestors that hold nearly everything, and then a control covering the text would count
        // as its own.
        return false;
    }
    return false;
}

/// A point of the text that reaches the control that it is meant for, else one that nothing else lies over, else its
/// middle.
Vec2 PlaceToTap(const VisibleText& text) {
    std::optional<Vec2> uncovered;
    // Tries nine points, the middle first, because a text may be partly covered. A point that hits
    // some other control is never remembered as a fallback; only the first point that hits nothing
    // is.
    for (const float y : {0.5f, 0.2f, 0.8f}) {
        for (const float x : {0.5f, 0.2f, 0.8f}) {
            const Vec2 pixel = text.area.PointAt(Vec2{x, y});
            const std::optional<PlacedGraphic> hit = CanvasSystem::Current().HitTest(pixel);
            const Control* control = hit ? PointerRouter::ControlOf(*hit) : nullptr;
            if (control && MeantFor(*text.object, *control)) return pixel;
            if (!hit && !uncovered) uncovered = pixel;
        }
    }
    return uncovered.value_or(text.position);
}

template <bool visible>
void UntilText(Driver& driver, Arguments& arguments) {
    const std::string part = arguments.Word();
    // The condition is tested before any frame runs, so a text that is already in the wanted state
    // passes at once. The patience, 30 s unless given, is read after the text.
    if (!driver.Until([&] { return FindText(part).has_value() == visible; }, arguments.Patience())) {
        Fail("\"{}\" did not {}", part, visible ? "appear" : "go");
    }
}

void UntilScene(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    if (!driver.Until([&] { return World::Current().SceneName() == name; }, arguments.Patience())) {
        Fail("the scene is still \"{}\"", World::Current().SceneName());
    }
}

void UntilField(Driver& driver, Arguments& arguments) {
    // The comparison has to take its own words first; only then is a remaining word the patience.
    const Comparison comparison(arguments);
    comparison.Await(driver, arguments.Patience());
}

template <bool quick>
void TapText(Driver& driver, Arguments& arguments) {
    const std::string part = arguments.Word();
    // Looks once and does not wait, so a text that is still to appear needs an `until text` before
    // the tap.
    const std::optional<VisibleText> text = FindText(part);
    if (!text) Fail("no visible text contains \"{}\"", part);
    driver.Tap(PlaceToTap(*text), quick);
}

template <bool quick>
void TapObject(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    for (const TapTarget& target : AllTapTargets()) {
        if (target.object->Name() == name) return driver.Tap(target.position, quick);
    }
    // Lists the objects that would take a tap, so that a misspelt or covered name can be told from
    // the message.
    Fail("no object \"{}\" would take a tap; these would: {}", name, Field(driver, "targets").dump());
}

/// Input is followed by the frame that sees it.
void Give(Driver& driver, InputEvent event) {
    driver.Send(std::move(event));
    driver.Step();
}

void Touch(Driver& driver, Arguments& arguments) {
    const int finger = arguments.Integer();
    // The place is remembered so that `lift` can release the finger where it last was. Touching
    // again with the same finger replaces the place.
    const Vec2 place = driver.fingers[finger] = ReadPlace(arguments);
    Give(driver, FingerEvent{finger, place.x, place.y, true});
}

void Lift(Driver& driver, Arguments& arguments) {
    const int finger = arguments.Integer();
    // Extracting removes the finger and yields its last place in one step, so a second `lift`
    // without a `touch` between them fails.
    const auto last = driver.fingers.extract(finger);
    if (!last) Fail("finger {} is not down", finger);
    Give(driver, FingerEvent{finger, last.mapped().x, last.mapped().y, false});
}

/// The states that a key or button goes through.
std::vector<bool> ReadAction(Arguments& arguments) {
    if (arguments.Take("down")) return {true};
    if (arguments.Take("up")) return {false};
    // Two states mean two events, each followed by its own frame when the caller uses `Give`.
    if (arguments.Take("press")) return {true, false};
    Fail("expected down, up or press");
}

void PressKey(Driver& driver, Arguments& arguments) {
    // A flick goes down and up before a frame has passed, and the frames that see both follow.
    const bool flick = arguments.Take("flick");
    const std::vector<bool> states = flick ? std::vector{true, false} : ReadAction(arguments);
    // The rest of the line is joined with single spaces, so a key name of several words needs no
    // quotes. For the same reason nothing can follow the name.
    std::string name = arguments.Word();
    while (!arguments.Empty()) name += " " + arguments.Word();
    const std::optional<Key> key = KeyNamed(name);
    if (!key) Fail("there is no key \"{}\"", name);
    for (const bool down : states) {
        // A flick sends both events without a step between them; going through `Give` would put a
        // frame between the press and the release.
        if (flick)
            driver.Send(KeyEvent{*key, down});
        else
            Give(driver, KeyEvent{*key, down});
    }
    if (flick) {
        driver.Step();
        driver.Step();
    }
}

void PressPadButton(Driver& driver, Arguments& arguments) {
    // The position of a name is cast to `PadButton`, so the order must follow that enum. An
    // unknown name gives the index one past the end, which equals `kPadButtonCount`.
    constexpr std::array<std::string_view, kPadButtonCount> kNames{"A", "B", "LeftTrigger", "RightTrigger"};
    const std::vector<bool> states = ReadAction(arguments);
    const auto index = std::ranges::find(kNames, arguments.Word()) - kNames.begin();
    if (index == kPadButtonCount) Fail("the pad's buttons are {}", fmt::join(kNames, ", "));
    for (const bool down : states) Give(driver, PadButtonEvent{static_cast<PadButton>(index), down});
}

/// One size; or several, each in turn for as many seconds.
void Resize(Driver& driver, Arguments& arguments) {
    // After the first size, every word but the last is a size too, and the last is the seconds. "A
    // B 2" shows A and then B for 2 s each, while "A" alone runs one frame.
    std::vector<std::string> sizes{arguments.Word()};
    while (arguments.Count() > 1) sizes.push_back(arguments.Word());
    const std::optional<float> seconds = arguments.Empty() ? std::nullopt : std::optional(arguments.Seconds());
    if (sizes.size() > 1 && !seconds) Fail("several sizes need the seconds for each");
    for (const std::string& size : sizes) {
        driver.App().Resize(ParseSize(size));
        driver.Step();
        if (seconds) driver.Wait(*seconds);
    }
}

void Listen(Driver& driver, Arguments& arguments) {
    // Both arguments are read before the recording starts, so a missing file name fails before any
    // frame has run.
    const float seconds = arguments.Seconds();
    const std::string file = arguments.Word();
    Save(file, EncodeWav(driver.Listen(seconds)));
}

/// All the fields, or those named.
void PrintDump(Driver& driver, Arguments& arguments) {
    Value dump = arguments.Empty() ? Dump(driver) : Value::object();
    while (!arguments.Empty()) {
        const std::string name = arguments.Word();
        dump[name] = Field(driver, name);
    }
    // Prints a single line, which a reading program can take as one record, and flushes it at
    // once. Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    std::cout << dump.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
}

// Stands apart from the table because its name alone does not identify it: `TakeCommand` picks it
// by the two words that follow.
constexpr Command kUntilField{"until", UntilField};

/// The first that matches is taken, so longer names come first.
constexpr Command kCommands[] = {
    {"wait", [](Driver& driver, Arguments& arguments) { driver.Wait(arguments.Seconds()); }},
    {"until text", UntilText<true>},
    {"until gone", UntilText<false>},
    {"until scene", UntilScene},
    {"expect", [](Driver& driver, Arguments& arguments) { Comparison(arguments).Await(driver, 0); }},
    {"watch off", [](Driver& driver, Arguments&) { driver.watches.clear(); }},
    {"watch",
     [](Driver& driver, Arguments& arguments) {
         // Checked once straight away, so that a comparison that already fails does so on this
         // line. It is then moved into the closure, which outlives this command and runs after
         // each frame until `watch off` clears the list.
         Comparison comparison(arguments);
         comparison.Check(driver);
         driver.watches.emplace_back([comparison = std::move(comparison)](const Driver& at) { comparison.Check(at); });
     }},
    {"tap text", TapText<false>},
    {"tap object", TapObject<false>},
    {"tap", [](Driver& driver, Arguments& arguments) { driver.Tap(ReadPlace(arguments)); }},
    {"flick text", TapText<true>},
    {"flick object", TapObject<true>},
    {"flick", [](Driver& driver, Arguments& arguments) { driver.Tap(ReadPlace(arguments), true); }},
    {"touch", Touch},
    {"lift", Lift},
    {"wheel", [](Driver& driver, Arguments& arguments) { Give(driver, WheelEvent{arguments.Number()}); }},
    {"key", PressKey},
    {"type", [](Driver& driver, Arguments& arguments) { Give(driver, TextEvent{arguments.Word()}); }},
    {"tilt",
     [](Driver& driver, Arguments& arguments) {
         Give(driver, AccelerometerEvent{arguments.Number(), 0, 0});
     }},
    {"pad connect", [](Driver& driver, Arguments&) { Give(driver, PadListEvent{{"Test Pad"}}); }},
    {"pad disconnect", [](Driver& driver, Arguments&) { Give(driver, PadListEvent{}); }},
    {"pad stick",
     [](Driver& driver, Arguments& arguments) {
         Give(driver, PadStickEvent{arguments.Number(), 0});
     }},
    {"pad", PressPadButton},
    {"background", [](Driver& driver, Arguments&) { driver.App().SetBackground(true); }},
    {"foreground", [](Driver& driver, Arguments&) { driver.App().SetBackground(false); }},
    {"resize", Resize},
    {"monkey", [](Driver& driver, Arguments& arguments) { RunMonkey(driver, arguments.Seconds()); }},
    {"go-home", [](Driver& driver, Arguments& arguments) { GoHome(driver, arguments.Patience()); }},
    {"screenshot",
     [](Driver& driver, Arguments& arguments) { Save(arguments.Word(), EncodePng(driver.App().Capture())); }},
    {"listen", Listen},
    {"dump", PrintDump},
    {"allow-error", [](Driver& driver, Arguments& arguments) { driver.allowedErrors.push_back(arguments.Word()); }},
};

}  // namespace

const Command& TakeCommand(Arguments& line) {
    // Looks ahead before taking anything: "until" is removed only if a field and an operator
    // follow. Otherwise the line stays whole, and "until text" or "until scene" can still match in
    // the table.
    if (IsField(line.Peek(1)) && Comparison::IsOperator(line.Peek(2)) && line.Take("until")) return kUntilField;
    // The game's commands are searched first, so on a clash of names they win over the general
    // ones.
    for (const std::span<const Command> table : {GameCommands(), std::span<const Command>(kCommands)}) {
        for (const Command& command : table) {
            if (line.Take(command.name)) return command;
        }
    }
    Fail("there is no such command");
}

}  // namespace velo::drive
