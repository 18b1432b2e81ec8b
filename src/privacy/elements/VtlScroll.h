#pragma once

#include "privacy/elements/VtlEf.h"

namespace tw {

/// The wheel on which the year of birth is chosen, by dragging it or holding one of its arrows ("scroll").
class VtlScroll : public VtlEf {
public:
    VtlScroll(Stage& stage, ElementHost& host);

private:
    enum class Press { None, Dragging, UpHeld, DownHeld };

    void setAgeAdult(int age);
    void begin(Press press);
    void step();
    void shiftBy(int shift);
    void draw(const std::string& top, const std::string& middle);

    Clip& mc_;
    long long latestYear_;
    long long yearUser_ = 0;
    int ageAdult_ = 0;
    bool yearMoved_ = false;
    Press press_ = Press::None;
    /// The pull gathered since the last step, and the pointer's height at that step.
    double pull_ = 0;
    double anchor_ = 0;
};

} // namespace tw
