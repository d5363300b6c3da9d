#pragma once

#include <functional>
#include <string>

/// Hands links, mail and files to the desktop's own programs.
namespace velo::Opener {

/// Opens an http, https, mailto or file address, without waiting for it. False, with a warning in the log, for any
/// other address or when the desktop has no opener.
bool Open(const std::string& address);

/// Takes the desktop's place for as long as it lives, so that a test never opens a browser. Addresses are still
/// checked.
class Replacement {
public:
    using Callback = std::function<void(const std::string& address)>;

    explicit Replacement(Callback callback);
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

private:
    Callback previous_;
};

}  // namespace velo::Opener
