#pragma once

namespace velo {

class Object;

/// A ragdoll of fifteen nested bones, 1.9 tall, that stands on its root's origin and faces +z. It is only bodies,
/// colliders and joints, on the root's layer; that layer should not meet itself.
void BuildCrashDummy(Object& root);

}  // namespace velo
