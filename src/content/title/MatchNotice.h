#pragma once

namespace velo {

class Object;

/// The notice over the title that the game waits for the other player of a match.
void AddMatchNotice(Object& panel);

}  // namespace velo
