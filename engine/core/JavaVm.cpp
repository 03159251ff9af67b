/*
 * Keeps the process's Java VM and gives native code an environment for the current thread, static
 * method lookups and readable exceptions. The VM is stored when the library is loaded, and the
 * other calls depend on it. JNI allows few calls while an exception is pending, so exceptions are
 * cleared before the work goes on.
 */
#include "engine/core/JavaVm.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

JavaVM* g_vm = nullptr;

// Expects no pending exception. Asking for the text may itself throw, so whatever that raises is
// cleared too and the description stays "unknown".
std::string describe(JNIEnv* env, jthrowable exception) {
    const jclass type = env->GetObjectClass(exception);
    const jmethodID toString = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
    const auto text = toString ? static_cast<jstring>(env->CallObjectMethod(exception, toString)) : nullptr;
    env->ExceptionClear();
    std::string description = "unknown";
    if (const char* chars = text ? env->GetStringUTFChars(text, nullptr) : nullptr) {
        description = chars;
        env->ReleaseStringUTFChars(text, chars);
    }
    // `GetStringUTFChars` can fail with an exception of its own.
    env->ExceptionClear();
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(type);
    return description;
}

// A failed lookup leaves an exception pending, which must be gone before the next JNI call.
void logLookupException(JNIEnv* env, const char* tag) {
    if (const auto exception = JavaVm::takeException(env))
        log::debug(tag, "%s", exception->c_str());
}

} // namespace

void JavaVm::set(JavaVM* vm) {
    g_vm = vm;
}

JavaVM* JavaVm::get() {
    return g_vm;
}

JNIEnv* JavaVm::environment(const char* tag) {
    if (!g_vm) {
        log::debug(tag, "No JNI environment is available: the engine's Java VM is not set");
        return nullptr;
    }
    void* env = nullptr;
    switch (g_vm->GetEnv(&env, JNI_VERSION_1_4)) {
    case JNI_OK: break;
    case JNI_EDETACHED:
        // Native threads start out unknown to the VM and have no environment until they are
        // attached.
        if (g_vm->AttachCurrentThread(&env, nullptr) < 0) {
            log::debug(tag, "Failed to get the environment using AttachCurrentThread()");
            return nullptr;
        }
        break;
    // Logs both this line and the general failure below.
    case JNI_EVERSION: log::debug(tag, "JNI interface version 1.4 not supported"); [[fallthrough]];
    default: log::debug(tag, "Failed to get the environment using GetEnv()"); return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

bool JavaVm::findStaticMethod(JavaStaticMethod& method, const char* classPath, const char* name,
                              const char* signature, const char* tag) {
    JNIEnv* env = environment(tag);
    if (!env)
        return false;
    const jclass classRef = env->FindClass(classPath);
    if (!classRef) {
        logLookupException(env, tag);
        log::debug(tag, "Failed to find class of %s", classPath);
        return false;
    }
    // The signature takes part in the match, so an overload with other parameters or another
    // return type is not found.
    const jmethodID methodId = env->GetStaticMethodID(classRef, name, signature);
    if (!methodId) {
        logLookupException(env, tag);
        // On failure the class reference is released here and `method` is left untouched. Only
        // success passes the reference on to the caller.
        env->DeleteLocalRef(classRef);
        log::debug(tag, "Failed to find static method id of %s", name);
        return false;
    }
    method = {env, classRef, methodId};
    return true;
}

std::optional<std::string> JavaVm::takeException(JNIEnv* env) {
    if (!env->ExceptionCheck())
        return std::nullopt;
    const jthrowable exception = env->ExceptionOccurred();
    // Cleared before `describe` makes its calls; the local reference keeps the exception object
    // alive meanwhile.
    env->ExceptionClear();
    std::string description = describe(env, exception);
    env->DeleteLocalRef(exception);
    return description;
}

} // namespace engine

/// The VM calls this when the host loads the library.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    engine::JavaVm::set(vm);
    // Tells the VM which JNI version the library needs, the same one that `environment` asks for.
    return JNI_VERSION_1_4;
}
