#include <nlohmann/json.hpp>

#include "drive/Dump.h"
#include "support/GameFixture.h"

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

}  // namespace
}  // namespace velo
