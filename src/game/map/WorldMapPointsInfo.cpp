/*
 * Answers questions about the map's points and paths from stored lists, by name and by hash,
 * without needing live objects. The random pickers first widen the names in use with
 * WithBlockedPaths, which adds the paths each one blocks, and then choose among what is left.
 * Finding nothing is an ordinary result: an empty name, a hash of 0, an empty list or a default
 * point.
 */
#include "game/map/WorldMapPointsInfo.h"

#include "engine/core/Strings.h"
#include "engine/math/Random.h"
#include "game/frame/Utilityx.h"

namespace velo {

int WorldMapPointsInfo::HashOf(std::string_view pathName) {
    // FNV-1a.
    uint32_t hash = 2166136261u;
    // The cast keeps bytes above 127 from being sign-extended, so the hash does not depend on
    // whether char is signed.
    for (const char character : pathName) hash = (hash ^ static_cast<unsigned char>(character)) * 16777619u;
    return static_cast<int>(hash);
}

int WorldMapPointsInfo::GetChallengePathNum(std::string_view name) {
    constexpr std::string_view kDigits = "0123456789";
    // Reads the first run of digits, so "Path12b3" gives 12. The min covers a name without digits,
    // where npos would remove more than there is.
    name.remove_prefix(std::min(name.find_first_of(kDigits), name.size()));
    return Utilityx::ParseInt(name.substr(0, name.find_first_not_of(kDigits)));
}

WorldMapPointsInfo::Names WorldMapPointsInfo::GetBlockedPaths(const std::string& challengePath,
                                                              bool includeParent) const {
    const auto numberOf = [](const CPath& path) { return GetChallengePathNum(path.challengePathName); };
    Names names;
    if (includeParent) names.push_back(challengePath);
    for (const CPath& path : challengePaths) {
        if (!EqualsIgnoreCase(path.challengePathName, challengePath)) continue;
        for (const int number : path.blockedPaths) {
            // Blocked paths are listed by number, so each is matched to the number in a path's
            // name; a number that matches none is skipped. Paths blocked by the blocked ones are
            // not followed.
            const auto blocked = std::ranges::find(challengePaths, number, numberOf);
            if (blocked != challengePaths.end()) names.push_back(blocked->challengePathName);
        }
    }
    return names;
}

WorldMapPointsInfo::Names WorldMapPointsInfo::WithBlockedPaths(const Names& paths) const {
    Names names;
    for (const std::string& path : paths) std::ranges::move(GetBlockedPaths(path, true), std::back_inserter(names));
    return names;
}

std::string WorldMapPointsInfo::GetRandomChallengePath(const Names& ignoreChallengePaths, int pointCount) const {
    const Names taken = WithBlockedPaths(ignoreChallengePaths);
    Names candidates;
    for (const CPath& path : challengePaths) {
        const bool free = std::ranges::count(taken, path.challengePathName) == 0;
        // The count must match exactly; a longer path is not cut down to fit.
        if (free && std::ssize(path.mapPoints) == pointCount) candidates.push_back(path.challengePathName);
    }
    return candidates.empty() ? "" : Random().Pick(candidates);
}

int WorldMapPointsInfo::GetRandomPoint(const Names& usedChallengePaths) const {
    const Names taken = WithBlockedPaths(usedChallengePaths);
    std::vector<int> candidates;
    for (const MPoint& point : mapPoints) {
        if (std::ranges::count(taken, point.challengePathName) == 0) candidates.push_back(point.hashName);
    }
    return candidates.empty() ? 0 : Random().Pick(candidates);
}

std::vector<int> WorldMapPointsInfo::GetChallengePathPoints(std::string_view pathName) const {
    std::vector<int> hashes;
    for (const CPath& path : challengePaths) {
        if (path.challengePathName != pathName) continue;
        for (const MPoint& point : path.mapPoints) hashes.push_back(point.hashName);
    }
    return hashes;
}

const WorldMapPointsInfo::MPoint& WorldMapPointsInfo::PointFor(int hash) const {
    // Static, so that the reference returned for an unknown hash stays valid after the call.
    static const MPoint kNowhere;
    const auto found = std::ranges::find(mapPoints, hash, &MPoint::hashName);
    return found == mapPoints.end() ? kNowhere : *found;
}

}  // namespace velo
