// Opening the game's two stores: files in the data folder, the key, and what a
// bad file or a wrong key does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/store/EncryptedKeyValueStore.h"
#include "engine/store/Prefs.h"
#include "engine/store/SecureKey.h"
#include "tests/engine/log/LogCapture.h"
#include "tests/engine/store/TempDir.h"

namespace lumora {
namespace {

using ::testing::HasSubstr;

// 64 hex digits, which is 32 bytes. Both keys are well formed, so a test that swaps them gets a
// wrong key and not a malformed one.
const std::string kKeyA(64, 'a');
const std::string kKeyB(64, 'b');

void WriteFile(const std::string& path, const std::string& text) {
    // An existing file is emptied first, and the stream closes on return, so a caller can read or
    // open the file straight away.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

unsigned Mode(const std::string& path) {
    struct stat info{};
    stat(path.c_str(), &info);
    // Masks out the file type and keeps the permission bits. If stat fails, the zeroed struct
    // gives 0, which matches none of the modes the tests expect.
    return info.st_mode & 0777U;
}

// The files in dir whose name starts with prefix.
std::vector<std::string> FilesStartingWith(const std::string& dir, const std::string& prefix) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the start of the name.
        if (name.rfind(prefix, 0) == 0) found.push_back(entry.path().string());
    }
    return found;
}

PrefsOptions WithKey(const std::string& hex) {
    PrefsOptions options;
    options.secureKeyHex = hex;
    return options;
}

class PrefsTest : public ::testing::Test {
protected:
    // Going back to memory closes the store files before m_Dir is destroyed, and keeps the static
    // stores from carrying values into the next test.
    void TearDown() override { Prefs::UseMemory(); }

