#pragma once

#include <memory>
#include <string>

#include "game/frame/Script.h"
#include "game/persistence/PlayerSave.h"

namespace velo {

class HttpDatabase;
struct GameSettings;

/// Fills the backend with ghosts of made-up test players, and sends its should-upload and select queries by hand.
/// Each test player is an account of its own on the backend, whose record and ghost go up under its own key and token;
/// the signed-in player's record is never touched.
class SkyloomWorkshop : public Script {
public:
    static constexpr int kGhostsToMake = 500;
    /// Ghost files of this version are asked about.
    static constexpr int kVersion = 60;

    bool createRandomPlayer = false;  ///< Make a test player as the scene starts.
    std::shared_ptr<GameSettings> gameSettings;

    /// `length` characters of letters, digits and "_".
    static std::string RandomString(int length);
    /// "-Test" and eight such characters: the name and the game-service id of a test player.
    static std::string TestPlayerName();

    /// The shipped tutorial level, packed, as `playerSave`'s ghost of 1,000 points in the desert.
    void UploadGhost();
    void ShouldUploadGhost() { StartRoutine(ShouldUploadHelper()); }
    /// An opponent for the signed-in player, which the player challenges take as their next.
    void SelectRandomGhost() { StartRoutine(SelectHelper()); }

    const PlayerSave& CurrentPlayer() const { return playerSave_; }
    /// Offered, and taken by the backend.
    int GhostsOffered() const { return ghostsOffered_; }
    int GhostsUploaded() const { return ghostsUploaded_; }
    /// What the last query came to, for the scene to show.
    const std::string& News() const { return news_; }

private:
    void OnEnable() override;
    void OnStart() override { StartRoutine(StartHelper()); }

    Routine StartHelper();
    Routine GenerateGhostsHelper(int count);
    /// Signs a new test player in, and puts its record up. False when the backend would not have it.
    Routine MakeTestPlayer(bool& made);
    Routine ShouldUploadHelper();
    Routine SelectHelper();

    PlayerSave playerSave_;
    std::string token_;  ///< `playerSave_`'s own; empty for the signed-in player, who uses the session's.
    std::shared_ptr<HttpDatabase> records_;
    int ghostsOffered_ = 0, ghostsUploaded_ = 0;
    std::string news_;
};

}  // namespace velo
