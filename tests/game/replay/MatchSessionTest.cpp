/*
 * Tests a match between two players at three depths. Plain tests check the arithmetic of the
 * shared clock and of the distance marker. `MatchSession` runs one game with nobody at the other
 * end and plays the other side by hand, with encoded packets pushed into the session's queue.
 * `MatchProcesses` starts two whole games on loopback, drives them with scripts and compares the
 * states that they dump. A match begins in a fixed order: `FindMatch`, `ManualConnect`, the other
 * player's ready packet and its acknowledgement, and then, for a host, the clock sync that starts
 * the run.
 */
#include <random>
#include <set>

#include <nlohmann/json.hpp>

#include "drive/Dump.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenReader.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/persistence/CloudPrefs.h"
#include "game/presentation/GameCamera.h"
#include "game/replay/MPClockUI.h"
#include "game/replay/MatchPackets.h"
#include "game/replay/MultiplayerGameManager.h"
#include "game/replay/MultiplayerManager.h"
#include "game/replay/MultiplayerSkillManager.h"
#include "game/replay/MultiplayerTutorial.h"
#include "game/replay/NetworkTime.h"
#include "game/replay/OpponentDistanceUI.h"
#include "game/rider/CharacterController.h"
#include "game/rider/Player.h"
#include "game/screens/BottomTextUI.h"
#include "game/screens/EndGameMPScene.h"
#include "game/screens/TitleManager.h"
#include "game/ui/FloatingName.h"
#include "game/world/HighwayManager.h"
#include "platform/formats/Json.h"
#include "platform/net/MatchLink.h"
#include "support/GameFixture.h"
#include "support/Programs.h"

namespace velo {
namespace {

using Result = MultiplayerGameResult;

TEST(MatchClock, TakesTheOffsetFromTheSamplesNearTheMedianRoundTrip) {
    // The host's clock is ten seconds ahead; the two slow samples were held up on the way back, and would skew it.
    std::vector<Vec3> samples;
    for (const float ping : {0.50f, 0.10f, 0.12f, 0.13f, 0.11f, 0.30f, 0.12f, 0.14f, 0.13f}) {
        // A sample holds the time of asking, the other clock's time as seen from here, and the
        // round trip. The offset is the second less the first less half the third: for 0.10 it is
        // 11.05 - 1 - 0.05 = 10. A slow sample has its whole round trip as delay, so 0.50 would
        // give 11.5 - 1 - 0.25 = 10.25.
        const float delay = ping > 0.2f ? ping : ping / 2;
        samples.emplace_back(1, 1 + 10 + delay, ping);
    }
    EXPECT_NEAR(NetworkTime::OffsetFromSamples(samples), 10, 1e-4f);

    // Here the offset is 4.1 - 1 - 0.1 = 3. With equal samples the deviation is 0 and a strict
    // comparison rejects them all, yet an offset must still come out.
    const std::vector<Vec3> equal(9, Vec3(1, 4.1f, 0.2f));
    EXPECT_NEAR(NetworkTime::OffsetFromSamples(equal), 3, 1e-5f) << "no sample lies strictly within no deviation";
}

// One game, taken to the title screen before a test, whose other player exists only as the packets
// that the test hands in.
class MatchSession : public GameFixture {
protected:
    void SetUp() override {
        Start("Title");
        Do("until scene Title 20");
        // Coming up, the title takes down any session that began before it was ready.
        ASSERT_TRUE(RunUntil([] { return TitleManager::i()->StartedUp(); }));
    }

    static MultiplayerManager& Session() { return *MultiplayerManager::i(); }
    // Puts the body straight into the queue, with no link involved. The session handles it as
    // frames pass, so a test has to let some time run before it looks at the effect.
    static void Receive(const std::string& body) { Session().packetQueue.push_back(body); }

