/*
 * Registers calls that open reward popups from arguments written in a scenario. Each call has a
 * reader that validates the JSON arguments, and it is used twice: by the check before the run,
 * which discards what it read, and by the call itself, which passes the data to PopManager.
 * Sharing the reader keeps both from disagreeing about which arguments are valid.
 */
#include "app/scenario/RewardPopupCalls.h"

#include <memory>
#include <optional>
#include <string>

#include "app/scenario/ScenarioRunner.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/core/PopupRecords.h"
#include "game/userinfo/UnlockFruitMgr.h"
#include "game/server/RewardRecords.h"
#include "game/server/ServerAnswer.h"

namespace lumora::app {
namespace {

// The reward answer given as a JSON object, or none (with the reason) when it is not one.
std::optional<PremData> AnswerOf(const nlohmann::json& value, std::string& error) {
    // Tested before decoding, so that a text or number gets a plain reason instead of a decoder
    // message.
    if (!value.is_object()) {
        error = "the reward answer must be a JSON object";
        return std::nullopt;
    }
    // Turned back into text so that it passes through the decoder for server records, and a sample
    // answer is held to the same format.
    Decoded<PremData> decoded = DecodeServerRecord<PremData>(value.dump());
    if (!decoded) error = "the reward answer does not decode: " + decoded.error;
    return std::move(decoded.record);
}

// ShowVideoPopUP: [position, optional random, optional collect, optional answer].
bool ReadVideoArgs(const nlohmann::json& args, VideoPopUpShowData& data, std::string& error) {
    // The order matters: the empty test must come before args[0] is read.
    if (args.empty() || args.size() > 4 || !args[0].is_string()) {
        error = "ShowVideoPopUP needs a position, then optionally a token, a collect flag and a reward answer";
        return false;
    }
    // Fields are filled as the checks proceed, so data may be half written when this returns
    // false; both callers then drop it.
    data.video_position = args[0].get<std::string>();
    if (args.size() > 1 && !args[1].is_string()) {
        error = "ShowVideoPopUP: the token must be text";
        return false;
    }
    if (args.size() > 2 && !args[2].is_boolean()) {
        error = "ShowVideoPopUP: collect must be true or false";
        return false;
    }
    if (args.size() > 1) data.random = args[1].get<std::string>();
    if (args.size() > 2) data.collect = args[2].get<bool>();
    if (args.size() > 3) {
        // Arguments go by position, so an answer can only be given after a token and a collect
        // flag, as in ["position", "token", true, {}], where it is args[3].
        data.jsonData = AnswerOf(args[3], error);
        if (!data.jsonData) return false;
    }
    return true;
}

// ShowUnlockFruitPopUP: [a fruit size name].
std::optional<FruitSeriesType> ReadUnlockArgs(const nlohmann::json& args, std::string& error) {
    // A wrong count, a value that is not text and an unknown name all end as an empty optional, so
    // one error text covers them.
    const std::optional<FruitSeriesType> kind =
        args.size() == 1 && args[0].is_string() ? ParseFruitSeriesType(args[0].get<std::string>()) : std::nullopt;
    if (!kind) error = "ShowUnlockFruitPopUP needs one fruit size name such as \"Six_6\"";
    return kind;
}

// The answer is written only on success and stays untouched otherwise.
bool ReadSuccessArgs(const nlohmann::json& args, PremData& answer, std::string& error) {
    if (args.size() != 1) {
        error = "ShowPremPopUPSuccess needs one reward answer";
        return false;
    }
    const std::optional<PremData> read = AnswerOf(args[0], error);
    if (!read) return false;
    answer = *read;
    return true;
}

} // namespace

void RegisterRewardPopupCalls(ScenarioRunner& runner) {
    runner.AddCall(
        "ShowVideoPopUP",
        [](const nlohmann::json& args, std::string& error) {
            // The popup receives a shared_ptr inside std::any, and any_cast needs the exact type,
            // so changing the pointer type here means changing the code that unpacks it.
            auto data = std::make_shared<VideoPopUpShowData>();
            if (!ReadVideoArgs(args, *data, error)) return false;
            PopManager::Instance().Show(PopType::VideoPopUP, {std::any(data)});
            return true;
        },
        [](const nlohmann::json& args, std::string& error) {
            // Parses into a local that is thrown away, so the check opens nothing.
            VideoPopUpShowData data;
            return ReadVideoArgs(args, data, error);
        });
    runner.AddCall(
        "ShowPremPopUPSuccess",
        [](const nlohmann::json& args, std::string& error) {
            auto answer = std::make_shared<PremData>();
            if (!ReadSuccessArgs(args, *answer, error)) return false;
            PopManager::Instance().Show(PopType::PremPopUPSuccess, {std::any(answer)});
            return true;
        },
        [](const nlohmann::json& args, std::string& error) {
            PremData answer;
            return ReadSuccessArgs(args, answer, error);
        });
    // The new-fruit dialog as the unlock manager opens it (no report is sent).
    runner.AddCall(
        "ShowUnlockFruitPopUP",
        [](const nlohmann::json& args, std::string& error) {
            const std::optional<FruitSeriesType> kind = ReadUnlockArgs(args, error);
            if (!kind) return false;
            // Set before Show, so the manager already holds the new kind while the popup opens.
            // The same kind also travels in the popup's data, and the two must match.
            UnlockFruitMgr::Instance().curUnlockType = *kind;
            auto data = std::make_shared<UnluckFruit_VideoPopUpShowData>();
            data->fruitType = *kind;
            data->video_position = UnlockFruitMgr::kUnlockPosition;
            PopManager::Instance().Show(PopType::UnlockFruitPopUP, {std::any(data)});
            // Only parses the name; the manager's current kind changes when the call itself runs.
            return true;
        },
        [](const nlohmann::json& args, std::string& error) { return ReadUnlockArgs(args, error).has_value(); });
}

} // namespace lumora::app
