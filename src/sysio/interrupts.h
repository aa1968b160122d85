#pragma once
// SIGINT, SIGTERM and SIGHUP end a run between whole lines: the handler only
// notes the signal; the output finishes the piece it is writing (or writes
// none of it) and then the process ends by the signal, as if killed by it.

namespace sysio {

// Installs the handlers, leaving alone a signal ignored from the start (a
// job started with & ignores SIGINT; nohup, SIGHUP).
void installInterruptHandlers();
// Ends the process by the noted signal, if one came; else returns.
void stopIfInterrupted();

// While alive, the calling thread does not take these signals, and threads
// it starts do not either: they go to the thread that reads and writes,
// whose waiting they interrupt.
class InterruptsElsewhere {
public:
    InterruptsElsewhere();
    ~InterruptsElsewhere();
    InterruptsElsewhere(const InterruptsElsewhere&) = delete;
    InterruptsElsewhere& operator=(const InterruptsElsewhere&) = delete;

private:
    bool blocked_ = false;
    unsigned char saved_[128]{};  // the signal mask before (a sigset_t)
};

}  // namespace sysio
