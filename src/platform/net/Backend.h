#pragma once

#include <string>
#include <string_view>

/// Where the game's online services are, as chosen at start-up. Main thread only.
namespace velo::Backend {

/// "http://127.0.0.1:PORT", say; empty when the game plays without them.
void SetAddress(std::string url);
const std::string& Address();

/// Whether a code, token or secret may travel to this address: over https, or over http to this machine alone.
bool MaySendSecrets(std::string_view url);

}  // namespace velo::Backend