    /// A host with nobody at the other end: the handshake is answered by hand, and the match runs on its own clock.
    void RideAlone(const std::string& theirRider = "Hellcat") {
        // The seed of -1000 is below this game's own, which makes this game the host. A host
        // begins the run only after the guest's clock sync, and that is sent once the handshake
        // has had half a second to finish.
        Session().FindMatch(true);
        Session().ManualConnect();
        Receive(Encode(OpponentReadyPacket{.seed = -1000, .riderKey = theirRider, .highway = 1001}));
        Receive(Encode(OpponentReadyAckPacket{.alias = "Rival"}));
        Do("wait 0.5");
        Receive(Encode(ClockSyncPacket{}));
        Do("until riding 30");
    }
};

TEST_F(MatchSession, TheClockShowsTheExtraSecondAsSixtyAndTurnsRedForTheLastThree) {
    // A rider that this game does not know is ridden, and stood on the stage, as the default one.
    RideAlone("Nobody");
    const MPClockUI& clock = *MPClockUI::i();
    EXPECT_EQ(clock.text->Text(), "60s") << "61 s are left as the riders set off";
    EXPECT_EQ(clock.text->color, kWhite);
    Do("expect texts lacks \" ft\"");  // Level with each other, neither is behind.
    // Stops at the first moment with 4 s or less on the clock, where the text must still be white;
    // the next wait ends at 3 s, where it must have changed. The limit of 70 s leaves room for the
    // 61 s of the run.
    ASSERT_TRUE(RunUntil([] { return GameManager::i()->TimeLeft() <= 4; }, 70));
    EXPECT_EQ(clock.text->color, kWhite);
    ASSERT_TRUE(RunUntil([] { return GameManager::i()->TimeLeft() <= 3; }, 2));
    // Gives the clock a few frames to draw the new second and its colour.
    Do("wait 0.05");
    EXPECT_EQ(clock.text->Text(), "3s");
    EXPECT_EQ(clock.text->color, clock.warningColor);
    Do("until state EndGame 10");
    EXPECT_FALSE(OpponentDistanceUI::i()->Visible());
    Do("until text \" pts\" 10");
    ASSERT_TRUE(EndGameMPScene::i()->LeftMotorcycle());
    EXPECT_EQ(EndGameMPScene::i()->LeftMotorcycle()->GetCharacterID(), GameSettings::Shipped()->defaultCharacter);
}

TEST_F(MatchSession, TheOtherPlayersPacketsMoveScoreTauntAndCrashTheirRider) {
    RideAlone();
    Player& opponent = *GameState::i().Opponent;
    const float startX = opponent.Owner().Position().x;
    // An update comes every step, and a stale one is dropped.
    for (int step = 0; step < 30; ++step) {
        Receive(Encode(MotorcycleUpdatePacket{.sharedTime = NetworkTime::Time(), .x = startX + 3, .speed = 150}));
        // Its time lies far behind the packet before it, and its place is 30 units off to the
        // other side. If it were applied, the rider would be drawn away from the target and the
        // first check below would fail.
        Receive(Encode(MotorcycleUpdatePacket{.sharedTime = 0.01f, .x = startX - 30, .speed = 150}));
        Do("wait 0.02");
    }
    EXPECT_GT(opponent.Owner().Position().x, startX + 0.3f) << "it steers towards where they say they are";
    // The target is 3 units away; the bound leaves room to swing past it, but not to run off.
    EXPECT_LT(opponent.Owner().Position().x, startX + 6.1f);

    Receive(Encode(ScorePacket{.gap = 0.5f, .totalScore = 42}));
    Do("wait 0.1");
    EXPECT_EQ(GameState::i().OpponentScore, 42) << "their own count";

    Receive(Encode(TauntPacket{.trick = 1}));
    Do("wait 0.1");
    EXPECT_TRUE(opponent.DoingTrick());

    Receive(Encode(CrashPacket{.layer = 10}));
    Do("wait 0.1");
    EXPECT_FALSE(opponent.IsAlive());
    EXPECT_TRUE(GameState::i().GameActive) << "a crash in a match ends nothing";
    // Two seconds are enough for the opponent to be riding again.
    Do("wait 2");
    EXPECT_TRUE(opponent.IsAlive()) << "their rider comes back as ours would";
}

/// How far two rectangles of the screen overlap, in pixels: negative when they are apart.
float Overlap(const Rect& a, const Rect& b) {
    // With spans of 0 to 10 and 8 to 20 an axis gives 10 - 8 = 2; with 0 to 10 and 15 to 20 it
    // gives 10 - 15 = -5. The smaller axis decides, because rectangles overlap only where both
    // axes do.
    const Vec2 both = glm::min(a.Max(), b.Max()) - glm::max(a.Min(), b.Min());
    return std::min(both.x, both.y);
}

TEST_F(MatchSession, TheRivalsNameKeepsAReadableSizeAndNeverLiesOverTheHudOrPastTheEdge) {
    RideAlone();
    Player& local = *GameState::i().Player;
    Player& opponent = *GameState::i().Opponent;
    // As a name over a rider that stays named while riding: a versus ghost's.
    opponent.ShowName("SPEEDJUNKIE");
    FloatingName& tag = *opponent.FloatingName();
    // Without a fade the name is either there or gone when the test looks, and not caught half
    // transparent.
    tag.clearance.fadeSeconds = 0;
    const Object& letters = tag.textMesh->Owner();
    // Leeway for the camera, which follows the rider after the name has looked.
    constexpr float kPixels = 4;

    // Both outcomes are counted because a name that was hidden everywhere would pass the checks in
    // the loop without being tested by them.
    int shown = 0, hidden = 0;
    // Seven distances by seven offsets make 49 places, from 3 units behind the rider to 70 ahead
    // and up to 7 to either side.
    for (const float ahead : {-3.f, 0.f, 2.f, 5.f, 12.f, 30.f, 70.f}) {
        for (const float across : {-7.f, -4.f, -2.f, 0.f, 2.f, 4.f, 7.f}) {
            const std::string where = fmt::format("{} m ahead and {} m across", ahead, across);
            opponent.SetTransform(local.Owner().Position() + Vec3{across, 0, ahead}, local.Owner().Rotation());
            Do("wait 0.05");
            const std::vector<VisibleText> texts = VisibleTexts();
            // Looks for the object and not for its words, so another label with the same text
            // cannot stand in for the name.
            if (std::ranges::none_of(texts, [&](const VisibleText& text) { return text.object == &letters; })) {
                ++hidden;
                continue;
            }
            ++shown;
            const std::optional<Rect> area = tag.ScreenArea(*Camera::Main());
            ASSERT_TRUE(area) << where;
            // The area is in pixels; dividing by the canvas scale makes it comparable with
            // `heightRange` at any window size. One unit of leeway is allowed at either end.
            const float height = area->size.y / Canvas::Scale();
            EXPECT_GE(height, tag.heightRange.min - 1) << where;
            EXPECT_LE(height, tag.heightRange.max + 1) << where;
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(area->Min(), Vec2{-kPixels})) &&
                        glm::all(glm::lessThanEqual(area->Max(), Screen::Size() + kPixels)))
                << where << ": the edge cuts the name";
            for (const auto& [graphic, state] : CanvasSystem::Current().Graphics()) {
                // The graphic's own alpha and the tint it inherits are multiplied: what comes to
                // 0.02 or less can hardly be seen, so the name may lie over it.
                if (graphic->color.a * state.tint.a <= 0.02f) continue;
                const Rect drawn = state.Covered(graphic->Frame().LocalRect());
                // Something that covers more than half the screen is a backdrop, which the name
                // could not avoid wherever it stood.
                if (drawn.size.x * drawn.size.y > Screen::Size().x * Screen::Size().y / 2) continue;
                EXPECT_LT(Overlap(drawn, *area), kPixels) << where << ": the name lies on " << graphic->Owner().Name();
            }
        }
    }
    EXPECT_GT(shown, 5);
    EXPECT_GT(hidden, 5) << "some places put it under the interface or past an edge";
}

