#include "drive/Dump.h"

#include <fstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "drive/Driver.h"
#include "drive/GameCommands.h"
#include "drive/Outline.h"
#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "platform/services/Analytics.h"

namespace velo::drive {
namespace {

Value Texts(const Driver&) {
    Value texts = Value::array();
    for (const VisibleText& text : VisibleTexts()) texts.push_back(text.text);
    return texts;
}

/// The process's resident memory in KiB, as the kernel counts it.
Value Memory(const Driver&) {
    size_t pages = 0, resident = 0;
    if (!(std::ifstream("/proc/self/statm") >> pages >> resident)) return nullptr;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE)) / 1024;
}

Value Targets(const Driver&) {
    Value names = Value::array();
    for (const TapTarget& target : AllTapTargets()) names.push_back(target.object->Name());
    return names;
}

/// What runs past an edge of the screen: visible texts by their text, tap targets and the map's pins by their name. A
/// pin is judged as the map lays it out, by its head, captions and touch area together, not as a bare tap target.
Value Cut(const Driver&) {
    Value cut = Value::array();
    for (const VisibleText& text : VisibleTexts()) {
        if (!text.whole) cut.push_back(text.text);
    }
    for (const TapTarget& target : AllTapTargets()) {
        if (!target.whole && !IsMapPin(*target.object)) cut.push_back(target.object->Name());
    }
    for (const std::string& pin : CutMapPins()) {
        if (std::ranges::find(cut, Value(pin)) == cut.end()) cut.push_back(pin);
    }
    return cut;
}

/// The 3D texts that are drawn reading from right to left, or seen from behind.
Value Mirrored(const Driver&) {
    Value mirrored = Value::array();
    for (const VisibleText& text : DrawnTexts()) {
        if (text.mirrored) mirrored.push_back(text.text);
    }
    return mirrored;
}

/// Pairs of visible texts, each by its two texts, that are drawn over each other: more than a quarter of the smaller
/// one's box under the other's, both drawn more opaque than a faint fade.
Value Overlaps(const Driver&) {
    constexpr float kFaded = 0.3f, kShare = 0.25f;
    std::vector<VisibleText> texts = VisibleTexts();
    std::erase_if(texts, [](const VisibleText& text) { return text.opacity <= kFaded; });
    const auto size = [](const Rect& box) { return box.size.x * box.size.y; };
    Value pairs = Value::array();
    for (auto one = texts.begin(); one != texts.end(); ++one) {
        for (auto other = one + 1; other != texts.end(); ++other) {
            const Vec2 common = glm::max(
                glm::min(one->area.Max(), other->area.Max()) - glm::max(one->area.Min(), other->area.Min()), Vec2{});
            if (common.x * common.y > kShare * std::min(size(one->area), size(other->area)))
                pairs.push_back({one->text, other->text});
        }
    }
    return pairs;
}

/// Pairs of tap targets, each by their two names, whose boxes overlap or stand closer than a finger's slip apart, in
/// pixels. A control inside another (a button on a panel that takes a tap) is part of it, not a pair with it. A map pin
/// is measured by what of its touch area takes a tap: the bars keep the rest.
Value Crowded(const Driver&) {
    constexpr float kApart = 4;
    const std::vector<TapTarget> targets = AllTapTargets();
    const auto within = [](const Object& inner, const Object& outer) {
        for (const Object* each = &inner; each; each = each->Parent()) {
            if (each == &outer) return true;
        }
        return false;
    };
    std::vector<std::vector<Outline>> areas;
    for (const TapTarget& target : targets) areas.push_back(TapAreasOf(target));
    const auto apart = [&areas](size_t one, size_t other) {
        float nearest = std::numeric_limits<float>::max();
        for (const Outline& mine : areas[one]) {
            for (const Outline& theirs : areas[other]) nearest = std::min(nearest, Apart(mine, theirs));
        }
        return nearest;
    };
    Value pairs = Value::array();
    for (size_t one = 0; one < targets.size(); ++one) {
        for (size_t other = one + 1; other < targets.size(); ++other) {
            const Object &mine = *targets[one].object, &theirs = *targets[other].object;
            if (within(mine, theirs) || within(theirs, mine)) continue;
            if (apart(one, other) < kApart) pairs.push_back({mine.Name(), theirs.Name()});
        }
    }
    return pairs;
}

