#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/formats/Wav.h"
#include "platform/system/Files.h"

namespace velo {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

/// A sound. Its samples stay on disk until it is first heard. Only a clip of one channel is panned.
class AudioClip {
public:
    /// A baked sound, by the name of its recipe in src/bake/sounds/: "ui/click". Each call gives the same clip. An
    /// unknown name is a defect, and throws.
    static AudioClipPtr Named(std::string_view name);
    /// Those whose names begin with `prefix`, in alphabetical order.
    static std::vector<AudioClipPtr> AllNamed(std::string_view prefix);

    AudioClip(std::string name, Path file);
    AudioClip(std::string name, Wav sound);

    const std::string& Name() const { return name_; }
    /// In seconds.
    float Length() const { return length_; }
    /// Reads a baked sound anew at each call: the mixer keeps the only copy.
    Wav Load() const;

private:
    std::string name_;
    Path file_;
    std::optional<Wav> sound_;
    float length_ = 0;
};

}  // namespace velo
