// A catalogue as the backend sends a newer copy of it. The first byte says which of the four it is.
#include "FuzzSetup.h"
#include "game/scoring/ChallengeInfoManager.h"
#include "game/scoring/EventInfoManager.h"
#include "game/scoring/RewardInfoManager.h"
#include "game/scoring/StoreInfoManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static velo::fuzz::Managers managers;
    if (size == 0) return 0;
    velo::Catalogue* const catalogues[] = {velo::ChallengeInfoManager::i().Get(), velo::EventInfoManager::i().Get(),
                                           velo::StoreInfoManager::i().Get(), velo::RewardInfoManager::i().Get()};
    // The managers that listen for a new catalogue take what they need from it.
    catalogues[data[0] % 4]->LoadFromJson({reinterpret_cast<const char*>(data) + 1, size - 1});
    return 0;
}
