#include "io_error.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace cli {

std::string systemErrorText(int error)
{
    static constexpr std::pair<int, const char*> kTexts[]{
        {ENOENT, "nie ma takiego pliku ani folderu"},
        {ENOTDIR, "część ścieżki nie jest folderem"},
        {EISDIR, "to jest folder, nie plik"},
        {EACCES, "brak uprawnień"},
        {EPERM, "operacja niedozwolona"},
        {EROFS, "system plików tylko do odczytu"},
        {ENOSPC, "brak miejsca na dysku"},
#ifdef EDQUOT  // not on Windows
        {EDQUOT, "przekroczony przydział miejsca na dysku"},
#endif
        {EFBIG, "plik za duży"},
        {EIO, "błąd wejścia-wyjścia urządzenia"},
        {EBADF, "strumień jest zamknięty"},
        {ENAMETOOLONG, "nazwa za długa"},
        {EPIPE, "odbiorca zamknął potok"},
        {EINVAL, "strumień nie obsługuje tej operacji"},
    };
    for (const auto& [code, text] : kTexts)
        if (code == error)
            return std::string(text) + " (errno " + std::to_string(error) + ")";
    if (error == 0)
        return "nieznany błąd";
    return std::string(std::strerror(error)) + " (errno " + std::to_string(error) + ")";
}

}  // namespace cli