// No text of a match lies over another at any size of the window: the marker of a trailing rival leans towards their
// side of the road, over the toast of close calls and beside the speedometer, whole on the screen whichever side they
// trail on; and the match's end scene.
TEST_F(MatchSession, NoTextOfAMatchLiesOverAnotherAtAnySize) {
    RideAlone();
    Player& local = *GameState::i().Player;
    Player& opponent = *GameState::i().Opponent;
    // The toast shows the close calls in this view.
    GameCamera::i()->ChangeMotorcycleView(CameraViewType::Third);
    GameCamera::i()->SetMotorcycleView();
    Do("autopilot safe");
    // Sets, because an overlap that lasts for many frames would otherwise fill the failure message
    // with copies of itself.
    std::set<std::string> overlaps, cut;
    int marked = 0;
    for (const char* size : {"960x720", "1280x720", "2560x1080", "600x900"}) {
        Do(fmt::format("resize {}", size));
        for (const float across : {-14.f, -4.f, 0.f, 4.f, 14.f}) {
            BottomTextUI::i()->Show("Perfect! +5");
            for (int frame = 0; frame < 40; ++frame) {
                const Vec3 at = local.Owner().Position();
                // Reports the same place across the road that `SetTransform` then puts the rival
                // in. With another x in the packet, the steering towards it would pull against the
                // placing.
                Receive(Encode(MotorcycleUpdatePacket{
                    .sharedTime = NetworkTime::Time(), .x = at.x + across, .speed = local.Speed()}));
                opponent.SetTransform(at + Vec3{across, 0, -8}, local.Owner().Rotation());
                // One frame at a time, so an overlap that lasts for a single frame is seen too.
                driver->Step();
                marked += OpponentDistanceUI::i()->Visible();
                for (const drive::Value& pair : drive::Field(*driver, "overlaps"))
                    overlaps.insert(fmt::format("{} at {} {}", pair.dump(), size, across));
                for (const drive::Value& text : drive::Field(*driver, "cut"))
                    cut.insert(fmt::format("{} at {} {}", text.dump(), size, across));
            }
        }
    }
    // Four sizes, five offsets and 40 frames make 800 looks, and the marker must be up in more
    // than 500 of them. Otherwise the two empty sets could mean only that it hardly ever showed.
    EXPECT_GT(marked, 500);
    EXPECT_THAT(overlaps, testing::IsEmpty());
    EXPECT_THAT(cut, testing::IsEmpty());
    // From here on the script watches for overlaps by itself, through the rest of the run and
    // while the end scene goes through the same four sizes.
    Do("watch overlaps == []\nuntil state EndGame 70\nuntil text \" pts\" 10\n"
       "resize 960x720 1280x720 2560x1080 600x900 1");
}

TEST_F(MatchSession, TheTitleSaysThatItWaitsForTheOtherPlayerUntilTheyAnswer) {
    Do("expect texts lacks \"Searching for Match...\"");
    // A host that nobody has joined is a match still waiting for its other player, which is when
    // the title must say so.
    MultiplayerManager::SetTransport(MatchLink::Host({"127.0.0.1", 0}));
    Do("until text \"Searching for Match...\" 1");
    Session().FindMatch(true);
    Session().ManualConnect();
    Receive(Encode(OpponentReadyPacket{.seed = -1000, .riderKey = "Hellcat", .highway = 1001}));
    Receive(Encode(OpponentReadyAckPacket{.alias = "Rival"}));
    Do("until gone \"Searching for Match...\" 1");
    // The link is set through a static call and not by the session object, so it is taken away
    // again before the test ends.
    MultiplayerManager::SetTransport(nullptr);
}

TEST_F(MatchSession, AMatchRunOpensWithItsHintForFiveSecondsAndAnArcadeRunWithout) {
    // The same handshake as in `RideAlone`, but it stops as soon as the scene is up: waiting until
    // the rider rides could use up part of the hint's time.
    Session().FindMatch(true);
    Session().ManualConnect();
    Receive(Encode(OpponentReadyPacket{.seed = -1000, .riderKey = "Hellcat", .highway = 1001}));
    Receive(Encode(OpponentReadyAckPacket{.alias = "Rival"}));
    Do("wait 0.5");
    Receive(Encode(ClockSyncPacket{}));
    Do("until scene Game 20");
    // The run comes up from black.
    Do("until text \"Score more than your rival\" 2");
    EXPECT_TRUE(MultiplayerTutorial::visible);
    // Five seconds of hint and one of leeway.
    Do("until gone \"Score more than your rival\" 6");
    EXPECT_FALSE(MultiplayerTutorial::visible);

    Session().LeaveMatch();
    Do("ride Arcade 1001");
    Do("until gameType == Arcade 20");
    Do("wait 0.1");
    EXPECT_FALSE(MultiplayerTutorial::Exists()) << "a new scene, and no hint in it";
    // The flag is static and so outlives the scene that set it; it has to be down as well as the
    // object gone.
    EXPECT_FALSE(MultiplayerTutorial::visible);
}

