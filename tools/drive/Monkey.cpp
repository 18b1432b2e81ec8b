#include "Monkey.h"

#include "Sight.h"

namespace tw {
namespace {

/// The one button that would end the game, and with it the mischief.
constexpr std::string_view exits[] = {"leaveui_yes"};

} // namespace

std::vector<Input> Monkey::play(const Stage& stage, const Clip* step) {
    if (plan_.empty())
        plan(stage, step);
    std::vector<Input> inputs = std::move(plan_.front());
    plan_.pop_front();
    std::erase_if(inputs, [&](const Input& input) {
        return input.kind == Input::Kind::Down && isWithinAny(stage.targetAt({input.x, input.y}), exits);
    });
    return inputs;
}

Point Monkey::somewhere(const Stage& stage, const Clip* step, bool pressable) {
    const Sight sight(stage, step);
    std::vector<Rect> boxes;
    for (const Node* node : sight.nodes()) {
        const bool ofTheStep = step && isWithin(*node, *step);
        if (ofTheStep && (!pressable || isPressable(*node)) && node->stageBounds().overlaps(stageRect))
            boxes.push_back(node->stageBounds());
    }
    const Rect box =
        boxes.empty() || dice_.below(4) == 0 ? stageRect : boxes[dice_.below(static_cast<int>(boxes.size()))];
    return onScreen({dice_.between(box.left, box.right), dice_.between(box.top, box.bottom)});
}

void Monkey::plan(const Stage& stage, const Clip* step) {
    using enum Input::Kind;
    const Point from = somewhere(stage, step, true);
    const Point to = somewhere(stage, step, false);
    const int roll = dice_.below(100);
    if (stage.pointerIsDown()) {
        plan_ = {{Input::pointer(Up, to)}};
    } else if (roll < 20) {
        plan_ = {{Input::pointer(Down, from)}, {Input::pointer(Up, from)}};
    } else if (roll < 35) {
        plan_ = {{Input::pointer(Down, from), Input::pointer(Up, from)},
                 {Input::pointer(Down, from), Input::pointer(Up, from)}};
    } else if (roll < 70) {
        plan_ = {{Input::pointer(Down, from)}};
        const int moves = 1 + dice_.below(12);
        for (int move = 1; move <= moves; ++move)
            plan_.push_back({Input::pointer(Move, onScreen(from + (to - from) * (1.0 * move / moves)))});
        plan_.push_back({Input::pointer(Up, to)});
    } else if (roll < 78) {
        plan_ = {{Input::pointer(Down, from)}};
        plan_.resize(2 + dice_.below(20));
    } else if (roll < 88) {
        plan_ = {{{Accel, dice_.between(-1, 1), dice_.between(-1, 1), dice_.between(-1, 1)},
                  {Mic, static_cast<double>(dice_.below(101))}}};
    } else if (roll < 98) {
        plan_.resize(1 + dice_.below(20));
    } else if (roll < 99) {
        plan_ = {{{Focus, 0}}, {}, {{Focus, 1}}};
    } else {
        plan_ = {{{Key, keys::Back}}};
    }
}

} // namespace tw
