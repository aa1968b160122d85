#pragma once
// Buffered stream buffers over a file descriptor whose every read, write and
// flush is checked: a failure throws ReadError or OutputError with errno,
// which an iostream with badbit in its exception mask passes on unchanged.

#include <cstddef>
#include <streambuf>
#include <vector>

namespace sysio {

// Writes all of `data` to `fd`, waiting out EAGAIN and finishing the line
// being written when interrupted; a failure throws OutputError.
void writeFully(int fd, const char* data, size_t size);

class FdOutBuf : public std::streambuf {
public:
    explicit FdOutBuf(int fd, size_t capacity = 1 << 16);
    FdOutBuf(const FdOutBuf&) = delete;
    FdOutBuf& operator=(const FdOutBuf&) = delete;
    ~FdOutBuf() override;  // flushes what is left, ignoring errors: call pubsync() first

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    void drain();
    void writeAll(const char* data, size_t size);

    int fd_;
    std::vector<char> buffer_;
};

class FdInBuf : public std::streambuf {
public:
    explicit FdInBuf(int fd, size_t capacity = 1 << 16);

protected:
    int_type underflow() override;
    // What a read takes without waiting: once the buffer is empty, what the
    // input has within a short pause (read in then), -1 at its end, or 0
    // when it has nothing: a pipe or a terminal whose writer has paused. The
    // batches write what is answered then (batch/ordered_batch.h).
    std::streamsize showmanyc() override;

private:
    int fd_;
    std::vector<char> buffer_;
};

}  // namespace sysio
