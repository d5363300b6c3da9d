#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/HandlerList.h"
#include "engine/scene/Interpolator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/System.h"

namespace velo {

/// Every object and system, and the frame that drives them. There is one at a time.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current() { return *current_; }

    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        return static_cast<T&>(*systems_.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// Runs one frame that covers `realSeconds`: finished background work; starts; the fixed steps that are due; frame
    /// handlers; delayed calls and routines; animation; late handlers; destroys; `draw`; a requested scene load.
    void Tick(float realSeconds, const std::function<void()>& draw = nullptr);

    /// Loads the scene at the end of the frame. The last request of a frame is the one that counts.
    void LoadScene(std::string name) { requestedScene_ = std::move(name); }
    /// Between frames only.
    void LoadSceneNow(const std::string& name);
    void LoadSceneNow(std::string name, const SceneBuilder& build);
    const std::string& SceneName() const { return sceneName_; }
    /// After a new scene's creates and before its starts.
    static inline Event<> sceneLoadedEvent;

    /// Tells every component that the application went to the background or came back.
    void SetPaused(bool paused);
    /// Tells every component that the application is about to end.
    void NotifyQuit();
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    size_t ObjectCount() const { return objects_.size(); }

    // Searches are depth first, see active objects only, and visit the whole scene: not for every frame.

    Ref<Object> Find(std::string_view name) const;
    Ref<Object> FindWithTag(std::string_view tag) const;

    template <class Visitor>
    void VisitActive(Visitor&& visit) const {
        for (size_t index = 0; index < roots_.size(); ++index) {
            if (roots_[index]->ActiveInHierarchy()) roots_[index]->Visit(visit, Search::ActiveOnly);
        }
    }

    template <class T>
    std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> found;
        VisitActive([&found](const Object& object) { object.Collect(found); });
        return found;
    }

    template <class T>
    Ref<T> FindFirst() const {
        for (const Object* root : roots_) {
            if (!root->ActiveInHierarchy()) continue;
            if (Ref<T> found = root->GetInChildren<T>()) return found;
        }
        return nullptr;
    }

private:
    friend class Component;
    friend class Object;
    friend class Scene;
    friend class Transform;
    friend Object& NewObject(std::string);
    friend Object& Instantiate(const Template&, Object*);
    friend Object& Instantiate(const Template&, Vec3, Quat, Object*);

    /// The object is not yet active.
    Object& Create(std::string name, Object* parent);
    /// `place`, if given, runs between the builder and the creates.
    Object& Build(const Template& recipe, std::string name, Object* parent, const Builder& place);
    /// Queues an enabled component for its start or, after that, for its handlers.
    void Enlist(Component& component);

    void RunStep();
    void RunStarts();
    void RunDestroys();
    void DestroyNow(Object& object);
    void Free(Object& object);
    void RunSystems(void (System::*moment)());
    void NotifyCreated(const std::function<void(Component&)>& notify);

    static inline World* current_ = nullptr;

    std::vector<std::unique_ptr<System>> systems_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Object*> roots_;
    std::vector<Ref<Component>> starting_, doomedComponents_;
    std::vector<Ref<Object>> doomedObjects_;
    HandlerList stepHandlers_, frameHandlers_, lateHandlers_;
    Scheduler scheduler_;
    DelayedCalls delayedCalls_;
    Interpolator interpolator_;
    std::string sceneName_;
    std::optional<std::string> requestedScene_;
    bool quitRequested_ = false;
};

}  // namespace velo
