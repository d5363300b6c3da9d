/*
 * Connects hosts and joiners over loopback within one process and checks delivery, the one-peer
 * limit and the loss of a peer. The links are driven by `Poll`, so each test lists the ones that
 * should be alive in an `Ends` and loops in `PollUntil`. Leaving a link out of the list is how a
 * test makes that end fall silent.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "platform/net/MatchLink.h"

namespace velo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// Polls every link, keeping what each receives, until `done` or two seconds have passed.
struct Ends {
    // Not owned: the links must outlive the polling.
    std::vector<MatchLink*> links;
    // Sized from `links`, which therefore has to be declared first. The two are matched by index,
    // so a link added later needs a slot here as well.
    std::vector<std::vector<std::string>> received = std::vector<std::vector<std::string>>(links.size());

    template <class Done>
    bool PollUntil(Done done) {
        for (const auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < 2s;) {
            for (size_t end = 0; end < links.size(); ++end) {
                for (std::string& body : links[end]->Poll()) received[end].push_back(std::move(body));
            }
            // Asked after every link has been polled, so the condition sees the whole round.
            if (done()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }
};

bool Connected(const MatchLink& link) { return link.GetStatus() == MatchLink::Status::Connected; }

TEST(MatchLink, TwoEndsConnectAndCarryWholeBodiesInOrderUntilOneLeaves) {
    // Port 0 lets the system choose a free port, which `Port` then reports to the joiner.
    const auto host = MatchLink::Host({"127.0.0.1", 0});
    const auto guest = MatchLink::Join({"127.0.0.1", host->Port()});
    Ends ends{{host.get(), guest.get()}};
    ASSERT_TRUE(ends.PollUntil([&] { return Connected(*host) && Connected(*guest); }));

    const std::string binary("\0\x01\xFF", 3);
    guest->Send("first", true);
    guest->Send(binary, true);
    // One byte over the limit. Only this body is lost: "last" still has to arrive, which makes
    // three bodies out of four sent.
    guest->Send(std::string(MatchLink::kMaxBody + 1, 'x'), true);
    guest->Send("last", true);
    host->Send("hello", true);
    ASSERT_TRUE(ends.PollUntil([&] { return ends.received[0].size() == 3 && !ends.received[1].empty(); }));
    EXPECT_THAT(ends.received[0], ElementsAre("first", binary, "last")) << "the oversized body is dropped";
    EXPECT_THAT(ends.received[1], ElementsAre("hello"));

    guest->Close();
    EXPECT_EQ(guest->GetStatus(), MatchLink::Status::Lost);
    // Drops the closed guest, the last in the list, so that only the host is polled from here on.
    ends.links.pop_back();
    ASSERT_TRUE(ends.PollUntil([&] { return host->GetStatus() == MatchLink::Status::Lost; }));
    // Sending on a lost link must be harmless; the test only needs the call to return without
    // throwing.
    host->Send("to no one", true);
}

TEST(MatchLink, AHostTakesOnePeerAndAJoinerWaitsForItsHost) {
    // A port that is free now, and that the host takes when it comes.
    const uint16_t port = MatchLink::Host({"127.0.0.1", 0})->Port();
    const auto early = MatchLink::Join({"127.0.0.1", port});
    Ends alone{{early.get()}};
    // The condition never holds, so this polls for the full two seconds and its result means
    // nothing.
    alone.PollUntil([] { return false; });
    EXPECT_EQ(early->GetStatus(), MatchLink::Status::Waiting);

    const auto host = MatchLink::Host({"127.0.0.1", port});
    const auto third = MatchLink::Join({"127.0.0.1", port});
    Ends ends{{host.get(), early.get()}};
    ASSERT_TRUE(ends.PollUntil([&] { return Connected(*early); }));
    // The third link is first polled once the early one is connected, so the host's only place is
    // already taken.
    ends.links.push_back(third.get());
    ends.received.emplace_back();
    ends.PollUntil([] { return false; });
    EXPECT_FALSE(Connected(*third));
    EXPECT_TRUE(Connected(*host) && Connected(*early));

    EXPECT_THROW(MatchLink::Host({"127.0.0.1", port}), std::runtime_error) << "the port is taken";
}

TEST(MatchLink, AKilledPeerIsNoticedWithinSeconds) {
    const auto host = MatchLink::Host({"127.0.0.1", 0});
    const auto guest = MatchLink::Join({"127.0.0.1", host->Port()});
    Ends ends{{host.get(), guest.get()}};
    ASSERT_TRUE(ends.PollUntil([&] { return Connected(*host); }));
    // A process that dies says no goodbye: its end just stops answering.
    ends.links.pop_back();
    Ends after{{host.get()}};
    bool lost = false;
    // Each round gives up after two seconds, so the host has about eight in all to notice.
    for (int wait = 0; wait < 4 && !lost; ++wait) lost = after.PollUntil([&] { return !Connected(*host); });
    EXPECT_TRUE(lost);
}

}  // namespace
}  // namespace velo
