/*
 * Turns a cast of riders, each with a voice and lines for every situation, into a flat list of
 * recipes named rider/folder/number. Recordings walks the cast and adds cries of pain that all
 * riders share, spoken in a strained copy of their own voice. It only assembles the list: speech
 * is made when a recipe is called, passing through Say, OnRadio if the rider has one, and
 * WithoutLeadIn. The list itself is built during static initialisation.
 */
#include <array>

#include "bake/Effects.h"
#include "bake/Recipes.h"
#include "bake/Speech.h"

// What the riders say, in the folders that their voice banks are gathered from.
namespace velo::bake {
namespace {

using Lines = std::vector<std::string>;

// The order ties each folder to its lines: entry N here names entry N of a part's `lines`. A name
// inserted in the middle shifts all that follow. One added at the end, with no lines written for
// it, still compiles and yields no recordings, since the missing entries are empty.
constexpr std::array kSituations = {"Game_Close_Call", "Game_Crashed",    "Game_Gibberish",  "Game_Start",
                                    "Menu_Idle",       "Menu_Idle_Funny", "Game_Ride_Again", "Menu_Lets_Ride"};

// Filled by position in the cast, so the members must keep their order. `onRadio` comes last and
// has a default, so that a rider without a radio can leave it out.
struct Part {
    std::string rider;
    Voice voice;
    std::array<Lines, kSituations.size()> lines;
    bool onRadio = false;  ///< Heard through a helmet's radio: narrow, and ringing in the bubble.
};

// In each block of lines the first two braces belong to std::array and the array inside it, and
// the third opens the first situation. Voices are also filled by position and must follow the
// member order of Voice.
std::vector<Part> Cast() {
    return {
        {"SpeedJunkie",
         {"awb", 145, 32, 1.1f, 0.97f},
         {{{"Too easy!", "Coming through!", "Oh yeah!"},
           {"I meant to do that.", "Is the bike okay?"},
           {"Five more minutes, mum."},
           {"Here we go!", "Full throttle!"},
           {"The road is waiting."},
           {"Brakes are just extra weight."},
           {"One more go!"},
           {"Let's ride!"}}}},
        {"Hellcat",
         {"slt", 185, 34, 1.05f, 1.03f},
         {{{"Eat my dust!", "Move it!", "Too slow!"},
           {"Eight lives left.", "That will leave a mark."},
           {"Here, kitty kitty."},
           {"Claws out!", "Try to keep up!"},
           {"I am getting bored."},
           {"I always land on my feet. Mostly."},
           {"Again. Now!"},
           {"Time to prowl!"}}}},
        {"BigEarl",
         {"rms", 85, 16, 0.92f, 1.16f},
         {{{"Wide load!", "Make room!", "Hot dog!"},
           {"There goes my back.", "I dented the road."},
           {"Extra gravy, please."},
           {"Roll out!", "Big man coming!"},
           {"Fine day for it."},
           {"Is it lunch yet?"},
           {"Second helpings!"},
           {"Saddle up!"}}}},
        {"Dash",
         {"kal16", 165, 32, 1.25f, 0.88f},
         {{{"Special delivery!", "On your left!", "Short cut!"},
           {"Return to sender.", "That was fragile."},
           {"Sign here, mister duck."},
           {"Running late!", "Go go go!"},
           {"The clock is ticking."},
           {"I left yesterday, to be safe."},
           {"Next parcel!"},
           {"On my way!"}}}},
        {"NanaNitro",
         {"slt", 240, 48, 0.88f, 0.9f},
         {{{"Excuse me, dear!", "Whoopee!", "Mind your elders!"},
           {"That was my good hip.", "Has anyone seen my teeth?"},
           {"Bingo. I have bingo."},
           {"Off we pop!", "Hold my knitting!"},
           {"I am not getting any younger."},
           {"I only ride it on Sundays."},
           {"Up we get!"},
           {"Come along, dear!"}}}},
        {"TheBoss",
         {"rms", 112, 22, 1.08f, 1.02f},
         {{{"You're fired!", "My lane!", "Pure profit!"},
           {"Call my lawyer.", "Cancel my meetings."},
           {"Buy bananas. Sell the moon."},
           {"Down to business!", "Time is money!"},
           {"I do not like waiting."},
           {"I own this road. Really."},
           {"Double or nothing!"},
           {"It's a deal!"}}}},
        {"Stuntman",
         {"awb", 105, 26, 0.96f, 1.12f},
         {{{"No wires!", "Nailed it!", "Ta da!"},
           {"Tell me you filmed that.", "And, cut."},
           {"I would like to thank my spleen."},
           {"And, action!", "Show time!"},
           {"Ready when you are."},
           {"I am mostly screws by now."},
           {"Take two!"},
           {"Roll camera!"}}}},
        {"Nova",
         {"slt", 205, 10, 1.12f, 0.95f},
         {{{"Fly by complete!", "Light speed!", "Stellar!"},
           {"Rough landing.", "Gravity confirmed."},
           {"So many pretty stars."},
           {"Ignition!", "Lift off!"},
           {"All systems ready."},
           {"Your planet has too many trucks."},
           {"Relaunching!"},
           {"Cleared for launch!"}}},
         true},
    };
}

/// Bright and dense, to carry over an engine.
Signal Say(const std::string& text, const Voice& voice, float drive) {
    // The low end is cut first so that it doesn't use up the headroom. The band at 2800 Hz is then
    // added back on top for clarity, and levelling before the drive makes it bite equally on quiet
    // and loud voices.
    const Signal speech = HighPass(Speak(text, voice), 110);
    return Finish(Distort(Normalize(speech + BandPass(speech, 2800) * 0.9f, 1), drive), 0.8f);
}

// Works on a copy, so the rider's normal voice is untouched. The melody scales with the pitch to
// keep its swing in proportion, but the speed is replaced: at 1.15, a voice of 85 and 16 becomes
// 97.75 and 18.4, whatever its own pace was.
Voice Strained(Voice voice, float pitch, float speed) {
    voice.hertz *= pitch;
    voice.melody *= pitch;
    voice.speed = speed;
    return voice;
}

/// A small loudspeaker inside a helmet: no bass, no air, a little crackle and a close, hard echo.
Signal OnRadio(Signal speech) {
    const Signal crackled = Distort(Normalize(std::move(speech), 1), 3);
    // Each filter runs twice for a steeper edge. They come after the distortion, so the harmonics
    // that it adds above 3000 Hz are cut as well.
    const Signal narrow = LowPass(LowPass(HighPass(HighPass(crackled, 450), 450), 3000), 3000);
    // Repeats only 11 ms apart fuse into a ringing colour and aren't heard as separate echoes.
    return Finish(Echo(narrow + BandPass(narrow, 1800, 3) * 0.8f, 0.011f, 0.35f), 0.8f);
}

std::vector<Recipe> Recordings() {
    std::vector<Recipe> recipes;
    // The vector that Cast returns lives until the loop ends, so `part` is valid for the whole
    // body but not afterwards.
    for (const Part& part : Cast()) {
        const auto record = [&](const std::string& folder, const Lines& lines, const Voice& voice, float drive) {
            for (size_t take = 0; take < lines.size(); ++take) {
                // Takes count from 1, as in SpeedJunkie/Game_Close_Call/1. The recipe holds its
                // own copies of text, voice, drive and radio flag, because the part and the lists
                // of cries are gone by the time it is called.
                recipes.push_back({part.rider + "/" + folder + "/" + std::to_string(take + 1),
                                   [text = lines[take], voice, drive, radio = part.onRadio] {
                                       const Signal said = Say(text, voice, drive);
                                       // Soft first sounds grow louder on the way, which moves where the line is heard.
                                       return WithoutLeadIn(radio ? OnRadio(said) : said);
                                   }});
            }
        };
        for (size_t index = 0; index < kSituations.size(); ++index) {
            record(kSituations[index], part.lines[index], part.voice, 2);
        }
        // The worse the crash, the higher and slower the cry: pitch goes from 1.15 through 1.45 to
        // 1.7 while speed drops from 1.2 to 0.3, which draws the last one out.
        record("Crash_Pain_Minor", {"Oof!", "Ow!"}, Strained(part.voice, 1.15f, 1.2f), 3);
        record("Crash_Pain_Major", {"Ouch!", "Ah!"}, Strained(part.voice, 1.45f, 0.85f), 4);
        record("Crash_Pain_Mega", {"Whoa!"}, Strained(part.voice, 1.7f, 0.3f), 4);
    }
    return recipes;
}

const Family kVoices{"voice", Recordings()};

}  // namespace
}  // namespace velo::bake
