#include "bake/Speech.h"

#include <stdexcept>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/Effects.h"
#include "platform/formats/Wav.h"
#include "platform/system/Folders.h"

namespace velo::bake {
namespace {

void Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(command[0] + " failed");
    }
}

}  // namespace

Signal Speak(const std::string& text, const Voice& voice) {
    const TemporaryFolder folder;
    const Path file = folder.Location() / "speech.wav";
    const auto setting = [](const std::string& name, float value) { return name + "=" + std::to_string(value); };
    // Spoken higher and faster by as much as it is then slowed down, which moves the throat's resonances alone.
    Run({"flite", "-voice", voice.speaker, "--setf", setting("int_f0_target_mean", voice.hertz * voice.build), "--setf",
         setting("int_f0_target_stddev", voice.melody * voice.build), "--setf",
         setting("duration_stretch", 1 / (voice.speed * voice.build)), "-t", text, "-o", file.string()});

    const std::optional<Wav> spoken = DecodeWav(ReadFile(file).value_or(""));
    if (!spoken) throw std::runtime_error("flite wrote no sound");
    Signal speech;
    for (const int16_t sample : spoken->samples) speech.samples.push_back(static_cast<float>(sample) / INT16_MAX);
    const float rate = static_cast<float>(spoken->rate) / voice.build;
    // flite opens every line with a pause of about a fifth of a second.
    return WithoutLeadIn(LowPass(Resample(speech, rate / kRate), rate * 0.45f));
}

}  // namespace velo::bake
