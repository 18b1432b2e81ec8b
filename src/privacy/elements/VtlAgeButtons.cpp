/*
 * Lets the user enter an age with keys, either digit by digit or with one key per age. Each key
 * press that changes the entry goes through setEntry(), which brings the number, the validity flag
 * and the shown text into line with the digits. The script reads the result from `yearUser` or
 * `userAge`, which give the same number here, and from `correctValue`.
 */
#include "privacy/elements/VtlAgeButtons.h"

#include "stage/TextField.h"

namespace tw {
namespace {

constexpr Colour validGrey = Colour::rgb(0xCBCBCB);
constexpr Colour invalidRed = Colour::rgb(0xFF0000);
constexpr std::size_t mostDigits = 2;
constexpr int oldestButton = 19;
constexpr auto deleteLabel = "←";

} // namespace

VtlAgeEntry::VtlAgeEntry(Stage& stage, ElementHost& host, const std::string& scene, bool marksAdult)
    : VtlEf(stage, host), mc_(addArtwork(scene)), marksAdult_(marksAdult) {
    properties().field("correctValue", correctValue_);
    properties().field("yearUser", yearUser_);
    properties().readOnly("userAge", [this] { return yearUser_; });
    // The written value is ignored. The write just evaluates the present entry again, which also
    // replaces what the script may have put into `yearUser` or `correctValue`.
    properties().writeOnly("ageAdult", [this](const ScriptValue&) { setEntry(entry_); });
    setEntry("");
}

void VtlAgeEntry::armKey(const std::string& keyName, const std::string& label, Callback onPressed) {
    if (Clip* key = mc_.findClip(keyName)) {
        key->textField("txt").text = label;
        key->buttonMode = true;
        key->on(events::Down, this, "key", std::move(onPressed));
    }
}

std::string VtlAgeEntry::shownAs(const std::string& digits) const {
    return marksAdult_ && digits == "18" ? "18+" : digits;
}

// An entry is valid from 1 upwards, so "0" turns red. An empty entry is not valid either but stays
// grey, since nothing has been typed yet.
void VtlAgeEntry::setEntry(std::string digits) {
    entry_ = std::move(digits);
    yearUser_ = ScriptValue(entry_).toInt();
    correctValue_ = yearUser_ >= 1 ? 1 : 0;
    TextField& field = mc_.textField("txt_age");
    field.text = shownAs(entry_);
    field.format.colour = entry_.empty() || correctValue_ == 1 ? validGrey : invalidRed;
}

VtlAge9Btn::VtlAge9Btn(Stage& stage, ElementHost& host) : VtlAgeEntry(stage, host, "privacy/elements/McAge9", false) {
    for (char digit = '0'; digit <= '9'; ++digit) {
        armKey({'b', digit}, {digit}, [this, digit] {
            // A third digit is ignored.
            if (entry().size() < mostDigits)
                setEntry(entry() + digit);
        });
    }
    armKey("bb", deleteLabel, [this] {
        if (!entry().empty())
            setEntry(entry().substr(0, entry().size() - 1));
    });
}

VtlAge20Btn::VtlAge20Btn(Stage& stage, ElementHost& host) : VtlAgeEntry(stage, host, "privacy/elements/McAge20", true) {
    for (int number = 0; number <= oldestButton; ++number) {
        // The keys count down: b0 stands for 19, b1 for 18 and b19 for 0. The label may read
        // "18+", but the entry gets the bare "18", which converts to a number.
        const std::string age = std::to_string(oldestButton - number);
        armKey('b' + std::to_string(number), shownAs(age), [this, age] { setEntry(age); });
    }
    armKey("bb", deleteLabel, [this] { setEntry(""); });
}

} // namespace tw
