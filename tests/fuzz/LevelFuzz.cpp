// A level or ghost file (".zkr"): MS-NRBF streams back to back.
#include "FuzzSetup.h"
#include "game/replay/SavedLevel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (velo::fuzz::QuietLog(), true);
    (void)quiet;
    velo::SavedLevel level;
    if (level.LoadFromStream({reinterpret_cast<const char*>(data), size})) {
        // What a loaded ghost is asked while it is raced.
        level.GetSnapshots();
        level.GetLengthInSeconds();
    }
    return 0;
}
