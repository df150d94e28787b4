// The behaviour every store shares: memory, SQLite file and encrypted file.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/store/EncryptedKeyValueStore.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/store/SecureKey.h"
#include "engine/store/SqliteKeyValueStore.h"
#include "tests/engine/store/TempDir.h"

namespace lumora {
namespace {

// One row of the table that drives the suite. The name becomes the test suffix, and make builds
// the store inside the folder it is given, answering null when that fails.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<IKeyValueStore>(const std::string& folder)> make;
};

const StoreKind kKinds[] = {
    {"Memory", [](const std::string&) -> std::unique_ptr<IKeyValueStore> {
         return std::make_unique<MemoryKeyValueStore>();
     }},
    {"Sqlite", [](const std::string& folder) -> std::unique_ptr<IKeyValueStore> {
         // Open answers a result object, and only its store is moved out. A failed opening
         // therefore shows up as a null pointer, which SetUp checks.
         return std::move(SqliteKeyValueStore::Open(folder + "/prefs.db").store);
     }},
    {"Encrypted", [](const std::string& folder) -> std::unique_ptr<IKeyValueStore> {
         // A random key is enough because each test opens its file once and never has to read it
         // back under a second opening.
         return std::move(EncryptedKeyValueStore::Open(folder + "/secure.db", SecureKey::Random()).store);
     }},
};

// Gives every test a new store of the kind named by its parameter, in a folder of its own, so no
// value passes from one test to the next. Tests reach it through Store() as the plain interface,
// which keeps them free of anything one kind does alone.
class StoreBehaviourTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        m_Store = GetParam().make(m_Dir.Path());
        // A fatal failure in SetUp makes the framework skip the test body, so Store() never
        // dereferences a null pointer.
        ASSERT_NE(m_Store, nullptr);
    }
    IKeyValueStore& Store() { return *m_Store; }

    // Declared before the store on purpose: members are destroyed in reverse order, so the store
    // goes first and the folder is removed after it.
    testing::TempDir m_Dir;
    std::unique_ptr<IKeyValueStore> m_Store;
};

TEST_P(StoreBehaviourTest, AnAbsentKeyReadsTheDefault) {
    // A default other than 0 tells a returned default apart from a value that merely happens to be
    // zero.
    EXPECT_EQ(Store().GetInt("missing", 7), 7);
    EXPECT_EQ(Store().GetInt("missing"), 0);
    EXPECT_EQ(Store().GetFloat("missing", 2.5F), 2.5F);
    EXPECT_EQ(Store().GetString("missing", "none"), "none");
    EXPECT_EQ(Store().GetString("missing"), "");
    EXPECT_FALSE(Store().HasKey("missing"));
}

