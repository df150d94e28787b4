#pragma once
// GameDataManager: the process-wide holder of the game's data. It owns the
// stored values of the match and the economy, the per-size physics tables,
// the first-spawn sequence, the spawn weight and fruit scale tables with the
// rule that selects their active row, the language choice and a few switches
// that the board and the screens read. One instance lives on an object of its
// own for the whole run (Instance()).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/base/FruitTypes.h"
#include "game/base/PersistentSingleton.h"
#include "game/data/Data.h"
#include "game/data/DataBool.h"
#include "game/data/DataFloat.h"
#include "game/data/DataKeys.h"
#include "game/data/DataString.h"
#include "game/data/FruitTables.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"

namespace lumora {

class GameDataManager final : public Component {
public:
    static constexpr const char* kObjectName = "GameDataManager";
    static constexpr const char* lumora = DataKeys::lumora;
    static constexpr std::size_t kFirstFruitCount = 5;

    // The one instance, created on first use.
    [[nodiscard]] static GameDataManager& Instance() { return PersistentSingleton<GameDataManager>::Instance(); }

    GameDataManager();

    // Stored values (under "lumora" + name).
    DataBool OnlineEarningSwitch{"OnlineEarningSwitch"};
    Data Compound_Reward_TimeInter{"Compound_Reward_TimeInter"};
    Data slotProgressMax{"slotProgressMax"};
    Data slotProgressCumulative{"slotProgressCumulative"};
    Data score{"score"};
    Data highestScore{"highestScore"};
    Data maxFruitNumber{"maxFruitNumber"};
    Data coinNumber{"coinNumber"};
    DataString RP{"RP"};
    DataFloat PRNumber{"PRNumber"};
    DataString PRNumberStr{"PRNumberStr"};
    DataString PRSymbol{"PRSymbol"};
    DataFloat GetAnotherPR{"GetAnotherPR"};
    Data GetAnotherCoin{"GetAnotherCoin"};
    Data NextNeedCoin{"NextNeedCoin"};
    DataBool firstAchievement{"firstAchievement"};
    Data clickNoThanksTime{"clickNoThanksTime"};
    Data loadFinish{"loadFinish"};
    DataString mainUIChestLastTriggerTime{"mainUIChestLastTriggerTime"};

    const std::string FruitWeightJsonName = "FruitWeight";
    const std::string FruitJsonName = "FruitJson";

    // Per-size physics of the fruit bodies.
    const std::array<float, SUM_COUNT> fruitGravity{4.5F, 4.0F, 3.5F, 3.0F, 2.5F, 2.0F, 1.5F, 1.0F, 1.0F, 1.0F, 1.0F};
    const std::array<float, SUM_COUNT> fruitBounciness{0.33F, 0.33F, 0.33F, 0.33F, 0.35F, 0.35F,
                                                       0.35F, 0.35F, 0.35F, 0.35F, 0.35F};
    const std::array<float, SUM_COUNT> fruitfriction{0.15F, 0.15F, 0.15F, 0.15F, 0.15F, 0.15F,
                                                     0.15F, 0.15F, 0.15F, 0.15F, 0.15F};
    // The sizes of the first five fruits of every match.
    const std::array<FruitSeriesType, kFirstFruitCount> firstFruit{One_1, Two_2, One_1, One_1, Two_2};

    // Fruits made by the spawner in this match, and the largest size merged in it.
    int spawnFruitTime = 0;
    FruitSeriesType maxFruitType = One_1;
    // Combo window after a merge, seconds.
    float combo_wait_seconds = 0.8F;

    FruitWeightTable fruitWeightDic;
    FruitScaleTable fruitScaleDic;
    // The keys of the weight table, ascending, and the selected one.
    std::vector<int> weightDurianNumList;
    int weightDurianNum = 0;
    // Raised when a row is selected; the board rescales its fruits.
    Event<> ScaleChanged;

    // Reward popups and the merge chest may open.
    bool isShowReward = true;

    VelquinCurrentcyAdSingle currAdSingleTemp;

    // Start-up of the data (once per process).
    void GameDataAwake();
    // Start of the first match (once per process).
    void GameDataStart();
    // Raised by the first GameDataStart before any value is touched (the
    // popup manager's DataStart runs on it).
    [[nodiscard]] static Event<>& GameDataStartAction();
    void SetLanguage();
    // Replaces the tables by the server's where its texts are usable.
    void UpdateJson();
    void ResetFruitWeightAndScale();
    void MaxFruitNumberOnChanged(int value);
    // The weight row of the selected key, or null with an error line.
    [[nodiscard]] const FruitWeightRow* GetWeightDic() const;
    // The scale factor of the selected key; 1 with an error line when absent.
    [[nodiscard]] float GetFruitScale() const;
    // Cash balance and the cash price of the next withdrawal goods, as the server writes them.
    void UpdatePR(const std::string& prNumberText, const std::string& goodsCashText);
    void GameOver();

    // The fixed size of the spawnCount-th fruit of a match, while the opening sequence lasts.
    [[nodiscard]] std::optional<FruitSeriesType> FirstFruitFor(int spawnCount) const;
    // The localisation language for a device language name ("Indonesian" -> "Indon").
    [[nodiscard]] static std::string LanguageFor(std::string_view deviceLanguage);

    void OnDestroy() override;

private:
    void LoadBuiltInTables();
    void SelectRow(int key);

    bool m_DataAwakeDone = false;
    bool m_GameStartDone = false;
    std::optional<Event<int>::Token> m_MaxFruitNumberToken;
};

} // namespace lumora
