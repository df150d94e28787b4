package com.skelden.bridging;

import com.lumora.bridge.NativeMessages;
import java.util.ArrayDeque;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/**
 * The SDK class as the JNI tests need it: it echoes strings, throws and
 * answers null on request, records what it was given and answers from a
 * thread of its own. Methods it lacks show the bridge's handling of a
 * smaller SDK.
 */
public final class GameBridge {
    /** The newest calls; a long run (a benchmark) keeps no more than these. */
    private static final int KEPT_CALLS = 10_000;
    private static final ArrayDeque<String> CALLS = new ArrayDeque<>();
    private static final ExecutorService ANSWERS = Executors.newSingleThreadExecutor(task -> {
        Thread thread = new Thread(task, "test answers");
        thread.setDaemon(true);
        return thread;
    });

    public GameBridge() {}

    public String getCloudParam(String key) {
        if (key.equals("throw")) throw new IllegalStateException("cloud values are not ready");
        if (key.equals("null")) return null;
        return key;
    }

    public boolean isReady(String unitName) { return unitName.equals("RV"); }

    public int getVersionCode() { return 42; }

    public void quitApp() { throw new UnsupportedOperationException("no quitting here"); }

    public void recordEvent(String eventKey, String json) { record(eventKey + "|" + json); }

    public void coinReward(String eventId, String random, double adValue, String adCurrency, int amount,
                           int extraId, String scene) {
        record(eventId + "|" + random + "|" + adValue + "|" + adCurrency + "|" + amount + "|" + extraId + "|" + scene);
    }

    public void showNative(String unitName, float left, float top, float width, float height) {
        record(unitName + "|" + left + "|" + top + "|" + width + "|" + height);
    }

    public void setRemainingTime(long remainingTime) { record(Long.toString(remainingTime)); }

    /** The answer comes back from the answer thread, as the SDK's do. */
    public void toast(String message) {
        ANSWERS.execute(() -> NativeMessages.send("VelquinAdverManager", "toast", message));
    }

    static synchronized void record(String call) {
        if (CALLS.size() == KEPT_CALLS) CALLS.removeFirst();
        CALLS.addLast(call);
    }

    static synchronized String takeCalls() {
        String joined = String.join("\n", CALLS);
        CALLS.clear();
        return joined;
    }

    /** One message from a new Java thread; returns once it was handed over. */
    static void sendFromJavaThread(String object, String method, String message) throws InterruptedException {
        Thread thread = new Thread(() -> NativeMessages.send(object, method, message), "test sender");
        thread.start();
        thread.join();
    }

    /** count messages "n0", "n1", ... from one Java thread; returns once all were handed over. */
    static void sendMany(String method, int count) throws InterruptedException {
        Thread thread = new Thread(() -> {
            for (int i = 0; i < count; ++i) NativeMessages.send("VelquinAdverManager", method, "n" + i);
        }, "test sender");
        thread.start();
        thread.join();
    }

    /** Returns once every toast answer asked for before has been handed over. */
    static void awaitAnswers() throws Exception { ANSWERS.submit(() -> {}).get(); }
}
