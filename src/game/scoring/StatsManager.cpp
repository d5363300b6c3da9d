/*
 * Loads the lifetime totals from `CloudPrefs` on creation. Each change goes to the field and
 * straight on to the preferences, so no separate save step is needed here.
 */
#include "game/scoring/StatsManager.h"

#include "game/persistence/CloudPrefs.h"

namespace velo {
namespace {

// Saved totals are found under these keys; with a changed key, a total would start from 0 again.
constexpr const char* kMilesKey = "distanceTraveled";
constexpr const char* kCostsKey = "totalmedicalcosts";
constexpr const char* kAccidentsKey = "accidents";
constexpr const char* kRecordKey = "longestDistance";

}  // namespace

void StatsManager::OnCreate() {
    milesTraveled_ = CloudPrefs::GetInt(kMilesKey, 0);
    totalMedicalCosts_ = CloudPrefs::GetInt(kCostsKey, 0);
    // `AddAccident` writes this one with `SetIntX`, so the two calls have to stay a pair.
    totalAccidentCount_ = CloudPrefs::GetIntX(kAccidentsKey, 0);
    longestDistanceTraveled_ = CloudPrefs::GetFloat(kRecordKey, 0);
}

void StatsManager::AddMilesTraveled(int m) {
    milesTraveled_ = SaturatingAdd(milesTraveled_, m);
    CloudPrefs::SetInt(kMilesKey, milesTraveled_);
}

void StatsManager::AddMedicalCosts(int m) {
    totalMedicalCosts_ = SaturatingAdd(totalMedicalCosts_, m);
    CloudPrefs::SetInt(kCostsKey, totalMedicalCosts_);
}

void StatsManager::AddAccident() {
    totalAccidentCount_ = SaturatingAdd(totalAccidentCount_, 1);
    CloudPrefs::SetIntX(kAccidentsKey, totalAccidentCount_);
}

void StatsManager::SetDistanceRecord(float d) {
    // A distance equal to the record passes and is written again.
    if (d < longestDistanceTraveled_) return;
    longestDistanceTraveled_ = d;
    CloudPrefs::SetFloat(kRecordKey, d);
}

}  // namespace velo
