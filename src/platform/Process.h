#pragma once

namespace tw {

/// The running program.
class Process {
public:
    /// Ends the game after this frame; the host then sends the exiting event, as when the window is closed.
    void exit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }

private:
    bool exitRequested_ = false;
};

} // namespace tw
