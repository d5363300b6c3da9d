#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "game/frame/SingletonScript.h"

namespace velo {

class MatchLink;

/// The session of one real-time match between two players: the handshake that pairs them and picks the host, the
/// clock, the shared start and end of each run, leaving, and the rematch. It outlasts scene loads.
class MultiplayerManager : public SingletonScript<MultiplayerManager> {
public:
    enum class DisconnectReason { OpponentLeft = 0, Timeout = 1 };

    static constexpr int kBodiesPerFrame = 100;
    /// Received bodies beyond this many wait nowhere: a peer that floods is not let fill the memory.
    static constexpr size_t kQueueLimit = 1000;
    static constexpr float kHandshakeSeconds = 60;

    static inline Event<> opponentDisconnectedEvent;
    static inline Event<> leaveMatchEvent;

    /// What carries the bodies to the other player, or nothing, which keeps every match from starting.
    static void SetTransport(std::shared_ptr<MatchLink> transport);
    static bool HasTransport();

    bool connected = false;
    bool isServer = false;
    bool opponentConnected = false;
    bool opponentReady = false;
    float handshakeSeed = 0;
    bool matchReady = false;
    bool opponentMatchReady = false;
    float matchStartTime = -1, matchEndTime = -1;  ///< On the shared clock.
    bool matchActive = false;
    bool rematchReady = false;
    bool opponentWantsRematch = false;
    std::deque<std::string> packetQueue;

    void SendPacket(std::string_view bytes, bool reliable);
    void ReceivePacket(std::string_view packet);

    void Reset();
    void FindMatch(bool fromFriends);
    Routine FindSkillMatchHelper();
    void JumpToMultiplayer();
    void ManualConnect();
    void OpponentDisconnect(DisconnectReason reason);
    void BeginMatch();
    void EndMatch();
    void LeaveMatch();
    void Rematch();
    bool WaitingForRematch() const { return rematchReady && !opponentWantsRematch; }

    bool MatchReady() const { return matchReady; }
    bool MatchActive() const { return matchActive; }
    bool SignedIn() const { return false; }
    /// The local player's name in matches. The desktop knows none.
    std::string Alias() const { return {}; }

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void CarryTransport();
    /// Pairs with the player at the other end once both are at the title.
    void PairWhenReady();
    /// The title's notice, while there is another player to wait for.
    void ShowSearch() const;
    void StopSessionRoutines();

    Routine SetupMatch(bool programatically);
    Routine WaitForMatchConnect();
    Routine BeginMatchHelper();
    Routine WaitForRematch();

    void OpponentReadyMessage(std::string_view body);
    void OpponentReadyAckMessage(std::string_view body);
    void MatchStartTime(std::string_view body);

    bool paired_ = false;  ///< One transport carries one session, rematches included.
};

}  // namespace velo