/// The visible texts, drawn more opaque than a faint fade, of which more than a quarter lies under a graphic drawn
/// after them, each by its text and the name of what covers the most of it. What belongs to the text's own control, as
/// its button's face does, does not count; nor does a backdrop as wide as the screen and as tall as the canvas, a dim
/// or a fade, which leaves what it is drawn over behind its screen, and so not judged.
Value Covered(const Driver&) {
    constexpr float kFaded = 0.3f, kShare = 0.25f;
    const CoverRules rules{.backdrop =
                               [](const Object&, const Rect& area) {
                                   return area.size.x >= Screen::Size().x - 1 &&
                                          area.size.y >= Canvas::kHeight * Canvas::Scale() - 1;
                               },
                           // A 3D button is the object with its collider.
                           .controlOf = [](const Object& text) -> const Object* {
                               for (const Object* each = &text; each; each = each->Parent()) {
                                   if (each->Get<Control>() || each->Get<Collider>()) return each;
                               }
                               return nullptr;
                           }};
    Value covered = Value::array();
    for (const CoveredText& text : CoveredTexts(kFaded, kShare, rules))
        covered.push_back({text.text.text, text.cover->Name()});
    return covered;
}

std::vector<DumpField> AllFields() {
    std::vector<DumpField> fields{
        {"time", [](const Driver& driver) -> Value { return driver.Seconds(); }},
        {"scene", [](const Driver&) -> Value { return World::Current().SceneName(); }},
        {"texts", Texts},
        {"targets", Targets},
        {"cut", Cut},
        {"mirrored", Mirrored},
        {"overlaps", Overlaps},
        {"crowded", Crowded},
        {"covered", Covered},
        {"objects", [](const Driver&) -> Value { return World::Current().ObjectCount(); }},
        {"memory", Memory},
        {"errors", [](const Driver& driver) -> Value { return driver.errors.size(); }},
        {"opened", [](const Driver& driver) { return driver.Opened() ? Value(*driver.Opened()) : Value(); }},
        {"quit", [](const Driver&) -> Value { return World::Current().QuitRequested(); }},
        {"analytics", [](const Driver&) -> Value { return Analytics::Recent(); }},
    };
    const auto afterScene = fields.begin() + 2;
    fields.insert(afterScene, GameFields().begin(), GameFields().end());
    return fields;
}

const std::vector<DumpField> kFields = AllFields();

std::string AsText(const Value& value) {
    return value.is_string() ? value.get<std::string>() : value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

bool Has(const Value& value, const std::string& part) {
    if (!value.is_array()) return Contains(AsText(value), part);
    return std::any_of(value.begin(), value.end(), [&part](const Value& element) { return Has(element, part); });
}

}  // namespace

/// The one field that differs between two runs of one script, and so is shown only when asked for by name.
constexpr std::string_view kMachineField = "memory";

Value Dump(const Driver& driver) {
    Value dump;
    for (const DumpField& field : kFields) {
        if (field.name != kMachineField) dump[std::string(field.name)] = field.read(driver);
    }
    return dump;
}

bool IsField(std::string_view name) { return std::ranges::count(kFields, name, &DumpField::name) > 0; }

Value Field(const Driver& driver, std::string_view name) {
    if (!IsField(name)) Fail("there is no field \"{}\"", name);
    return std::ranges::find(kFields, name, &DumpField::name)->read(driver);
}

Comparison::Comparison(Arguments& arguments) : Comparison{arguments.Word(), arguments.Word(), arguments.Word()} {}

Comparison::Comparison(std::string field, std::string operation, std::string expected)
    : field_(std::move(field)), operation_(std::move(operation)), expected_(std::move(expected)) {
    if (!IsOperator(operation_)) Fail("\"{}\" is not an operator", operation_);
}

bool Comparison::IsOperator(std::string_view word) {
    return std::ranges::count(std::array{"==", "!=", "<", "<=", ">", ">=", "has", "lacks"}, word) > 0;
}

void Comparison::Await(Driver& driver, float seconds) const {
    if (!driver.Until([&] { return HoldsFor(Field(driver, field_)); }, seconds)) {
        Fail("{} is {}", field_, AsText(Field(driver, field_)));
    }
}

void Comparison::Check(const Driver& driver) const {
    const Value actual = Field(driver, field_);
    if (!HoldsFor(actual)) Fail("{} is {} at {:.2f} s", field_, AsText(actual), driver.Seconds());
}

bool Comparison::HoldsFor(const Value& actual) const {
    if (operation_ == "has" || operation_ == "lacks") return Has(actual, expected_) == (operation_ == "has");
    const std::optional<double> number = ToNumber(expected_);
    // Unordered unless both are numbers, so that null is neither less nor more than anything.
    const auto order =
        number && actual.is_number() ? actual.get<double>() <=> *number : std::partial_ordering::unordered;
    if (operation_ == "<") return order < 0;
    if (operation_ == "<=") return order <= 0;
    if (operation_ == ">") return order > 0;
    if (operation_ == ">=") return order >= 0;
    return (order == 0 || AsText(actual) == expected_) == (operation_ == "==");
}

}  // namespace velo::drive
