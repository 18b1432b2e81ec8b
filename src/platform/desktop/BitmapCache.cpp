/*
 * Keeps decoded pictures by file and size, and decodes the lacking ones either at once for the
 * coming frame or on worker threads for later ones. Both ways use the same `Decoding`, which reads
 * its file when built and decodes in `run`. `prepare` drives it all: it takes in finished work,
 * sorts out what is lacking, trims to the budget, queues the later pictures and decodes the urgent
 * ones. The map of pictures belongs to the calling thread; the workers share the queue and the
 * `done` flags, under one mutex.
 */
#include "platform/desktop/BitmapCache.h"

#include <webp/decode.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <limits>
#include <mutex>
#include <sstream>
#include <thread>

namespace tw {
namespace {

constexpr int bytesPerPixel = 4;
constexpr std::size_t mostDecoders = 4;
/// Two, so that one large picture holds up no other, and no more, since the frames need the cores too.
constexpr int aheadDecoders = 2;

/// One picture on its way from a file to a surface. Only `run` may be called on another thread.
class Decoding {
public:
    // Reads the whole file and its header on the calling thread. If the file is missing or is no
    // WebP picture, `surface_` stays null, which is how a failure shows later; `run` then has
    // nothing to decode.
    explicit Decoding(BitmapCache::Key key) : key_(std::move(key)) {
        std::ostringstream bytes;
        bytes << std::ifstream(key_.file, std::ios::binary).rdbuf();
        bytes_ = std::move(bytes).str();
        if (WebPInitDecoderConfig(&config_) != 0 &&
            WebPGetFeatures(data(), bytes_.size(), &config_.input) == VP8_STATUS_OK)
            // Decoding writes every pixel, so the surface is not cleared first.
            surface_ = makeUnclearedSurface(key_.width, key_.height,
                                            config_.input.has_alpha != 0 ? Channels::ColourAndAlpha : Channels::Colour);
    }

    // WebP scales while it decodes and writes straight into the surface's own memory, so no second
    // copy of the picture is made. Afterwards the file's bytes are dropped, so a decoding can be
    // run once.
    void run() {
        if (surface_) {
            const auto pixels = pixelsOf(surface_);
            config_.options.use_scaling = config_.input.width != key_.width || config_.input.height != key_.height;
            config_.options.scaled_width = key_.width;
            config_.options.scaled_height = key_.height;
            // Colours multiplied by alpha, in the byte order blue, green, red, alpha: Cairo's
            // 32-bit layout on a little-endian machine.
            config_.output.colorspace = MODE_bgrA;
            config_.output.is_external_memory = 1;
            config_.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(pixels.data()), key_.width * bytesPerPixel,
                                     pixels.size_bytes()};
            if (WebPDecode(data(), bytes_.size(), &config_) != VP8_STATUS_OK)
                surface_.reset();
        }
        bytes_ = {};
    }

    const BitmapCache::Key& key() const { return key_; }
    const Surface& surface() const { return surface_; }
    // The cost is taken from the size in the file, not the size wanted, since the whole file has
    // to be decoded even for a small result.
    int work() const { return config_.input.width * config_.input.height; }

private:
    const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(bytes_.data()); }

    BitmapCache::Key key_;
    std::string bytes_;
    WebPDecoderConfig config_{};
    Surface surface_;
};

std::size_t bytesOf(const BitmapCache::Key& key) {
    return std::size_t{bytesPerPixel} * key.width * key.height;
}

// Runs the costliest decodings first, so that a large one does not start last while the other
// threads have run out of work. The threads draw indices from one counter, so no decoding is run
// twice. On return all have finished, because the helpers are joined when they go out of scope.
void runSideBySide(std::vector<Decoding*>& decodings) {
    std::ranges::sort(decodings, std::greater(), &Decoding::work);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < decodings.size(); index = next++)
            decodings[index]->run();
    };
    std::vector<std::jthread> helpers;
    // The calling thread works too, hence the + 1: six decodings get three helpers, and a single
    // one gets none.
    while (helpers.size() + 1 < std::min(mostDecoders, decodings.size()))
        helpers.emplace_back(work);
    work();
}

} // namespace

