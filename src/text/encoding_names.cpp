#include "text/encoding_names.h"

#include <array>
#include <utility>

namespace text {

std::optional<ByteEncoding> encodingNamed(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, ByteEncoding>, 7> kNames{{
        {"utf-8", ByteEncoding::Utf8},
        {"utf8", ByteEncoding::Utf8},
        {"windows-1250", ByteEncoding::Windows1250},
        {"cp1250", ByteEncoding::Windows1250},
        {"iso-8859-2", ByteEncoding::Iso8859_2},
        {"latin2", ByteEncoding::Iso8859_2},
        {"auto", ByteEncoding::Unknown},
    }};
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (const auto& [known, encoding] : kNames)
        if (known.size() == name.size()) {
            bool same = true;
            for (size_t i = 0; i < known.size() && same; ++i)
                same = lower(name[i]) == known[i];
            if (same)
                return encoding;
        }
    return std::nullopt;
}

}  // namespace text
