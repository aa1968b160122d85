#include "text/cut_text.h"

#include "text/polish_count.h"
#include "text/utf8.h"

namespace text {

std::string cutMark(size_t characters)
{
    return "… (razem " + countText(static_cast<long long>(characters), kCharacters) + ")";
}

std::string cutInMiddle(std::string text, size_t shown, size_t head, size_t tail)
{
    const size_t count = leadBytes(text);
    if (count <= shown)
        return text;
    return text.substr(0, byteOfCharacter(text, head)) + " " + cutMark(count) + " … "
        + text.substr(byteOfCharacter(text, count - tail));
}

}  // namespace text
