#include <nlohmann/json.hpp>

#include "drive/Dump.h"
#include "support/GameFixture.h"
#include "support/MapCamera.h"

namespace velo {
namespace {

using PinArrivalTest = GameFixture;

TEST_F(PinArrivalTest, ATapOnAPinsCaptionAsThePinComesInOpensItsPopup) {
    // On a tall window, where the caption stands wholly above its pin's rest as it comes in.
    options.game.size = ParseSize("600x900");
    Start();
    Do("until text \"CLICK OR TAP\"\ntap 0.5 0.2\nuntil targets has NewGame 15\ntap object NewGame\n"
       "until mapPins has \"Challenge Path 19\" 5");
    // The head and caption come down onto their point; where they are drawn, they take the tap.
    const drive::Value caption = drive::Field(*driver, "pinRects")[0]["labels"][0];
    const float x = (caption[0].get<float>() + caption[2].get<float>()) / 2;
    const float y = (caption[1].get<float>() + caption[3].get<float>()) / 2;
    Do(fmt::format("tap {} {}\nuntil text \"Learn to steer\" 1", x, y));
}

TEST_F(PinArrivalTest, APinTakesATapWhereSomethingOfItIsSeenAndNowhereElse) {
    options.game.size = ParseSize("960x720");
    Start();
    Do("skip-onboarding\nuntil text \"CLICK OR TAP\"\ntap 0.5 0.2\nuntil targets has NewGame 15\ntap object NewGame\n"
       "until mapPins has \"Arcade\" 5\nwait 2");
    struct Case {
        std::string pin;
        Vec2 point;  ///< Where its ground point is put.
        bool seen;   ///< Whether its head then stands on the screen, and the pin takes a tap.
    };
    const Case cases[] = {
        // The point just under the foot of the screen, the head and caption above it on the screen.
        {"World Map Pin (Arcade)", {0.5f, -0.01f}, true},
        // Head and captions past the top-left corner, the larger touch area reaching onto the screen.
        {"World Map Pin (MR Challenge)", {-0.06f, 0.993f}, false},
        // Its head under the back button, which is drawn over it and takes a tap there: beside it, the pin takes one.
        {"World Map Pin (Arcade)", {0.07f, 0.84f}, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.pin);
        ASSERT_TRUE(PutPinPointAt(each.pin, each.point));
        Do("wait 0.2");
        Do(fmt::format("expect cut has \"{}\"", each.pin));
        for (const drive::Value& rects : drive::Field(*driver, "pinRects")) {
            if (rects["name"] != each.pin) continue;
            const drive::Value& head = rects["head"];
            const bool onScreen = head[0] < 1 && head[2] > 0 && head[1] < 1 && head[3] > 0;
            ASSERT_EQ(onScreen, each.seen) << head.dump();
        }
        if (each.seen) {
            // Its popup opens and stays, though the pin's point is off the screen.
            Do(fmt::format("expect targets has \"{0}\"\ntap object \"{0}\"\nwait 1\nexpect texts has PLAY", each.pin));
            Do(fmt::format("tap object \"{}\"\nwait 0.5\nexpect texts lacks PLAY", each.pin));
        } else {
            Do(fmt::format("expect targets lacks \"{}\"", each.pin));
            EXPECT_ANY_THROW(Do(fmt::format("tap object \"{}\"", each.pin)));
        }
    }
}

/// The head of the named pin and its first caption, as `pinRects` gives them.
std::pair<drive::Value, drive::Value> HeadAndCaption(const drive::Driver& driver, const std::string& pin) {
    for (const drive::Value& rects : drive::Field(driver, "pinRects")) {
        if (rects["name"] == pin) return {rects["head"], rects["labels"].empty() ? drive::Value() : rects["labels"][0]};
    }
    return {};
}

bool OnTheScreen(const drive::Value& rect) {
    return !rect.is_null() && rect[0] < 1 && rect[2] > 0 && rect[1] < 1 && rect[3] > 0;
}

TEST_F(PinArrivalTest, APopupLivesWhileItsPinIsSeenAndAPinTappedByItsCaptionComesIn) {
    options.game.size = ParseSize("960x720");
    Start();
    Do("skip-onboarding\nuntil text \"CLICK OR TAP\"\ntap 0.5 0.2\nuntil targets has NewGame 15\ntap object NewGame\n"
       "until mapPins has \"Arcade\" 5\nwait 2");
    const std::string arcade = "World Map Pin (Arcade)";
    // Its caption stands above its head: with the head just under the foot of the screen, the caption alone is seen.
    ASSERT_TRUE(PutPinPointAt(arcade, {0.5f, 0.2f}));
    Do("wait 0.2");
    const float headTop = HeadAndCaption(*driver, arcade).first[3].get<float>();
    const Vec2 captionOnly{0.5f, 0.2f - headTop - 0.01f};
    ASSERT_TRUE(PutPinPointAt(arcade, captionOnly));
    Do("wait 0.2");
    auto [head, caption] = HeadAndCaption(*driver, arcade);
    ASSERT_FALSE(OnTheScreen(head)) << head.dump();
    ASSERT_TRUE(OnTheScreen(caption)) << caption.dump();

    // The popup hides the caption: the map brings the head in, which stays seen and closes the popup.
    Do(fmt::format("tap object \"{}\"\nwait 1\nexpect texts has PLAY", arcade));
    head = HeadAndCaption(*driver, arcade).first;
    EXPECT_TRUE(head[0] >= 0 && head[2] <= 1 && head[1] >= 0 && head[3] <= 1) << head.dump();
    Do(fmt::format("expect targets has \"{0}\"\ntap object \"{0}\"\nwait 0.5\nexpect texts lacks PLAY", arcade));

    // Dragged back until the head has left the screen, where only the hidden caption would stand, the pin shows
    // nothing and its popup closes; shown again, its caption takes the tap.
    Do(fmt::format("tap object \"{}\"\nwait 1\nexpect texts has PLAY", arcade));
    ASSERT_TRUE(PutPinPointAt(arcade, captionOnly));
    Do("wait 0.2\nexpect texts lacks PLAY");
    Do(fmt::format("expect targets has \"{}\"", arcade));
}

}  // namespace
}  // namespace velo
