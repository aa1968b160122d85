#pragma once
// A small RFC 4180 reader and writer: quoted fields may hold separators,
// quotes ("" inside quotes) and line breaks; lines end in LF or CRLF.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli::csv {

struct Record {
    std::vector<std::string> fields;
    long line = 0;                       // where the record starts, from 1
    std::optional<std::string> problem;  // set when the record is malformed
};

class Reader {
public:
    Reader(std::string_view text, char separator) : text_(text), separator_(separator) {}
    // The next record; nothing at the end. A malformed record is returned with
    // its problem, and reading goes on at the next line.
    std::optional<Record> next();

private:
    std::string_view text_;
    char separator_;
    size_t pos_ = 0;
    long line_ = 1;
};

// ';' when the header line has one outside quotes (as Polish spreadsheets
// write), else ','.
char detectSeparator(std::string_view text);
// The text without a UTF-8 byte-order mark; tells whether there was one.
std::string_view stripBom(std::string_view text, bool& hadBom);

// A field, quoted when it holds the separator, a quote or a line break.
std::string quote(const std::string& field, char separator);
std::string joinRecord(const std::vector<std::string>& fields, char separator);

}  // namespace cli::csv
