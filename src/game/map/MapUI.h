#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

/// The plain menu's map panel, which leads back to the menu.
class MapUI : public SingletonScript<MapUI> {
public:
    void Show() { Owner().SetChildrenActive(true); }
    void Hide() { Owner().SetChildrenActive(false); }
    /// Back to the plain menu.
    void Leave();

private:
    void OnCreate() override { Hide(); }
};

}  // namespace velo
