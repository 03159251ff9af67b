#pragma once

#include <jni.h>

#include <optional>
#include <string>

namespace engine {

/// One static Java method, ready to be called on this thread. The caller deletes the local `classRef`.
struct JavaStaticMethod {
    JNIEnv* env = nullptr;
    jclass classRef = nullptr;
    jmethodID methodId = nullptr;
};

/// The Java VM of the process, which the host hands over when it loads the library. Failures are logged under
/// `tag`.
class JavaVm {
public:
    static void set(JavaVM* vm);
    static JavaVM* get();

    /// The calling thread's environment, or null. A thread that had to be attached stays attached.
    static JNIEnv* environment(const char* tag);
    static bool findStaticMethod(JavaStaticMethod& method, const char* classPath, const char* name,
                                 const char* signature, const char* tag);
    /// Clears the pending exception and describes it; nothing when there was none.
    static std::optional<std::string> takeException(JNIEnv* env);
};

} // namespace engine
