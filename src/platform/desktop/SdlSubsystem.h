#pragma once

#include <cstdint>

namespace tw {

/// Keeps one of SDL's subsystems (an SDL_INIT_ flag) running for as long as it lives.
class SdlSubsystem {
public:
    explicit SdlSubsystem(std::uint32_t flag);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

    bool isRunning() const { return running_; }

private:
    std::uint32_t flag_;
    bool running_;
};

} // namespace tw
