#pragma once
// Records answered in chunks, on several threads when asked, and written in
// input order: the output is the same for any number of jobs. At most a few
// chunks per job are held at once, and no more input bytes than a few
// ordinary chunks' worth (or one chunk, when a single record is longer), so
// memory grows neither with the input nor, for very long records, with jobs.

#include "sysio/interrupts.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace batch {

#if defined(__cpp_lib_jthread)
using JoiningThread = std::jthread;
#else
// std::jthread where the C++ library has none yet (WebAssembly's libc++ 13):
// joined when destroyed.
class JoiningThread {
public:
    template <class F>
    explicit JoiningThread(F&& f) : thread_(std::forward<F>(f))
    {}
    JoiningThread(JoiningThread&&) noexcept = default;
    JoiningThread& operator=(JoiningThread&&) = delete;
    JoiningThread(const JoiningThread&) = delete;
    JoiningThread& operator=(const JoiningThread&) = delete;
    ~JoiningThread()
    {
        if (thread_.joinable())
            thread_.join();
    }

private:
    std::thread thread_;
};
#endif

// A chunk is cut after this many records or bytes of input.
inline constexpr size_t kChunkRecords = 1024;
inline constexpr size_t kChunkBytes = size_t{1} << 18;

// A chunk of records of a batch and their answers (whole output lines).
template <class Record>
struct Chunk {
    std::vector<Record> records;
    std::string input;  // the records' bytes, for records that point into it
    std::string output;
    size_t bytes = 0;               // the records' size in the input, set by the reader
    bool failed = false;            // some record's answer holds an error
    size_t answered = 0;            // records answered
    bool paused = false;            // the input paused after these records: written out before reading on
    std::vector<long> failedLines;  // the input lines of those whose answer holds an error, where known
    std::exception_ptr problem;     // answering threw: passed on when written

    // Empty again, keeping the room of its texts unless a long record made it large.
    void clear()
    {
        records.clear();
        for (std::string* text : {&input, &output}) {
            if (text->capacity() > 8 * kChunkBytes)
                std::string().swap(*text);
            else
                text->clear();
        }
        bytes = 0;
        failed = false;
        answered = 0;
        paused = false;
        failedLines.clear();
        problem = nullptr;
    }
};

// A chunk's answers onto `out`; flushed when the input paused after it, so
// that a feed written row by row (tail -f, a spreadsheet's macro waiting for
// each answer) gets its answers as they are made. Otherwise they go out in
// the output's own large blocks.
template <class Record>
void writeOutput(std::ostream& out, const Chunk<Record>& chunk)
{
    out.write(chunk.output.data(), static_cast<std::streamsize>(chunk.output.size()));
    if (chunk.paused)
        out.flush();
}

// The number of jobs when none is asked for: one per core.
unsigned defaultJobs();
// The jobs a run uses when `asked` for: at most four per core, since more
// only take memory and time (1024 on two cores: 4.5 times slower than 2).
unsigned jobsInUse(unsigned asked);

// The same on the calling thread alone.
template <class Record, class Read, class Answer, class Write>
void answerOnThisThread(Read& read, Answer& answer, Write& write)
{
    Chunk<Record> chunk;
    for (bool more = true; more;) {
        std::exception_ptr readProblem;
        try {
            more = read(chunk);
        } catch (...) {
            readProblem = std::current_exception();
        }
        if (!chunk.records.empty()) {
            answer(chunk);
            write(chunk);
        }
        if (readProblem)
            std::rethrow_exception(readProblem);
        chunk.clear();
    }
}

