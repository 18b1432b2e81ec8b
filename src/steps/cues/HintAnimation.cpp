/*
 * Recognises a clip by a frame label that equals an id in a constant table, and scripts it to play
 * once, stop on its last frame and start again on a tap. `attach` looks the member up, checks the
 * artwork against the table, and only then touches the clip: caption, pointing hand, and scripts
 * on frame 1 and the last frame. The last frame's script runs `endReached`, which arms the replay
 * child.
 */
#include "steps/cues/HintAnimation.h"

#include "root/Root.h"
#include "stage/Clip.h"
#include "stage/Stage.h"

#include <algorithm>
#include <array>
#include <string>

namespace tw {
namespace {

// Frame 1 may carry the stop that `attach` puts there, so playing starts behind it.
constexpr int firstMovingFrame = 2;

/// A member placed on recipe 1's page, whose `play1` carries that page's caption.
constexpr HintMember ofRecipe1(HintMember member) {
    member.caption = Label::firstHintPlay;
    return member;
}

// clang-format off
constexpr auto hintGroups = std::to_array<HintGroup>({
    // letter  holds  replay child  button  tap                 arms late
    {'A',      false, "play1",      false,  ReplayTap::press,   false},
    {'B',      true,  "play1",      false,  ReplayTap::press,   false},
    {'C',      false, "play1",      false,  ReplayTap::press,   true},
    {'D',      false, "play1",      false,  ReplayTap::click,   true},
    {'E',      false, "play1",      true,   ReplayTap::press,   false},
    {'F',      false, "play_btn",   false,  ReplayTap::release, false},
});

// In each group by length. The scenes name a member by its id, and the members of recipe 1's page carry its caption.
constexpr auto hintMembers = std::to_array<HintMember>({
    {"A1", 19}, {"A2", 19}, {"A3", 19}, {"A4", 19}, {"A5", 20}, {"A6", 20}, {"A7", 21}, {"A8", 22}, {"A9", 22},
    {"A10", 22}, {"A11", 23}, {"A12", 23}, {"A13", 23}, {"A14", 23}, {"A15", 24}, {"A16", 24}, {"A17", 25},
    {"A18", 25}, {"A19", 25}, {"A20", 26}, {"A21", 26}, {"A22", 27}, {"A23", 27}, {"A24", 28}, {"A25", 30},
    {"A26", 30}, {"A27", 35}, {"A28", 38}, {"A29", 40}, {"A30", 40}, {"A31", 41}, {"A32", 42}, {"A33", 45},
    {"A34", 45}, {"A35", 47}, {"A36", 47}, {"A37", 49}, {"A38", 50}, {"A39", 50}, {"A40", 51}, {"A41", 55},
    ofRecipe1({"A42", 60}), ofRecipe1({"A43", 61}), ofRecipe1({"A44", 68}),
    {"B1", 13}, {"B2", 17}, {"B3", 23}, {"B4", 25}, {"B5", 30}, {"B6", 32}, ofRecipe1({"B7", 66}),
    ofRecipe1({"B8", 71}), ofRecipe1({.id = "B9", .lastFrame = 23, .labelled = true}),
    {"C1", 33}, {"C2", 37}, ofRecipe1({"C3", 60}), ofRecipe1({"C4", 60}),
    {.id = "C5", .lastFrame = 60, .holdsOnFirstFrame = true},
    {"D1", 19}, {"D2", 30}, {"D3", 30}, {"D4", 46},
    {"E1", 50}, {"E2", 66},
    {"F1", 70}, {"F2", 75},
});
// clang-format on

EventType tapEvent(ReplayTap tap) {
    switch (tap) {
    case ReplayTap::press: return events::Down;
    case ReplayTap::click: return events::Click;
    case ReplayTap::release: return events::Up;
    }
    return events::Down;
}

/// Subscribes the replay, once however often it is armed: the subscription is never taken back.
void armReplay(Clip& clip, const HintGroup& group) {
    if (Node* child = clip.find(group.replayChild))
        child->on(tapEvent(group.tap), &clip, "replay", [&clip] { clip.gotoAndPlay(firstMovingFrame); });
}

void caption(Clip& clip, const HintMember& member, Root& root) {
    if (!member.group().replayIsButton && clip.find("play1.txt"))
        root.makeLabel(clip.clip("play1"), member.caption);
}

void endReached(Clip& clip, const HintMember& member, Root& root) {
    clip.stop();
    const HintGroup& group = member.group();
    // The delayed call may keep `group` by reference, since it refers to an entry of the constant
    // table.
    if (group.armsLate) {
        // This frame's own `EnterFrame` is still to come, so a delay counts better.
        clip.after(1, [&clip, &group] { armReplay(clip, group); });
    } else {
        armReplay(clip, group);
    }
    // `attach` has already made this caption once; it is made again whenever the last frame is
    // reached, so after a replay too.
    if (member.labelled) {
        caption(clip, member, root);
        root.clip().takesInput = true;
        root.clip().buttonMode = true;
    }
}

/// What a member's artwork must have for its code to work.
bool fits(const Clip& clip, const HintMember& member) {
    const HintGroup& group = member.group();
    std::string problem;
    // Length and label are checked separately: for `A1` the clip must have 19 frames and the label
    // `A1` must stand on frame 19, so a label on frame 18 fails even if the length is right.
    if (clip.totalFrames() != member.lastFrame || clip.frameOf(member.id) != member.lastFrame)
        problem = "does not end on frame " + std::to_string(member.lastFrame);
    else if (!clip.find(group.replayChild))
        problem = "has no " + std::string(group.replayChild);
    if (!problem.empty())
        clip.stage().reportFault("the hint animation " + std::string(member.id) + ' ' + problem);
    return problem.empty();
}

} // namespace

const HintGroup& HintMember::group() const {
    // The result is dereferenced without a test for the end, so an id must not be empty and its
    // first letter must have a row in `hintGroups`: `B7` gives the row of `B`.
    return *std::ranges::find(hintGroups, id.front(), &HintGroup::letter);
}

bool HintMember::holds() const {
    return holdsOnFirstFrame || group().holdsOnFirstFrame;
}

std::span<const HintMember> HintAnimation::members() {
    return hintMembers;
}

std::span<const HintGroup> HintAnimation::groups() {
    return hintGroups;
}

const HintMember* HintAnimation::memberOf(const Clip& clip) {
    if (!clip.timeline())
        return nullptr;
    // The whole label must equal an id, so `A1` does not match `A10`. Other labels are passed
    // over, and the first match wins.
    for (const auto& [label, frame] : clip.timeline()->labels) {
        if (const auto* found = std::ranges::find(hintMembers, label, &HintMember::id); found != hintMembers.end())
            return found;
    }
    return nullptr;
}

Clip* HintAnimation::within(Clip& overlay) {
    // The order of the names decides: with both `dis` and `pl` present, only `dis` is searched
    // further. If it holds a `pl1`, that is the result, otherwise `dis` itself.
    for (const char* name : {"dis", "pl", "pl1"}) {
        if (Clip* outer = overlay.findClip(name)) {
            Clip* inner = within(*outer);
            return inner ? inner : outer;
        }
    }
    return nullptr;
}

void HintAnimation::attach(Clip& clip, Root& root) {
    const HintMember* member = memberOf(clip);
    if (!member || !fits(clip, *member))
        return;
    caption(clip, *member, root);
    if (Node* child = clip.find(member->group().replayChild); child && member->group().replayIsButton)
        child->buttonMode = true;
    if (member->holds()) {
        clip.setScript(1, [&clip] { clip.stop(); });
        // The script set above may come too late for a clip that already stands on frame 1, so it
        // is stopped here directly.
        if (clip.currentFrame() == 1)
            clip.stop();
    }
    // `member` points into the constant table and stays valid; `clip` and `root` are kept by
    // reference and must outlive the script.
    clip.setScript(member->lastFrame, [&clip, member, &root] { endReached(clip, *member, root); });
}

void HintAnimation::replay(Clip& clip, Root& root) {
    // Attached first, so that the last frame's script is in place before the clip runs; playing
    // then overrides the stop of a member that holds.
    attach(clip, root);
    clip.gotoAndPlay(firstMovingFrame);
}

} // namespace tw
