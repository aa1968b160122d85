#pragma once
// The tool's arguments and standard streams on Windows, where a plain main()
// gets its arguments in the ANSI code page and the C library's text streams
// garble UTF-8 on a console.

#include "sysio/line_ends.h"

#include <windows.h>

#include <streambuf>
#include <string>
#include <vector>

namespace sysio::windows {

// The command line as UTF-8, from its UTF-16 form.
std::vector<std::string> utf8Arguments();

// Standard input without the C library's CR LF and Ctrl-Z translation: the
// readers take CR LF themselves.
void binaryStandardInput();

// Whether the input `fd` has something to read (or its end, or a fault the
// read will tell) within `milliseconds`: a file always; a pipe when it holds
// bytes or its writer has gone (PeekNamedPipe, asked every millisecond); a
// console when it has input waiting.
bool inputReadyWithin(int fd, int milliseconds);

// The errno value nearest to a Windows error of writing (ENOSPC, EPIPE, ...).
int errnoOf(DWORD error);

// Standard output or error taking UTF-8. A console gets it as UTF-16 through
// WriteConsoleW, the one way Polish letters show right whatever its code
// page; a pipe or a file gets the UTF-8 bytes, each line ended by CR LF.
// A write that fails throws OutputError with the errno value nearest to the
// system's error (ENOSPC, EPIPE, ...), as the other systems' streams do.
class StandardStreamBuf : public std::streambuf, public TranslatesLineEnds {
public:
    explicit StandardStreamBuf(DWORD which);
    ~StandardStreamBuf() override;
    StandardStreamBuf(const StandardStreamBuf&) = delete;
    StandardStreamBuf& operator=(const StandardStreamBuf&) = delete;

    void keepLineEnds() override { keepLineEnds_ = true; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    void write(bool all);

    HANDLE handle_;
    bool console_ = false;
    bool lastWasCr_ = false;
    bool keepLineEnds_ = false;
    std::string pending_;
};

}  // namespace sysio::windows
