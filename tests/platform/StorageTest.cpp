/*
 * Checks that saved values survive damage, kills, a full disk and delayed writing. Saving and
 * loading each use a new Stores over the same files, so a value counts only once it can be read
 * back from there. The kill tests run a write in a child process, stop it one system call later in
 * each round, and collect what the parent then finds. A last test puts the disk, its fake and a
 * held disk through the same steps.
 */
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/ScratchFolder.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace tw {
namespace {

using namespace std::string_literals;

class StorageTest : public testing::Test {
protected:
    void save(const std::string& value) {
        // The Stores ends with this function, and load() builds another, so the value must have
        // reached files by then.
        Stores stores(files);
        stores.open("levels").set("key", value);
    }
    std::optional<std::string> load() { return Stores(files).open("levels").text("key"); }

    // The folder is built first and destroyed last, after the files that work inside it.
    ScratchFolder folder;
    FakeLog log;
    DiskFiles files{folder.path() / "install", folder.path() / "home", log};
};

TEST_F(StorageTest, StoresKeepAnyBytesUnderAnyName) {
    // The s suffix keeps the zero byte, at which a plain literal would end. The equals sign, the
    // line "end" and the percent sign also have a meaning in the store's own format, so they must
    // be escaped.
    const std::string awkward = "a=b\nend\n%41\0\xFF"s;
    {
        Stores stores(files);
        // The slashes and dots belong to the name and must not lead out of the stores folder; the
        // single entry counted at the end shows that they made no folder either.
        KeyValueStore& store = stores.open("../tarvolin/installedList");
        store.set(awkward, awkward);
        store.set("count", -3);
        store.set("words", "2 cakes");
        store.set("gone", 1);
        store.remove("gone");
    }
    Stores stores(files);
    const KeyValueStore& store = stores.open("../tarvolin/installedList");
    EXPECT_EQ(store.text(awkward), awkward);
    EXPECT_EQ(store.integer("count"), -3);
    // A number followed by other text is not an integer; the whole value has to be one.
    EXPECT_EQ(store.integer("words"), std::nullopt);
    EXPECT_FALSE(store.contains("gone"));
    EXPECT_EQ(files.list({Folder::Storage, "stores"}).size(), 1U);
}

TEST_F(StorageTest, ADamagedStoreReadsAsEmpty) {
    save("value");
    const FilePath file = Stores::fileOf("levels");
    const std::string whole = files.read(file).value();
    // Each entry has one flaw: no store at all, a byte after the end, an escape cut short, and a
    // line without an equals sign.
    std::vector<std::string> damaged = {"garbage", whole + "x", "store 1\nkey=%4\nend\n", "store 1\nkey\nend\n"};
    // Every shorter beginning of the file, from no bytes to all but the last, must be recognised
    // as incomplete.
    for (std::size_t length = 0; length < whole.size(); ++length)
        damaged.push_back(whole.substr(0, length));
    for (const std::string& bytes : damaged) {
        files.write(file, bytes);
        EXPECT_EQ(load(), std::nullopt) << bytes;
    }
}

/// Runs `work` in a child process, and kills it at its n-th entry to or return from a system call. Tells whether it
/// finished before that; nothing where tracing is forbidden.
std::optional<bool> finishesBeforeStop(int stop, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        // The child asks to be traced and stops itself, so the parent gains control before the
        // work begins.
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && raise(SIGSTOP) == 0)
            work();
        // Leaves at once, without the destructors and exit handlers copied from the parent;
        // returning would run the rest of the test a second time.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that was refused tracing has exited instead of stopping.
    if (!WIFSTOPPED(status))
        return std::nullopt;
    // Each turn lets the child run to its next stop: with 3 it passes two stops and is killed at
    // the third, with 0 it is killed before the work starts. The null last argument also drops the
    // pending SIGSTOP.
    for (; stop > 0 && WIFSTOPPED(status); --stop) {
        ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        waitpid(child, &status, 0);
    }
    if (!WIFSTOPPED(status))
        return true;
    kill(child, SIGKILL);
    // Waits until the child is really gone, so that the caller reads a folder nobody is writing
    // to.
    waitpid(child, &status, 0);
    return false;
}

TEST_F(StorageTest, AWriterKilledAtAnyPointLeavesTheOldOrTheNewValue) {
    // The values differ in length and letter, so a shortened or mixed file can pass for neither.
    const std::string before(20'000, 'a');
    const std::string after(30'000, 'b');
    std::set<std::optional<std::string>> leftByKills;
    // The old value is put back before each round, and the loop ends when the child gets through
    // all its work before the stop.
    for (int stop = 0;; ++stop) {
        save(before);
        const auto finished = finishesBeforeStop(stop, [&] { save(after); });
        if (!finished)
            GTEST_SKIP() << "This machine forbids tracing a process";
        if (*finished)
            break;
        leftByKills.insert(load());
    }
    // Both values must turn up: only the old one would mean that no kill came after the
    // replacement. A store that could not be read would add an empty entry and fail too.
    EXPECT_TRUE(leftByKills == (std::set<std::optional<std::string>>{before, after}));
}

TEST_F(StorageTest, WritesHeldUntilTheFirstPictureReadBackAndAKillLeavesTheOldOrTheNewValue) {
    {
        DiskFiles held{folder.path() / "install", folder.path() / "home", log};
        held.hold();
        // This goes through the fixture's own files, which are not held, and so reaches the disk
        // at once.
        save("old");
        Stores(held).open("levels").set("key", "new");
        // The held files answer with the waiting write, while load() below still sees the disk.
        EXPECT_EQ(Stores(held).open("levels").text("key"), "new");
        EXPECT_EQ(load(), "old") << "nothing reaches the disk while it is held";
        held.release();
        Stores(held).open("levels").set("key", "newer"); // perhaps while "new" is being written
    }
    // The end of the block has destroyed the held files, by which time the later of the two writes
    // must be on disk.
    EXPECT_EQ(load(), "newer");

    std::set<std::optional<std::string>> leftByKills;
    for (int stop = 0;; ++stop) {
        save("old");
        const auto finished = finishesBeforeStop(stop, [&] {
            DiskFiles held{folder.path() / "install", folder.path() / "home", log};
            held.hold();
            Stores(held).open("levels").set("key", "new");
            held.release();
        });
        if (!finished)
            GTEST_SKIP() << "This machine forbids tracing a process";
        if (*finished)
            break;
        leftByKills.insert(load());
    }
    EXPECT_TRUE(leftByKills == (std::set<std::optional<std::string>>{"old", "new"}));
}

TEST_F(StorageTest, OpeningAStoreRemovesTheTemporaryFilesThatAKilledWriteLeft) {
    save("value");
    const std::filesystem::path stores = files.nativePath({Folder::Storage, "stores"});
    const auto now = std::filesystem::file_time_type::clock::now();
    // Only the first goes: it has the leading dot and is 61 seconds old. The second is too young
    // at 50 seconds, and the third, though an hour old, lacks the dot.
    for (const auto& [name, age] :
         {std::pair{".writing-old", std::chrono::seconds(61)}, std::pair{".writing-new", std::chrono::seconds(50)},
          std::pair{"writing-old", std::chrono::seconds(3600)}}) {
        std::ofstream(stores / name) << "half";
        // The temporary stream above is closed by now; a later write would set the time anew.
        std::filesystem::last_write_time(stores / name, now - age);
    }
    DiskFiles again{folder.path() / "install", folder.path() / "home", log}; // as at the next launch
    EXPECT_EQ(Stores(again).open("levels").text("key"), "value");
    EXPECT_EQ(again.list({Folder::Storage, "stores"}),
              (std::vector<FolderEntry>{{".writing-new", false}, {"levels.store", false}, {"writing-old", false}}))
        << "a write of another game may still be under way";
}

TEST_F(StorageTest, AFullDiskKeepsTheOldFileAndIsLoggedOnce) {
    save("old");
    Stores stores(files);
    KeyValueStore& store = stores.open("levels");
    store.set("key", std::string(5000, 'n'));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Writing past 100 bytes now fails, as on a full disk. The hard limit stays as it was, so the
    // soft one can be raised again.
    const rlimit tight{100, usual.rlim_max};
    // By default this signal ends the process; ignored, it leaves the write to fail with an error.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    // The second flush runs only if the first fails, and two failures must give one warning. The
    // result is checked after the limit is lifted, since a test report written to a file would
    // meet it too.
    const bool flushed = store.flush() || store.flush();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(flushed);
    EXPECT_EQ(log.warnings.size(), 1U);
    EXPECT_EQ(load(), "old");
    EXPECT_EQ(files.list({Folder::Storage, "stores"}).size(), 1U);
    // The failed flush has not lost the new value: the store still holds it and can write it now.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(load(), store.text("key"));
}

TEST_F(StorageTest, TheDiskAndItsFakeBehaveAlike) {
    FakeFiles fake;
    // It has a home of its own, so it does not see what the first subject wrote, and it is never
    // released, so it must answer from what is waiting.
    DiskFiles held{folder.path() / "install", folder.path() / "elsewhere", log};
    held.hold();
    for (Files* subject : std::initializer_list<Files*>{&files, &fake, &held}) {
        // Extra slashes are ignored and missing parent folders are made.
        EXPECT_TRUE(subject->write({Folder::Documents, "/new//b.txt"}, "b"));
        EXPECT_TRUE(subject->write({Folder::Documents, "new/a/c.txt"}, ""));
        EXPECT_FALSE(subject->exists({Folder::User, "new"}));
        EXPECT_TRUE(subject->exists({Folder::Documents, "new/a"}));
        EXPECT_EQ(subject->list({Folder::Documents, "new"}), (std::vector<FolderEntry>{{"a", true}, {"b.txt", false}}));
        EXPECT_TRUE(subject->exists({Folder::Documents, ""}));
        EXPECT_EQ(subject->list({Folder::Documents, "/"}), (std::vector<FolderEntry>{{"new", true}}));
        // The parent folder "kept" does not exist yet, so the move has to make it.
        EXPECT_TRUE(subject->rename({Folder::Documents, "new/"}, {Folder::Documents, "kept/sounds/"}));
        EXPECT_EQ(subject->list({Folder::Documents, "kept/sounds"}),
                  (std::vector<FolderEntry>{{"a", true}, {"b.txt", false}}));
        EXPECT_EQ(subject->read({Folder::Documents, "kept/sounds/b.txt"}), "b");
        EXPECT_EQ(subject->read({Folder::Documents, "kept/sounds/a/c.txt"}), "");
        // A folder cannot be read, which differs from the empty file above.
        EXPECT_EQ(subject->read({Folder::Documents, "kept"}), std::nullopt);
        subject->remove({Folder::Documents, "kept"});
        EXPECT_FALSE(subject->exists({Folder::Documents, "kept/sounds/b.txt"}));

        EXPECT_FALSE(subject->write({Folder::Install, "assets/new"}, "x"));
        // The second path goes one folder down and two up, so it leaves too. The third would be
        // cut to "a" at its zero byte if used as a C string, and the last is one byte over the
        // usual 255 for a file name.
        for (const std::string& path : {"../out"s, "a/../../out"s, "a\0b"s, std::string(256, 'n')})
            EXPECT_FALSE(subject->write({Folder::Storage, path}, "x")) << path;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "home/out"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "elsewhere/out"));
}

} // namespace
} // namespace tw
