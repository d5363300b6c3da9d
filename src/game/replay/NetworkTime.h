#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "game/frame/SingletonScript.h"

namespace velo {

struct TimeRequestPacket;

/// The clock that the two riders of a match share. The host's own clock is the reference; the guest measures its
/// offset from the host's with a few requests after the handshake, and then says that it is done.
class NetworkTime : public SingletonScript<NetworkTime> {
public:
    int clockSyncIterations = 9;        ///< Samples taken.
    float waitTimePerIteration = 0.3f;  ///< Real seconds between an answer and the next request.

    static inline int usedClockDelta = 0;  ///< Milliseconds added to this machine's clock.
    static inline float usedClockDeltaF = 0;
    static inline bool clockSyncIsComplete = false;

    /// Real seconds since the start, unaffected by the time scale and pause, on the host's clock once synchronised.
    static float Time();
    static int TimeMS();
    static void Reset();
    /// The guest's side: starts sampling.
    static void SyncWithPeer();

    /// A `TIME_REQUEST`: the host answers it; the guest takes it as the answer to its outstanding request.
    void recieveTimeRequest(const TimeRequestPacket& packet);
    /// A `CLOCK_SYNC`, on the host.
    void clockSyncComplete() { clockSyncIsComplete = true; }

    /// A sample is (the guest's time at sending, the host's time in the answer, the round trip). The offset is the
    /// mean over the samples whose round trip lies within one deviation of the median, or the median sample's own
    /// when none does, as when every round trip is the same.
    static float OffsetFromSamples(std::span<const Vec3> samples);

private:
    void ResetLocal();
    Routine SyncWithPeerHelper();

    int sentTimesCount_ = 0, recievedTimesCount_ = 0;
    std::vector<float> sentTimes_, recievedTimes_, pings_;
    float recievedLastIteration_ = 0;
    bool waitingOnTimeRequest_ = false;
};

}  // namespace velo
