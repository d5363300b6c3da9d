/*
 * Spells out a pairing as one line of text, from the program's name to the form of each texture.
 */
#include "engine/render/gl/GlPairing.h"

#include <array>

#include <fmt/format.h>

#include "engine/render/gl/GlTexture.h"

namespace velo {

std::string GlPairing::Describe(const std::string& programName) const {
    static constexpr std::array kBlends{"opaque", "alpha", "additive"};
    static constexpr std::array kTargets{"picture", "screen", "shadow map"};
    std::string forms;
    // Takes forms from the low bits up and puts each in front, so the highest is named first. Each
    // form has a flat or cube bit, so zero means none is left.
    for (uint64_t rest = textureForms; rest != 0; rest >>= GlTexture::kFormBits) {
        forms.insert(0, GlTexture::DescribeForm(rest) + (forms.empty() ? "" : ", "));
    }
    return fmt::format("{} into {}, {}{}{}{}{}, textures [{}]", programName, kTargets[static_cast<size_t>(target)],
                       kBlends[static_cast<size_t>(blend)], depthTest ? ", depth test" : "",
                       depthWrite ? ", depth write" : "", colorWrite ? "" : ", no colour", offset ? ", offset" : "",
                       forms);
}

}  // namespace velo
