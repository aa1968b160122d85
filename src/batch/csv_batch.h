#pragma once
// CSV batch for spreadsheets: a header naming entry fields, one officer per
// row; out come the input columns, the six result boxes and "blad", one row
// per input row, each written as soon as it is read.

#include "answers/click.h"
#include "answers/leaving_plan.h"
#include "answers/rules_request.h"
#include "batch/today_csv.h"
#include "calc/fields.h"
#include "calc/separators.h"
#include "formats/csv.h"
#include "text/byte_text_reader.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace batch {

enum class CsvBatchStatus { AllOk, SomeRowsFailed, BadHeader, Unreadable };

// What the header decided: the field of each input column, the names of
// the output's own columns, the separator and the line end.
struct CsvLayout {
    std::vector<std::optional<calc::EntryField>> columns;
    std::vector<std::string> resultNames;  // the six results and "blad", renamed if an input column has the name
    char separator = ';';
    std::string newline = "\n";
    const answers::RulesRequest* today = nullptr;  // today's estimate as extra columns after "blad"
    std::optional<size_t> dateColumn;              // the "przyjety" column giving each row's date of entry
    std::optional<size_t> birthColumn;             // with the planner: the "urodzony" column, each row's date of birth
    const answers::PlanSettings* plan = nullptr;   // with `today`: the leaving planner's columns after today's
    bool plainResults = false;  // formats::csv::RowWindow::resultsArePlain for the click's separators
    EntryDateFrom entryFrom = EntryDateFrom::ColumnOrOption;  // as a row without a date of entry is told
    std::vector<std::string_view> quietColumns;               // carried through without a warning
};

// One input record's output row (with its line end) appended to `row`;
// returns true when its "blad" is not empty. Cells beyond the header come
// last, after "blad".
bool appendCsvRow(std::string& row, const CsvLayout& layout, formats::csv::Record& record,
                  const calc::Separators& separators, answers::ClickBuffers& room);

// How many rows were answered, how many of them with an error, and the
// input lines of the first of those.
struct CsvBatchSummary {
    static constexpr size_t kLinesKept = 10;
    size_t rows = 0;
    size_t failedRows = 0;
    std::vector<long> firstFailedLines;
};

// Where the user names the encoding of a file whose text does not tell it:
// the tool's --kodowanie, or the page's choice beside the file.
enum class EncodingNamedBy { Option, PageChoice };

struct CsvOptions {
    unsigned jobs = 1;
    const answers::RulesRequest* today =
        nullptr;  // today's estimate beside each row (a "przyjety" column gives its date)
    text::ByteEncoding encoding =
        text::ByteEncoding::Unknown;              // of a file without a byte-order mark; Unknown: told from the text
    CsvBatchSummary* summary = nullptr;           // filled as the rows are written, when given
    const answers::PlanSettings* plan = nullptr;  // with `today`: the leaving planner beside each row
    // The page's: where a row's date comes from (the page has no --przyjety), and
    // columns of its own template carried through without the warning (its name).
    EntryDateFrom entryFrom = EntryDateFrom::ColumnOrOption;
    std::vector<std::string_view> quietColumns;
    bool utf8Mark = false;  // the output begins with the UTF-8 mark whatever the input had (--bom, the page)
    EncodingNamedBy encodingNamedBy = EncodingNamedBy::Option;  // how a text that does not tell it is asked to
};

// Header column names are matched to fields with blanks around them trimmed
// and letters in any case. Unknown columns are carried through unchanged,
// with a warning on `err`. A header without lata_policja, or one naming a
// field twice, is a BadHeader; input that cannot be read on is Unreadable.
// Rows are answered on `jobs` threads and written in input order. Text
// that is not UTF-8 is read as Windows-1250 when it is that, with a note on
// `err`; text that is neither stops the run where it is met (Unreadable).
// Each message on `err` is a line of its own with no program name before it:
// the caller says whose it is.
CsvBatchStatus runCsvBatch(std::istream& in, std::ostream& out, std::ostream& err, const calc::Separators& separators,
                           const CsvOptions& options = {});

}  // namespace batch
