#pragma once
// The match with a fake SDK (online parameters by cloud value), an advert
// interface whose interstitial and video readiness the test sets and whose
// shows it ends, and a recorder in place of the reward video popup.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Services.h"
#include "game/ad/VelquinAdManager.h"
#include "game/fruit/PacingMarks.h"
#include "game/popups/core/PopKinds.h"
#include "game/popups/core/PopupRecords.h"
#include "game/sdk/IVelquinAdInterface.h"
#include "tests/game/fruit/BoardFixture.h"
#include "tests/game/sdk/FakeNativeBridge.h"

namespace lumora::test {

class FakeAds final : public IVelquinAdInterface {
public:
    void Init() override {}
    void LoadBanner(LoadCallback) override {}
    void LoadInterstitial(LoadCallback callback, const std::string& interId) override {
        interLoads.push_back(interId);
        if (callback) callback(false);
    }
    void LoadVideo(LoadCallback callback) override {
        ++videoLoads;
        if (callback) callback(false);
    }
    void LoadNative(LoadCallback, float, float) override {}
    void ShowVideo(const std::string&, VideoCallback) override {}
    void ShowIntersitial(IntersitialCallback callback, const std::string& interId) override {
        interShows.push_back(interId);
        m_Inter = std::move(callback);
        if (m_Inter) m_Inter(VelquinIntersitialStatus::SHOW);
    }
    void ShowBanner() override {}
    void HideBanner() override {}
    void RemoveBanner() override {}
    void ShowNative(float, float, float, float) override {}
    void RemoveNative(bool) override {}
    void ShowCrossPromotion(const std::string&, std::function<void()>) override {}
    bool IsReadyVideo() override { return videoReady; }
    bool IsReadyIntersitial(const std::string&) override { return interReady; }
    bool IsReadyBanner() override { return false; }
    bool IsReadyNative() override { return false; }

    // Ends the interstitial on screen with CLOSE (or FAIL).
    void EndInterstitial(const VelquinIntersitialStatus status = VelquinIntersitialStatus::CLOSE) {
        ASSERT_TRUE(m_Inter) << "no interstitial on screen";
        auto callback = std::move(m_Inter);
        m_Inter = nullptr;
        callback(status);
    }

    bool interReady = true;
    bool videoReady = false;
    int videoLoads = 0;
    std::vector<std::string> interLoads;
    std::vector<std::string> interShows;

private:
    IntersitialCallback m_Inter;
};

class PacingFixture : public BoardFixture {
protected:
    void SetUp() override {
        VelquinAdManager::SetAdInterfaceForTests(&m_Ads);
        PopKinds::ClearForTests();
        PopKinds::Register(PopType::VideoPopUP, {[] { return false; }, [this](const PopArgs& args) -> PopUp* {
                                                     const auto record = PopArgRecord<VideoPopUpShowData>(args, 0);
                                                     m_Offers.push_back(record ? record->video_position : "<none>");
                                                     return nullptr;
                                                 }});
        StartMatch();
        VelquinAdManager::Instance().Init();
    }
    void TearDown() override {
        PopKinds::ClearForTests();
        VelquinAdManager::SetAdInterfaceForTests(nullptr);
    }

    void Cloud(const std::map<std::string, std::string>& values) {
        for (const auto& [key, value] : values) m_Sdk.state->cloudParams[key] = value;
    }
    // Merge-paced interstitials on, the first one from size `first`.
    void InterOn(const std::string& first = "4") {
        Cloud({{"Compound_Inter_Switch", "on"}, {"Compound_X_FirstInter", first}});
    }

    // Two fruits of `size` side by side, resolved as one group: one merge into
    // size + 1. Each merge has a spot of its own and its result is held still,
    // so results never touch and merge by themselves.
    void Merge(const FruitSeriesType size) {
        const float x = -7.5f + 2.5f * static_cast<float>(m_Merges++ % 7);
        Fruit& a = Place(size, {x, -2.0f, 0.0f});
        Fruit& b = Place(size, {x + 0.2f, -2.5f, 0.0f});
        auto group = std::make_shared<FruitList>();
        group->emplace_back(&a);
        group->emplace_back(&b);
        Fruits().CompoundHandle(group);
        const Ref<Fruit>& merged = Fruits().M_FruitList().back();
        if (merged && merged->FruitType() == size + 1 && merged->Body() != nullptr) {
            merged->Body()->SetConstraints(RigidbodyConstraints2D::FreezeAll);
        }
    }

    // The merge chest triggered `secondsAgo` seconds ago.
    static void ChestTriggered(const std::int64_t secondsAgo) {
        DataMgr().mainUIChestLastTriggerTime.SetValue(std::to_string(Clock::UnixSeconds() - secondsAgo));
    }

    FakeNativeSdk m_Sdk;
    FakeAds m_Ads;
    std::vector<std::string> m_Offers; // video positions of the reward popup requests
    int m_Merges = 0;
};

} // namespace lumora::test
