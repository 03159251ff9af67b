#include "host/desktop/EmbeddedVm.h"

#include <atomic>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace embeddedvm {
namespace {

std::atomic<int> g_warnings;

/// The VM's own output, which belongs on standard error.
jint print(FILE*, const char* format, va_list args) {
    char text[2048];
    const int length = std::vsnprintf(text, sizeof text, format, args);
    if (std::strstr(text, "WARNING"))
        ++g_warnings;
    std::fputs(text, stderr);
    return length;
}

/// A starting VM switches the whole process to the user's locale and takes the encoding of file names from it. We
/// want UTF-8 names whatever that locale is, and no decimal commas in the game's numbers afterwards.
class StartupLocale {
public:
    StartupLocale() : m_locale(std::setlocale(LC_ALL, nullptr)) {
        if (const char* variable = std::getenv("LC_ALL"))
            m_variable = variable;
        setenv("LC_ALL", "C.UTF-8", 1);
    }
    ~StartupLocale() {
        m_variable ? setenv("LC_ALL", m_variable->c_str(), 1) : unsetenv("LC_ALL");
        std::setlocale(LC_ALL, m_locale.c_str());
    }

private:
    std::string m_locale;
    std::optional<std::string> m_variable;
};

JavaVM* create(const std::filesystem::path& jar, bool checkJni) {
    // The host does little: a small heap and the quick compiler keep it light, and the signals stay ours.
    std::vector<std::string> flags = {"-Djava.class.path=" + jar.string(),
                                      "-Xrs",
                                      "-Xmx64m",
                                      "-Xss8m", // the VM fences this thread's stack in as well, at 1 MB by default
                                      "-XX:+UseSerialGC",
                                      "-XX:TieredStopAtLevel=1",
                                      "-XX:-UsePerfData"};
    if (checkJni)
        flags.emplace_back("-Xcheck:jni");
    std::string printHook = "vfprintf";
    std::vector<JavaVMOption> options = {{printHook.data(), reinterpret_cast<void*>(&print)}};
    for (std::string& flag : flags)
        options.push_back({flag.data(), nullptr});

    JavaVMInitArgs args{JNI_VERSION_10, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    const StartupLocale locale;
    JavaVM* vm = nullptr;
    void* env = nullptr;
    return JNI_CreateJavaVM(&vm, &env, &args) == JNI_OK ? vm : nullptr;
}

} // namespace

JNIEnv* start(const std::filesystem::path& jar, bool checkJni) {
    static JavaVM* const vm = create(jar, checkJni);
    void* env = nullptr;
    return vm && vm->AttachCurrentThread(&env, nullptr) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

int warningCount() {
    return g_warnings;
}

} // namespace embeddedvm
