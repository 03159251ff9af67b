#pragma once

#include <jni.h>

#include <filesystem>
#include <string>

/// The Java VM inside this process. It can be made only once and lives until the process ends.
namespace embeddedvm {

/// The calling thread's environment; the first call makes the VM. Null when that fails.
JNIEnv* start(const std::filesystem::path& jar, bool checkJni);
/// How many misuses of JNI the VM has reported.
int warningCount();

} // namespace embeddedvm
