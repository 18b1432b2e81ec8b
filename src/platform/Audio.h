#pragma once

#include "platform/Files.h"

#include <functional>

namespace tw {

struct Playback {
    /// How many more times the sound plays after the first, without a gap.
    int repeats = 0;
    /// Where music starts; effects always play from their beginning.
    int seekMs = 0;
    /// From 0 to 1.
    double volume = 1;
};

/// The loudspeaker: a pool of effects and a music player. Without a sound card all is accepted and nothing is heard.
class Audio {
public:
    virtual ~Audio() = default;

    /// Whether music goes through a native media player, which cannot reach into the install folder.
    virtual bool hasNativePlayer() const = 0;

    /// How many effects may sound at once.
    virtual void setStreamLimit(int streams) = 0;
    /// Readies an effect; false if its file cannot be read.
    virtual bool loadEffect(const FilePath& file) = 0;
    /// Plays a loaded effect, cutting off an earlier play of the same file.
    virtual void playEffect(const FilePath& file, const Playback& playback) = 0;
    virtual void stopEffect(const FilePath& file) = 0;

    /// Plays a track in place of the one playing; false if it cannot be loaded. `onFinished`, which may be empty, is
    /// called between frames after the last repeat, and never for a track that was stopped or replaced.
    virtual bool playMusic(const FilePath& file, const Playback& playback, std::function<void()> onFinished) = 0;
    /// Stops this track if it is the one playing.
    virtual void stopMusic(const FilePath& file) = 0;
};

} // namespace tw
