/*
 * Wraps the CLI11 parser, so that the rest of the program sees only `Options` and plain
 * `std::runtime_error`s. The constructor registers the game's own options, a program may add more,
 * and `Parse` then runs the reader of each option it meets, which writes the value into place. A
 * reader's error is caught on the way and given the option's name, and `Parse` turns it into the
 * final one-line message.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include "platform/system/Device.h"

namespace velo {
namespace {

// Matches exactly, so "Off" is refused. The text is checked before `options` is touched, and an
// address left by an earlier call is cleared unless the new one is remote.
void ReadBackend(const std::string& text, Options& options) {
    const bool remote = text.starts_with("http://") || text.starts_with("https://");
    if (!remote && text != "embedded" && text != "off") {
        throw std::runtime_error(fmt::format("\"{}\" is not embedded, off, or an http or https address", text));
    }
    using enum Options::Backend;
    options.backend = remote ? Remote : text == "off" ? Off : Embedded;
    options.backendUrl = remote ? text : "";
}

}  // namespace

// The readers keep a reference to `options` and write to it during `Parse`, so it must live at
// least that long.
CommandLine::CommandLine(const std::string& program, const std::string& description, Options& options)
    : parser_(std::make_unique<CLI::App>(description, program)) {
    // Applies only to options added afterwards, so it has to come before them.
    parser_->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    parser_->get_formatter()->column_width(32);
    parser_->set_version_flag("--version", fmt::format("{} {}", program, Device::ApplicationVersion()));

    AddOption("--data-dir", "DIR", "Where saves and settings are kept",
              [&](const auto& text) { options.dataDir = text; });
    AddOption("--size", "WxH", "The window's size", [&](const auto& text) { options.size = ParseSize(text); });
    AddFlag("--fullscreen", "Fill the screen (F11 switches)", options.fullscreen);
    AddOption("--scene", "NAME", "The scene that opens first", [&](const auto& text) { options.scene = text; });
    AddOption("--backend", "embedded|off|URL", "The server for accounts, boards and rivals",
              [&](const auto& text) { ReadBackend(text, options); });
    AddOption("--match-host", "[ADDRESS:]PORT", "Wait for another player's game to join (not with --match-join)",
              [&](const auto& text) { options.matchHost = ParseEndpoint(text, "127.0.0.1"); });
    AddOption("--match-join", "ADDRESS:PORT", "Join another player's game (not with --match-host)",
              [&](const auto& text) { options.matchJoin = ParseEndpoint(text); });
    // Looks both options up by name, so both must exist by now. The library makes the exclusion
    // mutual, and one call is enough.
    parser_->get_option("--match-join")->excludes("--match-host");
}

// Defined here because the header only declares `CLI::App`, and the `unique_ptr` needs the whole
// type to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::AddOption(const std::string& name, const std::string& valueName, const std::string& help,
                            Reader read) {
    const Reader readOrBlame = [name, read = std::move(read)](const std::string& text) {
        try {
            read(text);
        } catch (const std::runtime_error& failure) {
            // The library puts the name before the message, and `Parse` adds the hint: `--backend
            // ftp` ends as `--backend: "ftp" is not embedded, off, or an http or https address
            // (see --help)`.
            throw CLI::ValidationError(name, failure.what());
        }
    };
    CLI::Option& option = *parser_->add_option_function(name, readOrBlame, help)->type_name(valueName);
    // The left column holds the value's name alone, so that what the library adds there (such as the options this one
    // excludes) never pushes the description out of line; the description says it instead.
    if (name.starts_with('-')) option.option_text(valueName);
    // The same test on the dash decides both: `--size` may be left out, a bare `NAME` may not.
    option.required(!name.starts_with('-'));
}

void CommandLine::AddRepeatedOption(const std::string& name, const std::string& valueName, const std::string& help,
                                    Reader read) {
    // Gets all the values together and reads them in the order given. It stops at the first bad
    // one, when those before it have already been read.
    const auto readEach = [name, read = std::move(read)](const std::vector<std::string>& texts) {
        for (const std::string& text : texts) {
            try {
                read(text);
            } catch (const std::runtime_error& failure) {
                throw CLI::ValidationError(name, failure.what());
            }
        }
    };
    // Overrides the rule that the last value counts. Each use of the option takes exactly one
    // value, so in `--name a b` the `b` is left over for an argument without dashes.
    parser_->add_option_function<std::vector<std::string>>(name, readEach, help)
        ->type_name(valueName)
        ->option_text(valueName)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->expected(1)
        ->allow_extra_args(false);
}

// Only ever sets `flag` to true; without the option it keeps the value it had.
void CommandLine::AddFlag(const std::string& name, const std::string& help, bool& flag) {
    parser_->add_flag_callback(
        name, [&flag] { flag = true; }, help);
}

bool CommandLine::Parse(std::vector<std::string> arguments) {
    // The library takes them from the back.
    std::ranges::reverse(arguments);
    try {
        parser_->parse(arguments);
        return true;
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions too. `CLI::Success` derives from
        // `CLI::ParseError`, so it must be caught first, or `--help` would be reported as an
        // error.
        parser_->exit(request);
        return false;
    } catch (const CLI::ParseError& failure) {
        throw std::runtime_error(fmt::format("{} (see --help)", failure.what()));
    }
}

}  // namespace velo
