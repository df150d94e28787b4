/*
 * Gives scenario lines named probes that read the running match and named calls that act on it,
 * registered together on one ScenarioRunner. The lambdas look up the managers when they run, not
 * when they are registered, so registration does not need a match to exist. A probe puts its
 * result into value as JSON; a probe or call that finds its manager or arguments missing returns
 * false with an error text. The calls go straight to the game's managers and views, not through
 * player input.
 */
#include "app/scenario/GameProbes.h"

#include "app/scenario/PrintableExcerpt.h"
#include "app/scenario/RewardPopupCalls.h"
#include "app/scenario/ScenarioRunner.h"
#include "engine/core/Object.h"
#include "engine/locale/Localization.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/PaintQueue.h"
#include "game/base/FruitTypes.h"
#include "game/data/GameDataMgr.h"
#include "game/fruit/Fruit.h"
#include "game/fruit/FruitManager.h"
#include "game/fruit/GameManager.h"
#include "game/fruit/board/Effect.h"
#include "game/fruit/board/EffectManager.h"
#include "game/fruit/board/ScoreManager.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/core/PopupView.h"
#include "game/ui/widgets/FollowUsView.h"

namespace lumora::app {
namespace {

// Null with the error already set while there is no board, so callers need only return false.
FruitManager* Board(std::string& error) {
    FruitManager* board = GameManager::Instance().M_FruitManager();
    if (board == nullptr) error = "the match has no fruit manager yet";
    return board;
}

// The "current" flag compares addresses, so it is true only for the very object the board calls
// current; when the board has none, it is false for every fruit.
nlohmann::json DescribeFruit(Fruit& fruit, const Fruit* current) {
    const Vec3 p = fruit.GetObject().Position();
    // A fruit without a collider is reported as not enabled, just like one whose collider is
    // switched off.
    const CircleCollider2D* collider = fruit.Collider();
    // Any special type other than Fragment is reported as "nomal", so a scenario that checks this
    // field must use that exact spelling.
    return {{"id", fruit.id},
            {"type", FruitSeriesTypeName(fruit.FruitType())},
            {"special", fruit.M_FruitSpecialType() == Fragment ? "Fragment" : "nomal"},
            {"x", p.x},
            {"y", p.y},
            {"radius", fruit.GetRadiusByScale()},
            {"fall", fruit.M_fall()},
            {"enabled", collider != nullptr && collider->Enabled()},
            {"frozen", fruit.freeze},
            {"current", &fruit == current}};
}

// Reads the size from the first argument and ignores any others. The type is written only on
// success, so after a failure the caller still holds its starting value and must not use it.
bool NeedsSize(const nlohmann::json& args, FruitSeriesType& type, std::string& error) {
    if (args.empty() || !args[0].is_string()) {
        error = "needs one argument: a size name such as \"Seven_7\"";
        return false;
    }
    const auto parsed = ParseFruitSeriesType(args[0].get<std::string>());
    // SUM_COUNT is an enum value but not accepted as a size, so it is refused like an unknown name
    // even if the parser returns it.
    if (!parsed || *parsed == SUM_COUNT) {
        error = "unknown size " + PrintableExcerpt(args[0].get<std::string>(), 40);
        return false;
    }
    type = *parsed;
    return true;
}

} // namespace

void RegisterGameProbes(ScenarioRunner& runner) {
    RegisterRewardPopupCalls(runner);
    runner.AddProbe("fruits", [](const nlohmann::json&, nlohmann::json& value, std::string& error) {
        FruitManager* board = Board(error);
        if (board == nullptr) return false;
        // Set to an array before the loop, so an empty board gives [] and not null.
        value = nlohmann::json::array();
        for (const auto& ref : board->M_FruitList()) {
            // An entry of the list may no longer lead to a fruit; it is skipped, so the result can
            // be shorter than the list.
            if (Fruit* fruit = ref.Get()) value.push_back(DescribeFruit(*fruit, board->CurFruit()));
        }
        return true;
    });
    runner.AddProbe("pictures", [](const nlohmann::json&, nlohmann::json& value, std::string&) {
        // Reads the PaintQueue directly and needs no manager, so this probe has no failing case.
        value = {{"waiting", PaintQueue::Count()}, {"deferred", PaintQueue::Deferring()}};
        return true;
    });
    runner.AddProbe("score", [](const nlohmann::json&, nlohmann::json& value, std::string& error) {
        ScoreManager* score = GameManager::Instance().M_ScoreManager();
        if (score == nullptr) {
            error = "the match has no score manager yet";
            return false;
        }
        value = score->Score();
        return true;
    });
    runner.AddProbe("effects", [](const nlohmann::json&, nlohmann::json& value, std::string& error) {
        EffectManager* effects = GameManager::Instance().M_EffectManager();
        if (effects == nullptr) {
            error = "the match has no effect manager yet";
            return false;
        }
        // Cleared to an array first, so a match with no effects showing gives [], while a match
        // without an effect manager is an error.
        value = nlohmann::json::array();
        for (Effect* effect : effects->Showing()) {
            const Vec3 p = effect->GetObject().Position();
            value.push_back({{"type", EffectManager::EffectTypeName(effect->effectType)},
                             {"value", effect->value},
                             {"x", p.x},
                             {"y", p.y}});
        }
        return true;
    });
    runner.AddProbe("warning_line", [](const nlohmann::json&, nlohmann::json& value, std::string& error) {
        Object* line = GameManager::Instance().Warningline();
        if (line == nullptr) {
            error = "the match has no warning line";
            return false;
        }
        value = {{"active", line->ActiveSelf()}, {"y", line->Position().y}};
        return true;
    });
    runner.AddProbe("board", [](const nlohmann::json&, nlohmann::json& value, std::string& error) {
        FruitManager* board = Board(error);
        if (board == nullptr) return false;
        // The answer joins three sources: the GameManager, the board and the game data. Only
        // "paused" and "can_spawn" come from the board, yet the whole probe fails without one.
        const GameDataManager& data = GameDataManager::Instance();
        value = {{"game_over", GameManager::Instance().GameOver()},
                 {"game_over_requested", GameManager::Instance().GameOverRequested()},
                 {"paused", board->stop},
                 {"can_spawn", board->m_IsCanSpawn},
                 {"max_fruit_type", FruitSeriesTypeName(data.maxFruitType)},
                 {"spawn_fruit_time", data.spawnFruitTime}};
        return true;
    });

    // Registered with two functions: the first acts, the second only checks the arguments. The
    // second does not look for a board, so it can judge a size name before a match exists. The
    // first checks again because it needs the parsed size.
    runner.AddCall(
        "ReCreateFruit",
        [](const nlohmann::json& args, std::string& error) {
            // One_1 is only a starting value: NeedsSize replaces it or the call ends on the next
            // line.
            FruitSeriesType type = One_1;
            if (!NeedsSize(args, type, error)) return false;
            FruitManager* board = Board(error);
            if (board == nullptr) return false;
            board->ReCreateFruit(type);
            return true;
        },
        [](const nlohmann::json& args, std::string& error) {
            FruitSeriesType type = One_1;
            return NeedsSize(args, type, error);
        });
    runner.AddCall("CreateRandomFruit", [](const nlohmann::json&, std::string& error) {
        FruitManager* board = Board(error);
        // With no board nothing is created, and the call returns false with the error that Board
        // has set.
        if (board != nullptr) board->CreateRandomFruit();
        return board != nullptr;
    });
    runner.AddCall("CreateNextFruit", [](const nlohmann::json&, std::string& error) {
        FruitManager* board = Board(error);
        if (board != nullptr) board->CreateNextFruit();
        return board != nullptr;
    });
    // Nothing is checked here or in RebackOriWaveHight, so true means only that the call was made,
    // not that the wave height changed.
    runner.AddCall("ForceChangeWaveHight", [](const nlohmann::json&, std::string&) {
        GameManager::Instance().ForceChangeWaveHight();
        return true;
    });
    runner.AddCall("RebackOriWaveHight", [](const nlohmann::json&, std::string&) {
        GameManager::Instance().RebackOriWaveHight();
        return true;
    });
    runner.AddCall("ShowPopup", [](const nlohmann::json& args, std::string& error) {
        // Only a single string argument reaches the parser. A wrong count, a wrong type and an
        // unknown name all leave kind empty and share one error.
        const auto kind = args.size() == 1 && args[0].is_string() ? ParsePopType(args[0].get<std::string>()) : std::nullopt;
        if (!kind) {
            error = "ShowPopup needs one popup kind name";
            return false;
        }
        PopManager::Instance().Show(*kind, {});
        return true;
    });
    // A kind opened with three empty actions (the exchange's action popups).
    runner.AddCall("ShowPopupWithActions", [](const nlohmann::json& args, std::string& error) {
        const auto kind = args.size() == 1 && args[0].is_string() ? ParsePopType(args[0].get<std::string>()) : std::nullopt;
        if (!kind) {
            error = "ShowPopupWithActions needs one popup kind name";
            return false;
        }
        // Passes three entries that hold no value, where ShowPopup passes none, so a popup that
        // reads its arguments by position finds all three places there but empty.
        PopManager::Instance().Show(*kind, {std::any{}, std::any{}, std::any{}});
        return true;
    });
    // The two dialogs the popup manager does not open: the advert flow's
    // message box (a localisation key, then whether it has one button) and
    // the follow-us dialog.
    runner.AddCall("ShowPopupView", [](const nlohmann::json& args, std::string& error) {
        // The second argument may be left out, but if given it must be a boolean; later ones are
        // ignored.
        if (args.empty() || !args[0].is_string() || (args.size() > 1 && !args[1].is_boolean())) {
            error = "ShowPopupView needs a text key and, optionally, true for one button";
            return false;
        }
        // The flag goes to Show twice, once negated: a key alone passes true and then false, a key
        // with true passes false and then true.
        const bool single = args.size() > 1 && args[1].get<bool>();
        PopupView::Show(nullptr, !single, Localization::Get(args[0].get<std::string>()), single);
        return true;
    });
    runner.AddCall("ShowFollowUsView", [](const nlohmann::json&, std::string&) {
        FollowUsView::Show();
        return true;
    });
    // Runs the game over handler directly, without waiting for the board to reach that state. The
    // result is true whatever the handler does; the "board" probe shows the state afterwards.
    runner.AddCall("OnGameOver", [](const nlohmann::json&, std::string&) {
        GameManager::Instance().OnGameOver();
        return true;
    });
}

} // namespace lumora::app
