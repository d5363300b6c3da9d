/*
 * Keeps the bill of one run: a new game clears it, and settling it adds it to the lifetime costs
 * in `StatsManager`.
 */
#include "game/scoring/MedicalBillManager.h"

#include "engine/math/Random.h"
#include "game/frame/GameManager.h"
#include "game/scoring/StatsManager.h"

namespace velo {

void MedicalBillManager::OnEnable() {
    Listen(GameManager::newGameEvent, [this](GameType, bool) {
        medicalBill_ = totalMedicalCosts_ = 0;
        settled_ = false;
    });
}

void MedicalBillManager::GetMedicalScores() {
    static constexpr int kFallbackBills[] = {10000, 15500, 22250, 40000, 42000, 46000};
    if (!GameManager::SingleplayerGame()) return;
    // Has to come before the costs are added, so that a drawn bill counts in the lifetime total
    // too.
    if (medicalBill_ == 0) medicalBill_ = Random().Pick(kFallbackBills);
    StatsManager::i()->AddMedicalCosts(medicalBill_);
    totalMedicalCosts_ = StatsManager::i()->TotalMedicalCosts();
    settled_ = true;
}

}  // namespace velo
