/*
 * Merges the live record with the signed-in player's cloud copy, and sends later changes there. A
 * sign-in sets up an account and, if cloud saving is on, reads its record. Until a read has
 * succeeded, a push only marks the cloud as behind and asks for that read. After it, pushes gather
 * keys during a frame, and one write at the frame's end takes their values from the live record.
 * Writes are numbered, so that the replies show whether the cloud still lacks something; while it
 * does, the whole record is sent.
 */
#include <nlohmann/json.hpp>

#include "game/persistence/AuthManager.h"
#include "game/persistence/Cloud.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/persistence/SettingsManager.h"

namespace velo {
namespace {

using CVN::Cloud;

/// The record that loses a merge passes on its unlocks only if it was played for longer than this.
constexpr int kSecondsToShareUnlocks = 1000;

/// True when the winner gained any.
bool ShareUnlocks(const PlayerSave& loser, PlayerSave& winner) {
    if (loser.SecondsPlayed() <= kSecondsToShareUnlocks) return false;
    const size_t held = winner.UnlockedItems().size();
    winner.UnlockItems(loser.UnlockedItems());
    return winner.UnlockedItems().size() != held;
}

}  // namespace

bool PlayerDataManager::SavingRemote() const { return Cloud::i()->LoggedIn(); }

void PlayerDataManager::OnLoggedIn(bool, const std::string& userId, const std::string& gameCenterId,
                                   const std::string& gameCenterTeamId, const std::string& googlePlayId) {
    account_ = std::make_shared<Account>(Account{userId, gameCenterId, gameCenterTeamId, googlePlayId});
    ApplyAccount();
    if (SettingsManager::i()->UseCloudSave()) FetchPlayerData();
}

void PlayerDataManager::ApplyAccount() {
    playerSave_.SetKey(account_->userId);
    playerSave_.SetGameCenterID(account_->gameCenterId, account_->gameCenterTeamId);
    playerSave_.SetGooglePlayID(account_->googlePlayId);
    playerSave_.SetName(AuthManager::i()->Alias());
}

void PlayerDataManager::FetchPlayerData() {
    if (!account_ || account_->fetching || !Cloud::i()->database) return;
    account_->fetching = true;
    Cloud::i()->database->Read(account_->Node(),
                               [self = Ref(this), account = account_](const Database::ReadResult& result) {
                                   // The reply lowers the flag of the account it was asked for,
                                   // which may no longer be the current one. Only the current
                                   // account's reply goes on; a late one could otherwise merge the
                                   // record of another player.
                                   account->fetching = false;
                                   if (self && self->account_ == account) self->OnFetched(result);
                               });
}

void PlayerDataManager::OnFetched(const Database::ReadResult& result) {
    // This return, like the one for a reply that is no object, leaves `fetched` false, so the next
    // push reads again instead of replacing a record that nobody has seen.
    if (!result.succeeded) return;
    if (!result.json) {
        // Set before the push, which would otherwise only start another read.
        account_->fetched = true;
        return PushLocalPlayer();
    }
    const Json snapshot = ParseJson(*result.json);
    if (!snapshot.is_object()) return;
    account_->fetched = true;

    PlayerSave cloud = CreatePlayer();
    cloud.SetFromDataSnapshot(snapshot);
    Merge(std::move(cloud));
    // The merge may have put the cloud copy in place, so the ids and the name of this sign-in are
    // set again. A push that the merge queued goes out at the end of the frame and carries them
    // too.
    ApplyAccount();
    VerifyPlayer(playerSave_);
    RefreshChallenges();
    playerLoadedEvent.Raise(playerSave_, importedRemoteSave_);
}

void PlayerDataManager::Merge(PlayerSave cloud) {
    cloudSecondsPlayed_ = std::max(cloudSecondsPlayed_, cloud.SecondsPlayed());
    // With 5000 seconds here and 4000 in the cloud, the live record stays, gains the cloud's
    // unlocks and is sent whole. With 900 here and 5000 there, the cloud copy replaces it, and the
    // local unlocks are lost because 900 is not above 1000. On a tie the cloud copy is taken too,
    // but it does not count as imported and is not written to the file here.
    const int lead = ComparePlayedSeconds(playerSave_, cloud);
    importedRemoteSave_ = lead < 0;
    if (lead > 0) {
        ShareUnlocks(cloud, playerSave_);
        return PushLocalPlayer();
    }
    // Unlocks that the cloud copy gained here are a change that the cloud lacks.
    if (importedRemoteSave_ && ShareUnlocks(playerSave_, cloud)) cloud.CountAheadOf(cloudSecondsPlayed_);
    // The local record is gone after this, so its unlocks have to be shared before.
    playerSave_ = std::move(cloud);
    if (importedRemoteSave_) SavePlayerToDisk(playerSave_);
}

void PlayerDataManager::PushPlayer(const PlayerSave& info) {
    if (Cloud::i()->IsTokenOld()) AuthManager::i()->GetSignature();
    if (!account_ || !account_->fetched) {
        // The cloud may hold years of play, which this record would replace.
        MarkCloudBehind();
        return FetchPlayerData();
    }
    // Sent at the end of the frame, so that the saves of one frame make one write.
    pushPending_ = true;
    pendingWhole_ = pendingWhole_ || info.IsFullyDirty();
    // Only the names of the keys are kept, and they are copied because `SavePlayer` clears the
    // dirty marks as soon as this returns.
    for (const std::string& key : info.DirtyKeys()) {
        if (std::ranges::find(pendingKeys_, key) == pendingKeys_.end()) pendingKeys_.push_back(key);
    }
}

void PlayerDataManager::SendPendingPush() {
    if (!std::exchange(pushPending_, false)) return;
    PlayerSave::List keys = std::exchange(pendingKeys_, {});
    bool whole = std::exchange(pendingWhole_, false) || cloudIsBehind_;
    if (!account_ || !account_->fetched || !Cloud::i()->database) return;
    // If an unanswered write carries keys A and B and this frame changed B and C, then B, C and A
    // are sent. An unanswered whole write makes this one whole as well.
    for (const auto& [number, sent] : writesInFlight_) {
        if (!sent) whole = true;
        for (const std::string& key : sent.value_or(PlayerSave::List())) {
            if (std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
        }
    }
    if (!whole && keys.empty()) return;
    // Raised on sending and not on success, because a write that is reported as failed, or never
    // answered, may still have arrived.
    cloudSecondsPlayed_ = std::max(cloudSecondsPlayed_, playerSave_.SecondsPlayed());
    Database& database = *Cloud::i()->database;
    if (whole) {
        database.Set(account_->Node(), playerSave_.GetJson(), BeginCloudWrite(std::nullopt));
    } else {
        database.UpdateChildren(account_->Node(), playerSave_.GetChangesJson(keys), BeginCloudWrite(keys));
    }
}

void PlayerDataManager::PushLocalPlayer() {
    // The mark is what turns the coming push into a whole write.
    MarkCloudBehind();
    PushPlayer(playerSave_);
}

void PlayerDataManager::MarkCloudBehind() {
    cloudIsBehind_ = true;
    // Writes already sent cannot hold what is saved now. With 5 sent, a success of whole write 5
    // leaves the mark standing, and one of whole write 6 clears it.
    behindAfter_ = writesSent_;
}

Database::WriteCallback PlayerDataManager::BeginCloudWrite(std::optional<PlayerSave::List> keys) {
    const uint64_t number = ++writesSent_;
    // Noted before `keys` is moved away, for the reply to use.
    const bool whole = !keys;
    writesInFlight_.emplace(number, std::move(keys));
    return [self = Ref(this), number, whole](bool succeeded) {
        if (!self) return;
        self->writesInFlight_.erase(number);
        if (!succeeded) {
            self->cloudIsBehind_ = true;
            // After write 7 fails, a late success of whole write 6 clears nothing. Taking the
            // larger number keeps a mark that was set later still. A successful write of single
            // keys never clears the mark.
            self->behindAfter_ = std::max(self->behindAfter_, number);
        } else if (whole && number > self->behindAfter_) {
            self->cloudIsBehind_ = false;
        }
    };
}

}  // namespace velo
