/*
 * Prepares the stored game values at launch and match start, and keeps the weight and scale tables
 * in step with the number of largest fruits made. Built-in or server text is parsed into the
 * tables, ResetFruitWeightAndScale rebuilds the key list, and MaxFruitNumberOnChanged picks the
 * key that GetWeightDic and GetFruitScale look up. GameDataStart subscribes that choice to the
 * stored count, so later changes select again until OnDestroy. Code that changes the weight table
 * must run the reset afterwards, or the choice works on old keys.
 */
#include "game/data/GameDataMgr.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/locale/Localization.h"
#include "engine/resources/Resources.h"
#include "game/base/NumberText.h"
#include "game/data/DataUser.h"
#include "game/data/online/StaticOnlineParams.h"

namespace lumora {
namespace {

// Reads a table from its text resource into table; a missing or unreadable
// resource leaves table as it was, with an error line.
template <typename Table, typename Parse>
void LoadBuiltInTable(const std::string& name, const std::string& kind, const Parse parse, Table& table) {
    const std::optional<std::string> text = Resources::LoadText(name);
    if (!text) {
        Log::Error("missing text resource " + name);
        return;
    }
    Log::Info(*text);
    std::string error;
    if (std::optional<Table> parsed = parse(*text, error)) {
        table = std::move(*parsed);
    } else {
        Log::Error("text resource " + name + " is not a " + kind + " table: " + error);
    }
}

// Log texts that differ between the two tables. The pointers are not owned, and cleared is
// dereferenced, so "no line" is an empty text, not null.
struct ServerTableLines {
    const char* parseError; // followed by the text
    const char* label;      // the table's name in the progress lines
    const char* cleared;    // error line once the old table is dropped; empty: none
};

// Replaces table by the server's text when that text holds at least one row;
// empty text is no answer, unreadable text leaves the table in use.
template <typename Table, typename Parse>
void ReplaceByServerTable(const std::string& text, const Parse parse, const ServerTableLines& lines, Table& table) {
    if (text.empty()) return;
    std::string error;
    std::optional<Table> parsed = parse(text, error);
    if (!parsed) {
        Log::Error(lines.parseError + text);
        Log::Warning(error);
        return;
    }
    // A text such as {} parses well but has no rows; taking it would leave nothing to select.
    if (parsed->empty()) return;
    const std::string label = lines.label;
    Log::Info("从服务器获取到了 " + label + "=" + text);
    Log::Info("原本的 " + label + " =" + std::to_string(table.size()));
    table.clear();
    if (*lines.cleared != '\0') Log::Error(lines.cleared);
    table = std::move(*parsed);
    Log::Info("重新获取的 " + label + ".Count:" + std::to_string(table.size()));
}

} // namespace

GameDataManager::GameDataManager() {
    // Stored values that depend on online switches read them from here on.
    StaticOnlineParams::InstallStoredValueReaders();
}

void GameDataManager::GameDataAwake() {
    if (m_DataAwakeDone) return;
    m_DataAwakeDone = true;
    Compound_Reward_TimeInter.SetValue(StaticOnlineParams::intCompound_Reward_TimeInter());
    // Seeded just once: a time stored by an earlier launch is kept, so a restart does not move it.
    if (mainUIChestLastTriggerTime.Value().empty()) {
        mainUIChestLastTriggerTime.SetValue(std::to_string(Clock::UnixSeconds()));
    }
    // Both writes are stored and raise OnValueChanged, so when the force-off applies a listener
    // sees true first and then false.
    OnlineEarningSwitch.SetValue(true);
    Log::Error("网赚      默认开");
    if (DataUser::IsForceDontShowEarn()) {
        OnlineEarningSwitch.SetValue(false);
        Log::Error("网赚     强行关");
    }
    SetLanguage();
}

// Matches whole names, case included. A named language outside the list gives English, while an
// unidentified one gives Malay.
std::string GameDataManager::LanguageFor(const std::string_view deviceLanguage) {
    if (deviceLanguage == "Indonesian") return "Indon";
    if (deviceLanguage == "Portuguese") return "Brazilian Portuguese";
    if (deviceLanguage == "Russian") return "Russian";
    if (deviceLanguage == "Thai") return "Thai language";
    if (deviceLanguage == "Vietnamese") return "Vietnamese";
    // The platform names a language it cannot identify "Unknown" (or nothing).
    if (deviceLanguage.empty() || deviceLanguage == "Unknown") return "Malay";
    return "English";
}

void GameDataManager::SetLanguage() {
    const std::string& device = Services::DeviceLanguage();
    Log::Info("systemLanguage" + device);
    Localization::SetLanguage(LanguageFor(device));
}

Event<>& GameDataManager::GameDataStartAction() {
    // Being local to the function, the event exists from the first call on, so a listener can
    // subscribe before the manager is created.
    static Event<> event;
    return event;
}

void GameDataManager::GameDataStart() {
    if (m_GameStartDone) return;
    // Set before the event is raised, so a listener that calls GameDataStart again returns at once
    // instead of recursing.
    m_GameStartDone = true;
    GameDataStartAction().Invoke();
    score.SetValue(0);
    spawnFruitTime = 0;
    maxFruitType = One_1;
    SetLanguage();
    LoadBuiltInTables();
    if (!m_MaxFruitNumberToken) {
        m_MaxFruitNumberToken = maxFruitNumber.OnValueChanged.Subscribe([this](const int value) {
            MaxFruitNumberOnChanged(value);
        });
    }
    // Subscribing does not report the count already stored, so the row for it is selected here.
    ResetFruitWeightAndScale();
}

void GameDataManager::LoadBuiltInTables() {
    // Loads just into an empty table, so rows that UpdateJson put there earlier are not
    // overwritten by the built-in ones.
    if (fruitWeightDic.empty()) {
        Log::Info("读取本地的fruitWeightDic");
        LoadBuiltInTable(FruitWeightJsonName, "weight", ParseFruitWeightTable, fruitWeightDic);
    }
    if (fruitScaleDic.empty()) {
        Log::Info("读取本地的fruitScaleDic");
        LoadBuiltInTable(FruitJsonName, "scale", ParseFruitScaleTable, fruitScaleDic);
    }
}

void GameDataManager::UpdateJson() {
    Log::Info("更新服务器的json");
    ReplaceByServerTable(currAdSingleTemp.getFruitWeightDic(), ParseFruitWeightTable,
                         {"水果重量！！！         解析出错！json:", "fruitWeightDic", "清空水果重量"}, fruitWeightDic);
    ReplaceByServerTable(currAdSingleTemp.getFruitScaleDic(), ParseFruitScaleTable, {"解析出错！json:", "ScaleDic", ""},
                         fruitScaleDic);
    ResetFruitWeightAndScale();
}

// Keys come from the weight table alone; a key that the scale table lacks can still be selected,
// and GetFruitScale then falls back to 1.
void GameDataManager::ResetFruitWeightAndScale() {
    weightDurianNumList.clear();
    for (const auto& entry : fruitWeightDic) weightDurianNumList.push_back(entry.first);
    if (weightDurianNumList.empty()) Log::Error("durianNumList.Count < 1");
    // The table's keys come out of the map already ascending.
    for (const int key : weightDurianNumList) Log::Info("weightDurianNumList 排序后： " + std::to_string(key));
    MaxFruitNumberOnChanged(maxFruitNumber.Value());
}

void GameDataManager::SelectRow(const int key) {
    weightDurianNum = key;
    Log::Info("weightDurianNum set:" + std::to_string(key));
    // Raised even when the same key is chosen again, as when the count moves within one row's
    // range.
    ScaleChanged.Invoke();
}

// Picks the smallest key not below the count, or the last key once the count is past them all.
// With keys 1 and 6, counts 0 and 1 give 1, counts 2 to 6 give 6, and 7 gives 6 through the
// fallback. The ascending order of the list makes the first match the smallest.
void GameDataManager::MaxFruitNumberOnChanged(const int value) {
    weightDurianNum = 0;
    for (const int key : weightDurianNumList) {
        if (key >= value) {
            SelectRow(key);
            break;
        }
    }
    if (weightDurianNum != 0) return;
    if (!weightDurianNumList.empty() && weightDurianNumList.back() < value) {
        SelectRow(weightDurianNumList.back());
    } else {
        Log::Error("weightDurianNum == 0");
    }
}

// The pointer leads into fruitWeightDic and dangles once UpdateJson replaces that table, so look
// it up afresh rather than keeping it.
const FruitWeightRow* GameDataManager::GetWeightDic() const {
    const auto found = fruitWeightDic.find(weightDurianNum);
    if (found == fruitWeightDic.end()) {
        Log::Error("! fruitWeightDic.ContainsKey(durianNum)");
        return nullptr;
    }
    return &found->second;
}

float GameDataManager::GetFruitScale() const {
    Log::Info("GetFruitScale:weightDurianNum:" + std::to_string(weightDurianNum));
    const auto found = fruitScaleDic.find(weightDurianNum);
    if (found == fruitScaleDic.end()) {
        Log::Error("! fruitScaleDic.ContainsKey(durianNum)");
        return 1.0F;
    }
    return found->second;
}

void GameDataManager::UpdatePR(const std::string& prNumberText, const std::string& goodsCashText) {
    Log::Info("UpdatePR: PRNumber =" + prNumberText + " goodsCash =" + goodsCashText);
    PRNumberStr.SetValue(prNumberText);
    const std::optional<float> balance = TryParseFloat(prNumberText);
    if (!balance) Log::Error("cash  当前货币金额 转换失败！");
    const float cash = balance.value_or(0.0F);
    PRNumber.SetValue(cash);
    const std::optional<float> price = TryParseFloat(goodsCashText);
    if (!price) Log::Error("M_UseInfoData.goods.cash 提现所需货币金额 转换失败！");
    // What is still missing for the goods: price "10" and balance "7.5" store 2.5, and a balance
    // above the price gives a negative number. An unreadable text counts as 0 here, while
    // PRNumberStr keeps the balance text as received. PRNumber is written first, so its listeners
    // still read the previous GetAnotherPR.
    GetAnotherPR.SetValue(price.value_or(0.0F) - cash);
}

void GameDataManager::GameOver() {
    // Runs before a new match resets the score, which stays readable here until GameDataStart or
    // other code writes it.
    if (highestScore.Value() < score.Value()) highestScore.SetValue(score.Value());
    spawnFruitTime = 0;
    maxFruitType = One_1;
}

// The count is zero-based: 0 gives One_1, 4 gives Two_2, and 5 or a negative count gives none.
std::optional<FruitSeriesType> GameDataManager::FirstFruitFor(const int spawnCount) const {
    if (spawnCount < 0 || static_cast<std::size_t>(spawnCount) >= firstFruit.size()) return std::nullopt;
    return firstFruit[static_cast<std::size_t>(spawnCount)];
}

void GameDataManager::OnDestroy() {
    // Ending the match first stores a high score reached in a match still running at teardown.
    GameOver();
    if (m_MaxFruitNumberToken) {
        maxFruitNumber.OnValueChanged.Unsubscribe(*m_MaxFruitNumberToken);
        m_MaxFruitNumberToken.reset();
    }
}

} // namespace lumora
