// Requests to the stand-in server over loopback, each as its method, its path, its header lines, a blank line and its
// body. "{token}" and "{key}" stand for those of a player who has signed in, so that the routes behind sign-in are
// reached too.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "FuzzSetup.h"
#include "backend/Server.h"

namespace {

void Replace(std::string& text, std::string_view from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

bool Framing(std::string name) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name == "content-length" || name == "transfer-encoding" || name == "connection" || name == "expect" ||
           name == "host";
}

/// Up to the next line break, which it passes.
std::string Line(std::string_view& rest) {
    const size_t end = std::min(rest.find('\n'), rest.size());
    const std::string line(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
    return line;
}

class Loopback {
public:
    Loopback() : server_(folder_.Location()), client_("127.0.0.1", server_.Start("127.0.0.1", 0)) {
        velo::fuzz::QuietLog();
        client_.set_keep_alive(true);
        client_.set_tcp_nodelay(true);
        const auto reply =
            client_.Post("/signIn", R"({"PlayerId": "fuzz-1", "AuthCode": "0123456789abcdef"})", "application/json");
        if (!reply || reply->status != 200) std::abort();
        const nlohmann::json body = nlohmann::json::parse(reply->body);
        token_ = body["Token"], key_ = body["Key"];
    }

    void Send(std::string_view input) {
        httplib::Request request;
        request.method = Fill(Line(input));
        request.path = Fill(Line(input));
        for (std::string header = Line(input); !header.empty(); header = Line(input)) {
            const size_t colon = header.find(':');
            // The client frames the body itself: a length that the body does not have would only stall the run.
            if (colon == std::string::npos || Framing(header.substr(0, colon))) continue;
            request.headers.emplace(header.substr(0, colon), Fill(header.substr(std::min(colon + 2, header.size()))));
        }
        request.body = Fill(std::string(input));
        // Without a length the server would read an empty body until the connection closes.
        if (request.body.empty()) request.set_header("Content-Length", "0");
        const httplib::Result reply = client_.send(request);
        // The server's own failure: whatever a client sends earns at worst a 4xx.
        if (reply && reply->status >= 500) {
            std::printf("%s %s gave %d: %s\n", request.method.c_str(), request.path.c_str(), reply->status,
                        reply->body.c_str());
            std::fflush(stdout);
            std::abort();
        }
    }

private:
    std::string Fill(std::string text) const {
        Replace(text, "{token}", token_);
        Replace(text, "{key}", key_);
        return text;
    }

    velo::TemporaryFolder folder_;
    velo::backend::Server server_;
    httplib::Client client_;
    std::string token_, key_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Loopback loopback;
    loopback.Send({reinterpret_cast<const char*>(data), size});
    return 0;
}
