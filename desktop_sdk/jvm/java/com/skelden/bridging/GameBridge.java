package com.skelden.bridging;

import com.lumora.bridge.NativeMessages;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/**
 * The desktop's stand-in for the SDK's Java class. Every SDK method is native
 * and forwards to the desktop stand-in in the same process; the stand-in's
 * answers come back through deliver() and reach the game from this class's own
 * thread, as the phone's SDK answers from threads of its own. Instances share
 * one state, as the SDK's do.
 */
public final class GameBridge {
    private static final ExecutorService ANSWERS = Executors.newSingleThreadExecutor(task -> {
        Thread thread = new Thread(task, "GameBridge answers");
        thread.setDaemon(true);
        return thread;
    });

    public GameBridge() {}

    /** Called by the stand-in: the answer leaves on the answer thread. */
    static void deliver(String object, String method, String message) {
        ANSWERS.execute(() -> NativeMessages.send(object, method, message));
    }

    /** Returns once every answer handed to deliver() before this call has reached the game. */
    static void awaitDelivered() throws Exception {
        ANSWERS.submit(() -> {}).get();
    }

    public native void init(String appId, String userType, String unitName);
    public native void loadBanner(int direction, String unitName, String position);
    public native void showBanner(String unitName);
    public native void loadInterstitial(String unitName);
    public native void loadReward(String unitName);
    public native void loadNative(String unitName);
    public native boolean isReadyBanner(String unitName);
    public native boolean isReadyInterstitial(String unitName);
    public native boolean isReady(String unitName);
    public native boolean isReadyNative(String unitName);
    public native void showNative(String unitName, float left, float top, float width, float height);
    public native void hideNative();
    public native void hideBanner();
    public native void showInterstitial(String unitName, String come, String adjustToken);
    public native void showReward(String unitName, String eventPosition, String come, String adjustToken);
    public native void closeInterstitial();
    public native void destroyInterstitial();
    public native void destroyReward();
    public native void destroyNative();
    public native void destroyBanner();
    public native String GetDeviceID();
    public native String getSMID();
    public native String getChannel();
    public native String getFinderDeviceInfo();
    public native String getFruitWeightDic();
    public native String getFruitScaleDic();
    public native String getCloudParam(String key);
    public native String getGameConfigParam(String key);
    public native int getVersionCode();
    public native boolean release();
    public native void ReceiveGameGroupId(String groupId);
    public native void ReceiveAdJustData(String json);
    public native void reyunKeyEvent(String eventKey, String json);
    public native void recordEvent(String eventKey, String json);
    public native void reportRangersAppLogEventMap(String jsonArray);
    public native void report_ad_show(String come, String adType, String adSourceId, String from, String priceInt, String priceStr, String currency);
    public native void report_ad_click(String come, String adType, String adSourceId, String from);
    public native void reyunSetRegisterWithAccountID(String uid, String json);
    public native void reyunSetLoginSuccessBusiness(String uid, String json);
    public native void finderAppLog(String uid);
    public native void updateFinderHeadInfo(String uid);
    public native void dataReport(String eventId, String json);
    public native void registerOrLogin(String scene);
    public native void queryAppStartResult(String scene);
    public native void queryUserInfo(String scene);
    public native void queryGoods(String scene);
    public native void piggyBankGoods(String scene);
    public native void queryWithdrawList(String scene);
    public native void queryWithDrawResult(String scene);
    public native void querySlots(String pushType, String scene);
    public native void coinReward(String eventId, String random, double adValue, String adCurrency, int amount, int extraId, String scene);
    public native void withDraw(int goodsId, String fullName, String drawAccount, String factory, String extra, String category, String scene);
    public native void getRedeemWithCCode(String ccode, String appId);
    public native void showVerify();
    public native void toast(String message);
    public native void setRemainingTime(long remainingTime);
    public native void launchReviewFlow();
    public native void quitApp();
    public native void enterMainPage();
    public native void resetAddition();
    public native void loginWX();
    public native void openOppoGameCenter();
    public native void heavyVibrate();
    public native void lightVibrate();
    public native void mediumVibrate();
    public native void showAgreementPermissionPop();}
