#pragma once

#include <optional>

#include "game/frame/SingletonScript.h"
#include "game/store/StoreItemContainer.h"

namespace velo {

class EventInfo;
class RewardGroup;

/// The panel of a timed event in front of the map: what riding it pays, and the buttons that ride it or go back to the
/// map. The map's selection says what is ridden.
class EventMapUI : public SingletonScript<EventMapUI> {
public:
    Ref<RewardGroup> rewardGroup;

    void Show(const EventInfo& e, std::optional<StoreItemContainer> r);
    void Hide();
    bool Visible() const { return visible_; }

    void PlayPressed();
    void BackPressed();

private:
    void OnCreate() override { Hide(); }

    bool visible_ = false;
};

}  // namespace velo
