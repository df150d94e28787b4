package com.lumora.bridge;

/**
 * The game's receiver entry. The SDK's Java code hands every answer here, from
 * any thread; the native side queues it for the game's next frame.
 */
public final class NativeMessages {
    private NativeMessages() {}

    /** object: the receiver ("VelquinAdverManager"); method: the message; message: its one string. */
    public static native void send(String object, String method, String message);
}
