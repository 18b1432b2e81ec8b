/*
 * Sets a sum with six answer buttons and tells the script the outcome through `state`. newTask()
 * draws the numbers, writes the text and spreads the answers over the buttons; answer() judges a
 * press and, while errors remain, shows the "wrong" text and sets another task. The script can
 * choose the kind of sum and change the error count and its limit.
 */
#include "privacy/elements/VtlParentsTask.h"

#include "stage/Stage.h"
#include "stage/TextField.h"

#include <limits>

namespace tw {
namespace {

// How far the task stands above the line "X=?".
constexpr double multiplicationLift = 35;
constexpr double subtractionLift = 70;

std::string buttonName(std::size_t index) {
    return 'b' + std::to_string(index);
}

} // namespace

VtlParentsTask::VtlParentsTask(Stage& stage, ElementHost& host)
    : VtlEf(stage, host), mc_(addArtwork("privacy/elements/McParentsTask")) {
    mc_.child("txt_wrong").visible = false;
    for (std::size_t index = 0; index < answers_.size(); ++index) {
        Clip& button = mc_.clip(buttonName(index));
        button.buttonMode = true;
        // The answer is looked up at the time of the press, so the buttons need no new listeners
        // when the task changes.
        button.on(events::Down, this, "answer", [this, index] { answer(answers_[index]); });
    }
    newTask();

    properties().field("state", state_);
    properties().field("errorK", errorK_);
    properties().field("errorMax", errorMax_);
    properties().field("result", result_);
    properties().property(
        "version", [this] { return version_; },
        [this](const ScriptValue& value) {
            // An unknown version leaves the present one in place, but each write sets a new task.
            // The error count and the state are not reset.
            if (value.toInt() == Multiplication || value.toInt() == Subtraction)
                version_ = value.toInt();
            newTask();
        });
}

void VtlParentsTask::newTask() {
    Random& random = stage().random();
    // Both ends are included.
    const auto from = [&random](int low, int high) { return low + random.below(high - low + 1); };
    TextField& task = mc_.textField("txt_task");
    TextField& question = mc_.textField("txt_X");
    if (version_ == Multiplication) {
        const int a = from(1, 9);
        const int b = from(1, 9);
        result_ = a * b;
        task.text = std::to_string(a) + " x " + std::to_string(b) + " = ";
        question.text = "";
        task.y = question.y - multiplicationLift;
    } else {
        // X is the number taken away. With a result of 25 and a difference of 30 the task reads
        // "55 - X = 30". The first number is at most 60 + 38 = 98, so it keeps two digits.
        result_ = from(11, 60);
        const int difference = from(0, 38);
        task.text = std::to_string(result_ + difference) + " - X = " + std::to_string(difference);
        question.text = "X=?";
        task.y = question.y - subtractionLift;
    }

    for (int& number : answers_)
        number = from(version_ == Multiplication ? 0 : 11, 99);
    // The result goes in last, over one of the random numbers, so it is on at least one button. A
    // random number may happen to equal it; that button is right too, since answer() compares
    // numbers and not positions.
    answers_[static_cast<std::size_t>(random.below(static_cast<int>(answers_.size())))] = result_;
    for (std::size_t index = 0; index < answers_.size(); ++index)
        mc_.clip(buttonName(index)).textField("txt").text = std::to_string(answers_[index]);
}

void VtlParentsTask::answer(int number) {
    if (number == result_) {
        state_ = Right;
        return;
    }
    if (errorK_ < std::numeric_limits<int>::max()) // the script may have set it to anything
        ++errorK_;
    // With the default limit of 2, the first error gives TryAgain and a new task. The second gives
    // Failed, and the task stays as it is.
    state_ = errorK_ < errorMax_ ? TryAgain : Failed;
    if (state_ == TryAgain) {
        mc_.child("txt_wrong").visible = true;
        newTask();
    }
}

} // namespace tw
