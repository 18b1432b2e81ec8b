#pragma once

#include "platform/Platform.h"
#include "support/FakeAudio.h"
#include "support/FakeFiles.h"
#include "support/FakeHttp.h"

#include <cctype>
#include <cstdio>

namespace tw {

/// A log that keeps its lines.
class FakeLog : public Log {
public:
    std::vector<std::string> lines;
    std::vector<std::string> warnings;
    std::vector<std::string> faults;

    void debug(std::string_view line) override { lines.emplace_back(line); }
    void warning(std::string_view line) override { warnings.emplace_back(line); }
    void fault(std::string_view line) override { faults.emplace_back(line); }
};

/// A browser that notes the addresses and the shipped pages it is handed.
class FakeLinks : public Links {
public:
    std::vector<std::string> opened;
    std::vector<std::string> shown;

private:
    bool handOver(const std::string& address) override {
        opened.push_back(address);
        return true;
    }
    bool showShipped(const std::string& path) override {
        shown.push_back(path);
        return true;
    }
};

/// A codec whose files are texts such as "png 64x48", and whose pictures are white.
class FakeImageCodec : public ImageCodec {
public:
    std::optional<RawImage> decode(std::string_view bytes, int maxSide = defaultMaxSide) const override {
        RawImage image;
        if (std::sscanf(std::string(bytes).c_str(), "%*s %5dx%5d", &image.width, &image.height) != 2 ||
            std::min(image.width, image.height) < 1 || std::max(image.width, image.height) > maxSide)
            return std::nullopt;
        image.pixels.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height), ~0U);
        return image;
    }
    std::string encodePng(const RawImage& image) const override { return "png " + sizeOf(image); }
    std::string encodeJpeg(const RawImage& image, int /*quality*/) const override { return "jpeg " + sizeOf(image); }

private:
    static std::string sizeOf(const RawImage& image) {
        return std::to_string(image.width) + 'x' + std::to_string(image.height);
    }
};

/// Case conversion of the ASCII letters only.
class FakeLetterCase : public LetterCase {
public:
    std::string upper(std::string_view text) const override { return convert(text, ::toupper); }
    std::string lower(std::string_view text) const override { return convert(text, ::tolower); }

private:
    static std::string convert(std::string_view text, int (*letter)(int)) {
        std::string result;
        for (const char c : text)
            result += static_cast<char>(letter(static_cast<unsigned char>(c)));
        return result;
    }
};

/// A whole device in memory. Hand `platform` to the code under test, and work or inspect the parts.
struct FakePlatform {
    FakeLog log;
    DeviceInfo device;
    Process process;
    FakeFiles files;
    Stores stores{files};
    FakeAudio audio;
    Accelerometer accelerometer{log};
    Microphone microphone{log};
    FakeHttp http{log};
    Reachability reachability{log};
    FakeLinks links;
    FakeImageCodec images;
    BackgroundWork background{log};
    FakeLetterCase letterCase;

    Platform platform{log,        device, process,      files, stores, audio,      accelerometer,
                      microphone, http,   reachability, links, images, background, letterCase};

    /// Waits for the pictures being decoded, and hands them over, as the host does between frames; and then for the
    /// work that their handlers gave, such as the writing of their cache files.
    void finishBackgroundWork() {
        do
            background.waitUntilIdle(std::chrono::seconds(20));
        while (background.deliver());
    }

    /// A value as the next launch would read it, were this one killed now.
    std::optional<std::string> flushedValue(const std::string& store, const std::string& key) {
        return KeyValueStore(files, Stores::fileOf(store)).text(key);
    }
};

} // namespace tw
