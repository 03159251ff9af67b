/*
 * Starts the Java host inside this process and carries calls to it. start brings up the VM, the
 * natives and the game library in that order, then publishes the new object in
 * DesktopNatives::host before it calls open, so that natives called from there find it. Later,
 * wake marks answers as waiting and pump has Java deliver them. A failed start gives null and a
 * text in `error`.
 */
#include "host/desktop/JavaHost.h"

#include "host/desktop/DesktopNatives.h"
#include "host/desktop/EmbeddedVm.h"
#include "platform/jni/HostClass.h"

#include <utility>

namespace {

constexpr const char* kHostClass = "zz/velbrook/host/Host";
constexpr jni::HostClass kHost(kHostClass);

/// Has Java load the library, which gives the engine its VM. Until then the typed calls cannot work.
bool loadLibrary(JNIEnv* env, const std::filesystem::path& library) {
    // A failed lookup leaves its exception pending and the steps after it are skipped, so one
    // check at the end is enough. The exception stays pending for connect, which puts it into its
    // message.
    const jclass host = env->FindClass(kHostClass);
    const jmethodID load = host ? env->GetStaticMethodID(host, "loadLibrary", "(Ljava/lang/String;)V") : nullptr;
    const jstring path = load ? jni::toJava(env, library.string()) : nullptr;
    if (path)
        env->CallStaticVoidMethod(host, load, path);
    const bool loaded = !env->ExceptionCheck();
    env->DeleteLocalRef(path);
    env->DeleteLocalRef(host);
    return loaded;
}

/// Why the VM, the host's classes and the library cannot be brought together; empty when they are.
std::string connect(const HostSettings& settings) {
    const std::filesystem::path jar = settings.installDir / "host.jar";
    std::error_code ignored;
    // With an error code this does not throw, so a folder that cannot be examined counts as a
    // missing jar.
    if (!std::filesystem::exists(jar, ignored))
        return "The host's classes are missing: " + jar.string();
    JNIEnv* env = embeddedvm::start(jar, settings.checkJni);
    if (!env)
        return "The Java VM could not be started.";
    if (!DesktopNatives::bind(env) || !loadLibrary(env, settings.installDir / "libgame.so"))
        return "The host could not be loaded: " + engine::JavaVm::takeException(env).value_or("unknown");
    // Java has loaded a library by now. If it was another copy than the one linked here, that copy
    // got the VM and this one still has none.
    if (!engine::JavaVm::get())
        return "The game library in " + settings.installDir.string() + " is not the one this program is linked to.";
    return {};
}

} // namespace

std::unique_ptr<JavaHost> JavaHost::start(const HostSettings& settings, HostDialogPresenter& dialogs,
                                          std::string& error) {
    error = DesktopNatives::host ? "The host is running already." : connect(settings);
    if (!error.empty())
        return nullptr;

    std::unique_ptr<JavaHost> host(new JavaHost(dialogs));
    DesktopNatives::host = host.get();
    const std::filesystem::path gameData =
        settings.gameDataFile.empty() ? settings.installDir / "resources/game-data.json" : settings.gameDataFile;
    error =
        kHost.getOr<std::string>("The host failed to start.", "open", settings.dataDir.string(), gameData.string(),
                                 settings.hostLogFile.string(), settings.language, settings.headless);
    // On failure the local pointer destroys the host, whose destructor clears
    // DesktopNatives::host, so start can be called again.
    return error.empty() ? std::move(host) : nullptr;
}

JavaHost::~JavaHost() {
    kHost.call("close");
    // Cleared after the call, so that natives called during close still find the host.
    DesktopNatives::host = nullptr;
}

bool JavaHost::pump() {
    // In the background the test stops before the exchange, so the flag survives until the first
    // pump afterwards. It is cleared before the delivery, so a wake during that delivery counts
    // for the next pump.
    if (m_background || !std::exchange(m_answersWaiting, false))
        return false;
    kHost.call("deliver");
    return true;
}

void JavaHost::answerDialog(int id, int button, const std::string& text) {
    kHost.call("answerDialog", id, button, text);
}

void JavaHost::setFocused(bool focused) {
    kHost.call("setFocused", focused);
}
