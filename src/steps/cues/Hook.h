#pragma once

#include <compare>
#include <string_view>

namespace tw {

/// An operation of a step that its cue clips may call. A step with hooks of its own declares them beside its code.
struct Hook {
    constexpr explicit Hook(std::string_view hookName) : name(hookName) {}

    std::string_view name;

    auto operator<=>(const Hook&) const = default;
};

/// A fact about a step that its cue clips set and test. It starts unset, and nothing clears it.
struct Flag {
    constexpr explicit Flag(std::string_view flagName) : name(flagName) {}

    std::string_view name;

    auto operator<=>(const Flag&) const = default;
};

namespace cue {

inline constexpr Hook twenf{"twenf"};           ///< The slide-in may start.
inline constexpr Hook tweenfun{"tweenfun"};     ///< A segment has ended: an ingredient is in, a phase is over.
inline constexpr Hook repeatfun1{"repeatfun1"}; ///< The item's turn is over, and it does not come back.
inline constexpr Hook itemfun1{"itemfun1"};     ///< The item in turn wants another press.
inline constexpr Hook mixCallFun{"mixCallFun"}; ///< Stirring begins here.
inline constexpr Hook mixerFun{"mixerFun"};     ///< The same in recipe 1.
inline constexpr Hook bowladd{"bowladd"};       ///< The vessel waits to be rubbed.
inline constexpr Hook swipefun{"swipefun"};     ///< The clip waits for a swipe.
inline constexpr Hook clickf{"clickf"};         ///< The vessel waits for the next tap on its item.

// A piece is ready to be carried on. A step with several such moments tells them apart by these names.
inline constexpr Hook truefun{"truefun"};
inline constexpr Hook truefun1{"truefun1"};
inline constexpr Hook truefun2{"truefun2"};
inline constexpr Hook tweenfun1{"tweenfun1"};
inline constexpr Hook autofun{"autofun"};
inline constexpr Hook autofun1{"autofun1"};
inline constexpr Hook nextobject1{"nextobject1"};
inline constexpr Hook knifedragfun{"knifedragfun"};
inline constexpr Hook drgfun{"drgfun"};
inline constexpr Hook func1{"func1"};

// The vessel waits for a tap on one of its children.
inline constexpr Hook hhh{"hhh"};
inline constexpr Hook funf{"funf"};
inline constexpr Hook funf1{"funf1"};
inline constexpr Hook plgg{"plgg"};
inline constexpr Hook tweenfun2{"tweenfun2"};
inline constexpr Hook tweenfunr1{"tweenfunr1"};

} // namespace cue
} // namespace tw
