#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

/// The makers' panel of the title screen: the support mail and the privacy policy. Its children are the panel.
class CVNTitleUI : public SingletonScript<CVNTitleUI> {
public:
    bool IsVisible() const { return visible_; }
    void Show();
    /// Brings the title's main menu back when the panel was up.
    void Hide();

    void ContactUsPressed();
    void PrivacyPolicyPressed();

private:
    void OnCreate() override { Hide(); }

    bool visible_ = false;
};

}  // namespace velo
