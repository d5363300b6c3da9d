/*
 * Owns all systems and objects and drives them through the frame. Newly enabled components wait in
 * a starting list and reach the handler lists only once started, while doomed ones stay queued
 * until RunDestroys. Objects are owned by one flat list; the roots and child lists only point into
 * it, so an object must be unlinked from its siblings before it is freed. A requested scene
 * replaces the old one as the last act of a frame, when no handler is running.
 */
#include "engine/scene/World.h"

#include <stdexcept>

#include "engine/core/Guarded.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "platform/system/Log.h"
#include "platform/system/MainQueue.h"

namespace velo {

World::World()
    : stepHandlers_(Component::kStep, &Component::OnStep),
      frameHandlers_(Component::kFrame, &Component::OnFrame),
      lateHandlers_(Component::kLateFrame, &Component::OnLateFrame) {
    if (current_) throw std::logic_error("there is already a world");
    current_ = this;
    // The clock is static and would otherwise carry over from an earlier world.
    Time::state_ = {};
}

World::~World() {
    // Last first: the managers that outlast scenes are still there while the scene goes.
    while (!roots_.empty()) DestroyNow(*roots_.back());
    while (!systems_.empty()) systems_.pop_back();
    // Cleared last, because destroy handlers may still ask for the current world.
    current_ = nullptr;
}

void World::Tick(float realSeconds, const std::function<void()>& draw) {
    Time::BeginFrame(realSeconds);
    RunSystems(&System::BeginFrame);
    MainQueue::Drain([this](MainQueue::Job& job) { Guarded(*this, job); });
    RunStarts();

    while (Time::BeginStep()) RunStep();
    interpolator_.Blend(Time::StepFraction());

    RunSystems(&System::BeforeFrameHandlers);
    RunStarts();
    frameHandlers_.Run();
    delayedCalls_.RunDue();
    scheduler_.ResumeForFrame();
    // Lets components enabled by frame handlers, delayed calls or routines start before this
    // frame's animation and late handlers, not in the next frame.
    RunStarts();
    RunSystems(&System::Animate);
    lateHandlers_.Run();
    RunDestroys();
    RunSystems(&System::FinishFrame);

    if (draw) draw();
    scheduler_.ResumeWaitingFor(Wait::For::EndOfFrame);
    // The request is emptied before the load begins, so a scene requested during the load is kept
    // for the next frame.
    if (requestedScene_) LoadSceneNow(*std::exchange(requestedScene_, std::nullopt));
}

void World::RunStep() {
    // Has to come first: starts and step handlers should meet the true poses, not the blended ones
    // that were drawn.
    interpolator_.BeginStep();
    RunStarts();
    stepHandlers_.Run();
    for (const auto& system : systems_) Guarded(*system, [&] { system->Simulate(Time::Delta()); });
    scheduler_.ResumeWaitingFor(Wait::For::Step);
    interpolator_.EndStep();
    Time::EndStep();
}

void World::RunSystems(void (System::*moment)()) {
    for (const auto& system : systems_) Guarded(*system, [&] { (*system.*moment)(); });
}

void World::Enlist(Component& component) {
    // Until it has started, a component is in none of the handler lists, so no step or frame
    // handler can precede its start.
    if (!component.started_) return starting_.push_back(component);
    stepHandlers_.Add(component);
    frameHandlers_.Add(component);
    lateHandlers_.Add(component);
}

void World::RunStarts() {
    // By index: a start may enable more components.
    for (size_t index = 0; index < starting_.size(); ++index) {
        if (Component* component = starting_[index]) component->RunStart();
    }
    // Cleared only after the loop, so that components added by a start are still reached in the
    // same pass.
    starting_.clear();
}

Object& World::Create(std::string name, Object* parent) {
    // Shared by successive worlds, so ids continue instead of beginning again at 1.
    static int lastId = 0;
    Object& object = *objects_.emplace_back(std::make_unique<Object>(Object::Key{}, std::move(name), ++lastId));
    // Remembers the index in the owning list, which lets Free remove the object without a search.
    object.slot_ = objects_.size() - 1;
    object.parent_ = parent;
    if (parent) {
        object.layer_ = parent->layer_;
        parent->NoteChange();
    }
    object.Siblings().push_back(&object);
    return object;
}

Object& World::Build(const Template& recipe, std::string name, Object* parent, const Builder& place) {
    // Checked before anything is created, so a failure leaves no half-made object behind.
    if (!recipe) throw std::logic_error("instantiated the empty template \"" + recipe.name + "\"");
    Object& object = Create(std::move(name), parent);
    object.building_ = true;
    object.builder_ = recipe.build;
    recipe.build(object);
    if (place) place(object);
    object.building_ = false;
    object.RefreshActive();
    return object;
}

void World::RunDestroys() {
    // Destroy handlers may doom more. Each round takes the lists away before walking them, so
    // additions land in fresh lists and are handled in the next round.
    while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
        for (Component* component : std::exchange(doomedComponents_, {})) {
            if (!component) continue;
            component->RunDestroy();
            // The owner is fetched first, since the component is gone after the erase.
            Object& owner = component->Owner();
            std::erase_if(owner.components_, [component](const auto& c) { return c.get() == component; });
            owner.NoteChange();
        }
        for (Object* object : std::exchange(doomedObjects_, {})) {
            if (object) DestroyNow(*object);
        }
    }
}

