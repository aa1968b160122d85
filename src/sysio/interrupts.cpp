#include "sysio/interrupts.h"

#include <csignal>
#include <cstdlib>
#include <cstring>

#ifndef _WIN32
#include <pthread.h>
#endif

namespace sysio {
namespace {

#ifndef _WIN32
volatile std::sig_atomic_t noted = 0;

constexpr int kSignals[]{SIGINT, SIGTERM, SIGHUP};

extern "C" void note(int signal)
{
    noted = signal;
}

sigset_t interruptSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kSignals)
        sigaddset(&set, signal);
    return set;
}
#endif

}  // namespace

void installInterruptHandlers()
{
#ifndef _WIN32
    for (const int signal : kSignals) {
        struct sigaction old {};
        if (sigaction(signal, nullptr, &old) != 0 || old.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = note;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;  // no SA_RESTART: a waiting read, write or poll returns EINTR
        sigaction(signal, &action, nullptr);
    }
#endif
}

void stopIfInterrupted()
{
#ifndef _WIN32
    const int signal = noted;
    if (signal == 0)
        return;
    // Ended by the signal itself, so the parent (a shell loop, make) sees it.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    const sigset_t set = interruptSet();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    std::raise(signal);
    std::_Exit(128 + signal);
#endif
}

InterruptsElsewhere::InterruptsElsewhere()
{
#ifndef _WIN32
    static_assert(sizeof(sigset_t) <= sizeof saved_);
    const sigset_t set = interruptSet();
    sigset_t old;
    blocked_ = pthread_sigmask(SIG_BLOCK, &set, &old) == 0;
    std::memcpy(saved_, &old, sizeof old);
#endif
}

InterruptsElsewhere::~InterruptsElsewhere()
{
#ifndef _WIN32
    if (!blocked_)
        return;
    sigset_t old;
    std::memcpy(&old, saved_, sizeof old);
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
#endif
}

}  // namespace sysio
