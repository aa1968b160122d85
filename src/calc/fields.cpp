#include "fields.h"

namespace calc {

std::optional<EntryField> entryFieldByName(std::string_view name)
{
    for (const auto& f : kEntryFields)
        if (f.name == name)
            return f.field;
    return std::nullopt;
}

}  // namespace calc
