/*
 * Turns the command line into rig options and then runs a loop in which each line from standard
 * input goes to the protocol and its answer to standard output. Complaints go to standard error,
 * so they never mix with the answers. A bad option ends the program with status 2 and the usage
 * text, other exceptions with status 1.
 */
#include "Numbers.h"
#include "Protocol.h"

#include <iostream>

namespace {

constexpr const char* usage = R"(usage: drive [--home DIR] [--seed N] [--language CODE] [--size WxH]
             [--no-accelerometer] [--no-microphone] [--demo-services]
             [--consent-server URL] [--promo-server URL] [--quiet]
Reads one command a line and answers each with one line of JSON; see docs/driver.md.
)";

void readSize(std::string_view size, tw::RigOptions& options) {
    constexpr int largestSide = 8192;
    const std::size_t cross = size.find('x');
    options.width = tw::parseCount(size.substr(0, cross));
    // Without a cross the height becomes 0, which the check below refuses, so "1280" alone is an
    // error and not a square.
    options.height = cross == std::string_view::npos ? 0 : tw::parseCount(size.substr(cross + 1));
    if (std::min(options.width, options.height) < 1 || std::max(options.width, options.height) > largestSide)
        throw std::invalid_argument("'" + std::string(size) + "' is not a size such as 1280x768");
}

tw::RigOptions readOptions(std::span<char*> arguments) {
    tw::RigOptions options{.verbose = true};
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string option = *argument;
        // Moves the loop's own iterator on to the value, so the loop does not read it as an option
        // next. The option's name was copied before that, and the message can still give it.
        const auto value = [&]() -> std::string_view {
            if (++argument == arguments.end())
                throw std::invalid_argument(option + " needs a value");
            return *argument;
        };
        if (option == "--home")
            options.home = value();
        else if (option == "--seed")
            options.seed = tw::parseNumber<std::uint64_t>(value());
        else if (option == "--language")
            options.language = value();
        else if (option == "--size")
            readSize(value(), options);
        else if (option == "--no-accelerometer")
            options.accelerometer = false;
        else if (option == "--no-microphone")
            options.microphone = false;
        else if (option == "--demo-services")
            options.demoServices = true;
        else if (option == "--consent-server")
            options.consentServer = value();
        else if (option == "--promo-server")
            options.promoServer = value();
        else if (option == "--quiet")
            options.verbose = false;
        else
            throw std::invalid_argument("unknown option " + option);
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    try {
        tw::Protocol protocol(readOptions({argv + 1, argv + argc}));
        // The end is tested before reading, so that after the last command no further line is
        // waited for. std::endl flushes each answer, as the other side may wait for it before it
        // sends more.
        for (std::string line; !protocol.ended() && std::getline(std::cin, line);)
            std::cout << protocol.answer(line) << std::endl;
        // The narrower exception must be caught first, since std::invalid_argument is a
        // std::exception too.
        return 0;
    } catch (const std::invalid_argument& error) {
        std::cerr << "drive: " << error.what() << '\n' << usage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "drive: " << error.what() << '\n';
        return 1;
    }
}
