#pragma once
// The receiver's message methods and the events they raise, as lists that the
// receiver expands into its methods, its events and its dispatch table.
//
// Advert listeners: method set<Kind>Listener_<name> raises
// onSet<Kind>Listener_<name>. The two reward messages that also read their
// JSON are written out by the receiver itself.
#define LUMORA_VELQUIN_LISTENER_MESSAGES(X)                                                                      \
    X(Banner, onAdLoaded)                                                                                        \
    X(Banner, onAdFailedToLoad)                                                                                  \
    X(Banner, onAdOpened)                                                                                        \
    X(Banner, onAdLeftApplication)                                                                               \
    X(Banner, onAdClosed)                                                                                        \
    X(Banner, onClick)                                                                                           \
    X(Banner, onRequestAd)                                                                                       \
    X(Banner, onReadyAd)                                                                                         \
    X(Banner, onShowFailed)                                                                                      \
    X(Banner, onShowSuccess)                                                                                     \
    X(Interstitial, onAdLoaded)                                                                                  \
    X(Interstitial, onAdFailedToLoad)                                                                            \
    X(Interstitial, onAdOpened)                                                                                  \
    X(Interstitial, onAdLeftApplication)                                                                         \
    X(Interstitial, onAdClosed)                                                                                  \
    X(Interstitial, onClick)                                                                                     \
    X(Interstitial, onRequestAd)                                                                                 \
    X(Interstitial, onReadyAd)                                                                                   \
    X(Interstitial, onShowFailed)                                                                                \
    X(Interstitial, onShowSuccess)                                                                               \
    X(Native, onAdLoaded)                                                                                        \
    X(Native, onAdFailedToLoad)                                                                                  \
    X(Native, onAdOpened)                                                                                        \
    X(Native, onAdLeftApplication)                                                                               \
    X(Native, onAdClosed)                                                                                        \
    X(Native, onClick)                                                                                           \
    X(Native, onRequestAd)                                                                                       \
    X(Native, onReadyAd)                                                                                         \
    X(Native, onShowFailed)                                                                                      \
    X(Native, onShowSuccess)                                                                                     \
    X(Reward, onRewardedVideoAdLeftApplication)                                                                  \
    X(Reward, onRewardedVideoAdClosed)                                                                           \
    X(Reward, onRewardedVideoAdFailedToLoad)                                                                     \
    X(Reward, onRewardedVideoAdLoaded)                                                                           \
    X(Reward, onRewardedVideoStarted)                                                                            \
    X(Reward, onRewardedVideoCompleted)                                                                          \
    X(Reward, onRewardedVideoClickAd)                                                                            \
    X(Reward, onRewardedReadyAd)                                                                                 \
    X(Reward, onRewardedVideoAdOpenFailed)

// Listener messages that do more than raise their event.
#define LUMORA_VELQUIN_LISTENER_MESSAGES_WITH_JSON(X)                                                            \
    X(Reward, onRewarded)                                                                                        \
    X(Reward, onRewardedVideoAdOpened)

// Answers and switches: method, event.
#define LUMORA_VELQUIN_ANSWER_MESSAGES(X)                                                                        \
    X(ReceiveSettingData, onReceiveSettingData)                                                                  \
    X(ReceiveExtraData, onReceiveExtraData)                                                                      \
    X(querySlots_Finish, onslotsDataAction)                                                                      \
    X(verify_Finish, onHumanMachineVerification)                                                                 \
    X(coinReward_Finish, onPremDataAction)                                                                       \
    X(init_Finish, oninitFinishAction)                                                                           \
    X(withDraw_Finish, onwithDrawFinishAction)                                                                   \
    X(queryGoods_Finish, onqueryGoodsFinishAction)                                                               \
    X(withDrawList_Finish, onwithDrawListFinishAction)                                                           \
    X(queryUserInfo_Finish, OnRefrahFinishAction)                                                                \
    X(push_Finish, OnPushFinishAction)                                                                           \
    X(OnlineEarningSwitchChanged, OnOnlineEarningSwitchChangedAction)                                            \
    X(OnRewardAdLoaded, OnRewardAdLoadedAction)

// ReleaseSwitchChanged raises ReleaseSwitchChangedAction with a log line of
// its own; the receiver writes it out.
