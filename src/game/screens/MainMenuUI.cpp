/*
 * Keeps the panel's labels current: the gas caps are written on showing and again on each change
 * event, while the login button's text is polled.
 */
#include "game/screens/MainMenuUI.h"

#include "engine/ui/Label.h"
#include "game/map/MapUI.h"
#include "game/persistence/Cloud.h"
#include "game/store/CurrencyManager.h"

namespace velo {

void MainMenuUI::OnEnable() {
    Listen(CVN::Cloud::loggedInEvent, [this](const auto&...) { userText->SetText("Logged in"); });
    Listen(CurrencyManager::gasCapsChangedEvent, &MainMenuUI::ShowGasCaps);
}

// Polling lets the text follow a logout too, for which nothing is listened to here.
void MainMenuUI::OnStep() { loginButtonText->SetText(CVN::Cloud::i()->LoggedIn() ? "Logout" : "Login"); }

void MainMenuUI::Show() {
    ShowGasCaps(CurrencyManager::i()->GasCaps());
    Owner().SetChildrenActive(true);
}

void MainMenuUI::ShowMap() {
    Hide();
    MapUI::i()->Show();
}

void MainMenuUI::ShowGasCaps(int total) { currencyText->SetText(std::to_string(total) + " GCs"); }

}  // namespace velo
