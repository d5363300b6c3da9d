/*
 * Runs the session between two players over one `MatchLink`. In each frame `CarryTransport` moves
 * arrived bodies into `packetQueue`, and `OnFrame` gives a limited number to `ReceivePacket`,
 * which handles the session's packets and passes the rest to `MultiplayerGameManager`. Pairing
 * starts in `PairWhenReady`: `FindMatch` resets the state, then `WaitForMatchConnect` trades ready
 * packets and acknowledgements, syncs the clocks and tells the title to start. Random seeds decide
 * the host. `connected` gates the whole session: while it is false, received packets are ignored
 * and a disconnect does nothing.
 */
#include "game/replay/MultiplayerManager.h"

#include "engine/math/Random.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameSettings.h"
#include "game/frame/GameSetup.h"
#include "game/frame/GameState.h"
#include "game/persistence/CloudPrefs.h"
#include "game/replay/ConnectingUI.h"
#include "game/replay/MatchPackets.h"
#include "game/replay/MultiplayerGameManager.h"
#include "game/replay/MultiplayerSkillManager.h"
#include "game/replay/NetworkTime.h"
#include "game/rider/CharacterManager.h"
#include "game/screens/TitleManager.h"
#include "game/world/HighwayManager.h"
#include "platform/net/MatchLink.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

// Held outside the singleton and created on first use, so a transport can be set before any
// manager exists. The reference lets callers replace or reset it.
std::shared_ptr<MatchLink>& Transport() {
    static std::shared_ptr<MatchLink> transport;
    return transport;
}

constexpr float kReadyInterval = 0.2f;
constexpr float kPollInterval = 0.1f;
constexpr float kRematchRepeat = 1;
constexpr float kSecondsPerSkillLevel = 5;

/// Reads a body into a packet, and says so when it does not fit.
template <class Packet>
bool Read(std::string_view body, Packet& packet) {
    if (Decode(body, packet)) return true;
    Log::Warning("MATCH: dropped a malformed packet of type {}", static_cast<int>(Packet::kType));
    return false;
}

}  // namespace

void MultiplayerManager::SetTransport(std::shared_ptr<MatchLink> transport) { Transport() = std::move(transport); }

bool MultiplayerManager::HasTransport() { return Transport() != nullptr; }

void MultiplayerManager::OnEnable() { Answer("ManualConnect", &MultiplayerManager::ManualConnect); }

void MultiplayerManager::OnFrame() {
    // Runs before the queue is emptied, so a body that arrives in this frame can be handled in it.
    CarryTransport();
    ShowSearch();
    // The limit spreads a burst over frames: 250 waiting bodies take three, as 100, 100 and 50.
    for (int handled = 0; handled < kBodiesPerFrame && !packetQueue.empty(); ++handled) {
        // Moved out before it is handled, because handlers work on a view of the text. The local
        // string keeps that view valid even if the queue is cleared meanwhile.
        const std::string body = std::move(packetQueue.front());
        packetQueue.pop_front();
        ReceivePacket(body);
    }
}

void MultiplayerManager::CarryTransport() {
    MatchLink* transport = Transport().get();
    if (!transport) return;
    for (std::string& body : transport->Poll()) {
        // When the queue is full the newest bodies are dropped and the older ones keep their
        // order.
        if (packetQueue.size() < kQueueLimit) packetQueue.push_back(std::move(body));
    }
    if (transport->GetStatus() == MatchLink::Status::Lost) {
        // Released before the disconnect is handled, so `SendPacket` does nothing from here on.
        // Bodies still queued are then discarded by `ReceivePacket`, as `connected` is false.
        Transport().reset();
        Log::Info("MATCH: the connection to the other player is closed");
        OpponentDisconnect(DisconnectReason::OpponentLeft);
        return;
    }
    PairWhenReady();
}

