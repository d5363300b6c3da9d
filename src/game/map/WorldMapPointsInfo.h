#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velo {

/// The points and paths of the map as a table, for whoever needs them while the map is not loaded. What is not found is
/// "", 0 or an empty list.
struct WorldMapPointsInfo {
    using Names = std::vector<std::string>;

    struct MPoint {
        int hashName = 0;
        std::string pathName;           ///< Its parent's name, "/" and its own.
        std::string challengePathName;  ///< Its parent's name.
        std::string environmentName;    ///< The highway that is ridden from it.
    };

    struct CPath {
        std::string challengePathName;  ///< With a number in it: "Challenge Path 19".
        std::vector<int> blockedPaths;  ///< The numbers of the paths that lie too near to be used with it.
        std::vector<MPoint> mapPoints;  ///< One for each step, and then the end.
    };

    float minPointDistance = 1;     ///< Between a freely placed pin and any other.
    std::vector<MPoint> mapPoints;  ///< Those of the paths too.
    std::vector<CPath> challengePaths;

    /// What identifies a point, by its `pathName`. Saves hold these, so the function must never change.
    static int HashOf(std::string_view pathName);
    /// The first number in the name.
    static int GetChallengePathNum(std::string_view challengePathName);

    Names GetBlockedPaths(const std::string& challengePath, bool includeParent) const;
    /// Those paths, and all that they block.
    Names WithBlockedPaths(const Names& paths) const;
    /// One with that many points that is neither ignored nor blocked by one that is.
    std::string GetRandomChallengePath(const Names& ignoreChallengePaths, int pointCount) const;
    int GetRandomPoint(const Names& usedChallengePaths) const;
    std::vector<int> GetChallengePathPoints(std::string_view pathName) const;

    const std::string& GetChallengePathForHash(int hash) const { return PointFor(hash).challengePathName; }
    const std::string& GetPathNameForHash(int hash) const { return PointFor(hash).pathName; }
    const std::string& GetEnvironmentForHash(int hash) const { return PointFor(hash).environmentName; }

private:
    const MPoint& PointFor(int hash) const;
};

}  // namespace velo
