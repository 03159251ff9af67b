#include "engine/net/NetThread.h"

#include "engine/net/Link.h"

#include <csignal>
#include <libwebsockets.h>
#include <thread>
#include <utility>

namespace engine::net {

namespace {
/// Without a limit the library sizes its tables by the process's, which may be a million.
constexpr unsigned kMostSockets = 256;
/// Beyond the deadline of any session, which is the one that counts.
constexpr unsigned kLibraryTimeoutSeconds = 60;
constexpr auto kPollWithoutContext = std::chrono::milliseconds(100);

lws_context* createContext() {
    // All zeros turn off the library's own idle ping, on which a 0.9 server hangs up.
    static const lws_retry_bo_t noIdlePing{};
    lws_context_creation_info info{};
    info.port = CONTEXT_PORT_NO_LISTEN;
    info.protocols = Link::protocols();
    info.options = LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT;
    info.gid = info.uid = -1;
    info.fd_limit_per_thread = kMostSockets;
    info.timeout_secs = kLibraryTimeoutSeconds;
    info.retry_and_idle_policy = &noIdlePing;
    info.http_proxy_address = ""; // or it would send even loopback traffic to $http_proxy
    lws_set_log_level(0, nullptr);

    // The library takes over SIGPIPE, which belongs to the Java VM; blocking it on this thread does as well.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
    struct sigaction before;
    sigaction(SIGPIPE, nullptr, &before);
    lws_context* context = lws_create_context(&info);
    sigaction(SIGPIPE, &before, nullptr);
    return context;
}
} // namespace

NetThread& NetThread::shared() {
    static auto* instance = new NetThread;
    return *instance;
}

NetThread::NetThread() {
    // The thread may still be inside OpenSSL while the process exits.
    OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
    std::thread([this] { run(); }).detach();
}

void NetThread::post(std::function<void()> task) {
    const std::lock_guard lock(m_mutex);
    m_tasks.push_back(std::move(task));
    if (m_context && m_tasks.size() == 1)
        lws_cancel_service(m_context);
}

void NetThread::run() {
    lws_context* context = createContext();
    for (;;) {
        std::unique_lock lock(m_mutex);
        m_context = context;
        auto tasks = std::exchange(m_tasks, {});
        lock.unlock();
        for (const auto& task : tasks)
            task();
        tasks.clear();
        if (context)
            lws_service(context, 0);
        else
            std::this_thread::sleep_for(kPollWithoutContext);
    }
}

struct Alarm::Entry {
    lws_sorted_usec_list_t link; ///< First, so that the library's pointer to it is one to the entry.
    Alarm* alarm;
};

Alarm::Alarm() : m_entry(new Entry{{}, this}) {}

Alarm::~Alarm() {
    cancel();
}

void Alarm::set(int ms, std::function<void()> callback) {
    const auto ring = [](lws_sorted_usec_list_t* link) {
        std::exchange(reinterpret_cast<Entry*>(link)->alarm->m_callback, nullptr)();
    };
    if (lws_context* context = NetThread::shared().context()) {
        m_callback = std::move(callback);
        lws_sul_schedule(context, 0, &m_entry->link, ring, ms * LWS_US_PER_MS);
    }
}

void Alarm::cancel() {
    if (std::exchange(m_callback, nullptr))
        lws_sul_cancel(&m_entry->link);
}

} // namespace engine::net
