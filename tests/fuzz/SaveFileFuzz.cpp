// The save as the game finds it in the data folder: an MS-NRBF stream whose one string is the enciphered record.
#include "FuzzSetup.h"
#include "game/persistence/PlayerDataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static velo::fuzz::Managers managers;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    velo::PlayerDataManager::i()->LoadPlayer(velo::fuzz::Managers::Put("Player.bsf", bytes));
    return 0;
}
