/*
 * Registers the native methods of the Java class Desktop and answers them. One group, free
 * functions, needs no host: clock, time zone, settings and JSON text. The members of
 * DesktopNatives instead act on the running JavaHost through the static `host`, which they use
 * unchecked, so it must be set before Java calls them. Of these, wake and leave just leave flags
 * and text in the host for its owner to look at later, while the dialog calls go straight to the
 * presenter.
 */
#include "host/desktop/DesktopNatives.h"

#include "engine/core/Clock.h"
#include "host/desktop/JavaHost.h"
#include "platform/Config.h"
#include "platform/JsonText.h"
#include "platform/jni/JavaText.h"

#include <ctime>
#include <map>

namespace {

jdouble now(JNIEnv*, jclass) {
    return engine::clock::now();
}

/// From the C library, so that Java and the game agree on the time zone.
jint utcOffset(JNIEnv*, jclass, jlong secondsSince1970) {
    // tm_gmtoff counts seconds east of UTC at that moment, daylight saving included: one hour
    // ahead gives 3600. localtime_r need not read TZ itself, hence tzset first.
    const time_t moment = secondsSince1970;
    tm local{};
    tzset();
    return localtime_r(&moment, &local) ? static_cast<jint>(local.tm_gmtoff) : 0;
}

jstring setting(JNIEnv* env, jclass, jstring name) {
    std::map<std::string, std::string> settings = {{"appVersion", config::kAppVersion},
                                                   {"packageId", config::kPackageId},
                                                   {"patchAppId", config::kPatchAppId},
                                                   {"patchCmsId", config::kPatchCmsId}};
    // For an unknown name operator[] adds an empty value, so the lookup needs no failure case.
    return jni::toJava(env, settings[jni::toText(env, name)]);
}

jobjectArray splitJson(JNIEnv* env, jclass, jstring json, jboolean object) {
    const auto children = (object ? jsontext::members : jsontext::elements)(jni::toText(env, json));
    // A failed split gives Java null. Otherwise an object yields names and values in turn, so
    // {"a":1,"b":2} becomes a, 1, b, 2, while an array yields one text per element.
    if (!children)
        return nullptr;
    std::vector<std::string> texts;
    for (const jsontext::Child& child : *children) {
        if (object)
            texts.push_back(child.name);
        texts.push_back(child.json);
    }
    return jni::toJava(env, texts);
}

jstring quoteJson(JNIEnv* env, jclass, jstring text) {
    return jni::toJava(env, jsontext::quote(jni::toText(env, text)));
}

template <class Function>
JNINativeMethod native(const char* name, const char* signature, Function* function) {
    // The cast drops the function's type, so the compiler cannot check it against the signature
    // text. Change both together.
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

} // namespace

void DesktopNatives::wake(JNIEnv*, jclass) {
    // Several wakes before the next pump merge into one delivery.
    host->m_answersWaiting = true;
}

void DesktopNatives::leave(JNIEnv* env, jclass, jstring failure) {
    host->m_leaveRequested = true;
    if (failure)
        host->m_failure = jni::toText(env, failure);
}

void DesktopNatives::openDialog(JNIEnv* env, jclass, jint id, jstring title, jstring message, jobjectArray buttons,
                                jstring input) {
    host->m_dialogs.open({id, jni::toText(env, title), jni::toText(env, message), jni::toTexts(env, buttons),
                          input ? std::optional(jni::toText(env, input)) : std::nullopt});
}

void DesktopNatives::closeDialog(JNIEnv*, jclass, jint id) {
    host->m_dialogs.close(id);
}

bool DesktopNatives::bind(JNIEnv* env) {
    const JNINativeMethod natives[] = {
        native("wake", "()V", wake),
        native("leave", "(Ljava/lang/String;)V", leave),
        native("openDialog", "(ILjava/lang/String;Ljava/lang/String;[Ljava/lang/String;Ljava/lang/String;)V",
               openDialog),
        native("closeDialog", "(I)V", closeDialog),
        native("now", "()D", now),
        native("utcOffset", "(J)I", utcOffset),
        native("setting", "(Ljava/lang/String;)Ljava/lang/String;", setting),
        native("splitJson", "(Ljava/lang/String;Z)[Ljava/lang/String;", splitJson),
        native("quoteJson", "(Ljava/lang/String;)Ljava/lang/String;", quoteJson),
    };
    const jclass desktop = env->FindClass("zz/velbrook/host/Desktop");
    // A failure leaves its Java exception pending, and the caller reads its message from there.
    // DeleteLocalRef may be called in that state.
    const bool bound = desktop && env->RegisterNatives(desktop, natives, std::size(natives)) == JNI_OK;
    env->DeleteLocalRef(desktop);
    return bound;
}
