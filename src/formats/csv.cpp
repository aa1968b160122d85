#include "formats/csv.h"

#include <algorithm>

namespace formats::csv {
namespace {

// At most this many fields of room are set aside for a record in advance.
constexpr size_t kFieldsRoom = 64;
// The most read from the input at once.
constexpr std::streamsize kBlock = std::streamsize{1} << 16;

}  // namespace

std::string_view stripBom(std::string_view text, bool& hadBom)
{
    hadBom = text.starts_with("\xEF\xBB\xBF");
    return hadBom ? text.substr(3) : text;
}

char detectSeparator(std::string_view text)
{
    bool quoted = false;
    bool tab = false;
    for (char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted && c == ';')
            return ';';
        else if (!quoted && c == '\t')
            tab = true;
    }
    return tab ? '\t' : ',';
}

Reader::Reader(std::streambuf& input, std::string pending, char separator)
    : input_(&input), pending_(std::move(pending)), separator_(separator)
{}

Reader::Reader(std::string_view text, char separator)
    : owned_(std::make_unique<std::stringbuf>(std::string(text))), input_(owned_.get()), separator_(separator)
{}

bool Reader::refill()
{
    using Traits = std::streambuf::traits_type;
    pending_.clear();
    pendingPos_ = 0;
    if (pending_.capacity() > 4 * kBlock)
        pending_.shrink_to_fit();
    if (Traits::eq_int_type(input_->sgetc(), Traits::eof()))
        return false;
    // What the input holds already, so that reading never waits for more.
    const std::streamsize wanted = std::clamp<std::streamsize>(input_->in_avail(), 1, kBlock);
    pending_.resize(static_cast<size_t>(wanted));
    pending_.resize(static_cast<size_t>(input_->sgetn(pending_.data(), wanted)));
    return !pending_.empty();
}

int Reader::get()
{
    if (pendingPos_ == pending_.size() && !refill())
        return -1;
    return static_cast<unsigned char>(pending_[pendingPos_++]);
}

int Reader::peek()
{
    if (pendingPos_ == pending_.size() && !refill())
        return -1;
    return static_cast<unsigned char>(pending_[pendingPos_]);
}

std::string_view Reader::peekFirstLine()
{
    // Move the first line into the pending text, so that reading starts over.
    std::string line = pending_.substr(pendingPos_);
    pending_.clear();
    pendingPos_ = 0;
    bool quoted = false;
    size_t scanned = 0;
    for (;;) {
        for (; scanned < line.size(); ++scanned) {
            const char c = line[scanned];
            if (c == '"')
                quoted = !quoted;
            else if (!quoted && (c == '\n' || c == '\r'))
                break;
        }
        if (scanned < line.size())
            break;
        if (!refill())
            break;
        line += pending_;
    }
    pending_ = std::move(line);
    pendingPos_ = 0;
    return std::string_view(pending_).substr(0, scanned);
}

