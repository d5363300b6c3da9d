/*
 * Keeps a single copy of a template by giving it a marked name and searching for that name before
 * making another; also broadcasts messages to active objects.
 */
#include "game/frame/Script.h"

#include "platform/system/Log.h"

namespace velo {
namespace {

std::string SoleCopyName(const Template& recipe) { return recipe.name + " *"; }

}  // namespace

Object& Script::InstantiateIfNotPresent(const Template& recipe) {
    // This search only chooses the log line; FindOrInstantiate searches again.
    if (World::Current().Find(SoleCopyName(recipe))) {
        Log::Info("Instance of {} was found.", recipe.name);
    } else {
        Log::Info("creating a new of {}.", recipe.name);
    }
    return FindOrInstantiate(recipe);
}

Object& Script::FindOrInstantiate(const Template& recipe) {
    if (Object* existing = World::Current().Find(SoleCopyName(recipe))) return *existing;
    Object& copy = Instantiate(recipe);
    // Without the new name the next search would miss this copy and make a second.
    copy.SetName(SoleCopyName(recipe));
    return copy;
}

void Script::SendMessageToObjectsOfType(std::string_view message, const std::any& data) {
    World::Current().VisitActive([&](Object& object) { object.SendIfAnswered(message, data); });
}

}  // namespace velo
