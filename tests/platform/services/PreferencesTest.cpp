/*
 * Checks that stored preferences survive restarts, failed writes, a kill in mid-write and damaged
 * files. The store is a data file, encrypted and sealed, beside a key file of its own. Most tests
 * write with one Preferences object and read through a fresh one on the same folder, so what they
 * see has come from the disk. Write failures are real ones, brought about by the system's limit on
 * file size.
 */
#include "platform/services/Preferences.h"

#include "support/EngineTest.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kIdentifier = "0f8fad5b-d9cb-469f-a165-70867728950e";

// A file that is not there reads as empty, which the test of a missing key relies on.
std::string Content(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// While it lives, no file can grow beyond `bytes`, as on a full disk.
class FileSizeLimit {
public:
    // Going over the limit raises SIGXFSZ, which by default ends the process; ignored, the write
    // fails with an error instead. Only the soft limit is lowered, because an unprivileged process
    // could not raise the hard one again. Both settings hold for the whole process, so the object
    // should live no longer than the write under test.
    explicit FileSizeLimit(rlim_t bytes) : m_oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        const rlimit limit{bytes, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int);
};

class PreferencesTest : public EngineTest {
public:
    static void StoreIdentifier(const fs::path& folder) {
        Preferences preferences(folder);
        preferences.SetString("id", kIdentifier);
        preferences.Save();
    }

    // The two paths below are built from this one, so it has to be declared before them.
    const fs::path folder = dataFolder.Path();
    const fs::path file = folder / "preferences.dat";
    const fs::path key = folder / "preferences.key";
};

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossRunsEvenWithoutASave) {
    // The length is given because the text holds a zero byte, where a plain C string would end.
    const std::string bytes("a\0\xff", 3);
    Preferences& before = Preferences::Instance();
    before.SetInt("int", -7);
    before.SetFloat("float", 0.1f);
    // Needs the precision of a double: floats of this size are 4096 apart and could not hold it
    // exactly.
    before.SetDouble("double", 63839707200.0);
    before.SetBool("bool", true);
    before.SetString("text", bytes);
    before.SetInt("gone", 1);
    before.DeleteKey("gone");
    RestartEngine();

    // Asked for again because the restart replaces the instance that the earlier reference names.
    const Preferences& after = Preferences::Instance();
    EXPECT_EQ(after.GetInt("int"), -7);
    EXPECT_EQ(after.GetFloat("float"), 0.1f);
    EXPECT_EQ(after.GetDouble("double"), 63839707200.0);
    EXPECT_TRUE(after.GetBool("bool"));
    EXPECT_EQ(after.GetString("text"), bytes);
    EXPECT_FALSE(after.HasKey("gone"));
    EXPECT_EQ(after.GetInt("text", 5), 5);
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(PreferencesTest, FilesArePrivateAndUselessWithAnotherInstallationsKey) {
    log.Expect("Preferences cannot be read: The seal is broken");
    StoreIdentifier(folder);
    EXPECT_EQ(Content(file).find(kIdentifier), std::string::npos);
    for (const fs::path& path : {file, key})
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // The other folder first gets a store and key of its own, then the first folder's data file is
    // put over its data. The key no longer fits, the seal does not hold and the identifier must
    // not appear.
    const TemporaryFolder other;
    StoreIdentifier(other.Path());
    fs::copy_file(file, other.Path() / file.filename(), fs::copy_options::overwrite_existing);
    EXPECT_FALSE(Preferences(other.Path()).HasKey("id"));
}

TEST_F(PreferencesTest, SaveWritesOnlyAfterAChange) {
    Preferences preferences(folder);
    preferences.Save();
    // With nothing changed, not even a key file is made.
    EXPECT_TRUE(fs::is_empty(folder));

    preferences.SetInt("count", 1);
    preferences.Save();
    // Each write takes a new nonce, so equal bytes mean that nothing was written.
    const std::string first = Content(file);
    // Setting a value to what it already is does not count as a change.
    preferences.SetInt("count", 1);
    preferences.Save();
    EXPECT_EQ(Content(file), first);
}

TEST_F(PreferencesTest, FailedWriteKeepsTheOldFileAndTheNextSaveCatchesUp) {
    StoreIdentifier(folder);
    Preferences preferences(folder);
    preferences.SetString("large", std::string(5000, 'x'));
    bool failed = false;
    try {
        // The limit ends with this block, before the checks and the second save. 5000 characters
        // cannot fit in 100 bytes, so the first save is sure to fail.
        const FileSizeLimit fullDisk(100);
        preferences.Save();
    } catch (const std::system_error&) {
        failed = true;
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(Preferences(folder).GetString("id"), kIdentifier);
    // Just the data file and its key: the failed write leaves no partial file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);

    // Nothing is set again, so the failed save must have kept the change as still to be written.
    preferences.Save();
    EXPECT_TRUE(Preferences(folder).HasKey("large"));
}

TEST_F(PreferencesTest, KillInTheMiddleOfAWriteLosesNothing) {
    StoreIdentifier(folder);
    Preferences preferences(folder);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const FileSizeLimit limit(100);
        // Installed after the limit, whose constructor ignores this signal. The first write beyond
        // 100 bytes now kills the child on the spot, with no chance to tidy up.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        preferences.SetString("id", std::string(5000, 'x'));
        Guarded([&] { preferences.Save(); });
        // Leaves without running the destructors and exit handlers copied from the parent.
        // Reaching it also means that no kill took place, which the parent sees in the status.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Preferences(folder).GetString("id"), kIdentifier);

    // The parent's next save must also cope with whatever the killed child left in the folder.
    preferences.SetInt("later", 1);
    preferences.Save();
    EXPECT_EQ(Preferences(folder).GetInt("later"), 1);
}

TEST_F(PreferencesTest, UnreadableStoreIsSetAsideWithItsKey) {
    for (const char* reason :
         {"The seal is broken", "The file has an unknown format", "The key file is damaged", "The key file is missing"})
        log.Expect(fmt::format("Preferences cannot be read: {}", reason));
    // In the order of the reasons above: one flipped bit breaks the seal, a data file cut to 10
    // bytes loses its format, then the key is cut short and at last removed.
    const std::function<void()> damages[] = {
        [&] {
            std::string bytes = Content(file);
            bytes[20] ^= 1;
            std::ofstream(file, std::ios::binary) << bytes;
        },
        [&] { fs::resize_file(file, 10); },
        [&] { fs::resize_file(key, 10); },
        [&] { fs::remove(key); },
    };
    int round = 0;
    for (const auto& damage : damages) {
        // The number rises because the files set aside in earlier rounds stay in the folder.
        const std::string suffix = ".damaged-" + std::to_string(++round);
        SCOPED_TRACE(suffix);
        StoreIdentifier(folder);
        damage();
        // Taken before the store is opened, since opening it moves the damaged files away.
        const std::string damagedFile = Content(file);
        const std::string damagedKey = Content(key);

        Preferences preferences(folder);
        EXPECT_FALSE(preferences.HasKey("id"));
        preferences.SetInt("fresh", round);
        preferences.Save();

        EXPECT_EQ(Preferences(folder).GetInt("fresh"), round);
        EXPECT_EQ(Content(file.string() + suffix), damagedFile);
        EXPECT_EQ(Content(key.string() + suffix), damagedKey);
        // One message a round: the store opened again two checks earlier is already the new,
        // readable one.
        EXPECT_EQ(log.Count("Preferences cannot be read"), round);
    }
}

} // namespace
} // namespace qv
