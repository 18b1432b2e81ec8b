#pragma once

#include "Rig.h"

namespace tw {

class Offscreen;

/// The driver's language: one command a line, each answered by one line of JSON. docs/driver.md lists them.
class Protocol {
public:
    explicit Protocol(const RigOptions& options);
    ~Protocol();

    std::string answer(const std::string& line);
    bool ended() const { return rig_.exited(); }

private:
    class Words;

    /// Throws for a bad command, before it has changed anything.
    void obey(std::string_view command, Words& words);

    Rig rig_;
    std::unique_ptr<Offscreen> screen_;
};

} // namespace tw
