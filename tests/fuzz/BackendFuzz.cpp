// Whole requests to the stand-in server, over loopback as the game sends them. "{token}" and "{key}" in a request
// stand for those of a player who has signed in, so that the routes behind sign-in are reached too.
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include "FuzzSetup.h"
#include "backend/Server.h"

namespace {

class Loopback {
public:
    Loopback() : server_(folder_.Location()), port_(server_.Start("127.0.0.1", 0)) {
        httplib::Client client("127.0.0.1", port_);
        const auto reply =
            client.Post("/signIn", R"({"PlayerId": "fuzz-1", "AuthCode": "0123456789abcdef"})", "application/json");
        if (!reply || reply->status != 200) std::abort();
        const nlohmann::json body = nlohmann::json::parse(reply->body);
        token_ = body["Token"], key_ = body["Key"];
    }

    void Send(std::string request) const {
        Replace(request, "{token}", token_);
        Replace(request, "{key}", key_);
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port_), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) std::abort();
        for (size_t sent = 0; sent < request.size();) {
            const ssize_t count = ::send(socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
            if (count <= 0) break;
            sent += count;
        }
        ::shutdown(socket, SHUT_WR);
        // Until the server has answered everything and closed its end.
        char reply[4096];
        while (::recv(socket, reply, sizeof reply, 0) > 0) {
        }
        ::close(socket);
    }

private:
    static void Replace(std::string& text, std::string_view from, const std::string& to) {
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    }

    velo::TemporaryFolder folder_;
    velo::backend::Server server_;
    uint16_t port_;
    std::string token_, key_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Loopback loopback;
    loopback.Send({reinterpret_cast<const char*>(data), size});
    return 0;
}
