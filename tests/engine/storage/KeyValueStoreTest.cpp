/*
 * Tests the key-value store and the instance lock against real files, and against processes that
 * are killed midway. The fixture gives each test its own temporary folder and sorts log lines into
 * errors and infos, so a test can count what was reported. A store's own reads see its writes at
 * once, while OnDisk opens a second store on the same path; comparing the two tells pending data
 * from saved data. The last two tests fork: the child holds the lock or writes frames, and the
 * parent kills it and inspects what is left.
 */
#include "engine/storage/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/InstanceLock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::KeyValueStore;

namespace {

class KeyValueStoreTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "grim-kv-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        path = (dir / "save.db").string();
        // The callback captures the fixture, so TearDown has to remove it before the fixture goes.
        // Lines of any level but Error land in infos.
        listener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            (level == engine::LogLevel::Error ? errors : infos).emplace_back(line);
        });
    }
    void TearDown() override {
        engine::Log::RemoveListener(listener);
        fs::remove_all(dir);
    }

    /// What another process opening the file now would read.
    std::optional<std::string> OnDisk(const std::string& key) {
        // Opened anew on each call from the current path, so nothing the store under test holds in
        // memory can answer. A test that works on another file sets path first.
        KeyValueStore reader;
        reader.Open(path);
        return reader.Get(key);
    }

    static std::string Slurp(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir;
    std::string path;
    int listener = 0;
    std::vector<std::string> errors, infos;
};

TEST_F(KeyValueStoreTest, ReadsSeeWritesAtOnceAndTheFileAtTheFramesEnd) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path));
    store.Set("name", "Ana");
    store.SetInt("gold", 250);
    store.SetFloat("volume", 0.7f);
    store.Set("gone", "x");
    store.Delete("gone");
    EXPECT_EQ(store.GetString("name"), "Ana");
    EXPECT_EQ(store.GetInt("gold"), 250);
    EXPECT_EQ(store.GetFloat("volume"), 0.7f);
    EXPECT_FALSE(store.Has("gone"));
    EXPECT_EQ(store.GetInt("name", -1), -1) << "text is no number";
    EXPECT_EQ(store.GetString("missing", "dflt"), "dflt");
    EXPECT_EQ(OnDisk("gold"), std::nullopt) << "nothing reaches the file before the frame ends";

    store.CommitFrame();
    EXPECT_EQ(OnDisk("gold"), "250");
    EXPECT_EQ(OnDisk("volume"), "0.7");
    EXPECT_EQ(OnDisk("gone"), std::nullopt);

    store.Delete("name");
    store.CommitFrame();
    EXPECT_EQ(OnDisk("name"), std::nullopt);
    store.DeleteAll();
    // Order within the pending changes counts: gold goes with DeleteAll, while after is set later
    // and has to survive it.
    store.Set("after", "1");
    store.Close();
    EXPECT_EQ(OnDisk("gold"), std::nullopt);
    EXPECT_EQ(OnDisk("after"), "1") << "closing commits what is pending";
}

TEST_F(KeyValueStoreTest, UnreadableFileIsMovedAsideNeverOverwritten) {
    const std::string garbage(5000, 'g');
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // Open reads it.
    std::ofstream(path, std::ios::binary) << garbage;
    std::ofstream(path + ".broken-1") << "an earlier one";

    KeyValueStore store;
    ASSERT_TRUE(store.Open(path));
    EXPECT_FALSE(store.Has("anything"));
    EXPECT_EQ(Slurp(path + ".broken-2"), garbage);
    EXPECT_EQ(Slurp(path + ".broken-1"), "an earlier one");
    ASSERT_FALSE(infos.empty());
    EXPECT_NE(infos.back().find("broken-2"), std::string::npos) << infos.back();

    store.Set("fresh", "yes");
    store.CommitFrame();
    EXPECT_EQ(OnDisk("fresh"), "yes");
}

TEST_F(KeyValueStoreTest, FailedWriteIsLoggedOnceKeptInMemoryAndRetried) {
    KeyValueStore store;
    // With no interval, each CommitFrame below can try again at once instead of waiting out a
    // delay.
    store.retryInterval = 0;
    ASSERT_TRUE(store.Open(path));
    store.Set("coins", "1");
    ASSERT_TRUE(store.Flush());

    // A full disk, as the system reports it: writes past the limit fail with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit drops, to 64 KiB; with the hard limit unchanged, the process may raise
    // it again below. The 1 MiB value cannot fit. The new coins value is small, but it is pending
    // together with big, so neither may reach the file.
    small.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);

    store.Set("coins", "2");
    store.Set("big", std::string(1 << 20, 'b'));
    store.CommitFrame();
    store.CommitFrame();
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(errors.size(), 1u) << "one line for a run of failures";
    EXPECT_FALSE(store.IsHealthy());
    EXPECT_EQ(store.GetString("coins"), "2");
    EXPECT_EQ(OnDisk("coins"), "1") << "the file stays as it was";
    EXPECT_EQ(OnDisk("big"), std::nullopt);

    setrlimit(RLIMIT_FSIZE, &old);
    store.CommitFrame();
    EXPECT_TRUE(store.IsHealthy());
    EXPECT_EQ(store.PendingCount(), 0u);
    EXPECT_EQ(OnDisk("coins"), "2");
    EXPECT_EQ(OnDisk("big")->size(), 1u << 20);
}

