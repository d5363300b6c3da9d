/*
 * Builds the title's makers panel and puts a CVNTitleUI on its root, which both buttons call
 * through a captured reference.
 */
#include "content/title/MakerPanel.h"

#include "content/style/Widgets.h"
#include "game/screens/CVNTitleUI.h"

namespace velo {

using namespace style;

void AddMakerPanel(Object& canvas) {
    Object& root = AddRect(canvas, "Maker Panel", Filling());
    auto& maker = root.Add<CVNTitleUI>();
    Object& panel = AddPanel(root, "Panel", Sized({640, 440}));
    AddLabel(panel, "Header", Across(1, -26, 64, 48), "THE MAKERS", HeadingText(52));
    AddImage(panel, "Rule", At(anchor::kTop, {0, -96}, {120, 4}), {}, kAccent);
    AddLabel(panel, "Body", Inset(48, 200, 48, 116),
             "Velostrand is made by a small team who ride the highway too. Write to us about anything at all.",
             BodyText(28));
    constexpr Vec2 kWide{300, 72};
    // The buttons stack up from the bottom edge: the lower one fills 32 to 104, and after a gap of
    // 12 this one fills 116 to 188, just under the body text's inset of 200.
    AddButton(panel, "Contact Us Button", At(anchor::kBottom, {0, 116}, kWide), "CONTACT US")
        .clickEvent.Connect([&maker] { maker.ContactUsPressed(); });
    AddButton(panel, "Privacy Policy Button", At(anchor::kBottom, {0, 32}, kWide), "PRIVACY POLICY", Tone::Secondary)
        .clickEvent.Connect([&maker] { maker.PrivacyPolicyPressed(); });
}

}  // namespace velo
