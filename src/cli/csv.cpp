#include "csv.h"

namespace cli::csv {

std::string_view stripBom(std::string_view text, bool& hadBom)
{
    hadBom = text.starts_with("\xEF\xBB\xBF");
    return hadBom ? text.substr(3) : text;
}

char detectSeparator(std::string_view text)
{
    bool quoted = false;
    for (char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted && c == ';')
            return ';';
    }
    return ',';
}

std::optional<Record> Reader::next()
{
    if (pos_ >= text_.size())
        return std::nullopt;
    Record record;
    record.line = line_;
    std::string field;
    const auto fail = [&](std::string problem) {
        if (!record.problem)
            record.problem = std::move(problem);
    };

    enum class State { FieldStart, Unquoted, Quoted, AfterQuote } state = State::FieldStart;
    while (pos_ < text_.size()) {
        const char c = text_[pos_++];
        if (c == '\n')
            ++line_;
        if (state == State::Quoted) {
            if (c == '"') {
                if (pos_ < text_.size() && text_[pos_] == '"') {
                    field += '"';
                    ++pos_;
                } else {
                    state = State::AfterQuote;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (c == '\n' || (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n')) {
            if (c == '\r') {
                ++pos_;
                ++line_;
            }
            record.fields.push_back(std::move(field));
            return record;
        }
        if (c == separator_) {
            record.fields.push_back(std::move(field));
            field.clear();
            state = State::FieldStart;
        } else if (c == '"' && state == State::FieldStart) {
            state = State::Quoted;
        } else if (c == '"') {
            fail("cudzysłów wewnątrz pola bez cudzysłowu");
            field += c;
        } else if (state == State::AfterQuote) {
            fail("znak po zamykającym cudzysłowie");
            field += c;
        } else {
            field += c;
            state = State::Unquoted;
        }
    }
    if (state == State::Quoted)
        fail("brak zamykającego cudzysłowu");
    record.fields.push_back(std::move(field));
    return record;
}

std::string quote(const std::string& field, char separator)
{
    if (field.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos)
        return field;
    std::string out = "\"";
    for (char c : field) {
        out += c;
        if (c == '"')
            out += '"';
    }
    out += '"';
    return out;
}

std::string joinRecord(const std::vector<std::string>& fields, char separator)
{
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += separator;
        line += quote(fields[i], separator);
    }
    return line;
}

}  // namespace cli::csv