void World::DestroyNow(Object& object) {
    // Every disable, then every destroy, and only then the memory: a handler can still reach the rest of the tree.
    object.SetActive(false);
    object.Visit([](Object& each) {
        each.destroying_ = true;
        each.ForEachComponent([](Component& component) { component.RunDestroy(); });
    });
    if (object.parent_) object.parent_->NoteChange();
    // Only the top of the tree needs unlinking; the lists below it vanish together with their
    // owners in Free.
    std::erase(object.Siblings(), &object);
    Free(object);
}

void World::Free(Object& object) {
    for (Object* child : object.children_) Free(*child);
    // Read only after the children are freed, because that can move this object. If it sits in the
    // last slot, 3, and its child in slot 1, freeing the child moves it to slot 1.
    const size_t slot = object.slot_;
    // Fills the gap with the last object instead of shifting the rest. This changes the order of
    // the owning list, so scene order must come from the roots and child lists.
    std::swap(objects_[slot], objects_.back());
    objects_[slot]->slot_ = slot;
    objects_.pop_back();
}

void World::LoadSceneNow(const std::string& name) {
    const auto build = Resources::Load<SceneBuilder>(name);
    if (!build) return Log::Error("There is no scene \"{}\"", name);
    LoadSceneNow(name, *build);
}

void World::LoadSceneNow(std::string name, const SceneBuilder& build) {
    // The whole scene is disabled before any of it goes, so its disable handlers still find each other.
    const auto leaves = [](const Object* root) { return !root->persistent_; };
    // Walks a copy, as disable handlers may add roots and so move the list.
    for (Object* root : std::vector(roots_)) {
        if (leaves(root)) root->SetActive(false);
    }
    while (std::ranges::any_of(roots_, leaves)) DestroyNow(**std::ranges::find_if(roots_, leaves));
    RunDestroys();

    // Name and load time are set before building, so the builder and the create handlers already
    // read the new values.
    sceneName_ = std::move(name);
    Time::state_.sceneLoadTime = Time::PreciseNow();
    RunSystems(&System::BeginScene);
    Scene scene;
    Guarded(scene, [&] { build(scene); });
    scene.Activate();
    Guarded(*this, [] { sceneLoadedEvent.Raise(); });
}

void World::NotifyCreated(const std::function<void(Component&)>& notify) {
    // The list is gathered up front, so components that a handler adds are not told in this pass.
    for (Component* component : FindAll<Component>()) {
        if (component->created_) Guarded(*component, [&] { notify(*component); });
    }
}

void World::SetPaused(bool paused) {
    NotifyCreated([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyQuit() {
    NotifyCreated([](Component& component) { component.OnApplicationQuit(); });
}

Ref<Object> World::Find(std::string_view name) const {
    for (Object* root : roots_) {
        if (!root->ActiveInHierarchy()) continue;
        if (const Ref<Object> found = root->FindInTree(name, Search::ActiveOnly)) return found;
    }
    return nullptr;
}

Ref<Object> World::FindWithTag(std::string_view tag) const {
    Ref<Object> found;
    VisitActive([&](Object& object) {
        // The visit cannot be stopped early, so the test for an earlier find is what makes the
        // first match win.
        if (!found && object.Tag() == tag) found = object;
    });
    return found;
}

}  // namespace velo