std::optional<Record> Reader::next()
{
    if (peek() < 0)
        return std::nullopt;
    Record record;
    record.line = line_;
    record.fields.reserve(fieldsSeen_);
    std::string field;
    // A quoted field that goes past a line end: where its opening line ends
    // in `field`, that line end, and where a "" pair became one quote after
    // it, so that the text after the line end can be read again as it came
    // when the quote turns out unbalanced.
    long quoteLine = line_;
    std::optional<size_t> openingLineEnd;
    std::string lineEndInQuotes;
    std::vector<size_t> pairsAfter;
    const auto fail = [&](std::string problem) {
        if (!record.problem)
            record.problem = std::move(problem);
    };
    // The quote opened on `quoteLine` is taken as a stray one: the record is
    // that line alone and what follows it is read again as rows.
    const auto unbalanced = [&](std::string_view unread) {
        std::string rest;
        size_t from = *openingLineEnd + lineEndInQuotes.size();
        for (const size_t pair : pairsAfter) {
            rest.append(field, from, pair + 1 - from);
            rest += '"';
            from = pair + 1;
        }
        rest.append(field, from);
        rest.append(unread);
        rest.append(pending_, pendingPos_);
        pending_ = std::move(rest);
        pendingPos_ = 0;
        field.resize(*openingLineEnd);
        record.lineEnd = lineEndInQuotes;
        line_ = quoteLine + 1;
        fail(pending_.empty() ? "brak zamykającego cudzysłowu"
                              : "cudzysłów otwarty w tym wierszu nie jest zamknięty; wiersz odczytano do końca linii");
        record.fields.push_back(std::move(field));
        record.lastLine = quoteLine;
        return std::move(record);
    };
    bool any = false;

    enum class State { FieldStart, Unquoted, Quoted, AfterQuote } state = State::FieldStart;
    for (int c = get(); c >= 0; c = get()) {
        const char ch = static_cast<char>(c);
        if (state == State::Quoted) {
            if (ch == '"') {
                if (peek() == '"') {
                    if (openingLineEnd)
                        pairsAfter.push_back(field.size());
                    field += '"';
                    get();
                    continue;
                }
                // A field over several lines holds only when it closes as a field does.
                const int after = peek();
                if (openingLineEnd && after >= 0 && after != separator_ && after != '\r' && after != '\n')
                    return unbalanced("\"");
                state = State::AfterQuote;
                continue;
            }
            if (ch == '\n' || ch == '\r') {
                const std::string end = ch == '\r' && peek() == '\n' ? "\r\n" : std::string(1, ch);
                if (end.size() == 2)
                    get();
                ++line_;
                if (!openingLineEnd) {
                    openingLineEnd = field.size();
                    lineEndInQuotes = end;
                }
                field += end;
                continue;
            }
            // The rest of a run of plain characters at once.
            size_t stop = pendingPos_;
            for (; stop < pending_.size(); ++stop) {
                const char next = pending_[stop];
                if (next == '"' || next == '\r' || next == '\n')
                    break;
            }
            field += ch;
            field.append(pending_, pendingPos_, stop - pendingPos_);
            pendingPos_ = stop;
            continue;
        }
        if (ch == '\n' || ch == '\r') {
            record.lineEnd = ch == '\r' && peek() == '\n' ? "\r\n" : std::string(1, ch);
            if (record.lineEnd == "\r\n")
                get();
            record.lastLine = line_;
            ++line_;
            record.blank = !any;
            record.fields.push_back(std::move(field));
            fieldsSeen_ = std::min(record.fields.size(), kFieldsRoom);
            return record;
        }
        any = true;
        if (ch == separator_) {
            record.fields.push_back(std::move(field));
            field.clear();
            state = State::FieldStart;
        } else if (ch == '"' && state == State::FieldStart) {
            state = State::Quoted;
            quoteLine = line_;
            openingLineEnd.reset();
            pairsAfter.clear();
        } else if (ch == '"') {
            fail("cudzysłów wewnątrz pola bez cudzysłowu");
            field += ch;
        } else if (state == State::AfterQuote) {
            fail("znak po zamykającym cudzysłowie");
            field += ch;
        } else {
            field += ch;
            state = State::Unquoted;
            // The rest of a run of plain characters at once.
            size_t stop = pendingPos_;
            for (; stop < pending_.size(); ++stop) {
                const char next = pending_[stop];
                if (next == separator_ || next == '"' || next == '\r' || next == '\n')
                    break;
            }
            field.append(pending_, pendingPos_, stop - pendingPos_);
            pendingPos_ = stop;
        }
    }
    if (state == State::Quoted) {
        if (openingLineEnd)
            return unbalanced("");
        fail("brak zamykającego cudzysłowu");
    }
    record.lastLine = line_;
    record.fields.push_back(std::move(field));
    return record;
}

void appendQuoted(std::string& out, std::string_view field, char separator)
{
    const bool plain = std::none_of(field.begin(), field.end(), [separator](char c) {
        return c == separator || c == '"' || c == '\r' || c == '\n';
    });
    if (plain) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        out += c;
        if (c == '"')
            out += '"';
    }
    out += '"';
}

std::string quote(const std::string& field, char separator)
{
    std::string out;
    appendQuoted(out, field, separator);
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

}  // namespace formats::csv
