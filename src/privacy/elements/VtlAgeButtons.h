#pragma once

#include "privacy/elements/VtlEf.h"

namespace tw {

/// An age entry of at most two digits, shown in the field `txt_age` above a set of keys.
class VtlAgeEntry : public VtlEf {
protected:
    /// With `marksAdult`, 18 is shown as "18+".
    VtlAgeEntry(Stage& stage, ElementHost& host, const std::string& scene, bool marksAdult);

    /// Labels a key of the artwork and arms it; a key that the artwork lacks is skipped.
    void armKey(const std::string& keyName, const std::string& label, Callback onPressed);
    const std::string& entry() const { return entry_; }
    void setEntry(std::string digits);
    std::string shownAs(const std::string& digits) const;

private:
    Clip& mc_;
    bool marksAdult_;
    std::string entry_;
    int yearUser_ = 0;
    int correctValue_ = 0;
};

/// A keypad on which the age is typed ("agebtns9").
class VtlAge9Btn : public VtlAgeEntry {
public:
    VtlAge9Btn(Stage& stage, ElementHost& host);
};

/// One button for each age up to 19 ("agebtns20").
class VtlAge20Btn : public VtlAgeEntry {
public:
    VtlAge20Btn(Stage& stage, ElementHost& host);
};

} // namespace tw
