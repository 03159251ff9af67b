#include "platform/jni/JavaText.h"

#include <utf8.h>

#include <iterator>

namespace jni {
namespace {

constexpr jchar kReplacement = 0xFFFD;

void replaceLoneSurrogates(std::vector<jchar>& units) {
    const auto isLead = [](jchar unit) { return (unit & 0xFC00) == 0xD800; };
    const auto isTrail = [](jchar unit) { return (unit & 0xFC00) == 0xDC00; };
    for (size_t i = 0; i < units.size(); ++i) {
        if (isLead(units[i]) && i + 1 < units.size() && isTrail(units[i + 1]))
            ++i;
        else if (isLead(units[i]) || isTrail(units[i]))
            units[i] = kReplacement;
    }
}

} // namespace

std::string toText(JNIEnv* env, jstring string) {
    const jsize length = string ? env->GetStringLength(string) : 0;
    if (length == 0)
        return {};
    std::vector<jchar> units(length);
    env->GetStringRegion(string, 0, length, units.data());
    replaceLoneSurrogates(units);
    std::string text;
    text.reserve(units.size());
    utf8::unchecked::utf16to8(units.begin(), units.end(), std::back_inserter(text));
    return text;
}

std::vector<std::string> toTexts(JNIEnv* env, jobjectArray strings) {
    std::vector<std::string> texts(strings ? env->GetArrayLength(strings) : 0);
    for (size_t i = 0; i < texts.size(); ++i) {
        const jobject element = env->GetObjectArrayElement(strings, static_cast<jsize>(i));
        texts[i] = toText(env, static_cast<jstring>(element));
        env->DeleteLocalRef(element);
    }
    return texts;
}

jstring toJava(JNIEnv* env, std::string_view text) {
    std::string mended;
    if (!utf8::is_valid(text.begin(), text.end())) {
        utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(mended), kReplacement);
        text = mended;
    }
    std::vector<jchar> units(text.size() + 1); // never more units than bytes, and never an empty buffer
    const jchar* end = utf8::unchecked::utf8to16(text.begin(), text.end(), units.data());
    return env->NewString(units.data(), static_cast<jsize>(end - units.data()));
}

jobjectArray toJava(JNIEnv* env, const std::vector<std::string>& texts) {
    const jclass stringClass = env->FindClass("java/lang/String");
    if (!stringClass)
        return nullptr;
    const jobjectArray array = env->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr);
    env->DeleteLocalRef(stringClass);
    for (size_t i = 0; array && i < texts.size(); ++i) {
        const jstring element = toJava(env, texts[i]);
        if (!element) {
            env->DeleteLocalRef(array);
            return nullptr;
        }
        env->SetObjectArrayElement(array, static_cast<jsize>(i), element);
        env->DeleteLocalRef(element);
    }
    return array;
}

} // namespace jni
