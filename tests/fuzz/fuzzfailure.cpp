#include "fuzzfailure.h"

#include <csignal>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// What the target is running, for the failure handlers, which may call only what is safe
// inside a signal handler: no allocation, no stdio.
const std::uint8_t* g_running = nullptr;
std::size_t g_runningSize = 0;
char g_artifactPrefix[2048] = "./";
volatile std::sig_atomic_t g_saved = 0;

void writeText(const char* text) {
    if (::write(STDERR_FILENO, text, std::strlen(text)) < 0) return;
}

void saveRunningInput() {
    if (g_saved || !g_running) return;
    g_saved = 1;
    // FNV-1a names the file after its content, so the same failure saves to the same name
    std::uint64_t hash = 14695981039346656037ull;
    for (std::size_t i = 0; i < g_runningSize; ++i)
        hash = (hash ^ g_running[i]) * 1099511628211ull;
    char path[sizeof g_artifactPrefix + 32];
    const std::size_t prefix = std::strlen(g_artifactPrefix);
    std::memcpy(path, g_artifactPrefix, prefix);
    std::memcpy(path + prefix, "crash-", 6);
    for (int i = 0; i < 16; ++i)
        path[prefix + 6 + i] = "0123456789abcdef"[(hash >> (60 - 4 * i)) & 0xF];
    path[prefix + 22] = '\0';
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool whole = fd >= 0;
    for (std::size_t done = 0; whole && done < g_runningSize;) {
        const ssize_t n = ::write(fd, g_running + done, g_runningSize - done);
        whole = n > 0;
        if (whole) done += std::size_t(n);
    }
    if (fd >= 0) ::close(fd);
    writeText(whole ? "\nThe input that failed is saved in "
                    : "\nThe input that failed could not be saved in ");
    writeText(path);
    writeText("\n");
}

void onFatalSignal(int signal) {
    saveRunningInput();
    // the handler was reset on entry: the signal now ends the process as it would have
    std::raise(signal);
}

// A sanitizer that reports a fault ends the process itself, after its death callbacks.
// g++ links UndefinedBehaviorSanitizer as a library of its own with its own callbacks, so
// it is told as well wherever it is loaded.
void saveOnSanitizerReports() {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(saveRunningInput);
#endif
    using SetDeathCallback = void (*)(void (*)());
    if (void* ubsan = dlopen("libubsan.so.1", RTLD_NOW | RTLD_NOLOAD)) {
        const auto set =
            reinterpret_cast<SetDeathCallback>(dlsym(ubsan, "__sanitizer_set_death_callback"));
        if (set) set(saveRunningInput);
    }
}

} // namespace

bool setArtifactPrefix(const char* prefix) {
    if (std::strlen(prefix) >= sizeof g_artifactPrefix) return false;
    std::strcpy(g_artifactPrefix, prefix);
    return true;
}

void setRunningInput(const std::uint8_t* data, std::size_t size) {
    g_running = data;
    g_runningSize = size;
}

void saveFailingInputs() {
    saveOnSanitizerReports();
    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    // AddressSanitizer reports crashes itself, and its handlers stay
#if defined(__SANITIZE_ADDRESS__)
    const int signals[] = {SIGABRT};
#else
    const int signals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
#endif
    for (const int signal : signals)
        sigaction(signal, &action, nullptr);
}
