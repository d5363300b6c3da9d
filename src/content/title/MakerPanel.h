#pragma once

namespace velo {

class Object;

/// The makers' panel, hidden, on the title's canvas.
void AddMakerPanel(Object& canvas);

}  // namespace velo
