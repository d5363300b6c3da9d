// The save's record itself, as the game reads a plain copy of it, and the record that it makes of what it read.
#include "FuzzSetup.h"
#include "game/persistence/PlayerDataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static velo::fuzz::Managers managers;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (velo::PlayerDataManager::i()->LoadPlayer(velo::fuzz::Managers::Put("Player.jsf", bytes))) {
        velo::PlayerDataManager::i()->GetPlayer().GetJson();
    }
    return 0;
}
