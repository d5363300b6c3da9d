#pragma once

#include <memory>
#include <vector>

#include "game/frame/SingletonScript.h"

namespace velo {

class AudioClip;
class Material;

/// What all ragdolls share. Every scene that throws one has it.
class RagdollManager : public SingletonScript<RagdollManager> {
public:
    using Clips = std::vector<std::shared_ptr<AudioClip>>;

    Clips hitClips;  ///< On the road, in pairs from the softest to the hardest. Entries 2 to 5 are played.
    Clips carHitClips, constructionHitClips;
    std::shared_ptr<AudioClip> boneBreakClip, slidingClip;
    std::shared_ptr<Material> boneMaterial;  ///< Of a broken bone's highlight.
    float minCrashAnimationTime = 0.6f;      ///< Seconds before a vehicle can end the animated flight.
};

}  // namespace velo
