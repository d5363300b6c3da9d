#pragma once

#include "game/frame/SingletonScript.h"
#include "game/scoring/Catalogue.h"
#include "game/scoring/ChallengeInfo.h"

namespace velo {

/// The catalogue of challenges, and the draws from it.
class ChallengeInfoManager : public SingletonScript<ChallengeInfoManager>, public Catalogue {
public:
    using Keys = std::vector<std::string>;

    static inline Event<const ChallengeList&> loadedChallengesEvent;

    ChallengeInfoManager()
        : Catalogue({"Challenges", "?file=challenges&checksum=", &SkyloomSettings::challengesVersion}) {}

    /// The ladder of targets in arcade runs.
    std::vector<int> arcadeTargetScores = {25,   50,   100,  150,  250,  400,  500,  800,  1000, 1200, 1500,
                                           1800, 2000, 2500, 2800, 3000, 3200, 4200, 5000, 6000, 7000};
    int maxTotalChallenges = 6;  ///< The map shows fewer than this.

    /// In file order.
    const ChallengeList& GetChallenges() const { return challengesList_; }
    void SetChallenges(ChallengeList list) { challengesList_ = std::move(list); }
    /// The active ones of a type.
    ChallengeList GetChallenges(ChallengeType type, bool onboardingOnly) const;
    /// In the order of the keys, less those that are missing.
    ChallengeList GetChallenges(const Keys& keys) const;
    /// By its exact key. A saved key may name one that an update has removed, which gives nothing.
    std::shared_ptr<ChallengeInfo> GetChallenge(std::string_view key) const {
        return GetChallengeFromList(key, challengesList_);
    }
    static std::shared_ptr<ChallengeInfo> GetChallengeFromList(std::string_view key, const ChallengeList& list);
    static bool ListIncludesChallengeType(const ChallengeList& list, ChallengeType type);

    /// The one that the player holds and has yet to complete, if any.
    std::shared_ptr<ChallengeInfo> GetMultiRunChallenge() const;
    /// The newest of those that the player holds.
    ChallengeList GetCurrentMapChallenges() const;
    bool CompletedChallenge(std::string_view key) const;

    /// One key, or none.
    Keys GetNewMultiRunChallenge(const Keys& ignoreChallenges) const;
    /// That many different keys; nothing when there are too few.
    std::optional<Keys> GetNewChallengePaths(const Keys& ignoreChallenges, int pathLength) const;

private:
    void OnCreate() override { LoadFromFile(); }
    void OnEnable() override;
    bool ReplaceRecords(const std::vector<Entry>& entries) override {
        return Replace(challengesList_, entries, &ChallengeInfo::key);
    }
    void RaiseLoaded() override { loadedChallengesEvent.Raise(challengesList_); }

    ChallengeList HeldChallenges() const;
    ChallengeList Candidates(std::initializer_list<ChallengeType> types, const Keys& ignoreChallenges) const;

    ChallengeList challengesList_;
};

}  // namespace velo
