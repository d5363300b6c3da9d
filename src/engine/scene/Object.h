#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

namespace velo {

enum class Search { ActiveOnly, IncludeInactive };
enum class Keep { WorldPose, LocalPose };

/// A named node of the scene: a pose (see `Transform`), components, and children. The world owns every object.
class Object final : public Transform {
    /// Only the world can make one: see `NewObject`, `Instantiate` and `AddChild`.
    struct Key {};

public:
    Object(Key, std::string name, int id) : name_(std::move(name)), id_(id) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    /// Unique for the life of the process, and rising with the order of creation.
    int Id() const { return id_; }

    bool ActiveSelf() const { return activeSelf_; }
    /// This and all its ancestors are active. False while a builder is at work on it.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    /// The usual way for a panel to show and hide, while its own components keep running.
    void SetChildrenActive(bool active);

    /// Destroys the object and its descendants at the end of the frame.
    void Destroy();
    bool Destroying() const { return destroying_; }
    /// Lets a root object, with whatever is under it, outlast scene loads.
    void KeepAcrossScenes() { persistent_ = true; }

    // Hierarchy.

    Object* Parent() const { return parent_; }
    Object& Root();
    /// Null makes it a root. It becomes the last child.
    void SetParent(Object* parent, Keep keep = Keep::WorldPose);
    /// Adding, moving or re-parenting children invalidates a loop over these: loop over a copy for that.
    const std::vector<Object*>& Children() const { return children_; }
    int SiblingIndex() const;
    /// Clamped to the places that there are.
    void SetSiblingIndex(int index);
    /// True for the object itself too.
    bool IsUnder(const Object& ancestor) const;

    /// A new child is on its parent's layer. With a builder it can also be cloned; see `Instantiate`.
    Object& AddChild(std::string name, Vec3 localPosition = {});
    Object& AddChild(const Template& recipe);

    /// The child at a path such as "Vehicle/Crash Collider", active or not.
    Ref<Object> Child(std::string_view path) const;
    /// The first object of that name, depth first, beginning with this one.
    Ref<Object> FindInTree(std::string_view name, Search search = Search::IncludeInactive);

    /// Calls `visit` with this object and then its descendants, depth first.
    template <class Visitor>
    void Visit(Visitor&& visit, Search search = Search::IncludeInactive) {
        visit(*this);
        for (size_t index = 0; index < children_.size(); ++index) {
            Object& child = *children_[index];
            if (search == Search::IncludeInactive || child.activeSelf_) child.Visit(visit, search);
        }
    }

    // Components. Searches go depth first, begin with this object, and skip inactive descendants unless told otherwise.

    /// On an active object, the component's create and enable have run when this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component of the type. One that is being destroyed yields to one that is not.
    template <class T>
    Ref<T> Get() const {
        T* leaving = nullptr;
        for (const auto& component : components_) {
            T* match = dynamic_cast<T*>(component.get());
            if (match && !component->destroying_) return match;
            if (!leaving) leaving = match;
        }
        return leaving;
    }

    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        if (Ref<T> own = Get<T>()) return own;
        for (const Object* child : children_) {
            if (search == Search::ActiveOnly && !child->activeSelf_) continue;
            if (Ref<T> found = child->GetInChildren<T>(search)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> found;
        Visit([&found](const Object& object) { object.Collect(found); }, search);
        return found;
    }

    template <class T>
    Ref<T> GetInParent() const {
        const Ref<T> own = Get<T>();
        return own || !parent_ ? own : parent_->GetInParent<T>();
    }

    /// Calls `visit` with each component, also those that it adds.
    template <class Visitor>
    void ForEachComponent(Visitor&& visit) const {
        for (size_t index = 0; index < components_.size(); ++index) visit(*components_[index]);
    }

    // Messages go to the components that `Answer` them, enabled or not, on active objects. A component travels as
    // `Ref<Component>`.

    /// Logs an error when the object is active and nothing answers.
    void Send(std::string_view message, const std::any& argument = {});
    bool SendIfAnswered(std::string_view message, const std::any& argument = {});
    /// To this object and its descendants.
    void Broadcast(std::string_view message, const std::any& argument = {});

    /// The builder that made this object, under the object's present name. Empty if none did.
    Template AsTemplate() const { return {name_, builder_}; }

private:
    friend class Scene;
    friend class Transform;
    friend class World;

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    Component& Attach(std::unique_ptr<Component> component);
    std::vector<Object*>& Siblings() const;
    /// Brings the tree's switches up to date and then runs the handlers that this calls for, parents first.
    void RefreshActive();
    void UpdateActiveFlags(std::vector<Component*>& affected);

    std::string name_, tag_;
    int id_;
    int layer_ = 0;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Builder builder_;
    size_t slot_ = 0;  ///< Its place in the world's storage.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool building_ = false;
    bool persistent_ = false;
    bool destroying_ = false;
};

/// An empty, active root object.
Object& NewObject(std::string name);

/// Builds a copy named after the template with "(Clone)" appended. Under a parent, the template's pose is its local
/// pose. Creates and enables have run when this returns. An empty template throws.
Object& Instantiate(const Template& recipe, Object* parent = nullptr);
/// The same, placed in the world before any create runs.
Object& Instantiate(const Template& recipe, Vec3 position, Quat rotation, Object* parent = nullptr);

/// The same, giving the copy's `T`.
template <class T, class... Placement>
T& Instantiate(const Template& recipe, Placement&&... placement) {
    return *Instantiate(recipe, std::forward<Placement>(placement)...).template Get<T>();
}

}  // namespace velo
