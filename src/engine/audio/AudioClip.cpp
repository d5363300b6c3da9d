/*
 * Finds sounds by name and supplies their lengths and samples. The baked files are registered when
 * a lookup finds no clips listed; making a clip from a file reads just its header, and `Load`
 * decodes the rest.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>

#include "engine/core/Resources.h"
#include "platform/system/Folders.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

void RegisterBakedSounds() {
    const Path folder = Folders::Assets() / "sounds";
    std::error_code ignored;
    // With the error code, a missing folder gives an empty walk instead of an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
        const Path& file = entry.path();
        if (file.extension() != ".wav") continue;
        // The file "sounds/ui/click.wav" becomes "ui/click", with forward slashes on every
        // platform.
        const std::string name = file.lexically_relative(folder).replace_extension().generic_string();
        Resources::Register<AudioClip>(name, [name, file] { return std::make_shared<AudioClip>(name, file); });
    }
}

}  // namespace

AudioClipPtr AudioClip::Named(std::string_view name) {
    if (AudioClipPtr clip = Resources::Load<AudioClip>(name)) return clip;
    if (Resources::List<AudioClip>().empty()) RegisterBakedSounds();
    return Resources::Require<AudioClip>(name);
}

std::vector<AudioClipPtr> AudioClip::AllNamed(std::string_view prefix) {
    if (Resources::List<AudioClip>().empty()) RegisterBakedSounds();
    std::vector<AudioClipPtr> clips;
    for (const std::string& name : Resources::List<AudioClip>(prefix)) clips.push_back(Named(name));
    return clips;
}

AudioClip::AudioClip(std::string name, Path file) : name_(std::move(name)), file_(std::move(file)) {
    // Filled with zeros first, so a missing or short file still leaves a header of full size to
    // parse.
    std::string header(kWavHeaderSize, '\0');
    std::ifstream(file_, std::ios::binary).read(header.data(), kWavHeaderSize);
    length_ = WavSeconds(header);
}

// The length is read from the member, as the parameter has been moved from by then; this needs
// `sound_` declared before `length_`.
AudioClip::AudioClip(std::string name, Wav sound)
    : name_(std::move(name)), sound_(std::move(sound)), length_(sound_->Seconds()) {}

Wav AudioClip::Load() const {
    if (sound_) return *sound_;
    // A file that cannot be read or decoded gives a warning and an empty sound, not an exception.
    std::optional<Wav> sound = DecodeWav(ReadFile(file_).value_or(""));
    if (!sound) Log::Warning("The sound {} cannot be read", file_.string());
    return std::move(sound).value_or(Wav{});
}

}  // namespace velo
