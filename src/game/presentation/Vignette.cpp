/*
 * Forwards to the fade unless quality is low, in which case the current opacity stays as it is.
 */
#include "game/presentation/Vignette.h"

namespace velo {

void Vignette::Show(float opacity) {
    if (!useLowQuality) fade_.In(opacity);
}

void Vignette::ShowImmediately(float opacity) {
    if (!useLowQuality) fade_.Set(opacity);
}

void Vignette::Hide(bool immediately) {
    if (!useLowQuality) fade_.Out(immediately);
}

}  // namespace velo