TEST_P(StoreBehaviourTest, IntegersComeBackExactly) {
    // The default used for reading, 12345, is not in the list, so a lost value cannot pass as a
    // stored one.
    for (const int value : {0, 1, -1, 2, 100, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        Store().SetInt("n", value);
        EXPECT_EQ(Store().GetInt("n", 12345), value);
    }
}

TEST_P(StoreBehaviourTest, FloatsComeBackExactly) {
    // Compared without tolerance. 0.1F has no exact binary form, 3.4e38F lies near the top of the
    // float range and 1e-45F is the smallest denormal, so rounding on the way in or out would
    // show.
    for (const float value : {0.0F, 0.1F, -12.5F, 17.5F, 3.4e38F, 1e-45F}) {
        Store().SetFloat("f", value);
        EXPECT_EQ(Store().GetFloat("f", 99.0F), value);
    }
}

TEST_P(StoreBehaviourTest, TextsComeBackExactly) {
    // The quotes and the SQL text would break a statement built by joining strings. The last text
    // gives its length, 3 + 1 + 6 = 10, because construction from a bare literal would stop at the
    // zero byte.
    const std::string texts[] = {"", "RP goods", "网赚 默认开", "quote ' and \"double\"", "'; DROP TABLE prefs; --",
                                 std::string(10000, 'x'), std::string("nul\0inside", 10)};
    for (const std::string& text : texts) {
        Store().SetString("s", text);
        EXPECT_EQ(Store().GetString("s", "default"), text);
    }
}

TEST_P(StoreBehaviourTest, KeysAreTakenAsTheyStand) {
    const std::string keys[] = {"", "lumoraPop", "lumora pop", "键", "a'b", "?1", std::string(500, 'k')};
    int value = 0;
    // All keys are written before any is read, with values 1 to 7. If two keys were folded into
    // one, the later write would replace the earlier value and the second loop would find it.
    for (const std::string& key : keys) Store().SetInt(key, ++value);
    value = 0;
    for (const std::string& key : keys) EXPECT_EQ(Store().GetInt(key, -1), ++value) << key;
    EXPECT_FALSE(Store().HasKey("lumorapop")); // case counts
}

struct MismatchCase {
    const char* name;
    std::function<void(IKeyValueStore&)> write;
    std::function<bool(const IKeyValueStore&)> readsDefault;
};

TEST_P(StoreBehaviourTest, AValueOfAnotherTypeReadsTheDefault) {
    // The cases share the key "k", so each write also replaces a value left by the case before.
    // The text "12" could be parsed as a number; expecting -3 shows that no conversion takes
    // place.
    const MismatchCase cases[] = {
        {"text read as int", [](IKeyValueStore& s) { s.SetString("k", "12"); },
         [](const IKeyValueStore& s) { return s.GetInt("k", -3) == -3; }},
        {"text read as float", [](IKeyValueStore& s) { s.SetString("k", "1.5"); },
         [](const IKeyValueStore& s) { return s.GetFloat("k", -3.0F) == -3.0F; }},
        {"int read as float", [](IKeyValueStore& s) { s.SetInt("k", 4); },
         [](const IKeyValueStore& s) { return s.GetFloat("k", -3.0F) == -3.0F; }},
        {"int read as text", [](IKeyValueStore& s) { s.SetInt("k", 4); },
         [](const IKeyValueStore& s) { return s.GetString("k", "d") == "d"; }},
        {"float read as int", [](IKeyValueStore& s) { s.SetFloat("k", 4.0F); },
         [](const IKeyValueStore& s) { return s.GetInt("k", -3) == -3; }},
    };
    for (const MismatchCase& mismatch : cases) {
        mismatch.write(Store());
        EXPECT_TRUE(mismatch.readsDefault(Store())) << mismatch.name;
        // The entry still exists although the read gave the default, so HasKey, not a default,
        // tells whether a key is absent.
        EXPECT_TRUE(Store().HasKey("k")) << mismatch.name;
    }
}

TEST_P(StoreBehaviourTest, AWriteReplacesTheValueAndItsType) {
    Store().SetInt("k", 5);
    Store().SetString("k", "five");
    EXPECT_EQ(Store().GetString("k"), "five");
    // The old integer must be gone, not kept beside the text: a store with one slot per type would
    // still answer 5 here.
    EXPECT_EQ(Store().GetInt("k", -1), -1);
}

TEST_P(StoreBehaviourTest, DeleteKeyRemovesOneKeyAndDeleteAllRemovesEvery) {
    Store().SetInt("a", 1);
    Store().SetString("b", "2");
    Store().SetFloat("c", 3.0F);
    Store().DeleteKey("a");
    // Deleting an absent key is allowed and must leave the other entries alone.
    Store().DeleteKey("never there");
    EXPECT_FALSE(Store().HasKey("a"));
    EXPECT_EQ(Store().GetInt("a", 9), 9);
    EXPECT_TRUE(Store().HasKey("b"));
    Store().DeleteAll();
    EXPECT_FALSE(Store().HasKey("b"));
    EXPECT_FALSE(Store().HasKey("c"));
    // Emptying the store must leave it usable, so a key deleted earlier can be written again.
    Store().SetInt("a", 4);
    EXPECT_EQ(Store().GetInt("a"), 4);
}

// The generator puts the kind's name at the end of each test name, as in
// AnAbsentKeyReadsTheDefault/Memory. The framework accepts only letters, digits and underscores
// there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(AllStores, StoreBehaviourTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<StoreKind>& kind) { return kind.param.name; });

} // namespace
} // namespace lumora
