#pragma once

#include <string>

#include "game/frame/SingletonScript.h"
#include "game/frame/TutorialState.h"

// Markers that a scene may carry. None of them does anything by itself.
namespace velo {

class LogManager : public SingletonScript<LogManager> {
public:
    static std::string GetLogs() { return {}; }
};

class TurfWarsManager : public SingletonScript<TurfWarsManager> {};
class TutorialManager : public SingletonScript<TutorialManager> {};
class JSONParser : public Script {};
class AutoLeveler : public Script {};

class TutorialLauncher : public Script {
public:
    TutorialState::State startState = TutorialState::State::BasicGameplay;
};

class Helicopter : public Script {
public:
    void MoveTo(Vec3 position) { Owner().SetPosition(position); }
    void FlyTo(Vec3 /*targetPos*/) {}
};

}  // namespace velo