TEST(MatchDistance, TheMarkerLeansTowardsTheOtherPlayerAsFarAsItsReach) {
    // The marker follows the opponent's x less the rider's. A gap of 1 gives 0.8, while 10 and -22
    // are beyond its reach and stop at 1.5 and -1.5. Level riders give 0.
    struct Case {
        float opponentX, riderX, expected;
    } cases[] = {{10, 0, 1.5f}, {-1, 0, -0.8f}, {3, 3, 0}, {-11, 11, -1.5f}};
    for (const Case& test : cases) {
        EXPECT_FLOAT_EQ(OpponentDistanceUI::MarkerX(test.opponentX, test.riderX), test.expected) << test.opponentX;
    }
}

TEST_F(MatchSession, HandlesAHundredBodiesAFrameAndNoneWhileNotConnected) {
    Session().FindMatch(false);
    for (int body = 0; body < 250; ++body) Receive(Encode(IncreaseSpeedPacket{.amount = 1}));
    // One frame's worth of time: 100 of the 250 bodies are handled and 150 stay. The next two
    // frames take 100 and then the last 50.
    Do("wait 0.017");
    EXPECT_EQ(Session().packetQueue.size(), 150u);
    Do("wait 0.034");
    EXPECT_TRUE(Session().packetQueue.empty());

    Receive(Encode(DisconnectPacket{}));
    Do("wait 0.1");
    EXPECT_FALSE(Session().connected);
    // A valid ready packet, which would connect an opponent in a live session. After the
    // disconnect it must change nothing.
    Receive(Encode(OpponentReadyPacket{.seed = -1000, .riderKey = "Hellcat", .highway = 1002}));
    Do("wait 0.1");
    EXPECT_FALSE(Session().opponentConnected) << "a body after the other player left";
}

TEST_F(MatchSession, TheLargerSeedHostsAndTheGuestRidesTheHostsHighway) {
    struct Case {
        float theirSeed;
        bool weHost;
        int highway;
    } cases[] = {{-1000, true, 1001}, {2000, false, 1003}};
    // Our own seed is not set here; -1000 and 2000 are chosen to fall below and above it. The
    // highway is put back to 1001 before a case, so 1001 afterwards means that our choice stood
    // and 1003 that theirs was taken. `FindMatch` begins a new session over the one before.
    for (const Case& test : cases) {
        HighwayManager::i()->SetHighway(1001);
        Session().FindMatch(true);
        Session().ManualConnect();
        Receive(Encode(
            OpponentReadyPacket{.seed = test.theirSeed, .skillLevel = 2, .riderKey = "Hellcat", .highway = 1003}));
        Receive(Encode(OpponentReadyAckPacket{.alias = "Rival"}));
        Do("wait 0.5");
        EXPECT_TRUE(Session().opponentConnected && Session().opponentReady);
        EXPECT_EQ(Session().isServer, test.weHost);
        EXPECT_EQ(HighwayManager::i()->CurrentHighwayID(), test.highway);
        EXPECT_EQ(MultiplayerSkillManager::i()->OpponentSkillLevel(), 2);
    }
    // Only the host is left waiting for the guest's clock; when it is set, the match run begins.
    Session().FindMatch(true);
    Session().ManualConnect();
    Receive(Encode(OpponentReadyPacket{.seed = -1000, .riderKey = "Hellcat", .highway = 1000}));
    Receive(Encode(OpponentReadyAckPacket{}));
    Do("wait 1");
    // Both sides are ready, but without the clock sync the host must stay at the title.
    EXPECT_EQ(World::Current().SceneName(), "Title");
    Receive(Encode(ClockSyncPacket{}));
    Do("until gameType == ArcadeMultiplayer 10");
}

TEST_F(MatchSession, GivesUpAfterAMinuteWithoutAnAnswerAndRefusesNonsense) {
    Session().FindMatch(true);
    Session().ManualConnect();
    // A highway that does not exist, a skill level far above the highest, 3, and a body cut off
    // after 9 bytes. None may pass for an answer.
    for (const std::string& nonsense : {Encode(OpponentReadyPacket{.riderKey = "Hellcat", .highway = 77}),
                                        Encode(OpponentReadyPacket{.skillLevel = 9, .highway = 1000}),
                                        Encode(OpponentReadyPacket{.highway = 1000}).substr(0, 9)}) {
        Receive(nonsense);
    }
    // 59 s are still inside the minute, and 59 + 1.5 = 60.5 s are past it. That also shows that
    // the refused packets did not start the wait again.
    Do("wait 59");
    EXPECT_TRUE(Session().connected);
    EXPECT_FALSE(Session().opponentConnected);
    Do("wait 1.5");
    EXPECT_FALSE(Session().connected);
}

/// From a fresh install, at level 0.
struct SkillCase {
    std::vector<Result> earlier;  ///< Oldest first, against riders of the same level.
    Result result;
    int opponentLevel;
    int expected;
};

class MatchSkill : public MatchSession, public testing::WithParamInterface<SkillCase> {};

