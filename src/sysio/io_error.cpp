#include "sysio/io_error.h"

#include <cerrno>
#include <utility>

namespace sysio {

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
        {EAGAIN, "zasób chwilowo niedostępny"},
        {EINTR, "przerwano"},
        {ENXIO, "nie ma takiego urządzenia ani adresu"},
        {ENODEV, "nie ma takiego urządzenia"},
        {EBUSY, "urządzenie lub zasób zajęty"},
        {EEXIST, "plik już istnieje"},
        {EXDEV, "inny system plików"},
#ifdef ETXTBSY
        {ETXTBSY, "plik jest w użyciu"},
#endif
        {ESPIPE, "strumień nie pozwala na przesuwanie"},
        {EMFILE, "za dużo otwartych plików"},
        {ENFILE, "za dużo otwartych plików w systemie"},
        {ENOMEM, "brak pamięci"},
#ifdef ELOOP
        {ELOOP, "za dużo dowiązań symbolicznych"},
#endif
        {ENOTEMPTY, "folder nie jest pusty"},
        {EMLINK, "za dużo dowiązań"},
#ifdef ECONNRESET
        {ECONNRESET, "połączenie zerwane przez drugą stronę"},
#endif
#ifdef ENOTCONN
        {ENOTCONN, "gniazdo nie jest połączone"},
#endif
#ifdef ETIMEDOUT
        {ETIMEDOUT, "przekroczony czas oczekiwania"},
#endif
#ifdef ESTALE
        {ESTALE, "nieaktualny uchwyt pliku sieciowego"},
#endif
    };
    for (const auto& [code, text] : kTexts)
        if (code == error)
            return std::string(text) + " (errno " + std::to_string(error) + ")";
    if (error == 0)
        return "nieznany błąd";
    // No system text: it would come in English.
    return "błąd systemu (errno " + std::to_string(error) + ")";
}

}  // namespace sysio
