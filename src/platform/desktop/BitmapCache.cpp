#include "platform/desktop/BitmapCache.h"

#include <webp/decode.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

namespace tw {
namespace {

constexpr int bytesPerPixel = 4;
constexpr std::size_t mostDecoders = 4;

/// One picture on its way from a file to a surface. Only `run` may be called on another thread.
class Decoding {
public:
    explicit Decoding(const BitmapCache::Key& key) : key_(&key) {
        std::ostringstream bytes;
        bytes << std::ifstream(key.file, std::ios::binary).rdbuf();
        bytes_ = std::move(bytes).str();
        if (WebPInitDecoderConfig(&config_) != 0 &&
            WebPGetFeatures(data(), bytes_.size(), &config_.input) == VP8_STATUS_OK)
            surface_ = makeSurface(key.width, key.height,
                                   config_.input.has_alpha != 0 ? Channels::ColourAndAlpha : Channels::Colour);
    }

    void run() {
        if (!surface_)
            return;
        const auto pixels = pixelsOf(surface_);
        config_.options.use_scaling = config_.input.width != key_->width || config_.input.height != key_->height;
        config_.options.scaled_width = key_->width;
        config_.options.scaled_height = key_->height;
        config_.output.colorspace = MODE_bgrA;
        config_.output.is_external_memory = 1;
        config_.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(pixels.data()), key_->width * bytesPerPixel,
                                 pixels.size_bytes()};
        if (WebPDecode(data(), bytes_.size(), &config_) != VP8_STATUS_OK)
            surface_.reset();
    }

    const BitmapCache::Key& key() const { return *key_; }
    const Surface& surface() const { return surface_; }
    int work() const { return config_.input.width * config_.input.height; }

private:
    const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(bytes_.data()); }

    const BitmapCache::Key* key_;
    std::string bytes_;
    WebPDecoderConfig config_{};
    Surface surface_;
};

std::size_t bytesOf(const BitmapCache::Key& key) {
    return std::size_t{bytesPerPixel} * key.width * key.height;
}

void runSideBySide(std::vector<Decoding>& decodings) {
    std::ranges::sort(decodings, std::greater(), &Decoding::work);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < decodings.size(); index = next++)
            decodings[index].run();
    };
    std::vector<std::jthread> helpers;
    while (helpers.size() + 1 < std::min(mostDecoders, decodings.size()))
        helpers.emplace_back(work);
    work();
}

} // namespace

std::vector<std::string> BitmapCache::prepare(const std::set<Key>& keys, std::size_t budgetBytes) {
    ++uses_;
    std::vector<std::reference_wrapper<const Key>> missing;
    for (const Key& key : keys) {
        if (const auto found = entries_.find(key); found != entries_.end())
            found->second.lastUse = uses_;
        else if (!unreadable_.contains(key.file))
            missing.emplace_back(key);
    }
    for (const Key& key : missing)
        budgetBytes -= std::min(budgetBytes, bytesOf(key));
    trim(budgetBytes);
    std::vector<Decoding> decodings(missing.begin(), missing.end());
    runSideBySide(decodings);
    std::vector<std::string> failed;
    for (const Decoding& decoding : decodings) {
        if (decoding.surface())
            entries_[decoding.key()] = {decoding.surface(), uses_};
        else if (unreadable_.insert(decoding.key().file).second)
            failed.push_back(decoding.key().file);
    }
    return failed;
}

Surface BitmapCache::find(const Key& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : found->second.surface;
}

void BitmapCache::trim(std::size_t budgetBytes) {
    std::size_t bytes = 0;
    std::multimap<long, Key> spare;
    for (const auto& [key, entry] : entries_)
        bytes += bytesOf(key);
    for (auto entry = entries_.begin(); bytes > budgetBytes && entry != entries_.end(); ++entry) {
        if (entry->second.surface.use_count() == 1 && entry->second.lastUse != uses_)
            spare.emplace(entry->second.lastUse, entry->first);
    }
    for (auto oldest = spare.begin(); bytes > budgetBytes && oldest != spare.end(); ++oldest) {
        bytes -= bytesOf(oldest->second);
        entries_.erase(oldest->second);
    }
}

} // namespace tw
