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

}  // namespace
}  // namespace velo