// Runs read(Chunk&) -> bool (false once nothing more was read; may throw,
// after which the chunks read before are still answered and written, then
// the exception is passed on), answer(Chunk&) and write(const Chunk&) (in
// input order, on the calling thread). A chunk read with `paused` set is
// written, with all before it, before anything more is read: reading on
// would wait for the input, and the answers made meanwhile with it.
template <class Record, class Read, class Answer, class Write>
void answerInOrder(unsigned jobs, Read read, Answer answer, Write write)
{
    using Item = Chunk<Record>;
    jobs = jobsInUse(jobs);
    if (jobs <= 1) {
        answerOnThisThread<Record>(read, answer, write);
        return;
    }

    struct Slot {
        Item chunk;
        bool taken = false;
        bool done = false;
    };
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::shared_ptr<Slot>> queue;  // in input order
    bool stopping = false;

    const auto work = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            std::shared_ptr<Slot> slot;
            // Once told to stop (the writer failed, or all is written) no new chunk is begun.
            changed.wait(lock, [&] {
                if (stopping)
                    return true;
                for (const auto& s : queue)
                    if (!s->taken) {
                        slot = s;
                        return true;
                    }
                return false;
            });
            if (stopping)
                return;
            slot->taken = true;
            lock.unlock();
            try {
                answer(slot->chunk);
            } catch (...) {
                slot->chunk.problem = std::current_exception();
            }
            lock.lock();
            slot->done = true;
            changed.notify_all();
        }
    };
    std::vector<JoiningThread> workers;
    struct Stop {
        std::mutex& mutex;
        std::condition_variable& changed;
        bool& stopping;
        ~Stop()
        {
            const std::lock_guard lock(mutex);
            stopping = true;
            changed.notify_all();
        }
    };
    // Declared after the workers: the workers are told to stop, then joined.
    const Stop stop{mutex, changed, stopping};
    // A worker is started for each chunk queued, up to `jobs`: a run of one
    // line starts one thread, an empty input none (starting one per core
    // cost more than such a whole run).
    bool moreThreads = true;
    const auto startWorker = [&] {
        if (!moreThreads || workers.size() >= jobs)
            return;
        try {
            const sysio::InterruptsElsewhere interrupts;  // the workers never take an interrupt: it wakes the writer
            workers.emplace_back(work);
        } catch (const std::system_error&) {
            moreThreads = false;  // No more threads to be had: the ones started do the work.
        }
    };

    const size_t ahead = static_cast<size_t>(jobs) + 2;
    const size_t byteBudget = ahead * kChunkBytes;
    size_t inFlight = 0;  // the bytes of the chunks queued, on this thread only
    std::exception_ptr readProblem;
    std::vector<std::shared_ptr<Slot>> spare;
    bool end = false;
    bool draining = false;  // the input paused: every chunk queued is written before reading on
    for (;;) {
        while (!end && !draining) {
            {
                const std::lock_guard lock(mutex);
                if (queue.size() >= ahead || (!queue.empty() && inFlight >= byteBudget))
                    break;
            }
            // A written chunk is used again, with the room of its texts.
            std::shared_ptr<Slot> slot;
            if (spare.empty()) {
                slot = std::make_shared<Slot>();
            } else {
                slot = std::move(spare.back());
                spare.pop_back();
            }
            try {
                end = !read(slot->chunk);
            } catch (...) {
                readProblem = std::current_exception();
                end = true;
            }
            if (slot->chunk.records.empty()) {
                spare.push_back(std::move(slot));
                continue;
            }
            inFlight += slot->chunk.bytes;
            draining = slot->chunk.paused;
            {
                const std::lock_guard lock(mutex);
                queue.push_back(std::move(slot));
                changed.notify_all();
            }
            startWorker();
        }
        std::shared_ptr<Slot> first;
        {
            std::unique_lock lock(mutex);
            if (queue.empty() && end)
                break;
            if (queue.empty()) {
                draining = false;
                continue;
            }
            if (workers.empty()) {
                // Not one thread could be started: the chunk is answered here.
                Slot& front = *queue.front();
                front.taken = true;
                try {
                    answer(front.chunk);
                } catch (...) {
                    front.chunk.problem = std::current_exception();
                }
                front.done = true;
            }
            changed.wait(lock, [&] { return queue.front()->done; });
            first = queue.front();
            queue.pop_front();
        }
        if (first->chunk.problem)
            std::rethrow_exception(first->chunk.problem);
        write(first->chunk);
        inFlight -= first->chunk.bytes;
        first->chunk.clear();
        first->taken = false;
        first->done = false;
        spare.push_back(std::move(first));
    }
    if (readProblem)
        std::rethrow_exception(readProblem);
}

}  // namespace batch
