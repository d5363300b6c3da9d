#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "game/scoring/LocalHighScoreManager.h"
#include "game/scoring/PlayServicesHighScoreManager.h"
#include "game/screens/ScoreboardType.h"
#include "game/ui/UIScreen.h"

namespace velo {

class MeshRenderer;
class Renderer;
class TextMesh;
class UIEditableText;

/// Six rows of the last run's board, online among friends or on this device. The player's own row stands out, and the
/// name of a score just entered here can be typed over.
class Scoreboard : public UIScreen {
public:
    using ScoreboardType = velo::ScoreboardType;
    struct Score {
        Ref<TextMesh> score, playerName;
        Ref<MeshRenderer> icon;
        Ref<UIEditableText> editableText;  ///< On the name.
    };
    struct Stat {
        Ref<TextMesh> score, label;
    };

    /// The board after an arcade run, then the board after any other.
    std::vector<std::string> leaderboardNames{"ARCADE_SCORE", "CLOSE_CALLS_FUGITIVE"};
    Ref<TextMesh> titleText;
    std::vector<Score> scoreEntries;
    std::vector<Stat> stats;
    Ref<Renderer> loadingRenderer, signInToGameCenter, signInToOK;
    TexturePtr friendIcon;
    Color playerColor{1, 0.78f, 0.2f, 1};

    /// The one in the scene; empty, with an error line, when there is none.
    static Scoreboard* i();

    void Show() override;
    void Hide() override;
    void SetType(ScoreboardType type);
    ScoreboardType CurrentType() const { return currentType_; }
    void PreviousTypePressed() { Step(-1); }
    void NextTypePressed() { Step(1); }
    /// The name typed over the most recent local score.
    void ScoreNameEdited(const std::string& nameEntered);
    void SetStats(int distanceTraveled, int accidents);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Step(int by);
    void CopyLocalScores();
    void ScoresUpdated();
    void ClearRows();
    void ShowOnlineRows(const std::string& board);
    void ShowRow(const Score& row, std::string_view name, int64_t score, bool own);

    static inline Scoreboard* instance_ = nullptr;
    ScoreboardType currentType_ = ScoreboardType::MainLeaderboard;
    std::map<std::string, std::vector<LocalScore>> topLocalScorersDict_;
    std::map<std::string, std::vector<GlobalScore>> topScorersDict_;
};

}  // namespace velo
