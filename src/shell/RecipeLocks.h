#pragma once

namespace tw {

class KeyValueStore;
class Stores;

/// The stored value of a lock, which is also the frame that the recipe's button shows.
enum class Lock { Locked = 1, Open = 2 };

/// Which recipes the player has opened: the only progress that lasts between launches.
class RecipeLocks {
public:
    explicit RecipeLocks(Stores& stores);

    Lock of(int recipe) const;
    /// Opens the recipe for good or, if the disk refuses, for this run.
    void unlock(int recipe);

private:
    KeyValueStore& sharedObj_;
};

} // namespace tw
