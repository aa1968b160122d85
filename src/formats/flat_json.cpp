#include "formats/flat_json.h"

#include <algorithm>
#include <bitset>

namespace formats {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    void skipBlanks()
    {
        while (pos_ < text_.size() && isBlank(text_[pos_]))
            ++pos_;
    }
    bool take(char c)
    {
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool atEnd()
    {
        skipBlanks();
        return pos_ == text_.size();
    }
    // A quoted text of printable ASCII without a backslash.
    bool plainText(std::string_view& out)
    {
        if (!take('"'))
            return false;
        const size_t end = text_.find('"', pos_);
        if (end == std::string_view::npos)
            return false;
        out = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        return std::all_of(out.begin(), out.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u >= 0x20 && u < 0x7F && c != '\\';
        });
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace

bool readFlatEntries(std::string_view line, answers::Assignments& entries)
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
            if (!cursor.plainText(name) || !cursor.take(':') || !cursor.plainText(value))
                return giveUp();
            const auto field = calc::entryFieldByName(name);
            if (!field || seen.test(static_cast<size_t>(*field)))
                return giveUp();
            seen.set(static_cast<size_t>(*field));
            entries.emplace_back(*field, std::string(value));
        } while (cursor.take(','));
        if (!cursor.take('}'))
            return giveUp();
    }
    return cursor.atEnd() ? true : giveUp();
}

}  // namespace formats
