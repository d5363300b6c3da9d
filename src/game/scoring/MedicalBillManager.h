#pragma once

#include "game/frame/SingletonScript.h"
#include "game/presentation/AudioCrumb.h"

namespace velo {

/// What this run's crash costs, in dollars.
class MedicalBillManager : public SingletonScript<MedicalBillManager> {
public:
    AudioCrumb medicalBillCrumb, medicalBillItemCrumb;

    /// Once settled, the bill that was settled, whatever the ragdoll breaks after.
    int MedicalBill() const { return medicalBill_; }
    /// The lifetime costs with this bill in them; 0 until it is settled.
    int TotalMedicalCosts() const { return totalMedicalCosts_; }

    /// Adds to the bill until it is settled. A crash sequence that is skipped settles it while the ragdoll still flies.
    void IncreaseBill(int amount) {
        if (!settled_) medicalBill_ = SaturatingAdd(medicalBill_, amount);
    }
    /// Settles the bill, once for each crash. Nobody gets away free: a harmless crash is billed at random.
    void GetMedicalScores();

private:
    void OnEnable() override;

    int medicalBill_ = 0, totalMedicalCosts_ = 0;
    bool settled_ = false;
};

}  // namespace velo
