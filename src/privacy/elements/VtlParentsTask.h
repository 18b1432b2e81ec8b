#pragma once

#include "privacy/elements/VtlEf.h"

#include <array>

namespace tw {

/// A sum that a small child cannot do, with six answers to choose from ("prtask").
class VtlParentsTask : public VtlEf {
public:
    VtlParentsTask(Stage& stage, ElementHost& host);

private:
    /// The numbers that the script reads in `state`, and writes to `version`.
    enum State : int { Unanswered = -1, Right = 1, TryAgain = 2, Failed = 3 };
    enum Version : int { Multiplication = 1, Subtraction = 2 };

    void newTask();
    void answer(int number);

    Clip& mc_;
    int version_ = Multiplication;
    int state_ = Unanswered;
    int errorK_ = 0;
    int errorMax_ = 2;
    int result_ = 0;
    std::array<int, 6> answers_{};
};

} // namespace tw
