/*
 * Links two processes over ENet, one as the host and one as the joiner, with the same class on
 * both ends. Nothing runs in the background: `Poll` services the socket, passes events to `Handle`
 * and, for a joiner still waiting, starts a new attempt. `status_` moves from Waiting to Connected
 * to Lost and never back, while `peer_` is the one connection that counts, or null.
 */
#include "platform/net/MatchLink.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include <enet/enet.h>
#include <fmt/format.h>

#include "platform/system/Log.h"

namespace velo {
namespace {

/// Reliable and unreliable bodies share one channel, which keeps them in the order they were sent.
constexpr enet_uint8 kChannel = 0;
/// A peer that has not answered for this long is gone: a killed process is noticed in a few seconds.
constexpr enet_uint32 kTimeoutMinimumMs = 1000, kTimeoutMaximumMs = 4000;
/// A joiner asks again after a refusal or a time-out.
constexpr enet_uint32 kRetryMs = 1000;
constexpr enet_uint32 kGoodbyeMs = 300;

struct Library {
    Library() {
        if (enet_initialize() != 0) throw std::runtime_error("the network library could not start");
    }
    ~Library() { enet_deinitialize(); }
};

// The static is made on the first call and shut down at exit. If its constructor throws, the next
// call tries again.
void StartLibrary() { static const Library library; }

ENetAddress Resolve(const MatchLink::Address& address) {
    ENetAddress resolved{};
    resolved.port = address.port;
    if (enet_address_set_host(&resolved, address.host.c_str()) != 0) {
        throw std::runtime_error(fmt::format("there is no address \"{}\"", address.host));
    }
    return resolved;
}

class EnetLink final : public MatchLink {
public:
    /// A host when `peerAddress` is empty.
    EnetLink(const ENetAddress* bindAddress, const ENetAddress* peerAddress) {
        // One peer slot and one channel; the zeros set no bandwidth limit.
        host_ = enet_host_create(bindAddress, 1, 1, 0, 0);
        if (!host_) throw std::runtime_error("the match address is taken or cannot be had");
        if (peerAddress) {
            target_ = *peerAddress;
            Connect();
        }
    }

    ~EnetLink() override {
        // A reset tells the other side nothing, so it finds out by its time-out. `Close` is the
        // way to say goodbye.
        if (peer_) enet_peer_reset(peer_);
        enet_host_destroy(host_);
    }

    void Send(std::string_view body, bool reliable) override {
        if (status_ != Status::Connected || body.size() > kMaxBody) return;
        ENetPacket* packet = enet_packet_create(body.data(), body.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
        // A successful send hands the packet to ENet; after a failed one it is still ours to
        // destroy.
        if (enet_peer_send(peer_, kChannel, packet) != 0) enet_packet_destroy(packet);
    }

    std::vector<std::string> Poll() override {
        std::vector<std::string> bodies;
        ENetEvent event;
        while (host_ && enet_host_service(host_, &event, 0) > 0) Handle(event, bodies);
        // Only a joiner has `target_`, so a host never dials. An attempt made at 5000 ms is
        // repeated from 6000 ms on, and the unsigned difference stays right when the clock wraps.
        if (status_ == Status::Waiting && target_ && !peer_ && enet_time_get() - lastAttempt_ >= kRetryMs) Connect();
        return bodies;
    }

    Status GetStatus() const override { return status_; }

    uint16_t Port() const override {
        ENetAddress bound{};
        // Asks the socket and not the requested address, since port 0 lets the system choose.
        return enet_socket_get_address(host_->socket, &bound) == 0 ? bound.port : 0;
    }

    void Close() override {
        if (status_ == Status::Connected) {
            enet_host_flush(host_);
            // Disconnects only after the queued packets have gone out, so the last bodies are not
            // cut off.
            enet_peer_disconnect_later(peer_, 0);
            ENetEvent event;
            const enet_uint32 start = enet_time_get();
            // Waits in slices of 10 ms until the other side confirms, 300 ms have passed or the
            // service fails. Bodies that arrive meanwhile are discarded.
            while (peer_ && enet_time_get() - start < kGoodbyeMs && enet_host_service(host_, &event, 10) >= 0) {
                if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
                if (event.type == ENET_EVENT_TYPE_DISCONNECT) peer_ = nullptr;
            }
        }
        // Without a confirmation the peer is dropped by force. Clearing the pointer keeps the
        // destructor from resetting it again.
        if (peer_) enet_peer_reset(std::exchange(peer_, nullptr));
        status_ = Status::Lost;
    }

private:
    void Connect() {
        lastAttempt_ = enet_time_get();
        // This only begins the attempt; `Handle` sees the connection later. If no peer is free the
        // result is null, and `Poll` tries again after the retry time.
        peer_ = enet_host_connect(host_, &*target_, 1, 0);
        if (peer_) enet_peer_timeout(peer_, 0, kTimeoutMinimumMs, kTimeoutMaximumMs);
    }

    void Handle(const ENetEvent& event, std::vector<std::string>& bodies) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                // A waiting host has no `peer_` and takes whoever comes, while a joiner takes only
                // the peer it dialled. Once connected or lost, the link turns newcomers away.
                if (status_ != Status::Waiting || (peer_ && event.peer != peer_)) {
                    enet_peer_disconnect_now(event.peer, 0);
                    return;
                }
                peer_ = event.peer;
                // For a host this is the first chance to set the time-outs, as its peer did not
                // come from `Connect`.
                enet_peer_timeout(peer_, 0, kTimeoutMinimumMs, kTimeoutMaximumMs);
                status_ = Status::Connected;
                Log::Info("MATCH: connected");
                return;
            case ENET_EVENT_TYPE_RECEIVE:
                if (event.peer == peer_ && status_ == Status::Connected && event.packet->dataLength <= kMaxBody) {
                    bodies.emplace_back(reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength);
                }
                // A received packet is ours to free, whether its body was copied or ignored.
                enet_packet_destroy(event.packet);
                return;
            case ENET_EVENT_TYPE_DISCONNECT:
                if (event.peer != peer_) return;
                // For a joiner still waiting, the null pointer is what allows `Poll` to dial
                // again.
                peer_ = nullptr;
                // A joiner that was never let in asks again; one that was connected has lost its match.
                if (status_ == Status::Connected) {
                    status_ = Status::Lost;
                    Log::Info("MATCH: the other player is gone");
                }
                return;
            case ENET_EVENT_TYPE_NONE: return;
        }
    }

    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
    std::optional<ENetAddress> target_;
    enet_uint32 lastAttempt_ = 0;
    Status status_ = Status::Waiting;
};

}  // namespace

std::unique_ptr<MatchLink> MatchLink::Host(const Address& address) {
    StartLibrary();
    const ENetAddress bind = Resolve(address);
    return std::make_unique<EnetLink>(&bind, nullptr);
}

std::unique_ptr<MatchLink> MatchLink::Join(const Address& address) {
    StartLibrary();
    const ENetAddress peer = Resolve(address);
    // The constructor copies the peer address, so the pointer to this local need not outlive the
    // call.
    return std::make_unique<EnetLink>(nullptr, &peer);
}

}  // namespace velo