TEST_F(KeyValueStoreTest, FolderThatCannotHoldTheFileIsRetriedUntilItCan) {
    fs::path blocked = dir / "data";
    std::ofstream(blocked) << "a file where the folder should be";
    std::string blockedPath = (blocked / "save.db").string();

    KeyValueStore store;
    store.retryInterval = 0;
    // Open fails because the parent is a plain file, yet the store keeps taking writes in memory
    // and later commits try the path again.
    EXPECT_FALSE(store.Open(blockedPath));
    EXPECT_EQ(errors.size(), 1u);
    store.Set("level", "3");
    store.CommitFrame();
    EXPECT_EQ(store.GetString("level"), "3");
    EXPECT_EQ(errors.size(), 1u);

    fs::remove(blocked);
    fs::create_directory(blocked);
    store.CommitFrame();
    EXPECT_TRUE(store.IsHealthy());
    path = blockedPath;
    EXPECT_EQ(OnDisk("level"), "3");
}

TEST_F(KeyValueStoreTest, InstanceLockKeepsASecondCopyOutUntilTheFirstEnds) {
    engine::InstanceLock first;
    ASSERT_TRUE(first.Acquire(dir.string())) << first.Error();
    engine::InstanceLock second;
    EXPECT_FALSE(second.Acquire(dir.string()));
    EXPECT_NE(second.Error().find("another copy"), std::string::npos) << second.Error();
    first.Release();
    EXPECT_TRUE(second.Acquire(dir.string()));
    second.Release();

    // A copy that is killed leaves the folder free.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    if (child == 0) {
        engine::InstanceLock held;
        char ok = held.Acquire(dir.string()) ? 1 : 0;
        (void)!write(ready[1], &ok, 1);
        // Keeps the lock held until the parent's SIGKILL, which cannot be caught, so no destructor
        // gets to release it.
        pause();
        _exit(0);
    }
    char ok = 0;
    // Blocks until the child has tried the lock; without this the parent could acquire the folder
    // first.
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(first.Acquire(dir.string()));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(first.Acquire(dir.string())) << first.Error();
}

constexpr int KeysPerFrame = 8;

/// Writes frame after frame until it is killed: every key of frame f holds f.
[[noreturn]] void WriteFramesForever(const std::string& path) {
    engine::Log::SetEchoToStderr(false);
    KeyValueStore store;
    store.Open(path);
    // Carries on from the last committed frame, so numbers keep rising over the runs: after 120
    // comes 121.
    int frame = store.GetInt("frame");
    for (int i = 0; i < 1'000'000; ++i) {
        ++frame;
        std::string value = std::to_string(frame);
        for (int k = 0; k < KeysPerFrame; ++k) {
            store.Set("k" + std::to_string(k), value);
        }
        // Pages of varied size, so that a frame spans several pages of the log.
        store.Set("blob", std::string(static_cast<std::size_t>(frame * 37 % 9000), 'x') + value);
        store.Set("frame", value);
        store.CommitFrame();
        if (frame % 16 == 0) {
            store.Flush();
        }
    }
    // Ends the forked copy without returning into the test, whose TearDown would remove the folder
    // the parent still uses.
    _exit(0);
}

TEST_F(KeyValueStoreTest, KillAtAnyMomentLeavesEveryFrameWholeOrAbsent) {
    engine::Random random(7);
    int lastSeen = 0;
    for (int run = 0; run < 40; ++run) {
        pid_t child = fork();
        // A failed fork gives -1, and kill with -1 would signal every process this one may signal.
        ASSERT_GE(child, 0);
        if (child == 0) {
            WriteFramesForever(path);
        }
        usleep(static_cast<useconds_t>(random.Range(0, 25000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        KeyValueStore store;
        ASSERT_TRUE(store.Open(path));
        std::string frame = store.GetString("frame");
        for (int k = 0; k < KeysPerFrame; ++k) {
            // If the kill came before the first commit, every key is missing and reads alike, so
            // this holds then too.
            ASSERT_EQ(store.GetString("k" + std::to_string(k)), frame) << "run " << run << " key " << k;
        }
        std::string blob = store.GetString("blob");
        ASSERT_TRUE(blob.ends_with(frame)) << "run " << run;
        int seen = store.GetInt("frame");
        ASSERT_GE(seen, lastSeen) << "a committed frame was lost";
        lastSeen = seen;
    }
    EXPECT_GT(lastSeen, 0) << "the writer never got to commit";
}

} // namespace
