/*
 * Puts both riders' clocks on one time by estimating how far the guest's is from the host's. The
 * guest sends numbered requests one at a time; the host returns the number with its own time, and
 * each answer completes one row of three parallel arrays. Once the rows are full, their filtered
 * mean becomes the static delta that `Time` and `TimeMS` add, and a packet tells the host.
 */
#include "game/replay/NetworkTime.h"

#include <algorithm>
#include <cmath>

#include "game/replay/MatchPackets.h"
#include "game/replay/MultiplayerManager.h"

namespace velo {
namespace {

float RealTime() { return velo::Time::Real(); }

// Takes the host to have read its clock halfway through the round trip. Sent at 10, answered with
// 25.1 after 0.2 seconds: 25.1 - 0.1 - 10 gives an offset of 15.
float OffsetOf(Vec3 sample) { return sample.y - 0.5f * sample.z - sample.x; }

}  // namespace

float NetworkTime::Time() { return RealTime() + usedClockDeltaF; }

int NetworkTime::TimeMS() { return usedClockDelta + static_cast<int>(velo::Time::PreciseReal() * 1000); }

void NetworkTime::Reset() {
    if (Exists()) i()->ResetLocal();
}

void NetworkTime::ResetLocal() {
    // A routine left running would go on indexing the arrays that are emptied below.
    StopRoutine("SyncWithPeerHelper");
    sentTimesCount_ = recievedTimesCount_ = 0;
    sentTimes_.clear(), recievedTimes_.clear(), pings_.clear();
    recievedLastIteration_ = 0;
    usedClockDelta = 0;
    usedClockDeltaF = 0;
    waitingOnTimeRequest_ = false;
    clockSyncIsComplete = false;
}

void NetworkTime::SyncWithPeer() { i()->StartRoutine("SyncWithPeerHelper", i()->SyncWithPeerHelper()); }

void NetworkTime::recieveTimeRequest(const TimeRequestPacket& packet) {
    if (MultiplayerManager::i()->isServer) {
        ++recievedTimesCount_;
        MultiplayerManager::i()->SendPacket(Encode(TimeRequestPacket{.index = packet.index, .time = Time()}), true);
        return;
    }
    // Only the answer to the request that is outstanding: a late or repeated one would skew the clock.
    if (!waitingOnTimeRequest_ || packet.index != sentTimesCount_ - 1) return;
    waitingOnTimeRequest_ = false;
    recievedLastIteration_ = RealTime();
    ++recievedTimesCount_;
    recievedTimes_[packet.index] = packet.time;
    // Both ends are read on the guest's clock, so the difference between the machines does not
    // enter the round trip.
    pings_[packet.index] = Time() - sentTimes_[packet.index];
}

Routine NetworkTime::SyncWithPeerHelper() {
    const auto count = static_cast<size_t>(std::max(clockSyncIterations, 1));
    // Sized before the first request, because answers are stored by index.
    sentTimes_.assign(count, 0), recievedTimes_.assign(count, 0), pings_.assign(count, 0);
    sentTimesCount_ = recievedTimesCount_ = 0;
    while (recievedTimesCount_ < static_cast<int>(count)) {
        const bool due = RealTime() - recievedLastIteration_ > waitTimePerIteration;
        if (sentTimesCount_ < static_cast<int>(count) && !waitingOnTimeRequest_ && due) {
            sentTimes_[sentTimesCount_] = Time();
            MultiplayerManager::i()->SendPacket(
                Encode(TimeRequestPacket{.index = sentTimesCount_, .time = sentTimes_[sentTimesCount_]}), true);
            // Already counts the outstanding request, which is why its index is one less than
            // this.
            ++sentTimesCount_;
            waitingOnTimeRequest_ = true;
        }
        co_await NextFrame();
    }
    std::vector<Vec3> samples;
    for (size_t sample = 0; sample < count; ++sample) {
        samples.emplace_back(sentTimes_[sample], recievedTimes_[sample], pings_[sample]);
    }
    usedClockDeltaF = OffsetFromSamples(samples);
    usedClockDelta = static_cast<int>(std::lround(usedClockDeltaF * 1000));
    clockSyncIsComplete = true;
    MultiplayerManager::i()->SendPacket(Encode(ClockSyncPacket{}), true);
}

float NetworkTime::OffsetFromSamples(std::span<const Vec3> samples) {
    if (samples.empty()) return 0;
    std::vector<Vec3> sorted(samples.begin(), samples.end());
    std::ranges::stable_sort(sorted, {}, [](Vec3 sample) { return std::lround(sample.z * 1000); });
    float mean = 0;
    for (const Vec3& sample : sorted) mean += sample.z;
    mean /= static_cast<float>(sorted.size());
    float variance = 0;
    for (const Vec3& sample : sorted) variance += (sample.z - mean) * (sample.z - mean);
    const float deviation = std::sqrt(variance / static_cast<float>(sorted.size()));
    const Vec3 median = sorted[sorted.size() / 2];

    float sum = 0;
    int kept = 0;
    for (const Vec3& sample : sorted) {
        // Round trips of 0.1 four times and 0.6 once have a mean and a deviation of 0.2: the
        // median is 0.1, so the slow one is dropped.
        if (std::abs(sample.z - median.z) < deviation) sum += OffsetOf(sample), ++kept;
    }
    return kept > 0 ? sum / static_cast<float>(kept) : OffsetOf(median);
}

}  // namespace velo