TEST_P(MatchSkill, MovesWithTheRecentResultsAtOneLevel) {
    const SkillCase& test = GetParam();
    MultiplayerSkillManager& skill = *MultiplayerSkillManager::i();
    for (Result earlier : test.earlier) {
        // The opponent is put on the player's present level before each earlier match, so the
        // match counts even when a result before it has moved the level. Only the last match uses
        // the level that the case names.
        skill.SetOpponentSkillLevel(skill.PlayerSkillLevel());
        skill.EndMatchResult(earlier);
    }
    skill.SetOpponentSkillLevel(test.opponentLevel);
    skill.EndMatchResult(test.result);
    EXPECT_EQ(skill.PlayerSkillLevel(), test.expected);
}

// In the last row a fourth win that counted would lift the player to 1, as four wins do in the
// test below; staying at 0 shows that it was left out.
INSTANTIATE_TEST_SUITE_P(Cases, MatchSkill,
                         testing::Values(
                             // A first win stays at 0.
                             SkillCase{{}, Result::Win, 0, 0},
                             // Four wins or ties among five go up.
                             SkillCase{{Result::Win, Result::Tie, Result::Loss, Result::Win}, Result::Win, 0, 1},
                             // Nothing is below 0.
                             SkillCase{{Result::Loss, Result::Loss, Result::Loss, Result::Loss}, Result::Loss, 0, 0},
                             // A match against another level does not count.
                             SkillCase{{Result::Win, Result::Win, Result::Win}, Result::Win, 1, 0}));

TEST_F(MatchSession, SkillRisesOnlyAsFarAsThreeAndFallsAfterFiveBadResults) {
    MultiplayerSkillManager& skill = *MultiplayerSkillManager::i();
    // Plays matches against an opponent of the player's own level, set again before each one
    // because the level can change on the way.
    const auto play = [&](Result result, int times) {
        for (int match = 0; match < times; ++match) {
            skill.SetOpponentSkillLevel(skill.PlayerSkillLevel());
            skill.EndMatchResult(result);
        }
    };
    play(Result::Win, 4);
    EXPECT_EQ(skill.PlayerSkillLevel(), 1);
    play(Result::Loss, 1);
    EXPECT_EQ(skill.PlayerSkillLevel(), 1) << "the first match at a new level, lost";
    // Many more wins than the climb needs, so the level must stop at 3 and not merely arrive
    // there. With 4 + 1 + 30 = 35 matches played, the list of results has to have dropped the
    // oldest 15.
    play(Result::Win, 30);
    EXPECT_EQ(skill.PlayerSkillLevel(), 3);
    EXPECT_EQ(skill.RecentResults().size(), 20u);
    // The last five results are now one win and four losses, which takes the level down by one.
    play(Result::Loss, 4);
    EXPECT_EQ(skill.PlayerSkillLevel(), 2);
    // Read back from the stored preferences, where a key that was never written would give the
    // default of -1.
    EXPECT_EQ(CloudPrefs::GetIntX("PlayerSkillLevel", -1), 2);
    EXPECT_EQ(CloudPrefs::GetInt("PlayerMatch-19Skill", -1), 3);
}

/// Where a session stands when the bodies come.
enum class SessionState { Idle, Handshaking, InARun, OnTheEndScreen };

class MatchBodies : public MatchSession, public testing::WithParamInterface<SessionState> {};

/// One well-formed body of each type but `DISCONNECT`, which ends the session whatever follows its type.
std::vector<std::string> SampleBodies() {
    // The packet carries no counts, and `Decode` refuses a body that does not fit the receiver's
    // pools, so these sizes decide whether the undamaged sample gets past the decoder.
    PreSpawnObjectsPacket pools;
    pools.cars = std::vector<int>(24, 3);
    pools.hazards = pools.roadblocks = std::vector<int>(6, 1);
    return {Encode(OpponentReadyPacket{.seed = 5, .skillLevel = 1, .riderKey = "Hellcat", .highway = 1002}),
            Encode(OpponentReadyAckPacket{.alias = "Rival"}),
            Encode(MatchStartTimePacket{.startTime = 3, .endTime = 64}),
            Encode(TimeRequestPacket{}),
            Encode(ClockSyncPacket{}),
            Encode(OpponentInGamePacket{}),
            Encode(pools),
            Encode(SpawnObjectPacket{.poolIndex = 2, .lane = 1, .sharedTime = 4}),
            Encode(IncreaseSpeedPacket{.amount = 5}),
            Encode(MotorcycleUpdatePacket{.sharedTime = 2, .x = 3, .speed = 120}),
            Encode(TauntPacket{.trick = 1}),
            Encode(ScorePacket{.gap = 0.5f, .totalScore = 40}),
            Encode(CrashPacket{.layer = 10}),
            Encode(OpponentWantsRematchPacket{})};
}

