#pragma once

#include "Input.h"
#include "Rig.h"

#include <optional>
#include <string_view>

namespace tw {

class Offscreen;

/// The driver's language: one command a line, each answered by one line of JSON. docs/driver.md lists them.
class Protocol {
public:
    explicit Protocol(const RigOptions& options);
    ~Protocol();

    std::string answer(const std::string& line);
    bool ended() const { return rig_.exited(); }

    /// The input that a command such as "down 729 560" gives, as `Input::command` writes it. Throws for a command that
    /// gives none.
    static Input inputOf(std::string_view line);

private:
    class Words;

    /// The input that the command gives, read from its words; none for a command that is not an input.
    static std::optional<Input> readInput(std::string_view command, Words& words);

    /// Throws for a bad command, before it has changed anything.
    void obey(std::string_view command, Words& words);

    Rig rig_;
    std::unique_ptr<Offscreen> screen_;
};

} // namespace tw
