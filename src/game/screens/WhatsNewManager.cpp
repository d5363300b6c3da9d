/*
 * Sets the camera's size for iPad, and moves on to "Intro" by touch or by time.
 */
#include "game/screens/WhatsNewManager.h"

#include "engine/render/Camera.h"
#include "game/persistence/DeviceManager.h"
#include "game/screens/StartUpScene.h"

namespace velo {

void WhatsNewManager::OnCreate() {
    if (DeviceManager::i()->IsiPad()) Camera::Main()->orthographicSize = 110;
}

Routine WhatsNewManager::ShowHelper() {
    // Started without waiting for it, so a touch can cut the six seconds short.
    StartRoutine(StartUpScene::SkipOnTouch("Intro"));
    co_await Seconds(6);
    co_await StartUpScene::FadeTo("Intro");
}

}  // namespace velo