void MultiplayerManager::ShowSearch() const {
    if (!ConnectingUI::Exists()) return;
    ConnectingUI& notice = *ConnectingUI::i();
    // Worked out afresh in each frame. The `Visible` tests below limit `Show` and `Hide` to the
    // frames where the answer changes.
    const bool searching = Transport() && !opponentConnected;
    if (searching && !notice.Visible()) notice.Show(ConnectingUI::kSearching);
    if (!searching && notice.Visible()) notice.Hide();
}

void MultiplayerManager::PairWhenReady() {
    // `Transport()` is not null here, since `CarryTransport` returns early without one.
    if (paired_ || Transport()->GetStatus() != MatchLink::Status::Connected || !TitleManager::Exists() ||
        !TitleManager::i()->StartedUp()) {
        return;
    }
    paired_ = true;
    GameSetup::i().GameType = GameType::ArcadeMultiplayer;
    // Must come before `ManualConnect`: its `Reset` stops any running `WaitForMatchConnect`, and
    // sets `connected`, without which the replies would be ignored.
    FindMatch(true);
    ManualConnect();
}

void MultiplayerManager::SendPacket(std::string_view bytes, bool reliable) {
    // Without a transport the packet is silently dropped, so callers need not test for one.
    if (Transport()) Transport()->Send(bytes, reliable);
}

void MultiplayerManager::ReceivePacket(std::string_view packet) {
    if (!connected) return;
    const std::optional<int> type = PeekPacketType(packet);
    if (!type) return;
    switch (static_cast<PacketType>(*type)) {
        case PacketType::DISCONNECT: return OpponentDisconnect(DisconnectReason::OpponentLeft);
        case PacketType::OPPONENT_READY: return OpponentReadyMessage(packet);
        case PacketType::OPPONENT_READY_ACK: return OpponentReadyAckMessage(packet);
        case PacketType::MATCH_START_TIME: return MatchStartTime(packet);
        case PacketType::TIME_REQUEST:
            if (TimeRequestPacket request; Read(packet, request)) NetworkTime::i()->recieveTimeRequest(request);
            return;
        case PacketType::CLOCK_SYNC:
            if (ClockSyncPacket sync; Read(packet, sync)) NetworkTime::i()->clockSyncComplete();
            return;
        // Only noted here; `WaitForRematch` polls the flag.
        case PacketType::OPPONENT_WANTS_REMATCH: opponentWantsRematch = true; return;
        default: return MultiplayerGameManager::i()->ReceivePacket(packet);
    }
}

// Brings the session back to the state before a handshake, with a new seed. `connected` becomes
// true, so a caller that is leaving must clear it afterwards. `opponentWantsRematch` is left
// alone: a request that came before the local player chose a rematch still counts in
// `WaitForRematch`.
void MultiplayerManager::Reset() {
    matchStartTime = matchEndTime = -1;
    matchReady = opponentMatchReady = false;
    handshakeSeed = Random().Float(-500, 1000);
    opponentConnected = opponentReady = false;
    connected = true;
    matchActive = rematchReady = false;
    if (MultiplayerGameManager::Exists()) {
        MultiplayerGameManager::i()->lastMotorcycleUpdateTime = 0;
        MultiplayerGameManager::i()->opponentInGame = false;
    }
    StopSessionRoutines();
    packetQueue.clear();
}

// `SetupMatch` and `FindSkillMatchHelper` are not stopped here. Both call `Reset` themselves and
// must go on running after it.
void MultiplayerManager::StopSessionRoutines() {
    StopRoutine("WaitForMatchConnect");
    StopRoutine("BeginMatchHelper");
    StopRoutine("WaitForRematch");
}

void MultiplayerManager::FindMatch(bool /*fromFriends*/) {
    Reset();
    NetworkTime::Reset();
}

Routine MultiplayerManager::FindSkillMatchHelper() {
    // Waits once for each level from the player's own down to 0, and resets between waits. From
    // level 2 that is three waits, 15 seconds, with two resets. It ends early once an opponent has
    // connected.
    for (int level = MultiplayerSkillManager::i()->PlayerSkillLevel();; --level) {
        co_await Seconds(kSecondsPerSkillLevel);
        if (opponentConnected || level <= 0) co_return;
        Reset();
    }
}

