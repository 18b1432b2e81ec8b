#include "platform/desktop/Machine.h"

#include "platform/desktop/Owned.h"
#include "stage/Geometry.h"

#include <glib.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <netpacket/packet.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace tw {
namespace {

namespace fs = std::filesystem;

template <class Visitor>
void forEachOutwardAddress(Visitor visit) {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return;
    const Owned<ifaddrs, freeifaddrs> list(first);
    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_addr != nullptr && (entry->ifa_flags & IFF_LOOPBACK) == 0)
            visit(*entry);
    }
}

std::string hardwareAddressOf(const sockaddr_ll& link) {
    std::string text;
    for (std::size_t i = 0; i < std::min<std::size_t>(link.sll_halen, sizeof link.sll_addr); ++i) {
        std::array<char, 4> digits{};
        std::snprintf(digits.data(), digits.size(), i == 0 ? "%02X" : ":%02X", link.sll_addr[i]);
        text += digits.data();
    }
    return text;
}

int currentYear() {
    constexpr int epochOfTm = 1900;
    const std::time_t now = std::time(nullptr);
    std::tm calendar{};
    localtime_r(&now, &calendar);
    return epochOfTm + calendar.tm_year;
}

} // namespace

fs::path programFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

std::optional<fs::path> findInstallFolder() {
    std::error_code error;
    const fs::path prefix = programFolder().parent_path();
    for (const fs::path& folder : {prefix / "share/games/tinywhisk", prefix}) {
        const auto holds = [&](const char* kind) { return fs::is_directory(folder / "assets" / kind, error); };
        if (holds("art") && holds("sounds") && holds("text"))
            return folder;
    }
    return std::nullopt;
}

fs::path userDataFolder() {
    return fs::path(g_get_user_data_dir()) / "tinywhisk";
}

std::string languageTagOf(std::string_view locale) {
    std::string tag(locale.substr(0, locale.find_first_of(".@")));
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag.empty() || tag == "C" || tag == "POSIX" ? "en" : tag;
}

std::vector<std::string> preferredLanguages(const std::function<const char*(const char*)>& variable) {
    const auto valueOf = [&](const char* name) {
        const char* value = variable(name);
        return std::string_view(value != nullptr ? value : "");
    };
    std::vector<std::string> languages;
    std::string_view entries = valueOf("LANGUAGE");
    while (!entries.empty()) {
        const std::string_view entry = entries.substr(0, entries.find(':'));
        if (!entry.empty())
            languages.push_back(languageTagOf(entry));
        entries.remove_prefix(std::min(entries.size(), entry.size() + 1));
    }
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = valueOf(name);
        if (!locale.empty())
            break;
    }
    languages.push_back(languageTagOf(locale));
    return languages;
}

DeviceInfo describeMachine() {
    DeviceInfo device;
    device.languages = preferredLanguages(std::getenv);
    device.calendarYear = currentYear();
    forEachOutwardAddress([&](const ifaddrs& entry) {
        if (entry.ifa_addr->sa_family == AF_PACKET)
            device.hardwareAddresses.push_back(hardwareAddressOf(*reinterpret_cast<sockaddr_ll*>(entry.ifa_addr)));
    });
    return device;
}

bool machineIsOnline() {
    bool online = false;
    forEachOutwardAddress([&](const ifaddrs& entry) {
        const auto family = entry.ifa_addr->sa_family;
        online |= (entry.ifa_flags & IFF_RUNNING) != 0 && (family == AF_INET || family == AF_INET6);
    });
    return online;
}

void tuneHeap(std::int64_t displayPixels) {
    constexpr int mebibyte = 1 << 20;
    mallopt(M_ARENA_MAX, 1); // Or each short-lived decoding thread leaves a heap of its own behind.
    // A backdrop gets pages of its own, and leaves no hole. Smaller surfaces come and go with each frame, and fresh
    // pages for them would cost more than drawing does. On a larger display every surface is larger, and the holes
    // that they leave in the heap stay resident, so the bound falls as the display grows: 0.875 MiB at four times the
    // stage's pixels.
    const double stagePixels = static_cast<double>(stageWidth) * stageHeight;
    const double share = std::min(1.0, stagePixels / static_cast<double>(std::max<std::int64_t>(1, displayPixels)));
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(3.5 * mebibyte * share));
    mallopt(M_TRIM_THRESHOLD, 12 * mebibyte);
}

void giveBackFreedHeap() {
    // The heap's own trim gives back only its top; this also hands back the pages of the holes that a step leaves
    // among what stays in use.
    static std::atomic_bool underWay = false;
    if (underWay.exchange(true))
        return;
    std::thread([] {
        malloc_trim(0);
        underWay = false;
    }).detach();
}

} // namespace tw
