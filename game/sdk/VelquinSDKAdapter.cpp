/*
 * Carries advert requests from the game to the native bridge wrapper and turns the SDK's messages
 * back into callbacks. A load or show call stores the caller's callback, then passes the request
 * to the wrapper. The outcome comes later as an event of VelquinAdverManager, whose handler here
 * calls the stored callback. Each kind of callback has one slot, so a newer request replaces the
 * older one's callback. Init must run first: it builds the wrapper and subscribes the handlers,
 * and without a wrapper requests go nowhere and readiness checks answer false.
 */
#include "game/sdk/VelquinSDKAdapter.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "game/sdk/VelquinAdUnits.h"
#include "game/sdk/VelquinAdverManager.h"
#include "game/sdk/AdSourceTag.h"
#include "game/sdk/VelquinUtils.h"

namespace lumora {
namespace {

using namespace VelquinAdUnits;

// The ad-source tag that follows an advert from the button that asked for it.
std::string CurrentAdSourceTag() {
    // Read when an advert is shown, not when it is loaded, so the tag has to be in place before
    // ShowIntersitial or ShowVideo is called.
    return AdSourceTag::aPPAdsShowCome();
}

// A message can arrive before anyone has stored a callback, and calling an empty std::function
// throws, hence the test. The callback is not cleared afterwards, so one stored callback can hear
// several messages in turn, such as SHOW and later CLOSE.
template <typename Callback, typename... Args>
void CallIfStored(const Callback& callback, Args... args) {
    if (callback) callback(args...);
}

} // namespace

// Never destroyed: the receiver's events are function statics too, and a
// destructor run at exit after theirs would unsubscribe from freed lists.
VelquinSDKAdapter& VelquinSDKAdapter::Instance() {
    static VelquinSDKAdapter* const adapter = new VelquinSDKAdapter();
    return *adapter;
}

VelquinSDKAdapter::~VelquinSDKAdapter() {
    // The handlers capture this, so they have to leave the events before the object is gone.
    for (const Subscription& subscription : m_Subscriptions) subscription.event->Unsubscribe(subscription.token);
}

void VelquinSDKAdapter::Init() {
    Log::Error("android init");
    // A repeated Init replaces the wrapper but keeps the existing subscriptions; subscribing again
    // would run each handler twice per message.
    _currAdSigle = std::make_unique<VelquinCurrentcyAdSingle>();
    if (m_Subscriptions.empty()) Subscribe();
    // Comes after Subscribe so that a message raised during the SDK's own start already finds its
    // handlers.
    _currAdSigle->init("", "0", "");
    Log::Error("android end");
}

void VelquinSDKAdapter::Subscribe() {
    using M = VelquinAdverManager;
    // Keeps the event's address with its token, because the destructor needs both to unsubscribe.
    // Adding a handler through this helper is enough to have it removed later.
    const auto on = [this](SdkMessageEvent& event, std::function<void(const std::string&)> handler) {
        m_Subscriptions.push_back({&event, event.Subscribe(std::move(handler))});
    };
    on(M::onSetBannerListener_onAdLoaded(), [this](const std::string& msg) {
        CallIfStored(m_bannerLoadCallback, true);
        m_bannerLoaded = true;
        Log::Info("onSetBannerListener_onAdLoaded: " + msg);
    });
    on(M::onSetBannerListener_onAdFailedToLoad(), [this](const std::string& msg) {
        Log::Info("Velquin intersitial onSetBannerListener_onAdFailedToLoad: " + msg);
        CallIfStored(m_bannerLoadCallback, false);
    });
    on(M::onSetInterstitialListener_onAdLoaded(), [this](const std::string&) {
        Log::Info("Velquin intersitial onInterstitialAdLoad");
        CallIfStored(m_intersitialLoadCallback, true);
    });
    on(M::onSetInterstitialListener_onAdClosed(), [this](const std::string&) {
        Log::Info("Velquin intersitial onInterstitialAdClose :");
        CallIfStored(m_intersitialShowCallback, VelquinIntersitialStatus::CLOSE);
    });
    on(M::onSetInterstitialListener_onAdOpened(), [this](const std::string&) {
        Log::Info("Velquin intersitial  callback onInterstitialAdShow :");
        CallIfStored(m_intersitialShowCallback, VelquinIntersitialStatus::SHOW);
    });
    // A show the SDK could not start ends the caller's wait as a failure; without
    // it the caller (the board pauses for the advert) would wait for ever.
    on(M::onSetInterstitialListener_onShowFailed(), [this](const std::string& msg) {
        Log::Info("Velquin intersitial onInterstitialAdShowFail " + msg);
        CallIfStored(m_intersitialShowCallback, VelquinIntersitialStatus::FAIL);
    });
    on(M::onSetInterstitialListener_onAdFailedToLoad(), [this](const std::string& msg) {
        Log::Info("Velquin intersitial onInterstitialAdLoadFail " + msg);
        CallIfStored(m_intersitialLoadCallback, false);
    });
    on(M::onSetRewardListener_onRewardedVideoAdLoaded(), [this](const std::string&) {
        Log::Info("Velquin rewardvideo onRewardedVideoAdLoaded------");
        CallIfStored(m_videoLoadCallback, true);
    });
    // The reward itself is decided by the closing message.
    on(M::onSetRewardListener_onRewarded(), [](const std::string&) {});
    // For a video the start message, not the opened one, is what reports SHOW to the caller.
    on(M::onSetRewardListener_onRewardedVideoStarted(), [this](const std::string&) {
        Log::Info("Velquin rewardvideo onSetRewardListener_onRewardedVideoAdStarted------");
        CallIfStored(m_videoShowCallback, VelquinVideoStatus::SHOW);
    });
    on(M::onSetRewardListener_onRewardedVideoAdClosed(), [this](const std::string& msg) { OnVideoClosed(msg); });
    on(M::onSetRewardListener_onRewardedVideoAdFailedToLoad(), [this](const std::string& msg) {
        Log::Info("Velquin rewardvideo onRewardedVideoAdLoadFail------" + msg);
        CallIfStored(m_videoLoadCallback, false);
    });
    on(M::onSetNativeListener_onAdLoaded(), [](const std::string&) { Log::Info("Velquin native  load succ!"); });
    on(M::onSetNativeListener_onAdFailedToLoad(), [](const std::string&) { Log::Info("Velquin native  load failed!"); });
    // Set by the SDK's message rather than by ShowNative, so a native advert counts as showed only
    // once the SDK confirms it. RemoveNative clears it again.
    on(M::onSetNativeListener_onShowSuccess(), [this](const std::string&) { m_nativeShowed = true; });
    on(M::onReceiveExtraData(), [](const std::string& msg) { VelquinUtils::SetExtraData(msg); });
}

// Ends a video with two calls to the same callback: CLOSE first, then the result. The text "1"
// gives CLOSE, SUCCESS; any other text, including an empty one, gives CLOSE, CANCEL. A caller
// should therefore grant the reward on SUCCESS and not on CLOSE.
void VelquinSDKAdapter::OnVideoClosed(const std::string& msg) {
    Log::Info("Velquin rewardvideo onRewardedVideoAdPlayClosed------");
    // A copy: the show callback may ask for the next video and replace itself.
    const VideoCallback callback = m_videoShowCallback;
    CallIfStored(callback, VelquinVideoStatus::CLOSE);
    if (msg == "1") {
        Log::Info("Velquin rewardvideo onRewardedVideoAdLoaded success ------");
        CallIfStored(callback, VelquinVideoStatus::SUCCESS);
    } else {
        Log::Info("Velquin rewardvideo onRewardedVideoAdLoaded cancel ------");
        CallIfStored(callback, VelquinVideoStatus::CANCEL);
    }
}

void VelquinSDKAdapter::LoadBanner(LoadCallback callback) {
    // Stored before the request goes out, so an answer that arrives during the call already
    // reaches the new callback. The other load and show methods keep the same order.
    m_bannerLoadCallback = std::move(callback);
    if (_currAdSigle) _currAdSigle->loadBanner(0, Velquin_SDK_BANNERID, "0");
}

void VelquinSDKAdapter::ShowBanner() {
    if (_currAdSigle) _currAdSigle->showBanner(Velquin_SDK_BANNERID);
    // Records that the banner was asked for, not that the SDK has put it on screen; it is set even
    // when there is no wrapper.
    m_bannerHasShowed = true;
}

void VelquinSDKAdapter::HideBanner() {
    if (_currAdSigle) _currAdSigle->hideBanner();
    m_bannerHasShowed = false;
}

void VelquinSDKAdapter::RemoveBanner() { HideBanner(); }

bool VelquinSDKAdapter::IsReadyBanner() { return _currAdSigle && _currAdSigle->isReadyBanner(Velquin_SDK_BANNERID); }

void VelquinSDKAdapter::LoadInterstitial(LoadCallback callback, const std::string& /*interId*/) {
    m_intersitialLoadCallback = std::move(callback);
    Log::Info("Velquin load Interstitial");
    // One interstitial unit serves every request.
    if (_currAdSigle) _currAdSigle->loadInterstitial(Velquin_SDK_INTERID);
}

void VelquinSDKAdapter::ShowIntersitial(IntersitialCallback callback, const std::string& interId) {
    m_intersitialShowCallback = std::move(callback);
    // The result comes through the event handlers as SHOW, CLOSE or FAIL. The empty last argument
    // means no adjust token is sent.
    if (_currAdSigle) _currAdSigle->showInterstitial(interId, CurrentAdSourceTag(), "");
}

bool VelquinSDKAdapter::IsReadyIntersitial(const std::string& interId) {
    return _currAdSigle && _currAdSigle->isReadyInterstitial(interId);
}

void VelquinSDKAdapter::LoadVideo(LoadCallback callback) {
    m_videoLoadCallback = std::move(callback);
    Log::Info("Velquin load rewardvideo");
    if (_currAdSigle) _currAdSigle->loadReward(Velquin_SDK_REWARDID);
}

// The event position is not forwarded: the wrapper receives an empty text in its place, and only
// the ad-source tag tells where the request came from.
void VelquinSDKAdapter::ShowVideo(const std::string& /*eventPosition*/, VideoCallback callback) {
    m_videoShowCallback = std::move(callback);
    Log::Info("Velquin showReward");
    if (_currAdSigle) _currAdSigle->showReward(Velquin_SDK_REWARDID, "", CurrentAdSourceTag(), "");
}

bool VelquinSDKAdapter::IsReadyVideo() {
    Log::Info("uparpu isReady");
    return _currAdSigle && _currAdSigle->isReady(Velquin_SDK_REWARDID);
}

// Native load results reach only the log, so the callback and size are not kept.
void VelquinSDKAdapter::LoadNative(LoadCallback /*callback*/, const float /*width*/, const float /*height*/) {
    if (_currAdSigle) _currAdSigle->loadNative(Velquin_SDK_NATIVEID);
}

void VelquinSDKAdapter::ShowNative(const float x, const float y, const float w, const float h) {
    Log::Info("shownative  x=" + Localization::ToText(x) + " y=" + Localization::ToText(y) +
              " w=" + Localization::ToText(w) + " h=" + Localization::ToText(h));
    if (_currAdSigle) _currAdSigle->showNative(Velquin_SDK_NATIVEID, x, y, w, h);
}

// Hides the advert through hideNative whatever the argument says; destroyNative is not called.
void VelquinSDKAdapter::RemoveNative(const bool /*clean*/) {
    m_nativeShowed = false;
    if (_currAdSigle) _currAdSigle->hideNative();
}

bool VelquinSDKAdapter::IsReadyNative() { return _currAdSigle && _currAdSigle->isReadyNative(Velquin_SDK_NATIVEID); }

void VelquinSDKAdapter::ShowCrossPromotion(const std::string& /*url*/, std::function<void()> /*callback*/) {}

// Sends nothing. Its one effect is a log line when the wrapper is missing.
void VelquinSDKAdapter::VelquinEventLog(const std::string& /*sort*/, const std::string& /*type*/,
                                        const std::string& /*position*/, const std::string& /*extra*/) const {
    if (!_currAdSigle) Log::Info("Error:_currAdSigle==null 无法上报打点");
}

void VelquinSDKAdapter::ReceiveAdJustData(const std::string& json) {
    // Text that arrives before Init is dropped with a log line and not queued, so the caller has
    // to pass it again after Init.
    if (!_currAdSigle) {
        Log::Info("Error:_currAdSigle==null 无法ReceiveAdJustData");
        return;
    }
    _currAdSigle->ReceiveAdJustData(json);
}

} // namespace lumora
