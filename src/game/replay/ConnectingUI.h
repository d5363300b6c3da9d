#pragma once

#include <string_view>

#include "game/frame/SingletonScript.h"

namespace velo {

class Graphic;
class Label;

/// The notice over the title while the game looks for the other player of a match.
class ConnectingUI : public SingletonScript<ConnectingUI> {
public:
    static constexpr std::string_view kSearching = "Searching for Match...";
    static constexpr std::string_view kSearchingAny = "Searching for Any Match...";

    Ref<Graphic> background;
    Ref<Label> text;

    void Show(std::string_view txt);
    void SetText(std::string_view txt);
    void Hide();
    bool Visible() const { return visible_; }

private:
    void OnCreate() override { Hide(); }
    void ShowRenderers(bool shown);

    bool visible_ = false;
};

}  // namespace velo
