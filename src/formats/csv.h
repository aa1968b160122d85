#pragma once
// A streaming RFC 4180 reader and a writer: quoted fields may hold
// separators, quotes ("" inside quotes) and line breaks; lines end in LF,
// CRLF or CR. The reader holds one record at a time.

#include <memory>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace formats::csv {

struct Record {
    std::vector<std::string> fields;
    long line = 0;                       // where the record starts, from 1
    long lastLine = 0;                   // where it ends: later than `line` when a quoted field holds line ends
    std::optional<std::string> problem;  // set when the record is malformed
    std::string lineEnd;                 // "\n", "\r\n", "\r", or empty at the end of the input
    bool blank = false;                  // an empty line: nothing before its end
    bool plain = false;                  // known to hold no separator, quote or line end in any field
};

class Reader {
public:
    // Reads `input` as it comes; `pending` is read before it.
    Reader(std::streambuf& input, std::string pending, char separator);
    // Reads a text held in memory (the CSV tests read their cases so).
    Reader(std::string_view text, char separator);

    void setSeparator(char separator) { separator_ = separator; }
    // The fields of the header: a record over several lines must have as
    // many, else the quote that made it so is taken as a stray one.
    void expectFields(size_t count) { expectedFields_ = count; }
    // Empty lines at the start skipped; returns how many.
    long skipBlankLines();
    // The first line (up to its end outside quotes) without consuming it.
    std::string_view peekFirstLine();

    // The next record; nothing at the end. A malformed record is returned
    // with its problem and reading goes on after it. A quoted field holds
    // line ends only when it closes as a field does (before a separator, a
    // line end or the end of the input), when the record then has as many
    // fields as expected, and within the longest text a spreadsheet cell
    // holds; else the quote is reported on its own line's record, and reading
    // goes on at the next line: no row swallows another, and a stray quote
    // never holds the rest of the input. A line longer than kLongestLine
    // (longest_line.h) throws LineTooLong, here and in nextPlainLine() and
    // peekFirstLine(): no more than that and a block is ever held of a line.
    std::optional<Record> next();
    // The next line when it is plain: whole in the text read so far, ending
    // in LF or CRLF, with no other CR, and with no quote but those of cells
    // quoted whole, each closing right before a separator or the line end
    // with no quote inside. Its fields, as next() would find them, are the
    // pieces between separators (splitPlainLine), or when `quoted` (it has
    // such cells) splitQuotedLine's. The view, without its line end, holds
    // until the next read; `number` is its line. False, having read nothing,
    // for any other line.
    bool nextPlainLine(std::string_view& line, long& number, bool& quoted);
    // Whether reading the next record would wait for the input: no line
    // end is left in the text read, and the input has none ready (its
    // in_avail() is 0: a pipe or a terminal with nothing in it for now).
    bool waits();

private:
    bool refill();  // the pending text from the input, false at its end
    bool takePlainLine(Record& record);
    // The plain line at the reading position, taken; its line end in `crlf`.
    // With `quoted`, a line with cells quoted whole is one too, and said so
    // there; without, a line with a quote is not (next() reads it).
    std::optional<std::string_view> plainLine(bool& crlf, bool* quoted);
    int get();
    int peek();

    std::unique_ptr<std::stringbuf> owned_;
    std::streambuf* input_;
    static constexpr size_t kNotLooked = std::string::npos - 1;
    std::string pending_;
    size_t pendingPos_ = 0;
    size_t lastLineEnd_ = kNotLooked;  // the last line end in pending_ (npos: none), once looked for
    char separator_;
    long line_ = 1;
    size_t fieldsSeen_ = 1;      // the fields of the last record: room for the next
    size_t expectedFields_ = 0;  // none known
};

// ';' when the header line has one outside quotes (as Polish spreadsheets
// write), else a tab when it has one ("Unicode text"), else ','.
char detectSeparator(std::string_view text);

// The fields of a plain line (Reader::nextPlainLine), appended to `fields`.
void splitPlainLine(std::string_view line, char separator, std::vector<std::string_view>& fields);
// The fields of a plain line with quoted cells, appended to `fields`: views
// of the line, a quoted cell's without its quotes. Returns the fields as
// appendQuoted writes them, joined by the separator: the line itself when
// each quoted one holds the separator, else a text made in `room`.
std::string_view splitQuotedLine(std::string_view line, char separator, std::vector<std::string_view>& fields,
                                 std::string& room);

// A field, quoted when it holds the separator, a quote or a line break.
std::string quote(const std::string& field, char separator);
void appendQuoted(std::string& out, std::string_view field, char separator);
std::string joinRecord(const std::vector<std::string>& fields, char separator);

}  // namespace formats::csv
