/*
 * Describes the sound managers as templates and fills those for music and horns with their clips.
 * Voices are registered apart from them, one bank for each rider's name, each with a function that
 * gathers the clips.
 */
#include "content/presentation/SoundManagers.h"

#include "content/rider/Roster.h"
#include "engine/core/Resources.h"
#include "game/presentation/Audibility.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/MusicManager.h"
#include "game/presentation/VOManager.h"
#include "game/presentation/VehicleManager.h"

namespace velo {
namespace {

void BuildMusic(Object& root) {
    root.Add<AudioSource>().loop = true;
    auto& music = root.Add<MusicManager>();
    music.titleClip = AudioClip::Named("music/title");
    // A list with a single track; further ones can be added as more entries.
    music.tracks = {{.musicTrack = AudioClip::Named("music/riding")}};
}

void BuildHorns(Object& root) {
    auto& vehicles = root.Add<VehicleManager>();
    vehicles.smallCarHorns = AudioClip::AllNamed("traffic/horn-small");
    vehicles.bigCarHorns = AudioClip::AllNamed("traffic/horn-big");
    vehicles.pickupHorns = AudioClip::AllNamed("traffic/horn-pickup");
}

// A rider's key is also the folder of the clips: "Nova" is looked up under "voice/Nova/". Renaming
// a rider in the roster means moving that folder as well.
std::shared_ptr<CharacterVO> GatherVoice(const std::string& rider) {
    auto bank = std::make_shared<CharacterVO>();
    bank->name = rider;
    for (size_t index = 0; index < CharacterVO::CollectionPaths.size(); ++index) {
        const std::string folder(CharacterVO::CollectionPaths[index]);
        // The index serves both as the position in `CollectionPaths` and as the slot in the bank,
        // so each slot gets the clips of the path with the same number.
        bank->SetAudio(index, AudioClip::AllNamed("voice/" + rider + "/" + folder));
    }
    return bank;
}

}  // namespace

// Holds names and build functions only; no manager exists until a template is built.
std::vector<Template> SoundManagers() {
    return {
        {"Audibility", [](Object& root) { root.Add<Audibility>(); }},
        {"AudioManager", [](Object& root) { root.Add<AudioManager>(); }},
        {"MusicManager", BuildMusic},
        {"VehicleManager", BuildHorns},
        {"VOManager", [](Object& root) { root.Add<VOManager>(); }},
    };
}

void RegisterVoices() {
    for (const auto& rider : RiderRoster()) {
        Resources::Register<CharacterVO>(CharacterVO::kResourceFolder + rider->name,
                                         [key = rider->name] { return GatherVoice(key); });
    }
}

}  // namespace velo
