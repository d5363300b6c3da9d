/*
 * Connects four buttons to their handlers by name: the constructor registers each name with a
 * method, and Show points each button at a name. The handlers open a configured link or the
 * rating, and none of them hides the dialog.
 */
#include "game/services/MoreGamesDialog.h"

#include "game/services/RateUsDialog.h"
#include "platform/system/Config.h"
#include "platform/window/Opener.h"

namespace velo {

MoreGamesDialog::MoreGamesDialog() {
    Answer("Game1Pressed", &MoreGamesDialog::Game1Pressed);
    Answer("Game2Pressed", &MoreGamesDialog::Game2Pressed);
    Answer("RateUsPressed", &MoreGamesDialog::RateUsPressed);
    Answer("TwitterPressed", &MoreGamesDialog::TwitterPressed);
}

void MoreGamesDialog::Show() {
    OneButtonDialog::Show();
    // These names must match the ones registered in the constructor exactly, since the text is the
    // link between button and method.
    SetEvent("Button 1", Owner(), "Game1Pressed");
    SetEvent("Button 2", Owner(), "Game2Pressed");
    SetEvent("Button Rate Us", Owner(), "RateUsPressed");
    SetEvent("Button Tweet Us", Owner(), "TwitterPressed");
}

void MoreGamesDialog::Game1Pressed(DialogOld& /*dialog*/) { Opener::Open(Config::Text("links.otherGame1")); }

void MoreGamesDialog::Game2Pressed(DialogOld& /*dialog*/) { Opener::Open(Config::Text("links.otherGame2")); }

void MoreGamesDialog::RateUsPressed(DialogOld& /*dialog*/) { RateUsDialog::ShowRating(); }

void MoreGamesDialog::TwitterPressed(DialogOld& /*dialog*/) { Opener::Open(Config::Text("links.makerPage")); }

}  // namespace velo
