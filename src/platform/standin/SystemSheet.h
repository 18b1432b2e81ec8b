#pragma once

#include "stage/Clip.h"

namespace tw {

class Artwork;

/// A scene that stands in for a screen of the phone's own: it stays above the game, and keeps every touch and key
/// from it.
class SystemSheet : public Clip {
public:
    SystemSheet(Stage& stage, Artwork& artwork, const std::string& scene);

    /// Makes a child a button that closes the sheet and then calls back.
    void armButton(std::string_view buttonName, Callback onClosed);
    /// Lets the back key close the sheet too.
    void armBackKey(Callback onClosed) { onBack_ = std::move(onClosed); }

private:
    void close(const Callback& onClosed);
    void takeKey(Event& event);

    Callback onBack_;
};

/// A question with up to three answers, as a phone would ask it.
struct SamplePrompt {
    struct Answer {
        std::string label;
        Callback chosen;
    };

    std::string title;
    std::string message;
    std::vector<Answer> answers;

    void show(Stage& stage, Artwork& artwork) const;
};

} // namespace tw
