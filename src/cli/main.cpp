#include "cli/cli.h"
#include "regional/regional_settings.h"
#include "sysio/fd_streams.h"
#include "sysio/interrupts.h"

#include <csignal>
#include <iostream>

namespace {

// Once a run, before anything else: the regional settings the numbers do not
// follow, and what they follow instead.
void noteSetAside(const regional::SystemSeparators& regional, std::ostream& err)
{
    if (!regional.setAside.empty())
        err << "wiekola-cli: " << regional.setAside << '\n';
}

}  // namespace

#ifdef _WIN32
#include "sysio/windows_io.h"

#include <string>
#include <vector>

int main()
{
    const std::vector<std::string> arguments = sysio::windows::utf8Arguments();
    std::vector<const char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    sysio::windows::binaryStandardInput();
    // Read in blocks, as on Linux: std::cin, kept in step with the C
    // library's streams, fetches one character per call.
    sysio::FdInBuf inBuffer(0);
    std::istream in(&inBuffer);
    sysio::windows::StandardStreamBuf outBuffer(STD_OUTPUT_HANDLE);
    sysio::windows::StandardStreamBuf errBuffer(STD_ERROR_HANDLE);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    // As std::cerr: unbuffered, and what stands in the output goes first.
    err << std::unitbuf;
    err.tie(&out);
    const regional::SystemSeparators settings = regional::readSystemSeparators();
    noteSetAside(settings, err);
    const int status = cli::run(static_cast<int>(arguments.size()), argv.data(), in, out, err, settings.separators);
    out.flush();
    return status;
}
#else
#ifdef __GLIBC__
#include <malloc.h>

constexpr int kOwnMappingBytes = 1 << 20;
#endif

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

// clang-format off
EM_JS(int, nodeUmask, (), { return process.umask(); });
// clang-format on

// Node puts /dev/null in place of a standard stream closed at the start, and
// the tool would see no failure: the launcher names them ("0", "1").
int streamOrClosed(int fd)
{
    const char* closed = std::getenv("WIEKOLA_CLOSED_STREAMS");
    return closed != nullptr && std::strchr(closed, '0' + fd) != nullptr ? -1 : fd;
}

// The arguments' bytes as the launcher was given them, when it names them
// ("x6c61,x,x32"); node has decoded argv as UTF-8, lossily. Nothing when
// they are not named, or not as many as node passes.
std::optional<std::vector<std::string>> argumentBytes(int argc)
{
    const char* named = std::getenv("WIEKOLA_ARGUMENTS");
    if (named == nullptr || argc < 2)
        return std::nullopt;
    std::vector<std::string> arguments;
    for (const char* at = named; *at != '\0';) {
        if (*at++ != 'x')
            return std::nullopt;
        std::string bytes;
        for (; std::isxdigit(static_cast<unsigned char>(at[0])) && std::isxdigit(static_cast<unsigned char>(at[1]));
             at += 2)
            bytes += static_cast<char>(std::stoi(std::string(at, 2), nullptr, 16));
        arguments.push_back(std::move(bytes));
        if (*at == ',')
            ++at;
        else if (*at != '\0')
            return std::nullopt;
    }
    if (arguments.size() != static_cast<size_t>(argc - 1))
        return std::nullopt;
    return arguments;
}
#else
constexpr int streamOrClosed(int fd)
{
    return fd;
}
#endif

int main(int argc, char** argv)
{
#ifdef __EMSCRIPTEN__
    ::umask(static_cast<mode_t>(nodeUmask()));  // new files as the native tool makes them
#endif
    // A closed pipe is reported by write() as EPIPE and ends the run with its
    // own status instead of killing the process half-way through a line.
    std::signal(SIGPIPE, SIG_IGN);
    sysio::installInterruptHandlers();
#ifdef __GLIBC__
    // A very long line's texts (megabytes) are mapped and given back when
    // freed, not kept in each job thread's own heap: glibc otherwise raises
    // this threshold after the first such block, and memory grows with jobs.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
    std::ios::sync_with_stdio(false);
    sysio::FdInBuf inBuf(streamOrClosed(0));
    sysio::FdOutBuf outBuf(streamOrClosed(1));
    std::istream in(&inBuf);
    std::ostream out(&outBuf);
#ifdef __EMSCRIPTEN__
    std::vector<const char*> given(argv, argv + argc);
    const auto bytes = argumentBytes(argc);
    for (size_t i = 0; bytes && i < bytes->size(); ++i)
        given[i + 1] = (*bytes)[i].c_str();
#endif
    const regional::SystemSeparators settings = regional::readSystemSeparators();
    noteSetAside(settings, std::cerr);
#ifdef __EMSCRIPTEN__
    const int status = cli::run(argc, given.data(), in, out, std::cerr, settings.separators);
#else
    const int status = cli::run(argc, argv, in, out, std::cerr, settings.separators);
#endif
    sysio::stopIfInterrupted();
    return status;
}
#endif
