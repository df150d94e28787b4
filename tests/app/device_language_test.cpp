// --lang takes the names of the language tables; the game picks its table
// from the device's language, so each name maps back to one that leads there.
#include <gtest/gtest.h>

#include "app/Options.h"
#include "game/data/GameDataMgr.h"

namespace lumora::app {
namespace {

TEST(DeviceLanguage, EveryTableNameLeadsBackToItsTable) {
    for (const char* table : {"English", "Indon", "Brazilian Portuguese", "Russian", "Thai language", "Vietnamese", "Malay"}) {
        EXPECT_EQ(GameDataManager::LanguageFor(DeviceLanguageFor(table)), table) << table;
    }
    EXPECT_EQ(DeviceLanguageFor("Portuguese"), "Portuguese") << "a device name passes as it is";
}

} // namespace
} // namespace lumora::app
