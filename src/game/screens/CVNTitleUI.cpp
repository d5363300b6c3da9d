/*
 * Opens and closes a panel of the title screen and handles its two buttons, trading places with
 * the main menu.
 */
#include "game/screens/CVNTitleUI.h"

#include "game/screens/TitleManager.h"
#include "game/ui/BackButton.h"
#include "game/ui/UIManager.h"
#include "platform/system/Config.h"
#include "platform/window/Opener.h"

namespace velo {

void CVNTitleUI::Show() {
    Owner().SetChildrenActive(true);
    if (BackButton::Exists()) BackButton::i()->Show();
    visible_ = true;
}

void CVNTitleUI::Hide() {
    Owner().SetChildrenActive(false);
    // `OnCreate` also comes through here; the old value is then false, so the menu is not called
    // up for a panel that was not shown.
    if (std::exchange(visible_, false) && TitleManager::Exists()) TitleManager::i()->ShowMainMenu();
}

void CVNTitleUI::ContactUsPressed() {
    TitleManager::ContactSupport();
    UIManager::Play(&UIManager::mainButtonClip);
}

void CVNTitleUI::PrivacyPolicyPressed() {
    Opener::Open(Config::Text("links.privacyPolicy"));
    UIManager::Play(&UIManager::mainButtonClip);
}

}  // namespace velo
