#include "Input.h"

#include <array>
#include <charconv>

namespace tw {
namespace {

/// The shortest text that reads back as the same number, after a blank.
std::string argument(double value) {
    std::array<char, 32> text{' '};
    return {text.data(), std::to_chars(text.data() + 1, text.data() + text.size(), value).ptr};
}

} // namespace

std::string Input::command() const {
    switch (kind) {
    case Kind::Down: return "down" + argument(x) + argument(y);
    case Kind::Move: return "move" + argument(x) + argument(y);
    case Kind::Up: return "up" + argument(x) + argument(y);
    case Kind::Key: return "key" + argument(x);
    case Kind::Accel: return "accel" + argument(x) + argument(y) + argument(z);
    case Kind::Mic: return "mic" + argument(x);
    case Kind::Focus: return x != 0 ? "focus on" : "focus off";
    }
    return {};
}

} // namespace tw
