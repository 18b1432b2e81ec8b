#pragma once

#include "platform/desktop/ScratchFolder.h"
#include "stage/Random.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

namespace tw {

/// A twentieth of a second of low, rumbling noise, as breath makes on a microphone.
inline std::vector<std::int16_t> rumble(double loudness, double offset = 0) {
    Random dice(1);
    std::vector<std::int16_t> samples(2205);
    double value = 0;
    for (std::int16_t& sample : samples) {
        value = 0.9 * value + 0.1 * dice.between(-1, 1);
        sample = static_cast<std::int16_t>((value * loudness + offset) * 32'767);
    }
    return samples;
}

/// Runs SDL's "disk" driver, whose sound card is a pair of files.
class DiskSoundCardTest : public testing::Test {
protected:
    DiskSoundCardTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder.path() / "heard").c_str(), 1);
        setenv("SDL_DISKAUDIOFILEIN", (folder.path() / "blown").c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "2", 1);
    }

    /// The card runs on a thread of SDL's, in its own time.
    static bool pollUntil(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < limit) {
            if (done())
                return true;
            std::this_thread::yield();
        }
        return false;
    }

    /// Adds to what the microphone is going to hear.
    void record(const std::vector<std::int16_t>& batch, int times) const {
        std::ofstream blown(folder.path() / "blown", std::ios::binary | std::ios::app);
        while (times-- > 0)
            blown.write(reinterpret_cast<const char*>(batch.data()), static_cast<std::streamsize>(2 * batch.size()));
    }

    ScratchFolder folder;
};

} // namespace tw