/// A sample changed at random: bytes flipped or overwritten, cut short, or run on; or noise behind a type.
std::string Mutate(const std::vector<std::string>& samples, std::mt19937& random) {
    // Both ends of the range can be drawn, hence the - 1 wherever an index is wanted.
    const auto draw = [&random](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    std::string body = samples[static_cast<size_t>(draw(0, static_cast<int>(samples.size()) - 1))];
    switch (draw(0, 3)) {
        case 0:
            for (int flips = draw(1, 4); flips > 0; --flips) {
                // Mostly past the type, so that the body reaches the reader of its layout.
                const int at = draw(body.size() > 4 && draw(0, 4) ? 4 : 0, static_cast<int>(body.size()) - 1);
                body[static_cast<size_t>(at)] = static_cast<char>(draw(0, 255));
            }
            break;
        // The new size is always smaller than the old one and may be 0, so empty bodies are tried
        // as well.
        case 1: body.resize(static_cast<size_t>(draw(0, static_cast<int>(body.size()) - 1))); break;
        case 2:
            for (int extra = draw(1, 12); extra > 0; --extra) body.push_back(static_cast<char>(draw(0, 255)));
            break;
        default:
            // Keeps the type and replaces the rest with up to 64 random bytes, so the noise is
            // still handed to that type's reader.
            body = body.substr(0, 4);
            for (int length = draw(0, 64); length > 0; --length) body.push_back(static_cast<char>(draw(0, 255)));
    }
    return body;
}

TEST_P(MatchBodies, RandomAndDamagedBodiesOfEveryTypeBreakNothing) {
    switch (GetParam()) {
        case SessionState::Idle: Session().FindMatch(false); break;
        case SessionState::Handshaking:
            Session().FindMatch(true);
            Session().ManualConnect();
            break;
        case SessionState::InARun: RideAlone(); break;
        case SessionState::OnTheEndScreen:
            // Two seconds into the ride the run is ended directly rather than ridden out, and the
            // bodies wait until the end screen offers another ride.
            RideAlone();
            Do("wait 2");
            GameManager::i()->EndGame(EndGameType::CourseFinished);
            Do("until text \"RIDE AGAIN\" 10");
            break;
    }
    const std::vector<std::string> samples = SampleBodies();
    // The seed is 11 to 14 depending on the state: each state gets bodies of its own, and a
    // failure comes back on the next run.
    std::mt19937 random(static_cast<unsigned>(GetParam()) + 11);
    for (int frame = 0; frame < 40; ++frame) {
        // 100 bodies in each of 40 frames make 4000 for a state. They go to `ReceivePacket`
        // directly and not through the queue.
        for (int body = 0; body < 100; ++body) {
            const std::string mutated = Mutate(samples, random);
            // Damage can turn any type into a disconnect, which ends the session by right. Such a
            // body is skipped, so a session that is down at the end was brought down by something
            // else.
            if (PeekPacketType(mutated) == static_cast<int>(PacketType::DISCONNECT)) continue;
            Session().ReceivePacket(mutated);
        }
        Do("wait 0.017");
    }
    EXPECT_TRUE(Session().connected) << "no body said goodbye";
    if (GetParam() == SessionState::OnTheEndScreen) Do("expect texts has \"RIDE AGAIN\"");
}

INSTANTIATE_TEST_SUITE_P(States, MatchBodies,
                         testing::Values(SessionState::Idle, SessionState::Handshaking, SessionState::InARun,
                                         SessionState::OnTheEndScreen));

/// Two games on loopback, on the real clock, each with its own data folder; `extra` runs in the shell beside them.
ProgramResult RunMatch(const std::string& hostScript, const std::string& guestScript, const std::string& extra = "") {
    // Opens a host on port 0 only to learn a free port. The temporary link goes at the end of the
    // statement, which leaves the port for the host's game.
    const uint16_t port = MatchLink::Host({"127.0.0.1", 0})->Port();
    // The scripts pass through `printf` inside single quotes, so they must hold neither a single
    // quote nor a percent sign. `extra` runs once both games are started and can use $host and
    // $guest. The host's output comes before the guest's, and the tests index their dumps by that
    // order. Only the guest's exit status decides the result, because `extra` may kill the host.
    return RunProgram(fmt::format(
        "printf '{0}' >host.script; printf '{1}' >guest.script; "
        "velostrand-drive --real-time --data-dir host --match-host {2} host.script >host.out 2>host.err & host=$!; "
        "velostrand-drive --real-time --data-dir guest --seed 7 --match-join 127.0.0.1:{2} guest.script "
        ">guest.out 2>guest.err & guest=$!; {3} "
        "wait $guest; guestStatus=$?; wait $host; hostStatus=$?; "
        "cat host.out guest.out; cat host.err guest.err >&2; test $guestStatus = 0",
        hostScript, guestScript, port, extra));
}

// Reads each line that is not empty as one JSON dump, in the order of the output, so a script
// should print nothing but dumps.
std::vector<Json> Dumps(const ProgramResult& result) {
    std::vector<Json> dumps;
    for (const std::string& line : Split(result.out, '\n')) {
        if (!line.empty()) dumps.push_back(Json::parse(line));
    }
    return dumps;
}

/// Where one end sees the two riders, and how fast each rides, in units a second.
struct Riders {
    double host, guest, hostSpeed, guestSpeed;
};

// A dump names its own rider `z` and the other `opponentZ`; this sorts them into host and guest
// whichever end is looking. The speeds are taken from each rider's own dump, not from what the
// other end believes, and are turned into units a second.
Riders SeenBy(const Json& look, bool host, const Json& hostLook, const Json& guestLook) {
    const double z = look.at("z"), opponentZ = look.at("opponentZ");
    const double hostSpeed = double(hostLook.at("speed")) * CharacterController::kUnitsPerSpeed;
    const double guestSpeed = double(guestLook.at("speed")) * CharacterController::kUnitsPerSpeed;
    return host ? Riders{z, opponentZ, hostSpeed, guestSpeed} : Riders{opponentZ, z, hostSpeed, guestSpeed};
}

/// How many of what one end has on the road, well inside the stretch that both have placed, the other has too: the
/// same vehicle at the same distance from the leading rider once it has driven on for the time between the two looks.
/// Each end places its traffic ahead of the leading rider as it sees the two, and the guest follows the host's rider
/// by the speed it reports, not by its place: the two ends agree on where the riders are, not on the road's length
/// that they have covered, so a vehicle's place is measured from the rider.
int MatchedTraffic(const Json& here, const Riders& seenHere, const Json& there, const Riders& seenThere,
                   int& unmatched) {
    int matched = 0;
    // The leader is chosen from the first view and used for both, so the two ends measure from the
    // same rider even when they disagree about who is just ahead.
    const bool hostLeads = seenHere.host >= seenHere.guest;
    const double leaderHere = hostLeads ? seenHere.host : seenHere.guest;
    const double leaderThere = hostLeads ? seenThere.host : seenThere.guest;
    const double leaderSpeed = hostLeads ? seenHere.hostSpeed : seenHere.guestSpeed;
    const double riderZ = here.at("z"), later = double(there.at("sharedTime")) - double(here.at("sharedTime"));
    for (const Json& item : here.at("traffic")) {
        const double z = item.at("z");
        if (z < riderZ - 30 || z > riderZ + 220) continue;
        // Say a vehicle is 50 ahead of the leader at 20 units a second, the leader rides at 30,
        // and the other look came 0.2 s later: 50 + (20 - 30) * 0.2 = 48. The other end must then
        // have it within 6 of 48. `later` may be negative, and the sum still holds.
        const double expected = z - leaderHere + (double(item.at("speed")) - leaderSpeed) * later;
        const bool found = std::ranges::any_of(there.at("traffic"), [&](const Json& other) {
            return other.at("name") == item.at("name") && std::abs(double(other.at("x")) - double(item.at("x"))) < 1 &&
                   std::abs(double(other.at("z")) - leaderThere - expected) < 6;
        });
        // `unmatched` is added to and never reset, so a caller can sum several looks but has to
        // start it at 0.
        found ? ++matched : ++unmatched;
    }
    return matched;
}

TEST(MatchProcesses, TwoGamesPairRideOneHighwayWithTheSameTrafficForTheWholeMatchAndAgreeOnTheScores) {
    // A look at the road every twelve seconds of the match; then the host taunts and crashes, as the guest sees.
    const std::string ride =
        "skip-onboarding\nuntil riding 60\nexpect gameType == ArcadeMultiplayer\nautopilot close\n"
        "wait 8\ndump\nwait 12\ndump\nwait 12\ndump\nwait 12\ndump\n";
    const std::string end = "until state EndGame 100\nwait 4\ndump";
    // Both scripts share the same four looks. Only then does the host taunt and crash, while the
    // guest waits to see each happen to its opponent, so the crash cannot upset the traffic that
    // was compared.
    const ProgramResult match =
        RunMatch(ride + "key press T\nautopilot crash\n" + end,
                 ride + "until opponentTrick == true 3\nuntil opponentAlive == false 8\n" + end);
    ASSERT_EQ(match.status, 0) << match.out << match.err;
    const std::vector<Json> dumps = Dumps(match);
    ASSERT_EQ(dumps.size(), 10u) << match.out;
    // Each game dumps five times, four on the road and one on the end screen, and the host's dumps
    // come first.
    const std::span<const Json> host(dumps.data(), 5), guest(dumps.data() + 5, 5);

    int matched = 0, unmatched = 0;
    for (size_t look = 0; look < 4; ++look) {
        EXPECT_NEAR(host[look].at("sharedTime"), guest[look].at("sharedTime"), 0.5) << "both set off together";
        const Riders seenByHost = SeenBy(host[look], true, host[look], guest[look]);
        const Riders seenByGuest = SeenBy(guest[look], false, host[look], guest[look]);
        // Each sees the other as far ahead or behind as the other sees itself.
        EXPECT_NEAR(seenByHost.guest - seenByHost.host, seenByGuest.guest - seenByGuest.host, 8) << look;
        // Compared in both directions, since a vehicle that only one end has shows up only when
        // that end's list is gone through.
        matched += MatchedTraffic(host[look], seenByHost, guest[look], seenByGuest, unmatched);
        matched += MatchedTraffic(guest[look], seenByGuest, host[look], seenByHost, unmatched);
    }
    // A vehicle knocked aside in a crash is out of place at one end only.
    EXPECT_GE(matched, 20);
    // One stray for every ten matches is allowed: with 40 matched, up to 4 may be found at one end
    // only.
    EXPECT_LE(unmatched * 10, matched) << matched << " vehicles met at both ends, " << unmatched << " at one";

    EXPECT_EQ(host[4].at("highway"), guest[4].at("highway"));
    EXPECT_GT(host[4].at("score"), 0);
    EXPECT_EQ(host[4].at("score"), guest[4].at("opponentScore"));
    EXPECT_EQ(guest[4].at("score"), host[4].at("opponentScore"));
}

TEST(MatchProcesses, WhenTheOtherGameIsKilledInTheRunTheMatchEnds) {
    // The long wait keeps the host's game running until it is killed.
    const std::string host = "skip-onboarding\nuntil riding 60\nwait 100";
    const std::string guest = "skip-onboarding\nuntil riding 60\ndump\nuntil state EndGame 20\nwait 5\ndump";
    // The guest's first dump puts "riding" into its output, and the shell looks for it every 0.1
    // s, for about a minute at most. `kill -9` gives the host no chance to send a goodbye, so the
    // guest has to notice the silence by itself, within the 20 s that its script allows.
    const std::string kill =
        "for wait in $(seq 600); do grep -q riding guest.out && break; sleep 0.1; done; sleep 2; kill -9 $host;";
    const ProgramResult match = RunMatch(host, guest, kill);
    ASSERT_EQ(match.status, 0) << match.out << match.err;
    const std::vector<Json> dumps = Dumps(match);
    ASSERT_EQ(dumps.size(), 2u) << match.out;
    EXPECT_EQ(dumps[1].at("scene"), "Game");
    EXPECT_EQ(dumps[1].at("errors"), 0);
}

TEST(MatchProcesses, APlayerWhoLeavesEndsTheOtherOnesRunAtOnceAndLosesWhatTheyLed) {
    // The one who leaves has scored more by then.
    const std::string leaver =
        "skip-onboarding\nuntil riding 60\nautopilot close\nuntil score >= 3 40\nwait 1\ntap object \"Pause Button\"\n"
        "until text \"Are you sure you want to leave this match?\" 5\nwait 0.5\ntap 0.38 0.32\nuntil scene Title "
        "20\ndump";
    const std::string stayer =
        "skip-onboarding\nuntil riding 60\nautopilot safe\nuntil state EndGame 60\ndump\n"
        "until text \"YOUR RIVAL HAS LEFT\" 1.5\nwait 0.5\ndump";
    // The one who stays is the host, so the first two dumps are theirs and the third belongs to
    // the one who left.
    const ProgramResult match = RunMatch(stayer, leaver);
    ASSERT_EQ(match.status, 0) << match.out << match.err;
    const std::vector<Json> dumps = Dumps(match);
    ASSERT_EQ(dumps.size(), 3u) << match.out;
    EXPECT_EQ(dumps[0].at("state"), "EndGame");
    // The one who stays is behind on points and must be the winner all the same.
    EXPECT_LT(dumps[0].at("score"), dumps[0].at("opponentScore"));
    // Each label follows its rider's name.
    const auto texts = dumps[1].at("texts").get<std::vector<std::string>>();
    EXPECT_THAT(texts, testing::IsSupersetOf({"RIVAL", "Loser", "YOU", "Winner"}));
    // Gives the text that comes right after a name, or an empty one when the name is missing or
    // stands last, so the check fails with a message and does not read past the end.
    const auto after = [&texts](std::string_view name) {
        const auto at = std::ranges::find(texts, name);
        return at == texts.end() || at + 1 == texts.end() ? std::string() : *(at + 1);
    };
    EXPECT_EQ(after("RIVAL"), "Loser") << match.out;
    EXPECT_EQ(after("YOU"), "Winner") << match.out;
    EXPECT_EQ(dumps[2].at("scene"), "Title");
}

TEST(MatchProcesses, BothRideAgainAndTheRematchEndsWithMirroredScores) {
    const std::string script =
        "skip-onboarding\nuntil riding 60\nautopilot close\nuntil state EndGame 100\nuntil text \"RIDE AGAIN\" 10\n"
        "dump\ntap text \"RIDE AGAIN\"\nuntil riding 60\nautopilot close\nuntil state EndGame 100\n"
        // Either may close first once both have their result.
        "until text \" pts\" 10\ndump\nwait 3";
    const ProgramResult match = RunMatch(script, script);
    ASSERT_EQ(match.status, 0) << match.out << match.err;
    const std::vector<Json> dumps = Dumps(match);
    ASSERT_EQ(dumps.size(), 4u) << match.out;
    // Each game dumps once for each match, so the host has entries 0 and 1 and the guest 2 and 3:
    // the first match is compared as 0 with 2, the rematch as 1 with 3.
    for (const int second : {0, 1}) {
        const Json &host = dumps[static_cast<size_t>(second)], &guest = dumps[static_cast<size_t>(second) + 2];
        EXPECT_EQ(host.at("score"), guest.at("opponentScore")) << "match " << second + 1;
        EXPECT_EQ(guest.at("score"), host.at("opponentScore")) << "match " << second + 1;
        EXPECT_EQ(guest.at("errors"), 0);
    }
    // Each match counts its own points.
    EXPECT_GT(dumps[1].at("score"), 0);
    // Equal scores would suggest that the second dump still shows the first match.
    EXPECT_NE(dumps[0].at("score"), dumps[1].at("score"));
}

TEST(MatchProcesses, WhenTheOtherGameIsKilledOnTheEndScreenTheRematchIsWithdrawn) {
    const std::string host = "skip-onboarding\nuntil riding 60\nuntil text \"RIDE AGAIN\" 100\nwait 100";
    const std::string guest =
        "skip-onboarding\nuntil riding 60\nuntil text \"RIDE AGAIN\" 100\ndump\n"
        "until text \"YOUR RIVAL HAS LEFT\" 20\nwait 1\ndump";
    // The guest's first dump comes only when its end screen is up, so the loop may wait about two
    // minutes for it, the length of a whole match and more. The host is killed a second later,
    // while the rematch is still on offer.
    const std::string kill =
        "for wait in $(seq 1200); do grep -q riding guest.out && break; sleep 0.1; done; sleep 1; kill -9 $host;";
    const ProgramResult match = RunMatch(host, guest, kill);
    ASSERT_EQ(match.status, 0) << match.out << match.err;
    const std::vector<Json> dumps = Dumps(match);
    ASSERT_EQ(dumps.size(), 2u) << match.out;
    const Json& after = dumps[1];
    EXPECT_EQ(after.at("scene"), "Game");
    EXPECT_EQ(after.at("state"), "EndGame");
    EXPECT_THAT(after.at("texts").get<std::vector<std::string>>(), testing::Not(testing::Contains("RIDE AGAIN")));
    // The offer to ride again is gone, but the way back to the menu must still be there to tap.
    EXPECT_THAT(after.at("targets").get<std::vector<std::string>>(), testing::Contains("Menu Button"));
    EXPECT_EQ(after.at("errors"), 0);
}

}  // namespace
}  // namespace velo
