#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velo {

/// Carries the bodies of match packets between this process and one other. A body arrives whole and unchanged, as
/// one packet, and bodies arrive in the order they were sent; an unreliable one may be lost, or dropped when a newer
/// one overtakes it. Main thread only: nothing moves between calls of `Poll`.
class MatchLink {
public:
    enum class Status {
        Waiting,    ///< For the other process to come, or to answer.
        Connected,  ///< Bodies go both ways.
        Lost,       ///< The other process left, or went quiet. A link that is lost stays lost.
    };

    struct Address {
        std::string host;
        uint16_t port = 0;
    };

    /// The largest body that is sent or taken; a larger one is dropped.
    static constexpr size_t kMaxBody = 16 * 1024;

    /// Listens on the address (port 0 takes any free one) and takes the first process that joins; any later one is
    /// refused. Throws a `std::runtime_error` when the address cannot be had.
    static std::unique_ptr<MatchLink> Host(const Address& address);
    /// Keeps trying to reach the host until it answers.
    static std::unique_ptr<MatchLink> Join(const Address& address);

    virtual ~MatchLink() = default;

    /// Queues one body. While the link is not connected it is dropped.
    virtual void Send(std::string_view body, bool reliable) = 0;
    /// Sends what is queued, and returns the bodies that came since the last call, oldest first.
    virtual std::vector<std::string> Poll() = 0;
    virtual Status GetStatus() const = 0;
    /// The port that this end listens on or sends from.
    virtual uint16_t Port() const = 0;
    /// Sends what is still queued and says goodbye, waiting up to a fraction of a second; then the link is lost.
    virtual void Close() = 0;
};

}  // namespace velo