    testing::TempDir m_Dir;
};

TEST_F(PrefsTest, BothStoresKeepTheirValuesAcrossAReopen) {
    ASSERT_TRUE(Prefs::Open(m_Dir.Path(), WithKey(kKeyA)));
    Prefs::Plain().SetInt("lumorascore", 42);
    Prefs::Secure().SetInt("userMaxFruitCount", 3);
    // Drops the open files. The 0 read next shows that the values are no longer held in memory, so
    // the later reads must come from disk.
    Prefs::UseMemory();
    EXPECT_EQ(Prefs::Plain().GetInt("lumorascore"), 0);

    const testing::LogCapture capture;
    ASSERT_TRUE(Prefs::Open(m_Dir.Path(), WithKey(kKeyA)));
    EXPECT_EQ(Prefs::Plain().GetInt("lumorascore"), 42);
    EXPECT_EQ(Prefs::Secure().GetInt("userMaxFruitCount"), 3);
    EXPECT_TRUE(capture.Errors().empty());
}

TEST_F(PrefsTest, TheTwoStoresAreSeparate) {
    ASSERT_TRUE(Prefs::Open(m_Dir.Path(), WithKey(kKeyA)));
    Prefs::Plain().SetInt("same", 1);
    EXPECT_FALSE(Prefs::Secure().HasKey("same"));
}

TEST_F(PrefsTest, WithoutAKeySettingAPrivateKeyFileIsMadeAndReused) {
    // Neither folder of this path exists yet, so Open has to create them along with the key file.
    const std::string dataDir = m_Dir.File("data/lumora");
    ASSERT_TRUE(Prefs::Open(dataDir, PrefsOptions{}));
    Prefs::Secure().SetString("timeStamp", "1700000000");
    const std::string keyFile = dataDir + "/" + Prefs::kKeyFile;
    EXPECT_EQ(Mode(dataDir), 0700U);
    EXPECT_EQ(Mode(keyFile), 0600U);
    EXPECT_TRUE(SecureKey::FromHex(testing::ReadFileText(keyFile)).has_value());

    // The second call opens the stores afresh with the key file from the first. A newly made key
    // could not read the stored value.
    ASSERT_TRUE(Prefs::Open(dataDir, PrefsOptions{}));
    EXPECT_EQ(Prefs::Secure().GetString("timeStamp"), "1700000000");
}

TEST_F(PrefsTest, AKeyFileSettingIsUsedInsteadOfTheDataFolder) {
    PrefsOptions options;
    options.secureKeyFile = m_Dir.File("elsewhere.key");
    // The line break after the key must be accepted when the file is read.
    WriteFile(options.secureKeyFile, kKeyA + "\n");
    // Owner-only mode keeps the permission warning out of this test.
    chmod(options.secureKeyFile.c_str(), 0600);
    ASSERT_TRUE(Prefs::Open(m_Dir.File("data"), options));
    Prefs::Secure().SetInt("Slots", 4);
    EXPECT_FALSE(std::filesystem::exists(m_Dir.File(std::string("data/") + Prefs::kKeyFile)));
    // Opening with kKeyA given directly and still reading the 4 proves which key sealed it.
    ASSERT_TRUE(Prefs::Open(m_Dir.File("data"), WithKey(kKeyA))) << "the file's key is the one in use";
    EXPECT_EQ(Prefs::Secure().GetInt("Slots"), 4);
}

TEST_F(PrefsTest, AKeyFileSettingNamingNoFileCreatesNothingAndLeavesTheStoreAlone) {
    ASSERT_TRUE(Prefs::Open(m_Dir.Path(), WithKey(kKeyA)));
    Prefs::Secure().SetInt("userMaxFruitCount", 9);
    Prefs::UseMemory();
    // Read after the store is closed, so these are the file's final bytes to compare with at the
    // end.
    const std::string before = testing::ReadFileText(m_Dir.File(Prefs::kSecureFile));

    PrefsOptions options;
    options.secureKeyFile = m_Dir.File("mistyped.key");
    const testing::LogCapture capture;
    EXPECT_FALSE(Prefs::Open(m_Dir.Path(), options));
    ASSERT_EQ(capture.Errors().size(), 1U);
    // The message names the setting, so the user can tell which one is mistyped.
    EXPECT_THAT(capture.Errors()[0], HasSubstr("LUMORA_SECURE_KEY_FILE"));
    EXPECT_FALSE(std::filesystem::exists(options.secureKeyFile));
    Prefs::Secure().SetInt("userMaxFruitCount", 1); // kept in memory for this run
    EXPECT_EQ(Prefs::Secure().GetInt("userMaxFruitCount"), 1);
    // Closes the stores before the comparison, so a write that had wrongly gone to the file would
    // show up in it.
    Prefs::UseMemory();
    EXPECT_EQ(testing::ReadFileText(m_Dir.File(Prefs::kSecureFile)), before);
}

TEST_F(PrefsTest, SecureValuesAreNotInTheFileInClear) {
    ASSERT_TRUE(Prefs::Open(m_Dir.Path(), WithKey(kKeyA)));
    Prefs::Secure().SetString("extraData", "very-visible-secret-text");
    // Every byte is 0x5A, the letter Z, so in either byte order a number stored in clear would
    // appear in the file as "ZZZZ".
    Prefs::Secure().SetInt("Slots", 0x5A5A5A5A);
    Prefs::UseMemory(); // closes the file, folding the log into it
    const std::string file = testing::ReadFileText(m_Dir.File(Prefs::kSecureFile));
    EXPECT_EQ(file.find("very-visible-secret-text"), std::string::npos);
    EXPECT_EQ(file.find("ZZZZ"), std::string::npos);
    EXPECT_NE(file.find("extraData"), std::string::npos); // key names stay readable
}

TEST_F(PrefsTest, ADamagedPlainFileIsKeptAsideWithOneErrorLine) {
    const std::string garbage = "this is not a database at all, but it is somebody's file";
    WriteFile(m_Dir.File(Prefs::kPlainFile), garbage);
    const testing::LogCapture capture;
    // Damage to the plain file still counts as success, because a new empty store takes its place
    // on disk.
    EXPECT_TRUE(Prefs::Open(m_Dir.Path(), WithKey(kKeyA)));

    EXPECT_EQ(Prefs::Plain().GetInt("lumorascore", -1), -1);
    const auto aside = FilesStartingWith(m_Dir.Path(), std::string(Prefs::kPlainFile) + ".corrupt-");
    ASSERT_EQ(aside.size(), 1U);
    // The file is moved with its content unchanged, so nothing of the user's is lost.
    EXPECT_EQ(testing::ReadFileText(aside[0]), garbage);
    ASSERT_EQ(capture.Errors().size(), 1U);
    // The error line gives the full path of the kept file.
    EXPECT_THAT(capture.Errors()[0], HasSubstr(aside[0]));

    // The new file works and keeps what is written now.
    Prefs::Plain().SetInt("lumorascore", 8);
    // Opening again reads the replacement from disk, so the 8 was not just held in memory.
    ASSERT_TRUE(Prefs::Open(m_Dir.Path(), WithKey(kKeyA)));
    EXPECT_EQ(Prefs::Plain().GetInt("lumorascore"), 8);
}

TEST_F(PrefsTest, ADatabaseWithDamagedPagesIsKeptAside) {
    const std::string path = m_Dir.File(Prefs::kPlainFile);
    ASSERT_TRUE(Prefs::Open(m_Dir.Path(), WithKey(kKeyA)));
    // 500 values of 100 bytes come to about 50,000 bytes, enough to fill many pages of 4096.
    for (int i = 0; i < 500; ++i) Prefs::Plain().SetString("k" + std::to_string(i), std::string(100, 'v'));
    Prefs::UseMemory();
    std::string bytes = testing::ReadFileText(path);
    ASSERT_GT(bytes.size(), 3 * 4096U);
    // Starting 16 bytes into the second page leaves the first page and its database header whole.
    // The file still looks like SQLite, so the damage has to be found in the pages themselves.
    for (std::size_t i = 4096 + 16; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0xA5);
    WriteFile(path, bytes);

    const testing::LogCapture capture;
    Prefs::Open(m_Dir.Path(), WithKey(kKeyA));
    EXPECT_EQ(capture.Errors().size(), 1U);
    // The store that replaced the damaged one is empty, so even a key from a row that escaped the
    // damage gives the default.
    EXPECT_EQ(Prefs::Plain().GetString("k1", "default"), "default");
    EXPECT_EQ(FilesStartingWith(m_Dir.Path(), std::string(Prefs::kPlainFile) + ".corrupt-").size(), 1U);
}

TEST_F(PrefsTest, AnIntegrityReportOfSeveralLinesIsLoggedAsOneLine) {
    const std::string path = m_Dir.File(Prefs::kPlainFile);
    ASSERT_TRUE(Prefs::Open(m_Dir.Path(), WithKey(kKeyA)));
    for (int i = 0; i < 500; ++i) Prefs::Plain().SetString("k" + std::to_string(i), std::string(100, 'v'));
    Prefs::UseMemory();
    std::string bytes = testing::ReadFileText(path);
    ASSERT_GT(bytes.size(), 3 * 4096U);
    // The third page starts at 2 x 4096 = 8192, and bytes 5 and 6 of a b-tree page header hold the
    // start of the cell area. With 0xFF as the high byte that is at least 65280, far past 4096.
    bytes[2 * 4096 + 5] = static_cast<char>(0xFF); // the cell area of one leaf page starts beyond the page
    WriteFile(path, bytes);

    const testing::LogCapture capture;
    Prefs::Open(m_Dir.Path(), WithKey(kKeyA));
    ASSERT_EQ(capture.Errors().size(), 1U);
    // This text comes from SQLite's own integrity report, so the report did reach the log line.
    EXPECT_THAT(capture.Errors()[0], HasSubstr("in database main"));
    EXPECT_EQ(capture.Errors()[0].find('\n'), std::string::npos) << capture.Errors()[0];
}

TEST_F(PrefsTest, AStoreFileThatCannotBeOpenedIsLeftAloneAndTheStoreLivesInMemory) {
    std::filesystem::create_directory(m_Dir.File(Prefs::kPlainFile)); // a folder where the file should be
    const testing::LogCapture capture;
    // Unlike a damaged file, one that cannot be opened makes Open answer false: nothing is moved
    // aside and no new file takes its place.
    EXPECT_FALSE(Prefs::Open(m_Dir.Path(), WithKey(kKeyA)));
    ASSERT_EQ(capture.Errors().size(), 1U);
    EXPECT_THAT(capture.Errors()[0], HasSubstr("memory"));
    EXPECT_TRUE(std::filesystem::is_directory(m_Dir.File(Prefs::kPlainFile)));
    EXPECT_TRUE(FilesStartingWith(m_Dir.Path(), std::string(Prefs::kPlainFile) + ".corrupt-").empty());
    Prefs::Plain().SetInt("lumorascore", 5); // the game goes on
    EXPECT_EQ(Prefs::Plain().GetInt("lumorascore"), 5);
}

TEST_F(PrefsTest, AWrongNamedKeyLeavesTheStoreFileUntouchedUntilTheRightKeyReturns) {
    ASSERT_TRUE(Prefs::Open(m_Dir.Path(), WithKey(kKeyA)));
    Prefs::Secure().SetInt("userMaxFruitCount", 9);
    Prefs::UseMemory();
    const std::string before = testing::ReadFileText(m_Dir.File(Prefs::kSecureFile));

    std::string oneDigitOff = kKeyA;
    // Still 64 valid hex digits, so the key parses and is refused only because it does not fit the
    // store.
    oneDigitOff[17] = 'b';
    const testing::LogCapture capture;
    EXPECT_FALSE(Prefs::Open(m_Dir.Path(), WithKey(oneDigitOff)));
    // The store in memory starts empty; the 9 stays in the file, out of reach of this key.
    EXPECT_EQ(Prefs::Secure().GetInt("userMaxFruitCount", -1), -1);
    Prefs::Secure().SetInt("userMaxFruitCount", 2); // this run's value, in memory only
    EXPECT_EQ(Prefs::Secure().GetInt("userMaxFruitCount"), 2);
    ASSERT_EQ(capture.Errors().size(), 1U);
    EXPECT_THAT(capture.Errors()[0], HasSubstr("left untouched"));
    EXPECT_EQ(capture.Errors()[0].find(oneDigitOff), std::string::npos); // the key is never logged
    EXPECT_TRUE(FilesStartingWith(m_Dir.Path(), std::string(Prefs::kSecureFile) + ".corrupt-").empty());
    // The 2 written above must not have reached the file, so the stores are closed before the
    // bytes are compared.
    Prefs::UseMemory();
    EXPECT_EQ(testing::ReadFileText(m_Dir.File(Prefs::kSecureFile)), before);

    ASSERT_TRUE(Prefs::Open(m_Dir.Path(), WithKey(kKeyA)));
    EXPECT_EQ(Prefs::Secure().GetInt("userMaxFruitCount"), 9);
}

TEST_F(PrefsTest, AStoreThatANewPerInstallKeyDoesNotOpenIsKeptAside) {
    ASSERT_TRUE(Prefs::Open(m_Dir.Path(), PrefsOptions{}));
    Prefs::Secure().SetInt("userMaxFruitCount", 9);
    // Saved before the key file is overwritten, since the kept store can be opened with nothing
    // else.
    const std::string oldKey = testing::ReadFileText(m_Dir.File(Prefs::kKeyFile));
    Prefs::UseMemory();
    WriteFile(m_Dir.File(Prefs::kKeyFile), kKeyB + "\n");

    const testing::LogCapture capture;
    // With a key from the data folder, a store that does not open is moved aside and a new one
    // started, so Open succeeds. A key named in the settings leaves the file in place and makes
    // Open fail.
    EXPECT_TRUE(Prefs::Open(m_Dir.Path(), PrefsOptions{}));
    EXPECT_EQ(Prefs::Secure().GetInt("userMaxFruitCount", -1), -1);
    ASSERT_EQ(capture.Errors().size(), 1U);
    const auto aside = FilesStartingWith(m_Dir.Path(), std::string(Prefs::kSecureFile) + ".corrupt-");
    ASSERT_EQ(aside.size(), 1U);
    EXPECT_THAT(capture.Errors()[0], HasSubstr(aside[0]));

    // The kept file still opens with the old key.
    auto old = EncryptedKeyValueStore::Open(aside[0], *SecureKey::FromHex(oldKey));
    ASSERT_NE(old.store, nullptr) << old.message;
    // Reading the 9 shows that the file was moved whole and not sealed again under the new key.
    EXPECT_EQ(old.store->GetInt("userMaxFruitCount"), 9);
}

TEST_F(PrefsTest, AKeyFileThatOthersMayReadIsReportedOnceAndTightenedWhenOurs) {
    ASSERT_TRUE(Prefs::Open(m_Dir.Path(), PrefsOptions{}));
    const std::string keyFile = m_Dir.File(Prefs::kKeyFile);
    // Lets the group and everyone else read the key.
    chmod(keyFile.c_str(), 0644);
    {
        // The inner block ends this capture before the next open, so the second one sees only the
        // lines of that open.
        const testing::LogCapture capture;
        ASSERT_TRUE(Prefs::Open(m_Dir.Path(), PrefsOptions{}));
        ASSERT_EQ(capture.Lines(LogLevel::Warning).size(), 1U);
        EXPECT_THAT(capture.Lines(LogLevel::Warning)[0], HasSubstr("readable by its owner only"));
        EXPECT_EQ(Mode(keyFile), 0600U);
    }
    const testing::LogCapture capture;
    ASSERT_TRUE(Prefs::Open(m_Dir.Path(), PrefsOptions{}));
    // The first open already set the mode to 0600, so there is nothing left to report.
    EXPECT_TRUE(capture.Lines(LogLevel::Warning).empty());
}

TEST_F(PrefsTest, AKeyFileOfAnotherOwnerThatOthersMayReadIsReportedAndLeftAsItIs) {
    PrefsOptions options;
    options.secureKeyFile = m_Dir.File("shared.key");
    WriteFile(options.secureKeyFile, kKeyA + "\n");
    chmod(options.secureKeyFile.c_str(), 0644);
    // Giving a file away normally needs root, so the test is skipped for an ordinary user.
    if (chown(options.secureKeyFile.c_str(), 65534, 65534) != 0) GTEST_SKIP() << "cannot give the file away here";
    const testing::LogCapture capture;
    // The warning does not stop the key from being used.
    EXPECT_TRUE(Prefs::Open(m_Dir.Path(), options));
    ASSERT_EQ(capture.Lines(LogLevel::Warning).size(), 1U);
    EXPECT_THAT(capture.Lines(LogLevel::Warning)[0], HasSubstr("chmod 600"));
    // The mode of a file that belongs to someone else is not changed; the log line tells the user
    // to do it.
    EXPECT_EQ(Mode(options.secureKeyFile), 0644U);
}

TEST_F(PrefsTest, AMalformedKeySettingLeavesTheSecureStoreInMemory) {
    const testing::LogCapture capture;
    // Answers false because of the secure store alone; the plain store is still opened from its
    // file.
    EXPECT_FALSE(Prefs::Open(m_Dir.Path(), WithKey("not hex at all")));
    ASSERT_EQ(capture.Errors().size(), 1U);
    EXPECT_THAT(capture.Errors()[0], HasSubstr("LUMORA_SECURE_KEY"));
    EXPECT_EQ(capture.Errors()[0].find("not hex at all"), std::string::npos); // the key is never logged
    Prefs::Secure().SetInt("Slots", 2);
    EXPECT_EQ(Prefs::Secure().GetInt("Slots"), 2);
    Prefs::Plain().SetInt("kept", 1);
    ASSERT_TRUE(Prefs::Open(m_Dir.Path(), WithKey(kKeyA)));
    // The value survives a new open, so the plain store was on disk all along while the secure one
    // lived in memory.
    EXPECT_EQ(Prefs::Plain().GetInt("kept"), 1);
}

TEST_F(PrefsTest, AMalformedKeyFileIsLeftUntouched) {
    const std::string keyFile = m_Dir.File(Prefs::kKeyFile);
    WriteFile(keyFile, "short");
    const testing::LogCapture capture;
    // A key file that exists but does not parse is an error. It is not replaced by a new key,
    // unlike one that is absent.
    EXPECT_FALSE(Prefs::Open(m_Dir.Path(), PrefsOptions{}));
    EXPECT_EQ(capture.Errors().size(), 1U);
    EXPECT_EQ(testing::ReadFileText(keyFile), "short");
}

TEST_F(PrefsTest, AnEditedSecureValueReadsAsTheDefault) {
    ASSERT_TRUE(Prefs::Open(m_Dir.Path(), WithKey(kKeyA)));
    Prefs::Secure().SetInt("userLocalEarnValue", 0);
    Prefs::Secure().SetInt("userMaxFruitCount", 5);
    Prefs::Secure().SetInt("Slots", 1);
    // Closes the file so that the direct SQLite connection below can change it.
    Prefs::UseMemory();

    // Move one sealed value under another key, and flip a byte of another.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(m_Dir.File(Prefs::kSecureFile).c_str(), &db), SQLITE_OK);
    // The first statement copies a value that is valid under its own key name, so it is refused
    // only if sealing binds the value to that name. In the second, substr counts from 1, so
    // everything but the first byte is kept behind a zero byte.
    ASSERT_EQ(sqlite3_exec(db,
                           "UPDATE prefs SET value = (SELECT value FROM prefs WHERE key = 'userMaxFruitCount') "
                           "WHERE key = 'userLocalEarnValue';"
                           "UPDATE prefs SET value = CAST(x'00' AS BLOB) || substr(value, 2) WHERE key = 'Slots';",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed again before Prefs opens the same file.
    sqlite3_close(db);

    const testing::LogCapture capture;
    ASSERT_TRUE(Prefs::Open(m_Dir.Path(), WithKey(kKeyA)));
    EXPECT_EQ(Prefs::Secure().GetInt("userLocalEarnValue", -1), -1);
    EXPECT_EQ(Prefs::Secure().GetInt("Slots", -1), -1);
    // A value that fails its check counts as absent, not just as unreadable.
    EXPECT_FALSE(Prefs::Secure().HasKey("Slots"));
    // The source of the copied value was not changed and still reads.
    EXPECT_EQ(Prefs::Secure().GetInt("userMaxFruitCount"), 5);
    EXPECT_EQ(capture.Errors().size(), 2U); // one per damaged value, however often it is read
}

TEST_F(PrefsTest, SettingsComeFromTheEnvironment) {
    setenv("LUMORA_SECURE_KEY", kKeyB.c_str(), 1);
    setenv("LUMORA_SECURE_KEY_FILE", "/some/key", 1);
    setenv("LUMORA_PREFS_DURABILITY", "power-loss", 1);
    const PrefsOptions options = PrefsOptions::FromEnvironment();
    // Cleared before the expectations, so nothing stays behind for later tests and the last check
    // sees an environment without the durability setting.
    unsetenv("LUMORA_SECURE_KEY");
    unsetenv("LUMORA_SECURE_KEY_FILE");
    unsetenv("LUMORA_PREFS_DURABILITY");
    EXPECT_EQ(options.secureKeyHex, kKeyB);
    EXPECT_EQ(options.secureKeyFile, "/some/key");
    EXPECT_EQ(options.durability, Durability::PowerLoss);
    // With the variable gone the durability falls back to ProcessKill.
    EXPECT_EQ(PrefsOptions::FromEnvironment().durability, Durability::ProcessKill);
}

TEST_F(PrefsTest, PowerLossDurabilityKeepsValuesToo) {
    PrefsOptions options = WithKey(kKeyA);
    options.durability = Durability::PowerLoss;
    ASSERT_TRUE(Prefs::Open(m_Dir.Path(), options));
    Prefs::Plain().SetFloat("lumoraPRNumber", 12.5F);
    // Opens again without going through memory first; the new open must still find what was just
    // written.
    ASSERT_TRUE(Prefs::Open(m_Dir.Path(), options));
    // 12.5 is exact in binary, so a plain comparison is enough.
    EXPECT_EQ(Prefs::Plain().GetFloat("lumoraPRNumber"), 12.5F);
}

} // namespace
} // namespace lumora
