// The CSV batch on any bytes: it ends without a crash; its output reads back
// through a strict RFC 4180 reader; and when the input is well-formed CSV,
// every input row is answered by exactly one output row holding its cells.

#include "cli/csv_batch.h"
#include "fuzz_common.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::istringstream in(input);
    std::ostringstream out, err;
    const calc::Separators polish(U',', U'\u00a0');
    const cli::CsvBatchStatus status = cli::runCsvBatch(in, out, err, polish);
    const std::string output = out.str();
    if (status == cli::CsvBatchStatus::BadHeader) {
        if (!output.empty())
            fuzz::fail("output after a refused header: " + fuzz::quoted(output));
        return 0;
    }
    if (output.empty()) {
        if (status != cli::CsvBatchStatus::Unreadable)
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

    // A well-formed UTF-8 input: one answer per row, every cell in its place.
    const std::string_view text = std::string_view(input).substr(input.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    if (status == cli::CsvBatchStatus::Unreadable || input.starts_with("\xFF\xFE") || input.starts_with("\xFE\xFF"))
        return 0;
    const auto rows = strictRead(text, separator, "");
    if (!rows || rows->empty())
        return 0;
    if (answered->size() != rows->size())
        fuzz::fail(std::to_string(rows->size()) + " rows in, " + std::to_string(answered->size())
                   + " out: " + fuzz::quoted(input) + " -> " + fuzz::quoted(output));
    const size_t columns = rows->front().size();
    for (size_t r = 0; r < rows->size(); ++r) {
        const auto& row = (*rows)[r];
        const auto& answer = (*answered)[r];
        const size_t kept = r == 0 ? columns : std::max(columns, row.size());
        if (answer.size() != kept + 7)
            fuzz::fail("row " + std::to_string(r + 1) + " has " + std::to_string(answer.size())
                       + " cells: " + fuzz::quoted(input) + " -> " + fuzz::quoted(output));
        for (size_t c = 0; c < row.size(); ++c) {
            const size_t at = c < columns ? c : c + 7;
            if (answer[at] != row[c])
                fuzz::fail("row " + std::to_string(r + 1) + " cell " + std::to_string(c + 1)
                           + " changed: " + fuzz::quoted(input) + " -> " + fuzz::quoted(output));
        }
    }
    return 0;
}
