#include "fd_streams.h"

#include "io_error.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace cli {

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

void FdOutBuf::writeAll(const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd_, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throw OutputError(errno);
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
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

FdInBuf::int_type FdInBuf::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    for (;;) {
        const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw InputError(errno);
        setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
        return got == 0 ? traits_type::eof() : traits_type::to_int_type(*gptr());
    }
}

}  // namespace cli
