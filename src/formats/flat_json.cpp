#include "formats/flat_json.h"

#include "text/find_byte.h"

#include <array>
#include <bitset>
#include <cstdint>

namespace formats {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// What each byte is inside a quoted text of the short road.
enum class InText : uint8_t { plain, end, other };

constexpr std::array<InText, 256> kInText = [] {
    std::array<InText, 256> table{};
    for (size_t c = 0; c < table.size(); ++c)
        table[c] = c == '"' ? InText::end : c < 0x20 || c >= 0x7F || c == '\\' ? InText::other : InText::plain;
    return table;
}();

// One pass over the line, a character at a time, no copies.
class Cursor {
public:
    explicit Cursor(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    void skipBlanks()
    {
        while (at_ != end_ && isBlank(*at_))
            ++at_;
    }
    bool take(char c)
    {
        skipBlanks();
        if (at_ != end_ && *at_ == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool atEnd()
    {
        skipBlanks();
        return at_ == end_;
    }
    // A quoted text up to the next quote, as it stands: a field's name is
    // matched whole, so a text with an escape or a control character in it
    // is no name anyway.
    bool quoted(std::string_view& out)
    {
        if (!take('"'))
            return false;
        const char* const quote = text::findByte(at_, static_cast<size_t>(end_ - at_), '"');
        if (quote == nullptr)
            return false;
        const char* const start = at_;
        at_ = quote;
        out = std::string_view(start, static_cast<size_t>(at_ - start));
        ++at_;
        return true;
    }
    // A quoted text of printable ASCII without a backslash.
    bool plainText(std::string_view& out)
    {
        if (!take('"'))
            return false;
        const char* const start = at_;
        for (; at_ != end_; ++at_) {
            const InText kind = kInText[static_cast<unsigned char>(*at_)];
            if (kind == InText::plain)
                continue;
            if (kind == InText::other)
                return false;
            out = std::string_view(start, static_cast<size_t>(at_ - start));
            ++at_;
            return true;
        }
        return false;
    }

private:
    const char* at_;
    const char* end_;
};

}  // namespace

bool readFlatEntries(std::string_view line, EntryViews& entries)
{
    const size_t before = entries.size();
    const auto giveUp = [&] {
        entries.resize(before);
        return false;
    };
    Cursor cursor(line);
    if (!cursor.take('{'))
        return false;
    std::bitset<calc::kEntryFieldCount> seen;
    if (!cursor.take('}')) {
        do {
            std::string_view name;
            std::string_view value;
            if (!cursor.quoted(name) || !cursor.take(':') || !cursor.plainText(value))
                return giveUp();
            const auto field = calc::entryFieldByName(name);
            if (!field || seen.test(static_cast<size_t>(*field)))
                return giveUp();
            seen.set(static_cast<size_t>(*field));
            entries.emplace_back(*field, value);
        } while (cursor.take(','));
        if (!cursor.take('}'))
            return giveUp();
    }
    return cursor.atEnd() ? true : giveUp();
}

}  // namespace formats
