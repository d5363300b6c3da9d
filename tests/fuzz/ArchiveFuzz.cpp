// The archives in which ghosts travel, unpacked in memory and then into the data folder as a received ghost is.
#include "FuzzSetup.h"
#include "game/replay/ZipArchiveExtensions.h"
#include "platform/formats/FormatError.h"
#include "platform/formats/Zip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static velo::TemporaryFolder folder;
    static const bool quiet = (velo::fuzz::QuietLog(), true);
    (void)quiet;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        velo::Zip::Unpack(bytes, size_t{1} << 20);
    } catch (const velo::FormatError&) {
    }
    const velo::Path archive = folder.Location() / "PlayerMatch.zip";
    std::FILE* file = std::fopen(archive.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    velo::ZipArchiveExtensions::ExtractOnly(archive, folder.Location() / "ghost.zkr");
    return 0;
}
