// The CSV batch on any bytes: it ends without a crash; its output reads back
// through a strict RFC 4180 reader; and every record of a small reference
// reader, written line by line from the rules, is answered by exactly one
// output row, holding its cells when it is well-formed and naming its line
// when it is not, and a record over several lines is noted with its lines.

#include "batch/csv_batch.h"
#include "fuzz_common.h"
#include "text/iso8859_2.h"
#include "text/utf8.h"
#include "text/windows1250.h"

#include <cstdint>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// RFC 4180 read without forgiving anything: fields quoted only whole, ""
// only inside quotes, every record ending in `newline` (or, when `newline`
// is empty, in any of LF, CRLF and CR, with empty lines skipped). Nothing
// when the text breaks a rule.
std::optional<Rows> strictRead(std::string_view text, char separator, std::string_view newline)
{
    Rows rows;
    size_t i = 0;
    while (i < text.size()) {
        std::vector<std::string> row;
        bool lineStart = true;
        for (;;) {
            std::string field;
            if (i < text.size() && text[i] == '"') {
                for (++i;; ++i) {
                    if (i >= text.size())
                        return std::nullopt;
                    if (text[i] == '"') {
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            field += '"';
                            ++i;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    field += text[i];
                }
                lineStart = false;
            } else {
                while (i < text.size() && text[i] != separator && text[i] != '\r' && text[i] != '\n') {
                    if (text[i] == '"')
                        return std::nullopt;
                    field += text[i++];
                    lineStart = false;
                }
            }
            row.push_back(std::move(field));
            if (i < text.size() && text[i] == separator) {
                ++i;
                lineStart = false;
                continue;
            }
            break;
        }
        size_t end = 0;
        if (newline.empty()) {
            if (i < text.size())
                end = text.compare(i, 2, "\r\n") == 0 ? 2 : (text[i] == '\r' || text[i] == '\n' ? 1 : 0);
            if (i < text.size() && end == 0)
                return std::nullopt;
        } else {
            if (text.compare(i, newline.size(), newline) != 0)
                return std::nullopt;
            end = newline.size();
        }
        i += end;
        if (!(newline.empty() && lineStart && row.size() == 1))  // an empty line is no record
            rows.push_back(std::move(row));
    }
    return rows;
}

// The rules, line by line: a record starts at a line; a field that opens
// with a quote ends at the next lone quote; when that quote is on a later
// line, the record goes on over the lines only if the quote closes the field
// (a separator, a line end or the end follows) and the record then has as
// many cells as the header; else, or when no quote closes it and a line end
// follows the opening one, the record is its first line alone and reading
// starts again at the next line. (The inputs are shorter than the
// longest cell, the limit past which a quote is stray whatever follows.)
struct RefRecord {
    long line = 0;
    long lastLine = 0;
    std::vector<std::string> cells;
    bool wellFormed = true;
};

size_t lineEndSize(std::string_view text, size_t i)
{
    if (i >= text.size())
        return 0;
    if (text.compare(i, 2, "\r\n") == 0)
        return 2;
    return text[i] == '\r' || text[i] == '\n' ? 1 : 0;
}

std::vector<RefRecord> referenceRead(std::string_view text, char separator)
{
    // Where each line starts (from 1), to restart at a line.
    std::vector<size_t> lineStarts{0};
    for (size_t i = 0; i < text.size();) {
        const size_t end = lineEndSize(text, i);
        i += end == 0 ? 1 : end;
        if (end > 0)
            lineStarts.push_back(i);
    }
    std::vector<RefRecord> records;
    size_t line = 1;  // the line the next record starts at
    while (line <= lineStarts.size() && lineStarts[line - 1] < text.size()) {
        size_t i = lineStarts[line - 1];
        if (lineEndSize(text, i) > 0) {  // an empty line is no record
            ++line;
            continue;
        }
        RefRecord record;
        record.line = static_cast<long>(line);
        size_t current = line;  // the line `i` is on
        size_t restart = 0;     // when set, the line the next record starts at
        for (;;) {
            std::string cell;
            if (i < text.size() && text[i] == '"') {
                const size_t open = i;
                size_t close = open + 1;
                for (; close < text.size(); ++close)
                    if (text[close] == '"') {
                        if (close + 1 < text.size() && text[close + 1] == '"')
                            ++close;
                        else
                            break;
                    }
                const std::string_view inside = text.substr(open + 1, close - open - 1);
                const bool overLines = inside.find_first_of("\r\n") != std::string_view::npos;
                const size_t after = close + 1;
                const bool closes = close < text.size()
                    && (after >= text.size() || text[after] == separator || lineEndSize(text, after) > 0);
                if (overLines && !closes) {
                    record.wellFormed = false;
                    restart = line + 1;
                    break;
                }
                for (size_t k = 0; k < inside.size(); ++k) {
                    cell += inside[k];
                    if (inside[k] == '"')
                        ++k;  // the second of a pair
                }
                for (size_t k = 0; k < inside.size();) {
                    const size_t end = lineEndSize(inside, k);
                    current += end > 0 ? 1 : 0;
                    k += end > 0 ? end : 1;
                }
                i = std::min(after, text.size());
                if (close >= text.size()) {
                    record.wellFormed = false;
                } else if (!closes) {
                    record.wellFormed = false;
                    while (i < text.size() && text[i] != separator && lineEndSize(text, i) == 0)
                        ++i;
                }
            } else {
                while (i < text.size() && text[i] != separator && lineEndSize(text, i) == 0) {
                    record.wellFormed = record.wellFormed && text[i] != '"';
                    cell += text[i++];
                }
            }
            record.cells.push_back(std::move(cell));
            if (i < text.size() && text[i] == separator) {
                ++i;
                continue;
            }
            break;
        }
        // A record over several lines holds only with as many cells as the header.
        if (!restart && current > line && !records.empty() && record.cells.size() != records.front().cells.size()) {
            record.wellFormed = false;
            restart = line + 1;
        }
        record.lastLine = static_cast<long>(restart ? restart - 1 : current);
        records.push_back(std::move(record));
        line = restart ? restart : current + 1;
    }
    return records;
}

// Where the answers do not fit the input read as `text`: nothing when they do.
std::optional<std::string> mismatchWith(const std::string& text, const std::string& input, const std::string& output,
                                        const std::string& errors,
                                        const std::vector<std::vector<std::string>>& answered, char separator)
{
    const std::vector<RefRecord> rows = referenceRead(text, separator);
    if (rows.empty())
        return std::string("an output from no record: " + fuzz::quoted(input));
    if (answered.size() != rows.size())
        return std::string(std::to_string(rows.size()) + " records in, " + std::to_string(answered.size())
                           + " out: " + fuzz::quoted(input) + " -> " + fuzz::quoted(output));
    const size_t columns = rows.front().cells.size();
    for (size_t r = 0; r < rows.size(); ++r) {
        const RefRecord& row = rows[r];
        const auto& answer = answered[r];
        const std::string where = "row " + std::to_string(r + 1) + " (line " + std::to_string(row.line) + ")";
        if (row.lastLine > row.line
            && errors.find("wiersze " + std::to_string(row.line) + "–" + std::to_string(row.lastLine) + " ")
                == std::string::npos)
            return std::string(where + " over lines, not noted: " + fuzz::quoted(input) + " -> "
                               + fuzz::quoted(errors));
        if (r > 0) {
            const std::string& blad = answer.at(columns + 6);
            const bool named = blad.starts_with("wiersz " + std::to_string(row.line) + ": ");
            if (!row.wellFormed && !named)
                return std::string(where + " is malformed, its line not named: " + fuzz::quoted(input) + " -> "
                                   + fuzz::quoted(output));
            if (blad.starts_with("wiersz ") && !named)
                return std::string(where + ": a wrong line named: " + fuzz::quoted(input) + " -> "
                                   + fuzz::quoted(output));
        }
        if (!row.wellFormed)
            continue;
        const size_t kept = r == 0 ? columns : std::max(columns, row.cells.size());
        if (answer.size() != kept + 7)
            return std::string(where + " has " + std::to_string(answer.size()) + " cells: " + fuzz::quoted(input)
                               + " -> " + fuzz::quoted(output));
        for (size_t c = 0; c < row.cells.size(); ++c) {
            const size_t at = c < columns ? c : c + 7;
            if (answer[at] != row.cells[c])
                return std::string(where + " cell " + std::to_string(c + 1) + " changed: " + fuzz::quoted(input)
                                   + " -> " + fuzz::quoted(output));
        }
    }
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::istringstream in(input);
    std::ostringstream out, err;
    const calc::Separators polish(U',', U'\u00a0');
    const batch::CsvBatchStatus status = batch::runCsvBatch(in, out, err, polish);
    const std::string output = out.str();
    if (status == batch::CsvBatchStatus::BadHeader) {
        if (!output.empty())
            fuzz::fail("output after a refused header: " + fuzz::quoted(output));
        return 0;
    }
    if (output.empty()) {
        if (status != batch::CsvBatchStatus::Unreadable)
            fuzz::fail("no header written for " + fuzz::quoted(input));
        return 0;
    }

    // The separator and the line end, from the output's own header.
    static const std::regex kLastNames("wiekola_netto(?:_wynik[0-9]*)?([;,\t])blad(?:_wynik[0-9]*)?(\r?\n)");
    std::smatch names;
    if (!std::regex_search(output, names, kLastNames))
        fuzz::fail("no result names in the output header: " + fuzz::quoted(output));
    const char separator = names[1].str()[0];
    const std::string newline = names[2].str();
    const std::string_view body = std::string_view(output).substr(output.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    const auto answered = strictRead(body, separator, newline);
    if (!answered)
        fuzz::fail("the output is not strict RFC 4180: " + fuzz::quoted(output) + " from " + fuzz::quoted(input));

    // An 8-bit input read to its end: one answer per reference record, every
    // cell of a well-formed one in its place, the line of one that is not
    // named. The text is read whole in one encoding: UTF-8, Windows-1250 or
    // ISO-8859-2, whichever its lines told; the answers must fit one of them.
    if (status == batch::CsvBatchStatus::Unreadable || input.starts_with("\xFF\xFE") || input.starts_with("\xFE\xFF"))
        return 0;
    const std::string text = input.substr(input.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    std::vector<std::string> readings;
    if (text::isUtf8(text))
        readings.push_back(text);
    for (const auto decode : {text::fromWindows1250, text::fromIso8859_2}) {
        std::string utf8;
        bool all = !input.starts_with("\xEF\xBB\xBF");
        for (size_t i = 0; i < text.size() && all; ++i)
            if (const auto c = decode(static_cast<unsigned char>(text[i])))
                utf8 += text::encodeUtf8(*c);
            else
                all = false;
        if (all)
            readings.push_back(std::move(utf8));
    }
    std::optional<std::string> firstMismatch;
    for (const std::string& reading : readings) {
        const auto mismatch = mismatchWith(reading, input, output, err.str(), *answered, separator);
        if (!mismatch)
            return 0;
        if (!firstMismatch)
            firstMismatch = mismatch;
    }
    fuzz::fail(firstMismatch.value_or("no reading of the input: " + fuzz::quoted(input)));
    return 0;
}
