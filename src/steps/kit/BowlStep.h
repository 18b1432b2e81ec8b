#pragma once

#include "platform/Sensors.h"
#include "steps/kit/Beat.h"
#include "steps/kit/Style.h"

#include <typeindex>

namespace tw {
struct ListEntry;
}

namespace tw::kit {

class Turn;

/// All that makes one bowl step differ from another.
struct BowlTable {
    Style style{};
    std::vector<CueRow> cues{};
    /// Runs at creation, before anything is seen.
    std::vector<Beat> setUp{};
    /// Runs beat by beat after the opening delay. The step is done when it is over.
    std::vector<Beat> script{};
    /// What hooks do at any time; an item's own answers come first.
    std::vector<Answer> answers{};
    /// Where the vessel must stand by then. Without it the step simply ends with its last item.
    std::optional<FrameTest> end{};
};

/// A cooking step that plays a table: items are offered one at a time, dragged to a vessel and used there, and the
/// vessel's cues say when each is done. Its public members are what beats are made of.
class BowlStep : public Step {
public:
    BowlStep(const StepContext& context, std::string_view scene, BowlTable table);
    ~BowlStep() override;

    void run(const Beat& beat, Done done = {});
    /// What an action carries from one use to the next in this step, made at the first call: one of each type, which
    /// the action declares beside its code.
    template <class State>
    State& lasting() {
        std::shared_ptr<void>& slot = lasting_[std::type_index(typeid(State))];
        if (!slot)
            slot = std::make_shared<State>();
        return *static_cast<State*>(slot.get());
    }
    /// Makes a helper from the step and the arguments, which lives as long as the step.
    template <class Helper, class... Arguments>
    Helper& keep(Arguments&&... arguments) {
        auto helper = std::make_shared<Helper>(*this, std::forward<Arguments>(arguments)...);
        kept_.insert(helper);
        return *helper;
    }

    /// The options in force: the table's, with the changes of the item in turn.
    Style& style() { return style_; }
    void restoreStyle() { style_ = table_.style; }

    /// Throws `MissingPart`. The empty path is the step itself.
    Clip& part(const Part& which);
    Clip& vessel() { return part(style_.drop.vessel); }
    /// In the step's coordinates.
    Point locate(const Spot& spot);
    bool passes(const FrameTest& test) { return test.passes(part(test.of).currentFrame()); }
    /// Where the scene put a child of the step.
    Point placedSpot(const Node& node) const { return placedSpots_.at(node.name); }

    /// Does nothing without a spot.
    void pointTo(const std::optional<Spot>& spot);
    /// Sets the mascot's frame; 0 does nothing.
    void face(int frame);

    /// The turn under way, from an item's offer until it is back in its place; else null.
    Turn* turn() const { return turn_; }
    void setTurn(Turn* turn) { turn_ = turn; }

    /// The clip that is, or last was, in hand.
    Ref<Clip> dummy_mc;
    /// Shows the clip under the pointer, above its siblings, and drags it.
    void carry(Clip& piece);
    /// Tests each release of the carried piece. Without `missed` it stays on the pointer until one counts.
    void awaitDrop(Done dropped, Done missed = {});
    /// Hides the piece, raises the vessel and starts its segment.
    void pour();

    bool hasAccelerometer() const { return context().accelerometer.isSupported(); }
    /// Both last until `stopSensing`, which every hook calls.
    void sense(std::function<void(const Acceleration&)> handler);
    void senseEachFrame(Callback handler);
    void stopSensing();

    /// Goes on when the hook is next called, or at once if a call has found nobody to answer it.
    void awaitHook(Hook hook, Done done);
    /// The end of a segment: clears up, and ends the turn of the item that is in action.
    void endSegment();
    /// Ends the step, wherever its script stands.
    void conclude();

    /// The hooks that the table answers and the sounds that it plays.
    Verb::Needs needs() const;

private:
    void hear(Hook hook);
    const Beat* answerTo(Hook hook) const;
    /// The drop test, at each release of the carried piece.
    void itemfuns1(const Done& dropped, const Done& missed);
    void hideWhatWaits();
    /// The script is over: checks where the vessel stands, and ends the step.
    void endTest();

    const BowlTable table_;
    Style style_;
    Turn* turn_ = nullptr;
    std::map<std::string, Point> placedSpots_;
    std::map<Hook, Done> awaited_;
    std::set<Hook> unanswered_;
    Ticket sensing_;
    std::set<std::shared_ptr<const void>> kept_;
    std::map<std::type_index, std::shared_ptr<void>> lasting_;
    bool concluded_ = false;
};

/// A bowl step in a recipe's list, whose table is made each time that it is played.
ListEntry bowlStep(std::function<BowlTable()> makeTable);

} // namespace tw::kit
