#include "content/Content.h"

namespace velo {

void RegisterContent() {}

}  // namespace velo
