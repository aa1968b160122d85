#include "sysio/windows_io.h"

#include "sysio/io_error.h"
#include "text/utf8.h"
#include "text/wide.h"

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace sysio::windows {
namespace {

constexpr std::size_t kChunk = std::size_t{64} * 1024;

void writeAll(HANDLE handle, const char* data, std::size_t size)
{
    while (size > 0) {
        DWORD written = 0;
        const DWORD part = size > kChunk ? static_cast<DWORD>(kChunk) : static_cast<DWORD>(size);
        if (!WriteFile(handle, data, part, &written, nullptr))
            throw OutputError(errnoOf(GetLastError()));
        if (written == 0)
            throw OutputError(EIO);
        data += written;
        size -= written;
    }
}

}  // namespace

// So that the statuses and messages are those of the other systems (4 for
// a full disk, 5 for a reader gone).
int errnoOf(DWORD error)
{
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED:
        return EPIPE;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_INVALID_HANDLE:
        return EBADF;
    default:
        return EIO;
    }
}

bool inputReadyWithin(int fd, int milliseconds)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr)
        return true;
    switch (GetFileType(handle)) {
    case FILE_TYPE_PIPE:
        for (const ULONGLONG until = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);;) {
            DWORD ready = 0;
            if (!PeekNamedPipe(handle, nullptr, 0, nullptr, &ready, nullptr) || ready > 0)
                return true;  // bytes, or the writer gone: the read tells which
            if (GetTickCount64() >= until)
                return false;
            Sleep(1);
        }
    case FILE_TYPE_CHAR:
        // A console's handle is signalled while input events wait; NUL and
        // the like are always ready.
        return WaitForSingleObject(handle, static_cast<DWORD>(milliseconds)) != WAIT_TIMEOUT;
    default:
        return true;
    }
}

std::vector<std::string> utf8Arguments()
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    if (!wide)
        return arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(text::toUtf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

void binaryStandardInput()
{
    _setmode(_fileno(stdin), _O_BINARY);
}

StandardStreamBuf::StandardStreamBuf(DWORD which) : handle_(GetStdHandle(which))
{
    DWORD mode = 0;
    console_ = handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr && GetConsoleMode(handle_, &mode);
}

StandardStreamBuf::~StandardStreamBuf()
{
    try {
        write(true);
    } catch (const OutputError&) {
        // reported by the flush the owner makes before
    }
}

StandardStreamBuf::int_type StandardStreamBuf::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    xsputn(&ch, 1);
    return c;
}

std::streamsize StandardStreamBuf::xsputn(const char* s, std::streamsize n)
{
    // A pipe or a file gets Windows line ends; a console takes either. Whole
    // runs between line ends are copied at once.
    const char* at = s;
    const char* const end = s + n;
    while (at < end) {
        const char* lineEnd = console_ || keepLineEnds_ ? end : std::find(at, end, '\n');
        if (lineEnd > at) {
            pending_.append(at, static_cast<std::size_t>(lineEnd - at));
            lastWasCr_ = lineEnd[-1] == '\r';
        }
        if (lineEnd == end)
            break;
        if (!lastWasCr_)
            pending_ += '\r';
        pending_ += '\n';
        lastWasCr_ = false;
        at = lineEnd + 1;
    }
    if (pending_.size() >= kChunk)
        write(false);
    return n;
}

int StandardStreamBuf::sync()
{
    write(true);
    return 0;
}

void StandardStreamBuf::write(bool all)
{
    if (pending_.empty())
        return;
    // What fails to go out is dropped, never written twice.
    const std::size_t end = console_ && !all ? text::wholeSequences(pending_) : pending_.size();
    const std::string data = pending_.substr(0, end);
    pending_.erase(0, end);
    if (handle_ == INVALID_HANDLE_VALUE || handle_ == nullptr)
        throw OutputError(EBADF);  // no such stream: the program was started with it closed
    if (!console_) {
        writeAll(handle_, data.data(), data.size());
        return;
    }
    if (const std::wstring wide = text::toWide(data); !wide.empty()) {
        DWORD written = 0;
        if (!WriteConsoleW(handle_, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr))
            throw OutputError(errnoOf(GetLastError()));
    }
}

}  // namespace sysio::windows
