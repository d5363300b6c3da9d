/*
 * Maintains the object tree, its activity flags and the delivery of messages to components. A
 * change of activity or parent goes through RefreshActive, which first updates the flags of the
 * affected subtree and then refreshes the components it collected, so handlers see a settled tree.
 * Parent links and child lists must agree, with parentless objects in the world's root list;
 * Siblings picks the list from parent_. Building and the destruction queue are left to the world.
 */
#include "engine/scene/Object.h"

#include "engine/scene/World.h"
#include "platform/system/Log.h"

namespace velo {

void Object::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) == active) return;
    NoteChange();
    RefreshActive();
}

void Object::SetChildrenActive(bool active) {
    // A handler run by SetActive may add or move children, so the loop goes over a copy.
    for (Object* child : std::vector(children_)) child->SetActive(active);
}

void Object::UpdateActiveFlags(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && !building_ && (!parent_ || parent_->activeInHierarchy_);
    // Descendants depend on this flag, so if it stays the same their flags do too and the walk
    // ends here.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    // Pools show an object and move it in one step: it must not be drawn on its way from where it was hidden.
    if (active) Snap();
    for (const auto& component : components_) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (Object* child : children_) child->UpdateActiveFlags(affected);
}

void Object::RefreshActive() {
    // A component's refresh may change another object's activity, so each call has a list of its own. The lists are
    // kept for the next calls, so that pools showing and hiding their objects take nothing from the heap.
    static std::vector<std::vector<Component*>> spareLists;
    std::vector<Component*> affected;
    if (!spareLists.empty()) {
        affected = std::move(spareLists.back());
        spareLists.pop_back();
    }
    UpdateActiveFlags(affected);
    for (Component* component : affected) component->Refresh();
    affected.clear();
    spareLists.push_back(std::move(affected));
}

void Object::Destroy() {
    if (!std::exchange(destroying_, true)) World::Current().doomedObjects_.emplace_back(this);
}

Object& Object::Root() { return parent_ ? parent_->Root() : *this; }

std::vector<Object*>& Object::Siblings() const { return parent_ ? parent_->children_ : World::Current().roots_; }

void Object::SetParent(Object* parent, Keep keep) {
    if (parent == parent_) return;
    // IsUnder is also true for the object itself. A cycle would make the recursion in Root and
    // Visit endless.
    if (parent && parent->IsUnder(*this)) return Log::Error("\"{}\" cannot be put under itself", name_);

    const PreciseVec3 position = PrecisePosition();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // Taken out of a tree that outlasts scenes, an object still does.
    if (!parent) persistent_ = Root().persistent_;
    if (parent_) parent_->NoteChange();
    // Siblings follows parent_, so this erases from the old list, and the same call after the
    // assignment gives the new one.
    std::erase(Siblings(), this);
    parent_ = parent;
    Siblings().push_back(this);
    if (parent_) parent_->NoteChange();
    Invalidate();
    Snap();
    if (keep == Keep::WorldPose) {
        SetPrecisePosition(position);
        SetRotation(rotation);
        SetWorldScale(scale);
    }
    // Runs before RefreshActive, so OnParentChanged comes ahead of the enables or disables that
    // the move causes.
    ForEachComponent([keep](Component& component) { component.OnParentChanged(keep == Keep::WorldPose); });
    RefreshActive();
}

int Object::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts places after the removal: in A, B, C, D, moving A to 2 gives B, C, A, D,
    // and 99 is clamped to 3, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (parent_) parent_->NoteChange();
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

Object& Object::AddChild(std::string name, Vec3 localPosition) {
    Object& child = World::Current().Create(std::move(name), this);
    child.SetLocalPosition(localPosition);
    child.RefreshActive();
    return child;
}

Object& Object::AddChild(const Template& recipe) { return World::Current().Build(recipe, recipe.name, this, nullptr); }

Ref<Object> Object::Child(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Object* child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // When the rest of the path is not under this child, the loop goes on to the next child of
        // the same name.
        if (const Ref<Object> found = child->Child(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<Object> Object::FindInTree(std::string_view name, Search search) {
    if (name_ == name) return this;
    for (Object* child : children_) {
        if (search == Search::ActiveOnly && !child->activeSelf_) continue;
        if (const Ref<Object> found = child->FindInTree(name, search)) return found;
    }
    return nullptr;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // Set before Refresh, which reads the owner's activity. On an inactive object, OnCreate waits
    // for a later RefreshActive.
    added.owner_ = this;
    NoteChange();
    added.Refresh();
    return added;
}

void Object::Send(std::string_view message, const std::any& argument) {
    if (activeInHierarchy_ && !SendIfAnswered(message, argument)) {
        Log::Error("Nothing on \"{}\" answers the message \"{}\"", name_, message);
    }
}

bool Object::SendIfAnswered(std::string_view message, const std::any& argument) {
    if (!activeInHierarchy_) return false;
    bool answered = false;
    // The count is taken first, so components that a handler adds miss this message; an index
    // survives the vector's growth.
    for (size_t index = 0, count = components_.size(); index < count; ++index) {
        answered |= components_[index]->Receive(message, argument);
    }
    return answered;
}

void Object::Broadcast(std::string_view message, const std::any& argument) {
    Visit([&](Object& object) { object.SendIfAnswered(message, argument); }, Search::ActiveOnly);
}

Object& NewObject(std::string name) {
    // The builder does nothing but has to be there, as an empty template throws.
    return World::Current().Build({{}, [](Object&) {}}, std::move(name), nullptr, nullptr);
}

Object& Instantiate(const Template& recipe, Object* parent) {
    return World::Current().Build(recipe, recipe.name + "(Clone)", parent, nullptr);
}

Object& Instantiate(const Template& recipe, Vec3 position, Quat rotation, Object* parent) {
    return World::Current().Build(recipe, recipe.name + "(Clone)", parent,
                                  [&](Object& copy) { copy.SetPose(position, rotation); });
}

}  // namespace velo
