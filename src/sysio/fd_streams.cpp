#include "sysio/fd_streams.h"

#include "sysio/interrupts.h"
#include "sysio/io_error.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#ifdef _WIN32
#include "sysio/windows_io.h"
#else
#include <poll.h>
#endif
#include <unistd.h>

namespace sysio {
namespace {

// A pipe's capacity: a piece this size goes in at once when the reader keeps up.
constexpr size_t kPiece = size_t{1} << 16;

// Waits until `fd` takes more (`output`) or has more: a standard stream
// left non-blocking by another program answers EAGAIN meanwhile.
void waitFor(int fd, bool output)
{
#ifndef _WIN32
    pollfd entry{fd, static_cast<short>(output ? POLLOUT : POLLIN), 0};
    while (::poll(&entry, 1, -1) < 0) {
        if (errno != EINTR)
            return;  // the next read or write tells what is wrong
        stopIfInterrupted();
    }
#else
    (void)fd;
    (void)output;
#endif
}

// How long an input that has nothing is waited for before the answers made
// so far are written: short beside a person or a script writing rows, long
// beside the gaps of a program writing a whole file into a pipe.
constexpr int kPauseMilliseconds = 20;

// Whether `fd` has something to read (or its end, or a fault the read will
// tell) within `milliseconds`: a file always has, a pipe or a terminal when
// it is written to.
// Under node (the WebAssembly tool) standard input is read only by blocking
// reads and cannot be polled: there it is taken as always ready, so the
// answers are written as their blocks fill and at the end, the bytes the same.
bool readyWithin(int fd, int milliseconds)
{
#if defined(__EMSCRIPTEN__)
    (void)fd;
    (void)milliseconds;
    return true;
#elif !defined(_WIN32)
    pollfd entry{fd, POLLIN, 0};
    for (;;) {
        const int ready = ::poll(&entry, 1, milliseconds);
        if (ready >= 0)
            return ready > 0;
        if (errno != EINTR)
            return true;  // the read tells what is wrong
        stopIfInterrupted();
    }
#else
    return windows::inputReadyWithin(fd, milliseconds);
#endif
}

bool wouldBlock(int error)
{
    return error == EAGAIN || error == EWOULDBLOCK;
}

// The end of the next piece of `data`: up to kPiece bytes ending at a line
// end, or one whole line when it is longer.
size_t pieceEnd(std::string_view data)
{
    if (data.size() <= kPiece)
        return data.size();
    const size_t lastLineEnd = data.rfind('\n', kPiece - 1);
    if (lastLineEnd != std::string_view::npos)
        return lastLineEnd + 1;
    const size_t lineEnd = data.find('\n', kPiece);
    return lineEnd == std::string_view::npos ? data.size() : lineEnd + 1;
}

}  // namespace

FdOutBuf::FdOutBuf(int fd, size_t capacity) : fd_(fd), buffer_(capacity)
{
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

FdOutBuf::~FdOutBuf()
{
    try {
        drain();
    } catch (const OutputError&) {
        // reported by the pubsync() the owner calls before
    }
}

void writeFully(int fd, const char* data, size_t size)
{
    // In pieces of whole lines: after an interrupt the piece begun is
    // finished and no further one begun, so the output ends at a line end.
    while (size > 0) {
        stopIfInterrupted();
        const size_t piece = pieceEnd(std::string_view(data, size));
        for (size_t done = 0; done < piece;) {
            const ssize_t written = ::write(fd, data + done, piece - done);
            if (written >= 0) {
                done += static_cast<size_t>(written);
            } else if (errno == EINTR) {
                if (done == 0)
                    stopIfInterrupted();
            } else if (wouldBlock(errno)) {
                waitFor(fd, true);
            } else {
                throw OutputError(errno);
            }
        }
        data += piece;
        size -= piece;
    }
}

void FdOutBuf::writeAll(const char* data, size_t size)
{
    writeFully(fd_, data, size);
}

void FdOutBuf::drain()
{
    const auto pending = static_cast<size_t>(pptr() - pbase());
    setp(buffer_.data(), buffer_.data() + buffer_.size());  // dropped on failure: never written twice
    writeAll(buffer_.data(), pending);
}

FdOutBuf::int_type FdOutBuf::overflow(int_type c)
{
    drain();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize FdOutBuf::xsputn(const char* s, std::streamsize n)
{
    const auto size = static_cast<size_t>(n);
    if (size <= static_cast<size_t>(epptr() - pptr())) {
        std::memcpy(pptr(), s, size);
        pbump(static_cast<int>(n));
        return n;
    }
    drain();
    if (size >= buffer_.size()) {
        writeAll(s, size);
    } else {
        std::memcpy(pptr(), s, size);
        pbump(static_cast<int>(n));
    }
    return n;
}

int FdOutBuf::sync()
{
    drain();
    return 0;
}

FdInBuf::FdInBuf(int fd, size_t capacity) : fd_(fd), buffer_(capacity)
{
    setg(buffer_.data(), buffer_.data(), buffer_.data());
}

std::streamsize FdInBuf::showmanyc()
{
    if (!readyWithin(fd_, kPauseMilliseconds))
        return 0;
    if (traits_type::eq_int_type(underflow(), traits_type::eof()))
        return -1;
    return egptr() - gptr();
}

FdInBuf::int_type FdInBuf::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    for (;;) {
        const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
        if (got < 0 && errno == EINTR) {
            stopIfInterrupted();
            continue;
        }
        if (got < 0 && wouldBlock(errno)) {
            waitFor(fd_, false);
            continue;
        }
        if (got < 0)
            throw ReadError(errno);
        setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
        return got == 0 ? traits_type::eof() : traits_type::to_int_type(*gptr());
    }
}

}  // namespace sysio
