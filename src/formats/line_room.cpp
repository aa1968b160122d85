#include "formats/line_room.h"

namespace formats {

void LineRoom::spill(std::string_view text)
{
    flush();
    if (text.size() > room_.size())
        line_ += text;
    else
        put(text);
}

}  // namespace formats
