#include "game/ui/TextMeshWrapper.h"

#include "engine/core/Strings.h"
#include "engine/text/TextMesh.h"

namespace velo {

void TextMeshWrapper::WrapText() {
    TextMesh& mesh = *GetComponent<TextMesh>();
    std::string text = Replace(mesh.Text(), "\n", "");
    const auto length = static_cast<size_t>(std::max(lineLength, 1));
    // A break is followed by the space that it came before, which must not be broken at again.
    for (size_t lastBreak = 0; lastBreak + length < text.size();) {
        size_t space = text.rfind(' ', lastBreak + length);
        if (space == std::string::npos || space <= lastBreak + 1) space = text.find(' ', lastBreak + 2);
        if (space == std::string::npos) break;
        text.insert(space, 1, '\n');
        lastBreak = space;
    }
    mesh.SetText(text);
}

}  // namespace velo
