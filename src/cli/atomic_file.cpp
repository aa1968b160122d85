#include "atomic_file.h"

#include "io_error.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#ifdef _WIN32
#include <fstream>
#include <random>
#include <system_error>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace cli {
namespace {

[[noreturn]] void fail(const std::string& step, int error)
{
    throw FileWriteError(step + ": " + systemErrorText(error), error);
}

}  // namespace

#ifdef _WIN32
std::string utf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

// Windows: the name is UTF-8 (a narrow name would be read in the ANSI code
// page); the temporary gets a random suffix and replaces the target by a
// rename, which Windows does with MoveFileEx and its replace flag.
void writeFileWhole(const std::string& path, std::string_view content)
{
    const std::filesystem::path target(std::u8string(path.begin(), path.end()));
    if (target.filename().empty())
        fail("nie podano nazwy pliku", EISDIR);
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    std::random_device random;
    std::filesystem::path temporary;
    std::error_code error;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder / (target.filename().wstring() + L"." + std::to_wstring(random()) + L".tmp");
        if (!std::filesystem::exists(temporary, error))
            break;
    }
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file)
        fail("nie można utworzyć pliku tymczasowego w folderze \"" + utf8(folder) + "\"", errno ? errno : EACCES);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    file.close();
    if (!file) {
        std::filesystem::remove(temporary, error);
        fail("zapis nie powiódł się", errno ? errno : EIO);
    }
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        fail("nie można zastąpić pliku", error.default_error_condition().value());
    }
}
#else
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
#endif

}  // namespace cli
