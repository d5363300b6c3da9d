#include "platform/net/Backend.h"

namespace velo::Backend {
namespace {

std::string address;

}  // namespace

void SetAddress(std::string url) { address = std::move(url); }

const std::string& Address() { return address; }

bool MaySendSecrets(std::string_view url) {
    if (url.starts_with("https://")) return true;
    constexpr std::string_view kPlain = "http://";
    if (!url.starts_with(kPlain)) return false;
    const std::string_view rest = url.substr(kPlain.size());
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    // The host and its port, with nothing before an "@" that could make another host of it.
    if (host.find('@') != std::string_view::npos) return false;
    for (const std::string_view loopback : {"127.0.0.1", "localhost", "[::1]"}) {
        if (host == loopback || (host.starts_with(loopback) && host[loopback.size()] == ':')) return true;
    }
    return false;
}

}  // namespace velo::Backend
