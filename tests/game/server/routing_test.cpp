/*
 * Checks the constants and the route table that link a request to its answer: the scene tags, the
 * lookup from a request's name to its callback, and the event raised for that callback. The tests
 * read constant data, so they need no scene or SDK and can run in any order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "game/server/GameInterfaceSceneConst.h"
#include "game/server/SDKInterfaceCallBackConst.h"
#include "game/server/ServerRoutes.h"

namespace lumora::test {
namespace {

using Tags = GameInterfaceSceneConst;

TEST(ServerRouting, BothUnlockPopupRewardTagsCarryOneText) {
    // Wrapping both constants in string_view compares their characters; bare char pointers would
    // compare addresses.
    EXPECT_EQ(std::string_view(Tags::interfaceSceneCoinRewardIncentiveAdUnlockFruit),
              std::string_view(Tags::interfaceSceneCoinRewardDoubleIncentiveAdUnlockFruit));
    EXPECT_EQ(std::string_view(Tags::interfaceSceneCoinRewardIncentiveAdUnlockFruit),
              "coinReward_double_incentive_ad_unlockfruit");
}

TEST(ServerRouting, TheUnlockReportIsAnsweredAsAReward) {
    EXPECT_EQ(AnswerCallbackOf("UnlockFruit"), std::string_view(SDKInterfaceCallBackConst::coinReward_Finish));
    EXPECT_EQ(AnswerCallbackOf("coinReward"), std::string_view(SDKInterfaceCallBackConst::coinReward_Finish));
    EXPECT_EQ(AnswerCallbackOf("queryWithdrawList"), std::string_view(SDKInterfaceCallBackConst::withDrawList_Finish));
    // An empty name and a name without an answer both give no value, not an empty callback.
    EXPECT_FALSE(AnswerCallbackOf("").has_value());
    EXPECT_FALSE(AnswerCallbackOf("toast").has_value());
}

TEST(ServerRouting, EveryCallbackRaisesOneEvent) {
    // Two requests share the reward callback; otherwise one callback, one event.
    std::set<std::string_view> callbacks;
    for (const ServerRoute& route : kServerRoutes) {
        for (const ServerRoute& other : kServerRoutes) {
            if (route.callback == other.callback) {
                EXPECT_EQ(route.event, other.event) << route.callback;
            }
        }
        callbacks.insert(route.callback);
    }
    // The set keeps the shared callback once, so it ends up one smaller than the table. A further
    // shared callback would break this count.
    EXPECT_EQ(callbacks.size(), kServerRoutes.size() - 1);
}

} // namespace
} // namespace lumora::test
