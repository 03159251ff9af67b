#pragma once

#include <jni.h>

#include <string>
#include <string_view>
#include <vector>

/// Texts cross to and from Java as UTF-16, because JNI's own "UTF" calls speak a dialect that breaks emoji.
/// What is not valid on one side arrives as U+FFFD on the other.
namespace jni {

/// A null string reads as empty.
std::string toText(JNIEnv* env, jstring string);
std::vector<std::string> toTexts(JNIEnv* env, jobjectArray strings);

/// These give a new local reference, or null with an exception pending.
jstring toJava(JNIEnv* env, std::string_view text);
jobjectArray toJava(JNIEnv* env, const std::vector<std::string>& texts);

} // namespace jni
