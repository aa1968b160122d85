#include "atomic_file.h"

#include "io_error.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {
namespace {

[[noreturn]] void fail(const std::string& step, int error)
{
    throw FileWriteError(step + ": " + systemErrorText(error), error);
}

}  // namespace

void writeFileWhole(const std::string& path, std::string_view content)
{
    const std::filesystem::path target(path);
    if (target.filename().empty())
        fail("nie podano nazwy pliku", EISDIR);
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        fail("nie można utworzyć pliku tymczasowego w folderze \"" + folder.string() + "\"", errno);

    const auto abandon = [&](const std::string& step, int error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        fail(step, error);
    };
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0)
        abandon("nie można ustawić uprawnień pliku tymczasowego", errno);
    for (size_t done = 0; done < content.size();) {
        const ssize_t written = ::write(fd, content.data() + done, content.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            abandon("zapis nie powiódł się", errno);
        done += static_cast<size_t>(written);
    }
    if (::fsync(fd) != 0 && errno != EINVAL)
        abandon("zapis na dysk nie powiódł się", errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        fail("zamknięcie pliku nie powiodło się", error);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        fail("nie można zastąpić pliku", error);
    }
}

}  // namespace cli
