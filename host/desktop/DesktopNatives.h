#pragma once

#include <jni.h>

class JavaHost;

/// What the desktop program does for the host's Java side: the natives of zz.velbrook.host.Desktop.
struct DesktopNatives {
    static bool bind(JNIEnv* env);
    /// The running host, or null.
    static inline JavaHost* host = nullptr;

private:
    static void wake(JNIEnv*, jclass);
    static void leave(JNIEnv* env, jclass, jstring failure);
    static void openDialog(JNIEnv* env, jclass, jint id, jstring title, jstring message, jobjectArray buttons,
                           jstring input);
    static void closeDialog(JNIEnv*, jclass, jint id);
};
