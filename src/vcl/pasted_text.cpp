#include "pasted_text.h"

namespace vcl {

std::string asOneLine(std::string_view pasted)
{
    if (pasted.ends_with("\r\n"))
        pasted.remove_suffix(2);
    else if (pasted.ends_with('\n') || pasted.ends_with('\r'))
        pasted.remove_suffix(1);
    std::string line;
    line.reserve(pasted.size());
    for (std::size_t i = 0; i < pasted.size(); ++i) {
        const char c = pasted[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        if (c == '\r' && i + 1 < pasted.size() && pasted[i + 1] == '\n')
            ++i;
        line += kShownLineEnd;
    }
    return line;
}

}  // namespace vcl
