#include "formats/csv.h"

#include "formats/longest_line.h"
#include "text/find_byte.h"

#include <algorithm>
#include <cstring>

namespace formats::csv {
namespace {

// At most this many fields of room are set aside for a record in advance.
constexpr size_t kFieldsRoom = 64;
// The most read from the input at once.
constexpr std::streamsize kBlock = std::streamsize{1} << 16;
// The most text a quoted field may hold past its first line end: no more
// than a line may hold (longest_line.h).
constexpr size_t kLongestQuotedText = kLongestLine;

// The pieces of a plain line between its separators, in order.
template <class Take>
void eachPlainField(std::string_view line, char separator, Take take)
{
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == separator) {
            take(line.substr(start, i - start));
            start = i + 1;
        }
    take(line.substr(start));
}

// Whether each quote of a line without its line end opens a cell and closes
// it right before a separator or the line's end, with no quote and no CR
// between: the character-by-character reading then finds as cells the
// unquoted pieces between separators and the quoted cells' texts between
// their quotes. (A doubled quote or a line end inside quotes is read so.)
bool quotesCloseInCells(std::string_view line, char separator)
{
    if (text::findByte(line, '\r') != std::string_view::npos)
        return false;
    // From quote to quote: such lines hold few.
    for (size_t open = text::findByte(line, '"'); open != std::string_view::npos;) {
        if (open > 0 && line[open - 1] != separator)
            return false;
        const size_t close = text::findByte(line, '"', open + 1);
        if (close == std::string_view::npos || (close + 1 < line.size() && line[close + 1] != separator))
            return false;
        open = text::findByte(line, '"', close + 1);
    }
    return true;
}

// The cells of a line whose quotes close in cells (quotesCloseInCells), in
// order, each quoted one as the text between its quotes: a view of the line,
// unquoted where it stands. Returns the cells as appendQuoted writes them,
// joined by the separator: the line itself when every quoted cell holds the
// separator, else the line without the quotes of the others, in `room`.
template <class Take>
std::string_view eachQuotedField(std::string_view line, char separator, std::string& room, Take take)
{
    size_t copied = 0;          // the line up to here is in `room`
    for (size_t i = 0;; ++i) {  // at a cell's start
        if (i < line.size() && line[i] == '"') {
            const size_t close = text::findByte(line, '"', i + 1);
            const std::string_view inside = line.substr(i + 1, close - i - 1);
            take(inside);
            if (text::findByte(inside, separator) == std::string_view::npos) {  // written without its quotes
                if (copied == 0)
                    room.clear();
                room.append(line, copied, i - copied);
                room += inside;
                copied = close + 1;
            }
            i = close + 1;
        } else {
            const size_t start = i;
            for (; i < line.size() && line[i] != separator; ++i) {}
            take(line.substr(start, i - start));
        }
        if (i == line.size())
            break;
    }
    if (copied == 0)
        return line;
    room.append(line, copied);
    return room;
}

}  // namespace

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
    lastLineEnd_ = kNotLooked;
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

long Reader::skipBlankLines()
{
    long skipped = 0;
    for (int c = peek(); c == '\n' || c == '\r'; c = peek()) {
        get();
        if (c == '\r' && peek() == '\n')
            get();
        ++line_;
        ++skipped;
    }
    return skipped;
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
        if (scanned > kLongestLine) {
            // A quote that runs past the longest line: the first line alone is looked at.
            const size_t lineEnd = line.find_first_of("\r\n");
            if (lineEnd == std::string::npos)
                throw LineTooLong(line_);
            scanned = lineEnd;
            break;
        }
        if (!refill())
            break;
        line += pending_;
    }
    pending_ = std::move(line);
    pendingPos_ = 0;
    lastLineEnd_ = kNotLooked;
    return std::string_view(pending_).substr(0, scanned);
}

// The common line: whole in the pending text, ending in LF or CRLF, with no
// other CR, and no quote but those of cells quoted whole on it: its fields
// are the pieces between separators, as the character-by-character reading
// below would find them, taken at once.
std::optional<std::string_view> Reader::plainLine(bool& crlf, bool* quoted)
{
    const std::string_view rest = std::string_view(pending_).substr(pendingPos_);
    const size_t lf = text::findByte(rest, '\n');
    if (lf == std::string_view::npos)
        return std::nullopt;
    std::string_view line = rest.substr(0, lf);
    crlf = !line.empty() && line.back() == '\r';
    if (crlf)
        line.remove_suffix(1);
    // One pass with no early exit: such lines are nearly all plain.
    bool quoteOrCr = false;
    for (const char c : line)
        quoteOrCr |= (c == '"') | (c == '\r');
    // A spreadsheet quotes a cell holding the separator: such a row stays here.
    if (quoteOrCr && (quoted == nullptr || !quotesCloseInCells(line, separator_)))
        return std::nullopt;
    if (quoted != nullptr)
        *quoted = quoteOrCr;
    if (line.size() > kLongestLine)
        throw LineTooLong(line_);
    ++line_;
    pendingPos_ += lf + 1;
    return line;
}

bool Reader::takePlainLine(Record& record)
{
    bool crlf = false;
    const std::optional<std::string_view> line = plainLine(crlf, nullptr);
    if (!line)
        return false;
    eachPlainField(*line, separator_, [&](std::string_view field) { record.fields.emplace_back(field); });
    record.blank = line->empty();
    record.plain = true;
    record.lineEnd = crlf ? "\r\n" : "\n";
    record.lastLine = record.line;
    fieldsSeen_ = std::min(record.fields.size(), kFieldsRoom);
    return true;
}