void MultiplayerManager::JumpToMultiplayer() { StartRoutine("SetupMatch", SetupMatch(true)); }

Routine MultiplayerManager::SetupMatch(bool /*programatically*/) {
    Reset();
    NetworkTime::Reset();
    CloudPrefs::SetInt("ForceMultiplayer", 1);
    World::Current().LoadScene("Title");
    co_await Seconds(3);
    while (!TitleManager::Exists() || !CharacterManager::Exists()) co_await NextFrame();
}

void MultiplayerManager::ManualConnect() { StartRoutine("WaitForMatchConnect", WaitForMatchConnect()); }

Routine MultiplayerManager::WaitForMatchConnect() {
    // The timer adds up the waits instead of reading a clock: 60 seconds in steps of 0.2 allow
    // about 300 rounds.
    for (float timer = 0;; timer += kReadyInterval) {
        if (timer >= kHandshakeSeconds) {
            OpponentDisconnect(DisconnectReason::Timeout);
            co_return;
        }
        // Both directions must be proven: `opponentConnected` says that their ready packet arrived
        // here, `opponentReady` that they acknowledged ours.
        if (opponentConnected && opponentReady) break;
        if (!opponentReady) {
            // Encoded anew in each round, so a seed redrawn after a tie goes out with the next
            // packet.
            SendPacket(Encode(OpponentReadyPacket{.seed = handshakeSeed,
                                                  .skillLevel = MultiplayerSkillManager::i()->PlayerSkillLevel(),
                                                  .riderKey = CharacterManager::i()->GetSelectedCharacterBase(),
                                                  .highway = HighwayManager::i()->CurrentHighwayID()}),
                       true);
        }
        co_await Seconds(kReadyInterval);
    }
    // Only the guest starts the sync, but both sides wait for it. `isServer` is settled by now,
    // because `OpponentReadyMessage` sets it in the same call as `opponentConnected`.
    if (!isServer) NetworkTime::SyncWithPeer();
    while (!NetworkTime::clockSyncIsComplete) co_await Seconds(kPollInterval);
    if (TitleManager::Exists()) TitleManager::i()->Owner().Send("MultiplayerGameStart");
}

void MultiplayerManager::OpponentReadyMessage(std::string_view body) {
    OpponentReadyPacket ready;
    if (!Read(body, ready)) return;
    const bool knownHighway = ready.highway >= 1000 && ready.highway <= 1003;
    if (!knownHighway || ready.skillLevel < 0 || ready.skillLevel > MultiplayerSkillManager::maxSkillLevel) {
        Log::Warning("MATCH: the other player's highway {} or level {} is unknown", ready.highway, ready.skillLevel);
        return;
    }
    // No acknowledgement is sent on a tie, so the other side keeps sending its ready packet.
    if (ready.seed == handshakeSeed) {
        // Neither would host: this side draws again, and the next packets settle it.
        handshakeSeed = Random().Float(-500, 1000);
        return;
    }
    MultiplayerGameManager::i()->opponentCharacterID = ready.riderKey;
    MultiplayerSkillManager::i()->SetOpponentSkillLevel(ready.skillLevel);
    opponentConnected = true;
    SendPacket(Encode(OpponentReadyAckPacket{.alias = Alias()}), true);
    // The higher seed hosts. With 320 here and -40 there, this side finds 320 > -40 and hosts,
    // while the other finds the opposite. The guest then takes the host's highway.
    isServer = handshakeSeed > ready.seed;
    if (!isServer && HighwayManager::Exists()) HighwayManager::i()->SetHighway(ready.highway);
}

void MultiplayerManager::OpponentReadyAckMessage(std::string_view body) {
    OpponentReadyAckPacket ack;
    if (!Read(body, ack)) return;
    // Ends the resending in `WaitForMatchConnect`.
    opponentReady = true;
    MultiplayerGameManager::i()->opponentName = ack.alias;
}

