#pragma once

#include <string>
#include <string_view>

#include "platform/net/HttpCall.h"
#include "platform/window/Opener.h"

namespace velo::Email {

/// A space becomes "%20", since mail programs take a "+" literally.
inline std::string EscapeText(std::string_view text) { return EscapeForUrl(text); }

/// Opens the player's mail program with a draft.
inline void Send(std::string_view to, std::string_view subject, std::string_view body) {
    Opener::Open("mailto:" + EscapeText(to) + "?subject=" + EscapeText(subject) + "&body=" + EscapeText(body));
}

}  // namespace velo::Email