/// The decodings that run behind the frames. The game's thread queues them and takes them back; the workers only
/// run them.
struct BitmapCache::Ahead {
    struct Job {
        Decoding decoding;
        bool done = false;
    };

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<std::shared_ptr<Job>> queued;
    /// Queued, running or done, until the game's thread takes them back; touched on the game's thread only.
    std::map<Key, std::shared_ptr<Job>> pending;
    /// Files that could not be decoded ahead, which are left to `prepare` to report.
    std::set<std::string> failed;
    // Declared last so that it is destroyed first: a `jthread` asks its worker to stop and joins
    // it, and until then the worker still uses the mutex, the condition and the queue above.
    std::vector<std::jthread> workers;

    // Holds the lock except while decoding, so that the game's thread can queue, take back or
    // collect meanwhile. After a stop request the wait still gives true while jobs are queued, so
    // the workers empty the queue before they end.
    void work(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        while (changed.wait(lock, stop, [this] { return !queued.empty(); })) {
            const std::shared_ptr<Job> job = std::move(queued.front());
            queued.pop_front();
            lock.unlock();
            job->decoding.run();
            lock.lock();
            job->done = true;
            // Wakes everyone, since the game's thread may be waiting in `collectAhead` on the same
            // condition as the idle workers.
            changed.notify_all();
        }
    }

    // The file is read here, on the game's thread and before the lock is taken; just the decoding
    // is left to a worker. The workers are started with the first job, so a cache that is asked
    // for nothing ahead has no threads.
    void queue(const Key& key) {
        auto job = std::make_shared<Job>(Job{Decoding(key)});
        pending.emplace(key, job);
        const std::lock_guard lock(mutex);
        queued.push_back(std::move(job));
        if (workers.empty()) {
            for (int n = 0; n < aheadDecoders; ++n)
                workers.emplace_back([this](const std::stop_token& stop) { work(stop); });
        }
        changed.notify_one();
    }

    /// Takes a job back before a worker has begun it; null once one has.
    std::shared_ptr<Job> unqueue(const Key& key) {
        const auto found = pending.find(key);
        if (found == pending.end())
            return nullptr;
        // A worker takes a job off the queue under this same lock, so a job found here has not
        // been begun and cannot be begun afterwards. One that is missing from the queue is running
        // or done, and stays in `pending` for `collectAhead`.
        const std::lock_guard lock(mutex);
        const auto waiting = std::ranges::find(queued, found->second);
        if (waiting == queued.end())
            return nullptr;
        queued.erase(waiting);
        auto job = found->second;
        pending.erase(found);
        return job;
    }

    std::size_t pendingBytes() const {
        std::size_t bytes = 0;
        for (const auto& [key, job] : pending)
            bytes += bytesOf(key);
        return bytes;
    }
};

BitmapCache::BitmapCache() : ahead_(std::make_unique<Ahead>()) {}

// Defined here, where `Ahead` is complete, as its `unique_ptr` requires. It waits for the workers
// to end.
BitmapCache::~BitmapCache() = default;

std::vector<std::string> BitmapCache::prepare(const std::set<Key>& now, const std::set<Key>& soon,
                                              std::size_t budgetBytes) {
    // Raised first, so that whatever is taken in or touched during this call bears the new number
    // and `trim` leaves it alone.
    ++uses_;
    collectAhead();
    std::vector<std::shared_ptr<Ahead::Job>> missing;
    for (const Key& key : now) {
        if (ahead_->pending.contains(key)) {
            // A job that no worker has begun is decoded with the urgent ones below, rather than
            // waiting for its turn in the queue. One that has been begun is waited for.
            if (auto job = ahead_->unqueue(key))
                missing.push_back(std::move(job));
            else
                collectAhead(&key);
        }
        // A picture that failed ahead is found neither here nor in `unreadable_`, so it is tried
        // once more, and that attempt reports it. The search through `missing` keeps a job just
        // taken back from being made twice.
        if (const auto found = entries_.find(key); found != entries_.end())
            found->second.lastUse = uses_;
        else if (!unreadable_.contains(key.file) &&
                 std::ranges::none_of(missing, [&](const auto& job) { return job->decoding.key() == key; }))
            missing.push_back(std::make_shared<Ahead::Job>(Ahead::Job{Decoding(key)}));
    }
    std::vector<std::reference_wrapper<const Key>> later;
    for (const Key& key : soon) {
        if (const auto found = entries_.find(key); found != entries_.end())
            found->second.lastUse = uses_;
        else if (!ahead_->pending.contains(key) && !unreadable_.contains(key.file) &&
                 !ahead_->failed.contains(key.file) && !now.contains(key))
            later.emplace_back(key);
    }
    // Room is set aside for what is about to come before the old pictures are trimmed. With a
    // budget of 100, 30 missing, 20 for later and 10 on their way, the pictures at hand may keep
    // 40. The `min` stops the unsigned budget at zero instead of letting it wrap round.
    for (const auto& job : missing)
        budgetBytes -= std::min(budgetBytes, bytesOf(job->decoding.key()));
    for (const Key& key : later)
        budgetBytes -= std::min(budgetBytes, bytesOf(key));
    budgetBytes -= std::min(budgetBytes, ahead_->pendingBytes());
    trim(budgetBytes);
    // Queued after the count of pending bytes, or they would be charged twice, and after the trim,
    // since queuing creates their surfaces.
    for (const Key& key : later)
        ahead_->queue(key);
    std::vector<Decoding*> decodings;
    for (const auto& job : missing)
        decodings.push_back(&job->decoding);
    runSideBySide(decodings);
    std::vector<std::string> failed;
    for (const Decoding* decoding : decodings) {
        if (decoding->surface())
            entries_[decoding->key()] = {decoding->surface(), uses_};
        else if (unreadable_.insert(decoding->key().file).second)
            failed.push_back(decoding->key().file);
    }
    return failed;
}