bool Reader::nextPlainLine(std::string_view& line, long& number, bool& quoted)
{
    if (peek() < 0)
        return false;
    number = line_;
    bool crlf = false;
    const std::optional<std::string_view> plain = plainLine(crlf, &quoted);
    if (plain)
        line = *plain;
    return plain.has_value();
}

bool Reader::waits()
{
    // A line end ahead: the next record's first line is here whole. The
    // last one in the text read is looked for once, from its end.
    if (lastLineEnd_ == kNotLooked)
        lastLineEnd_ = pending_.find_last_of("\r\n");
    if (lastLineEnd_ != std::string::npos && lastLineEnd_ >= pendingPos_)
        return false;
    return input_->in_avail() == 0;
}

void splitPlainLine(std::string_view line, char separator, std::vector<std::string_view>& fields)
{
    eachPlainField(line, separator, [&](std::string_view field) { fields.push_back(field); });
}

std::string_view splitQuotedLine(std::string_view line, char separator, std::vector<std::string_view>& fields,
                                 std::string& room)
{
    return eachQuotedField(line, separator, room, [&](std::string_view field) { fields.push_back(field); });
}

std::optional<Record> Reader::next()
{
    if (peek() < 0)
        return std::nullopt;
    Record record;
    record.line = line_;
    record.fields.reserve(fieldsSeen_);
    if (takePlainLine(record))
        return record;
    std::string field;
    const auto fail = [&](std::string problem) {
        if (!record.problem)
            record.problem = std::move(problem);
    };
    long quoteLine = line_;
    // The first quoted field of the record to run past a line end: the line
    // it opened on, the fields before it, its text up to that line end and
    // the line end; and all that has been read after it, so that the record
    // can be taken back to that one line when the quote turns out stray.
    struct Opening {
        long line;
        size_t fields;
        std::string text;
        std::string lineEnd;
        std::optional<std::string> problem;
    };
    std::optional<Opening> opening;
    std::string after;
    // The bytes of the line being read before its end: no line is longer than kLongestLine.
    size_t lineBytes = 0;
    const auto count = [&](size_t bytes) {
        lineBytes += bytes;
        if (lineBytes > kLongestLine)
            throw LineTooLong(line_);
    };
    const auto take = [&] {
        const int c = get();
        if (opening && c >= 0)
            after += static_cast<char>(c);
        if (c >= 0 && c != '\n' && c != '\r')
            count(1);
        return c;
    };
    const auto takeRun = [&](size_t stop) {
        count(stop - pendingPos_);
        field.append(pending_, pendingPos_, stop - pendingPos_);
        if (opening)
            after.append(pending_, pendingPos_, stop - pendingPos_);
        pendingPos_ = stop;
    };
    // The record is that one line alone, and what followed it is read again as rows.
    const auto stray = [&] {
        pending_ = std::move(after) + pending_.substr(pendingPos_);
        pendingPos_ = 0;
        lastLineEnd_ = kNotLooked;
        record.fields.resize(opening->fields);
        record.fields.push_back(std::move(opening->text));
        record.lineEnd = opening->lineEnd;
        record.lastLine = opening->line;
        record.blank = false;
        record.problem = std::move(opening->problem);
        line_ = opening->line + 1;
        fail(pending_.empty() ? "brak zamykającego cudzysłowu"
                              : "cudzysłów otwarty w tym wierszu nie jest zamknięty; wiersz odczytano do końca linii");
        return std::move(record);
    };
    // A record over several lines holds only with as many fields as the header.
    const auto wrongShape = [&] { return opening && expectedFields_ > 0 && record.fields.size() != expectedFields_; };
    bool any = false;

    enum class State { FieldStart, Unquoted, Quoted, AfterQuote } state = State::FieldStart;
    for (int c = take(); c >= 0; c = take()) {
        const char ch = static_cast<char>(c);
        if (state == State::Quoted) {
            if (ch == '"') {
                if (peek() == '"') {
                    field += '"';
                    take();
                    continue;
                }
                // A field over several lines holds only when it closes as a field does.
                const int next = peek();
                if (line_ > quoteLine && next >= 0 && next != separator_ && next != '\r' && next != '\n')
                    return stray();
                state = State::AfterQuote;
                continue;
            }
            if (ch == '\n' || ch == '\r') {
                const std::string end = ch == '\r' && peek() == '\n' ? "\r\n" : std::string(1, ch);
                if (end.size() == 2)
                    take();
                ++line_;
                lineBytes = 0;
                if (!opening) {
                    opening = Opening{quoteLine, record.fields.size(), field, end, record.problem};
                    after.clear();
                }
                field += end;
                // No spreadsheet cell is this long: the quote that opened it is a stray one.
                if (after.size() > kLongestQuotedText)
                    return stray();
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
            takeRun(stop);
            continue;
        }
        if (ch == '\n' || ch == '\r') {
            record.lineEnd = ch == '\r' && peek() == '\n' ? "\r\n" : std::string(1, ch);
            if (record.lineEnd == "\r\n")
                take();
            record.lastLine = line_;
            ++line_;
            record.blank = !any;
            record.fields.push_back(std::move(field));
            if (wrongShape())
                return stray();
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
            takeRun(stop);
        }
    }
    if (state == State::Quoted) {
        if (line_ > quoteLine)  // the open quote has taken line ends
            return stray();
        fail("brak zamykającego cudzysłowu");
    }
    record.lastLine = line_;
    record.fields.push_back(std::move(field));
    if (wrongShape())
        return stray();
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