void MultiplayerManager::MatchStartTime(std::string_view body) {
    MatchStartTimePacket times;
    if (!Read(body, times)) return;
    // For the host the packet only says that the guest is ready, and its own times stand. The
    // guest adopts the times it is sent.
    if (isServer) {
        opponentMatchReady = true;
    } else {
        matchStartTime = times.startTime;
        matchEndTime = times.endTime;
    }
}

void MultiplayerManager::OpponentDisconnect(DisconnectReason /*reason*/) {
    // Lets one loss be handled once, for example when a `DISCONNECT` packet is followed by the
    // link closing.
    if (!connected) return;
    // Tested before the flags are cleared below, since it needs `matchActive` to know that a run
    // must be ended.
    if (matchActive && GameState::i().GameActive && GameManager::Exists()) {
        GameManager::i()->EndGame(EndGameType::OpponentQuit);
    }
    matchReady = connected = matchActive = false;
    StopSessionRoutines();
    if (TitleManager::Exists()) TitleManager::i()->ReturnToMainMenu(2);
    opponentDisconnectedEvent.Raise();
}

void MultiplayerManager::BeginMatch() { StartRoutine("BeginMatchHelper", BeginMatchHelper()); }

Routine MultiplayerManager::BeginMatchHelper() {
    matchReady = opponentMatchReady = opponentWantsRematch = false;
    matchStartTime = matchEndTime = -1;
    MultiplayerGameManager::i()->opponentInGame = false;
    // The run starts 5 seconds from now and gets one second beyond its length. At shared time 100
    // with a length of 60, it starts at 105 and ends at 166.
    matchStartTime = NetworkTime::Time() + 5;
    matchEndTime = matchStartTime + GameSettings::Shipped()->multiplayerGameLength + 1;
    // Set after the times, because `OnStep` takes `matchReady` as leave to use `matchEndTime`.
    matchReady = matchActive = true;
    co_await NextFrame();
}

void MultiplayerManager::EndMatch() {
    if (!matchActive) return;
    // `connected` stays true, so a request for a rematch can still be received.
    matchActive = rematchReady = false;
}

void MultiplayerManager::LeaveMatch() {
    // The order matters: the notice has to go out before the link is closed.
    SendPacket(Encode(DisconnectPacket{}), true);
    leaveMatchEvent.Raise();
    Reset();
    NetworkTime::Reset();
    // `Reset` has just set this to true. Cleared again, it keeps the closing link from being
    // handled as the opponent's departure.
    connected = false;
    StopAllRoutines();
    if (Transport()) Transport()->Close();
}

void MultiplayerManager::Rematch() {
    // Tested before `Reset`, which clears this flag, so a repeated call does not restart the wait.
    if (rematchReady) return;
    Reset();
    // Started after `Reset`, which would otherwise stop this very routine.
    StartRoutine("WaitForRematch", WaitForRematch());
}

Routine MultiplayerManager::WaitForRematch() {
    rematchReady = true;
    SendPacket(Encode(OpponentWantsRematchPacket{}), true);
    for (float sinceRequest = 0; !opponentWantsRematch; sinceRequest += kPollInterval) {
        // The request is repeated roughly once a second until the other side has asked too.
        if (sinceRequest > kRematchRepeat) {
            SendPacket(Encode(OpponentWantsRematchPacket{}), true);
            sinceRequest = 0;
        }
        co_await Seconds(kPollInterval);
    }
    matchActive = true;
    if (GameManager::Exists()) GameManager::i()->Rematch();
    // Cleared so that the next rematch needs a new request.
    opponentWantsRematch = false;
}

void MultiplayerManager::OnApplicationPause(bool paused) {
    if (paused && matchActive) LeaveMatch();
}

void MultiplayerManager::OnApplicationQuit() {
    // Wider than the pause case: a session still in its handshake also tells the other side that
    // it is leaving.
    if (connected) LeaveMatch();
}

}  // namespace velo
