#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Object.h"

namespace velo::Utilityx {

// These four work on the whole tree, active or not, and on each object's first renderer or collider.
void SetVisibility(Object& root, bool enabled);
void SetCollider(Object& root, bool enabled);
void SetLayer(Object& root, int layer);
/// Colours each renderer's own copy of its material.
void SetColor(Object& root, Color color);

/// `root` itself, or its first active descendant of that name.
inline Ref<Object> FindTransform(Object& root, std::string_view name) {
    return root.FindInTree(name, Search::ActiveOnly);
}
/// The same for a name that contains `part` in any letter case.
Ref<Object> FindTransformContaining(Object& root, std::string_view part);
int ActiveChildCount(const Object& parent);
/// A copy, to loop over while the children change.
inline std::vector<Object*> GetChildren(const Object& parent) { return parent.Children(); }

template <class T>
Ref<T> GetComponentUpwardsFrom(const Object& object) {
    return object.GetInParent<T>();
}

/// Adds a fresh `T`. The one that was there goes at the end of the frame.
template <class T>
T& ReplaceComponent(Object& object) {
    if (T* old = object.Get<T>()) old->Destroy();
    return object.Add<T>();
}

/// Cuts off the "(Clone)" that `Instantiate` appends.
std::string RemoveClone(std::string_view name);
inline void RemoveClone(Object& object) { object.SetName(RemoveClone(object.Name())); }

/// Blanks around the number and a sign are allowed. Anything else, and what does not fit, reads as 0.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);

std::string ArrayToString(const std::vector<std::string>& texts);
/// A file's path as an address that the HTTP client reads.
std::string AndroidFilePathCorrector(std::string_view path);
/// The name that the content server and support know this edition by.
inline std::string CurrentPlatformName() { return "Android"; }

/// True until the game has first been sent to the background or closed.
bool FirstLaunch();
bool FirstLaunchOfTheDay();
/// Makes both false.
void MarkLaunched();

}  // namespace velo::Utilityx
