#pragma once

#include "privacy/elements/VtlEf.h"

namespace tw {

/// Shows one picture of the bank, with its top left corner at the origin ("pic").
class VtlPicture : public VtlEf {
public:
    VtlPicture(Stage& stage, ElementHost& host) : VtlPicture(stage, host, Bank::Bitmaps) {}

    /// A name that the bank does not hold shows nothing.
    void setDefPic(std::string_view pictureName);
    /// Sizes this picture and every later one.
    void setPictureSize(Size size);
    /// Takes "#RRGGBB", "0xRRGGBB" or a decimal number.
    void setColour(const ScriptValue& colour);

protected:
    enum class Bank { Bitmaps, Vectors };

    VtlPicture(Stage& stage, ElementHost& host, Bank bank);

private:
    void applySize();

    Bank bank_;
    Clip& holder_;
    ScriptObject holderProperties_;
    std::string shown_;
    /// 0 where the picture keeps its own.
    Size size_;
};

/// The same over the bank's vector panels ("vec").
class VtlVector : public VtlPicture {
public:
    VtlVector(Stage& stage, ElementHost& host) : VtlPicture(stage, host, Bank::Vectors) {}
};

} // namespace tw
