/*
 * Lets the user pick a year by dragging or by holding an arrow button, with the chosen year shown
 * between its neighbours. A press sets the mode through begin(), and step() gathers pull on each
 * frame until it is enough to move one year. Moves go through shiftBy(), which does not pass the
 * calendar year read at construction. The script gets the year, and the age as the difference
 * between the two.
 */
#include "privacy/elements/VtlScroll.h"

#include "stage/Stage.h"
#include "stage/TextField.h"

#include <cmath>

namespace tw {
namespace {

constexpr int defaultAgeAdult = 18;
constexpr double pullPerStep = 21;
constexpr double pullOfHeldButton = 3;

} // namespace

VtlScroll::VtlScroll(Stage& stage, ElementHost& host)
    : VtlEf(stage, host), mc_(addArtwork("privacy/elements/McScroll")), latestYear_(host.calendarYear()) {
    setAgeAdult(defaultAgeAdult);
    properties().field("yearMoved", yearMoved_);
    // A year written by the script is not drawn until the next move or change of `ageAdult`.
    properties().property(
        "yearUser", [this] { return static_cast<double>(yearUser_); },
        [this](const ScriptValue& year) { yearUser_ = year.toInt(); });
    properties().readOnly("userAge", [this] { return static_cast<double>(latestYear_ - yearUser_); });
    properties().property(
        "ageAdult", [this] { return ageAdult_; }, [this](const ScriptValue& age) { setAgeAdult(age.toInt()); });

    mc_.buttonMode = true;
    mc_.child("btnUp").on(events::Down, this, "hold", [this] { begin(Press::UpHeld); });
    mc_.child("btnDown").on(events::Down, this, "hold", [this] { begin(Press::DownHeld); });
    mc_.on(events::Down, this, "drag", [this] {
        // A press on an arrow button may reach the clip as well; this check keeps it from turning
        // into a drag.
        if (press_ == Press::None)
            begin(Press::Dragging);
    });
    // Listens at the top of the stage, so that a release outside the element also ends the press.
    stage.top().on(events::Up, this, "release", [this] { press_ = Press::None; });
    on(events::EnterFrame, this, &VtlScroll::step);
}

void VtlScroll::setAgeAdult(int age) {
    ageAdult_ = age;
    // In 2024 an age of 18 gives 2006. It is drawn on the top line, with "---" in the middle and
    // 2007 below.
    yearUser_ = latestYear_ - age;
    draw(std::to_string(yearUser_), "---");
}

void VtlScroll::begin(Press press) {
    press_ = press;
    pull_ = 0;
    anchor_ = stage().pointer().y;
    // A button moves one year at once, without waiting for pull to gather.
    if (press != Press::Dragging)
        shiftBy(press == Press::UpHeld ? -1 : 1);
}

void VtlScroll::step() {
    switch (press_) {
    case Press::None: return;
    // The distance from the anchor is added on each frame, so a longer drag moves sooner. A
    // pointer resting 10 below the anchor gives -10, -20, -30 and moves to the next year on the
    // third frame.
    case Press::Dragging: pull_ += anchor_ - stage().pointer().y; break;
    case Press::UpHeld: pull_ += pullOfHeldButton; break;
    case Press::DownHeld: pull_ -= pullOfHeldButton; break;
    }
    // A held button adds 3 per frame and must exceed 21, so it moves again on every eighth frame.
    if (std::abs(pull_) <= pullPerStep)
        return;
    shiftBy(pull_ > 0 ? -1 : 1);
    pull_ = 0;
    // The drag is measured afresh from here, so a pointer that now rests causes no further moves.
    anchor_ = stage().pointer().y;
}

void VtlScroll::shiftBy(int shift) {
    // Until the first move the year stands on the top line, so a step towards it only brings it to the middle.
    if (!yearMoved_ && shift < 0)
        shift = 0;
    yearMoved_ = true;
    // Moves stop at the latest year; there is no lower limit.
    yearUser_ = std::min(yearUser_ + shift, latestYear_);
    draw(std::to_string(yearUser_ - 1), std::to_string(yearUser_));
}

void VtlScroll::draw(const std::string& top, const std::string& middle) {
    // The bottom line stays empty at the latest year, since no later one can be chosen.
    const std::string bottom = yearUser_ < latestYear_ ? std::to_string(yearUser_ + 1) : "";
    mc_.textField("txt").text = top + '\n' + middle + '\n' + bottom + '\n';
}

} // namespace tw