// The surface is shared with the caller, and `trim` spares it for as long as the caller holds it.
Surface BitmapCache::find(const Key& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : found->second.surface;
}

const BitmapCache::Key* BitmapCache::standIn(const Key& key) const {
    if (ahead_->failed.contains(key.file))
        return nullptr;
    const Key* nearest = nullptr;
    double farthest = std::numeric_limits<double>::infinity();
    // A key of the file with width and height 0 sorts before its real sizes, so the walk starts at
    // the smallest and ends where the file's name changes.
    for (auto entry = entries_.lower_bound({key.file}); entry != entries_.end() && entry->first.file == key.file;
         ++entry) {
        const double ratio = std::log2(static_cast<double>(entry->first.width) / key.width);
        // Sizes are compared by doublings of the width, and a coarser one counts twice. For a
        // wanted width of 100, a width of 200 is at distance 1 and one of 60 at about 1.5, so 200
        // is chosen. On a tie the narrower stays.
        if (const double distance = ratio >= 0 ? ratio : -2 * ratio; distance < farthest) {
            nearest = &entry->first;
            farthest = distance;
        }
    }
    return nearest;
}

bool BitmapCache::keepsBeyond(const std::set<Key>& leaving, const std::set<Key>& wings, std::size_t budgetBytes) const {
    std::size_t kept = ahead_->pendingBytes();
    for (const auto& [key, entry] : entries_) {
        // A use count above 1 means that someone besides the cache holds the surface, the same
        // test that `trim` makes.
        if (!leaving.contains(key) && (entry.surface.use_count() > 1 || wings.contains(key)))
            kept += bytesOf(key);
    }
    return kept >= budgetBytes;
}

// May end above the budget: pictures that are held elsewhere or were used in the current `prepare`
// stay, whatever they take.
void BitmapCache::trim(std::size_t budgetBytes) {
    std::size_t bytes = 0;
    // Ordered by last use, so that the oldest come first. The keys are copies, which lets an entry
    // be erased by its key without the key going with it.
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

bool BitmapCache::collectAhead(const Key* wanted) {
    Ahead& ahead = *ahead_;
    if (ahead.pending.empty())
        return false;
    std::unique_lock lock(ahead.mutex);
    if (wanted != nullptr) {
        // `wanted` must still be pending, or `at` throws.
        const std::shared_ptr<Ahead::Job> job = ahead.pending.at(*wanted);
        ahead.changed.wait(lock, [&] { return job->done; });
    }
    bool came = false;
    for (auto job = ahead.pending.begin(); job != ahead.pending.end();) {
        if (!job->second->done) {
            ++job;
            continue;
        }
        // The entry gets its own share of the surface before the job is erased. A failure also
        // counts as something that came.
        if (const Surface& surface = job->second->decoding.surface())
            entries_[job->first] = {surface, uses_};
        else
            ahead.failed.insert(job->first.file);
        job = ahead.pending.erase(job);
        came = true;
    }
    return came;
}

} // namespace tw
