// A row that comes down a pipe is answered before the next one comes, on
// Windows: the tool is started on an anonymous pipe, as cmd's | gives it one,
// is sent a header and a row, and must write their answer while the pipe
// stays open; then the last row and the end. For JSON Lines and CSV.
//   slow_pipe_test TOOL
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

struct Case {
    const char* name;
    const char* options;
    std::string first;  // written first: the answer is awaited before the rest
    std::string rest;
    int linesFirst;  // lines of output the first part brings
    int linesAll;
};

int linesIn(const std::string& text)
{
    int lines = 0;
    for (const char c : text)
        lines += c == '\n' ? 1 : 0;
    return lines;
}

// What the pipe holds now, added to `out`; false once the writer has closed it.
bool readReady(HANDLE pipe, std::string& out)
{
    DWORD ready = 0;
    if (!PeekNamedPipe(pipe, nullptr, 0, nullptr, &ready, nullptr))
        return false;
    while (ready > 0) {
        char buffer[4096];
        DWORD got = 0;
        if (!ReadFile(pipe, buffer, ready < sizeof buffer ? ready : sizeof buffer, &got, nullptr) || got == 0)
            return false;
        out.append(buffer, got);
        ready -= got;
    }
    return true;
}

bool writeAll(HANDLE pipe, const std::string& text)
{
    DWORD written = 0;
    return WriteFile(pipe, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) && written == text.size();
}

bool run(const std::string& tool, const Case& c)
{
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE inRead = nullptr, inWrite = nullptr, outRead = nullptr, outWrite = nullptr;
    if (!CreatePipe(&inRead, &inWrite, &inherited, 0) || !CreatePipe(&outRead, &outWrite, &inherited, 0))
        return std::fprintf(stderr, "%s: no pipe\n", c.name), false;
    SetHandleInformation(inWrite, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = inRead;
    start.hStdOutput = outWrite;
    start.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::string command = "\"" + tool + "\" " + c.options;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &process))
        return std::fprintf(stderr, "%s: the tool did not start\n", c.name), false;
    CloseHandle(inRead);
    CloseHandle(outWrite);

    std::string out;
    bool ok = writeAll(inWrite, c.first);
    // A generous wait: the answer must come while the input stays open, not fast.
    for (int waited = 0; ok && linesIn(out) < c.linesFirst && waited < 20000; waited += 10) {
        if (!readReady(outRead, out))
            break;
        Sleep(10);
    }
    if (linesIn(out) < c.linesFirst) {
        std::fprintf(stderr, "%s: no answer while the input stayed open; got: %s\n", c.name, out.c_str());
        ok = false;
    }
    ok = writeAll(inWrite, c.rest) && ok;
    CloseHandle(inWrite);
    while (readReady(outRead, out))
        Sleep(10);
    WaitForSingleObject(process.hProcess, 20000);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    CloseHandle(outRead);
    if (linesIn(out) != c.linesAll || status != 0) {
        std::fprintf(stderr, "%s: status %lu, output: %s\n", c.name, status, out.c_str());
        ok = false;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return std::fprintf(stderr, "usage: slow_pipe_test TOOL\n"), 2;
    const Case cases[] = {
        {"JSON Lines", "--batch", "{\"lata_policja\":\"20\"}\r\n", "{\"lata_policja\":\"21\"}\r\n", 1, 2},
        {"CSV", "--batch --format csv", "lata_policja\r\n20\r\n", "21\r\n", 2, 3},
        {"CSV, two jobs", "--batch --format csv --jobs 2", "lata_policja\r\n20\r\n", "21\r\n", 2, 3},
    };
    bool ok = true;
    for (const Case& c : cases)
        ok = run(argv[1], c) && ok;
    if (ok)
        std::printf("== each answer written while the pipe stayed open\n");
    return ok ? 0 : 1;
}
