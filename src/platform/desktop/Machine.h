#pragma once

#include "platform/DeviceInfo.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace tw {

/// The folder that holds the running program.
std::filesystem::path programFolder();

/// The folder that holds "assets/", found from the program's own place so that the working folder does not matter:
/// share/games/tinywhisk beside an installed program, the build folder above a built one.
std::optional<std::filesystem::path> findInstallFolder();

/// The game's folder under the user's XDG data folder.
std::filesystem::path userDataFolder();

/// Turns a locale name such as "pt_BR.UTF-8" into a language tag such as "pt-BR".
std::string languageTagOf(std::string_view locale);

/// The languages that the environment asks for, in gettext's order: each entry of LANGUAGE, then the locale of
/// messages (LC_ALL, else LC_MESSAGES, else LANG). `variable` reads one variable, as getenv does.
std::vector<std::string> preferredLanguages(const std::function<const char*(const char*)>& variable);

/// This machine's languages, year and hardware addresses. The screen's figures are the window's to fill in.
DeviceInfo describeMachine();

/// Whether an interface other than loopback is running and has an address.
bool machineIsOnline();

/// Sets the C library's heap up for the way in which the painter takes and frees pixels on a display of so many.
void tuneHeap(std::int64_t displayPixels);
/// Hands the pages of the heap's freed holes back to the system, on a thread of its own so that no frame waits for
/// it; a call while that is still under way is dropped.
void giveBackFreedHeap();

} // namespace tw
