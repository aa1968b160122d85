#include "fields.h"

namespace calc {

std::optional<EntryField> entryFieldByName(std::string_view name)
{
    for (const auto& f : kEntryFields)
        if (f.name == name)
            return f.field;
    return std::nullopt;
}

std::optional<ResultBox> resultBoxByName(std::string_view name)
{
    for (const auto& b : kResultBoxes)
        if (b.name == name)
            return b.box;
    return std::nullopt;
}

}  // namespace calc
