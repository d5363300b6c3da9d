#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

/// The player's lifetime totals, kept in the preferences. They stop at the largest number they can hold.
class StatsManager : public SingletonScript<StatsManager> {
public:
    int MilesTraveled() const { return milesTraveled_; }
    int TotalMedicalCosts() const { return totalMedicalCosts_; }
    int TotalAccidents() const { return totalAccidentCount_; }
    float LongestDistanceTraveled() const { return longestDistanceTraveled_; }

    void AddMilesTraveled(int m);
    void AddMedicalCosts(int m);
    void AddAccident();
    /// A distance below the record changes nothing.
    void SetDistanceRecord(float d);

private:
    void OnCreate() override;

    int milesTraveled_ = 0, totalMedicalCosts_ = 0, totalAccidentCount_ = 0;
    float longestDistanceTraveled_ = 0;
};

}  // namespace velo
