#pragma once

#include <memory>
#include <string>

#include "game/frame/SingletonScript.h"

namespace velo {

class SavedLevel;

/// Records runs as ghosts, loads level files and plays ghosts back.
// TODO(#6): all of that.
class SavedLevelManager : public SingletonScript<SavedLevelManager> {
public:
    bool IsRecording() const { return false; }
    void SaveFirstSection(int /*highwayNum*/, const std::string& /*segmentName*/) {}
    void SaveSection(const std::string& /*segmentName*/) {}

    const std::shared_ptr<SavedLevel>& GetLoadedReplay() const { return loadedLevel_; }

private:
    std::shared_ptr<SavedLevel> loadedLevel_;
};

}  // namespace velo
