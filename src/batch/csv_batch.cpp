#include "batch/csv_batch.h"

#include "answers/click.h"
#include "batch/blank_lines.h"
#include "batch/ordered_batch.h"
#include "batch/plan_csv.h"
#include "batch/today_csv.h"
#include "formats/csv_window.h"
#include "formats/longest_line.h"
#include "text/byte_text_reader.h"
#include "text/copy_bytes.h"
#include "text/polish_count.h"
#include "text/terminal_text.h"
#include "text/utf16.h"

#include <algorithm>
#include <array>
#include <istream>
#include <memory>
#include <ostream>

namespace batch {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00a0";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// A column name as matched: blanks (and no-break spaces) around it trimmed,
// ASCII letters in lower case.
std::string normalName(std::string_view name)
{
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string_view blank : {std::string_view(" "), std::string_view("\t"), kNoBreakSpace}) {
            if (name.starts_with(blank)) {
                name.remove_prefix(blank.size());
                trimmed = true;
            }
            if (name.ends_with(blank)) {
                name.remove_suffix(blank.size());
                trimmed = true;
            }
        }
    }
    std::string out(name);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

std::string columnList(const std::vector<std::string>& names)
{
    std::string list;
    for (const auto& name : names)
        list += (list.empty() ? "\"" : ", \"") + text::forTerminal(name, 40) + "\"";
    return list.empty() ? "(brak)" : list;
}

std::string fieldList()
{
    std::string list;
    for (const auto& f : calc::kEntryFields)
        list += (list.empty() ? "" : ", ") + std::string(f.name);
    return list;
}

std::string separatorName(char separator)
{
    return separator == '\t' ? "tabulator" : std::string("'") + separator + "'";
}

// The layout of a header, or the reason it cannot be used.
std::optional<std::string> readHeader(const std::vector<std::string>& names, CsvLayout& layout, std::ostream& err)
{
    std::vector<std::string> normal;
    for (const auto& name : names) {
        normal.push_back(normalName(name));
        if (layout.today && normal.back() == kEntryDateColumn) {
            if (layout.dateColumn)
                return "kolumny \"" + text::forTerminal(names[*layout.dateColumn], 40) + "\" i \""
                    + text::forTerminal(name, 40) + "\" to to samo pole " + std::string(kEntryDateColumn);
            layout.dateColumn = layout.columns.size();
        }
        if (layout.plan && normal.back() == kBirthDateColumn) {
            if (layout.birthColumn)
                return "kolumny \"" + text::forTerminal(names[*layout.birthColumn], 40) + "\" i \""
                    + text::forTerminal(name, 40) + "\" to to samo pole " + std::string(kBirthDateColumn);
            layout.birthColumn = layout.columns.size();
        }
        const auto field = calc::entryFieldByName(normal.back());
        for (size_t i = 0; field && i + 1 < normal.size(); ++i)
            if (layout.columns[i] == field)
                return "kolumny \"" + text::forTerminal(names[i], 40) + "\" i \"" + text::forTerminal(name, 40)
                    + "\" to to samo pole " + normal.back();
        layout.columns.push_back(field);
    }
    if (std::find(layout.columns.begin(), layout.columns.end(), calc::EntryField::lata_policja) == layout.columns.end())
        return "nagłówek nie ma kolumny lata_policja (separator " + separatorName(layout.separator)
            + "); znalezione kolumny: " + columnList(names) + "; oczekiwane nazwy pól: " + fieldList()
            + " (wielkość liter i odstępy wokół nazwy nie mają znaczenia)";

    std::vector<std::string> taken = normal;
    std::vector<std::string_view> own;
    own.reserve(calc::kResultBoxes.size() + 1);
    for (const auto& box : calc::kResultBoxes)
        own.push_back(box.name);
    own.emplace_back("blad");
    const std::vector<std::string> todayNames = layout.today ? todayCsvHeader(*layout.today)
                                                             : std::vector<std::string>();
    own.insert(own.end(), todayNames.begin(), todayNames.end());
    const std::vector<std::string> planNames = layout.plan ? planCsvHeader() : std::vector<std::string>();
    own.insert(own.end(), planNames.begin(), planNames.end());
    for (const auto name : own) {
        std::string chosen(name);
        for (int n = 1; std::find(taken.begin(), taken.end(), chosen) != taken.end(); ++n)
            chosen = std::string(name) + "_wynik" + (n > 1 ? std::to_string(n) : "");
        if (chosen != name)
            err << "kolumna wejścia ma nazwę \"" << name << "\"; wynik jest w kolumnie \"" << chosen << "\"\n";
        taken.push_back(chosen);
        layout.resultNames.push_back(chosen);
    }
    for (size_t i = 0; i < names.size(); ++i)
        if (!layout.columns[i] && i != layout.dateColumn && i != layout.birthColumn
            && std::find(layout.quietColumns.begin(), layout.quietColumns.end(), normal[i])
                == layout.quietColumns.end())
            err << "kolumna \"" << text::forTerminal(names[i]) << "\" nie jest polem okna; przepisuję ją bez "
                << "zmian\n";
    return std::nullopt;
}

// The reader of the input: UTF-16 by its byte-order mark, else 8-bit text
// (UTF-8, Windows-1250 or ISO-8859-2, told from the text or named), checked as it is
// read; `converted` is kept alive beside it.
struct Input {
    std::unique_ptr<std::streambuf> converted;
    text::ByteTextReader* bytes = nullptr;  // the 8-bit text's reader, when it is one
    bool hadBom = false;
    bool utf32Mark = false;  // the big-endian UTF-32 mark: no text this reads
};

formats::csv::Reader openInput(std::streambuf& input, Input& opened, text::ByteEncoding named)
{
    std::string start;
    for (size_t i = 0; i < 4; ++i) {
        // Three bytes for the UTF-8 mark, four for the big-endian UTF-32 one.
        if ((i == 2 && !start.starts_with(kUtf8Mark.substr(0, 2)) && !start.starts_with(std::string_view("\0\0", 2)))
            || (i == 3 && !start.starts_with(std::string_view("\0\0\xFE", 3))))
            break;
        const auto c = input.sbumpc();
        if (std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof()))
            break;
        start += static_cast<char>(c);
        if (start == "\xFF\xFE" || start == "\xFE\xFF") {
            opened.hadBom = true;
            opened.converted = std::make_unique<text::Utf16Reader>(input, start == "\xFE\xFF");
            return formats::csv::Reader(*opened.converted, "", ';');
        }
    }
    // A UTF-8 mark says what the text is, whatever was named.
    opened.hadBom = start == kUtf8Mark;
    opened.utf32Mark = start == std::string_view("\0\0\xFE\xFF", 4);
    auto bytes = opened.hadBom ? std::make_unique<text::ByteTextReader>(input, "", text::ByteEncoding::Utf8, 3)
                               : std::make_unique<text::ByteTextReader>(input, start, named);
    opened.bytes = bytes.get();
    opened.converted = std::move(bytes);
    return formats::csv::Reader(*opened.converted, "", ';');
}

// The 8-bit text stopped at a byte its encoding does not allow: said so,
// after the rows of the lines before it.
bool unreadable(const Input& opened, std::ostream& err, EncodingNamedBy namedBy)
{
    if (!opened.bytes || !opened.bytes->error())
        return false;
    err << "CSV: " << *opened.bytes->error();
    switch (opened.bytes->stop()) {
    case text::TextStop::BadByte:
        err << "; zapisz arkusz jako „CSV UTF-8 (rozdzielany przecinkami)”\n";
        break;
    case text::TextStop::Unclear:
        err << (namedBy == EncodingNamedBy::Option
                    ? "; podaj kodowanie pliku opcją --kodowanie (utf-8, windows-1250 albo iso-8859-2)"
                    : "; wybierz kodowanie pliku w polu „Kodowanie pliku” i wczytaj go ponownie")
            << " albo zapisz arkusz jako „CSV UTF-8 (rozdzielany przecinkami)”\n";
        break;
    case text::TextStop::Mixed:
        err << "; wiersze przed nim są zapisane; zapisz cały arkusz w jednym kodowaniu, najlepiej jako „CSV UTF-8 "
               "(rozdzielany przecinkami)”\n";
        break;
    }
    return true;
}

bool isEightBit(text::ByteEncoding encoding)
{
    return encoding == text::ByteEncoding::Windows1250 || encoding == text::ByteEncoding::Iso8859_2;
}

void noteEightBit(std::ostream& err, text::ByteEncoding encoding, bool later)
{
    if (encoding == text::ByteEncoding::Iso8859_2)
        err << (later ? "CSV: dalsze wiersze odróżniają ISO-8859-2 od Windows-1250 (te przed nimi czytają się w obu "
                        "tak samo); czytam plik jako ISO-8859-2"
                      : "CSV: plik nie jest w UTF-8; czytam go jako ISO-8859-2 (tak zapisują starsze programy "
                        "Linuksa i Uniksa)")
            << ", wynik zapisuję w UTF-8; by nie zgadywać kodowania, zapisz arkusz jako „CSV UTF-8 (rozdzielany "
               "przecinkami)”\n";
    else
        err << "CSV: plik nie jest w UTF-8; czytam go jako Windows-1250 (tak polski Excel zapisuje „CSV "
               "(rozdzielany przecinkami)”), wynik zapisuję w UTF-8; by nie zgadywać kodowania, zapisz arkusz jako "
               "„CSV UTF-8 (rozdzielany przecinkami)”\n";
}

// What zero bytes in a header line say the file is: UTF-16 without its
// mark has a zero beside each letter of a header, UTF-32 three (read from a
// UTF-16 mark, UTF-32 shows as a zero character right after the mark); other
// zero bytes are no text.
std::string zeroBytesMeaning(std::string_view line, bool readAsUtf16, bool utf32Mark)
{
    if (utf32Mark)
        return "to zapewne tekst UTF-32";
    if (readAsUtf16)
        return line.starts_with(std::string_view("\0", 1)) ? "to zapewne tekst UTF-32" : "to nie jest tekst";
    std::array<size_t, 4> zeros{}, bytes{};
    for (size_t i = 0; i < line.size(); ++i) {
        ++bytes[i % 4];
        zeros[i % 4] += line[i] == '\0' ? 1 : 0;
    }
    // Nearly all of the bytes at the positions `zero` zero, nearly none of the others.
    const auto pattern = [&](std::initializer_list<size_t> zero) {
        size_t inZero = 0, ofZero = 0, inOther = 0, ofOther = 0;
        for (size_t r = 0; r < 4; ++r) {
            const bool isZero = std::find(zero.begin(), zero.end(), r) != zero.end();
            (isZero ? inZero : inOther) += zeros[r];
            (isZero ? ofZero : ofOther) += bytes[r];
        }
        return 10 * inZero >= 9 * ofZero && 10 * inOther <= ofOther;
    };
    if (pattern({1, 2, 3}) || pattern({0, 1, 2}))
        return "to zapewne tekst UTF-32";
    if (pattern({1, 3}) || pattern({0, 2}))
        return "to zapewne tekst UTF-16 bez znacznika kolejności bajtów";
    return "to nie jest tekst (plik binarny?)";
}

// A record over several lines is said so, with its lines: a stray quote
// must not merge rows unnoticed.
void noteLines(const formats::csv::Record& record, std::ostream& err)
{
    if (record.lastLine > record.line)
        err << "CSV: wiersze " << record.line << "–" << record.lastLine
            << " odczytano jako jeden wiersz arkusza (pole w cudzysłowie zawiera koniec linii)\n";
}

// The short road, for a row with as many cells as the header and no
// today's columns: the click reads the cells where they are and writes its
// boxes straight into the row after them. `asRead`: the cells as they stand
// in a plain input line, when they come from one. Inlined into each road:
// a call costs the plain line's a tenth of what its reading does.
template <class Cells>
[[gnu::always_inline]] inline bool answerInPlace(std::string& row, const CsvLayout& layout, const Cells& cells,
                                                 bool plain, std::optional<std::string_view> asRead,
                                                 const calc::Separators& separators)
{
    formats::csv::RowWindow window(row, layout.separator, layout.plainResults);
    if (asRead)
        window.inputLine(*asRead);
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!asRead)
            window.inputCell(cells[i], plain);
        if (layout.columns[i])
            window.enter(*layout.columns[i], cells[i]);
    }
    const std::optional<std::string> error = answers::clickWindow(window, separators);
    window.finish(error);
    row += layout.newline;
    return error.has_value();
}

// A row of the input as the chunk holds it: a plain line as a piece of the
// chunk's input (`quoted`: with cells quoted whole on it), any other as the
// record read field by field.
struct Row {
    long line = 0;
    size_t offset = 0;
    size_t size = 0;
    bool quoted = false;
    std::unique_ptr<formats::csv::Record> record;
};

// A row of cells not answered in place, as appendCsvRow.
bool appendCellsRow(std::string& row, const CsvLayout& layout, const std::vector<std::string_view>& cells, bool plain,
                    long number, const calc::Separators& separators, answers::ClickBuffers& room)
{
    formats::csv::Record record;
    record.fields.assign(cells.begin(), cells.end());
    record.line = record.lastLine = number;
    record.plain = plain;
    return appendCsvRow(row, layout, record, separators, room);
}

// A plain line's output row, as appendCsvRow; `cells` is room for its cells.
bool appendPlainCsvRow(std::string& row, const CsvLayout& layout, std::string_view line, long number,
                       const calc::Separators& separators, answers::ClickBuffers& room,
                       std::vector<std::string_view>& cells)
{
    cells.clear();
    formats::csv::splitPlainLine(line, layout.separator, cells);
    if (cells.size() == layout.columns.size() && !layout.today)
        return answerInPlace(row, layout, cells, true, line, separators);
    return appendCellsRow(row, layout, cells, true, number, separators, room);
}

// The same for a plain line with cells quoted whole on it: its cells are
// views of the line, a quoted one's text unquoted where it stands. Apart from
// the plain line's, which is the common road.
// `written` is room for the cells as the output row writes them.
[[gnu::noinline]] bool appendQuotedCsvRow(std::string& row, const CsvLayout& layout, std::string_view line, long number,
                                          const calc::Separators& separators, answers::ClickBuffers& room,
                                          std::vector<std::string_view>& cells, std::string& written)
{
    cells.clear();
    const std::string_view asWritten = formats::csv::splitQuotedLine(line, layout.separator, cells, written);
    if (cells.size() == layout.columns.size() && !layout.today)
        return answerInPlace(row, layout, cells, false, asWritten, separators);
    return appendCellsRow(row, layout, cells, false, number, separators, room);
}

}  // namespace

bool appendCsvRow(std::string& row, const CsvLayout& layout, formats::csv::Record& record,
                  const calc::Separators& separators, answers::ClickBuffers& room)
{
    std::optional<std::string> problem = record.problem;
    const size_t columns = layout.columns.size();
    if (!problem && record.fields.size() != columns)
        problem = text::countText(static_cast<long long>(record.fields.size()), text::kFields) + " zamiast "
            + std::to_string(columns);

    if (!problem && !layout.today)
        return answerInPlace(row, layout, record.fields, record.plain, std::nullopt, separators);

    // The input cells are written first and then handed to the click, so a
    // long cell is held twice at most.
    answers::Assignments& entries = room.entries;
    entries.clear();
    for (size_t i = 0; i < columns; ++i) {
        if (i > 0)
            row += layout.separator;
        if (i < record.fields.size()) {
            formats::csv::appendQuoted(row, record.fields[i], layout.separator);
            if (layout.columns[i] && !problem)
                entries.emplace_back(*layout.columns[i], std::move(record.fields[i]));
        }
    }
    answers::ClickOutcome& outcome = room.outcome;
    // Today's estimate, when asked for, reads the entries after the click.
    std::vector<std::string> estimate;
    bool estimateFailed = false;
    if (problem) {
        outcome = answers::ClickOutcome();
        outcome.error = "wiersz " + std::to_string(record.line) + ": " + *problem;
        if (layout.today)
            estimate.resize(todayCsvHeader(*layout.today).size() + (layout.plan ? planCsvHeader().size() : 0));
        if (layout.plan && !estimate.empty())
            estimate.back() = *outcome.error;  // kiedy_uwaga says why the row has no plan
    } else if (layout.today) {
        outcome = answers::clickFreshWindow(entries, separators);
        const std::string* date = layout.dateColumn ? &record.fields[*layout.dateColumn] : nullptr;
        const RowRead read = readRow(entries, date, *layout.today, separators, layout.entryFrom);
        estimateFailed = !appendTodayCsvFields(estimate, read, *layout.today, separators, outcome.error.has_value());
        if (layout.plan)
            estimateFailed = !appendPlanCsvFields(estimate, read, *layout.today, *layout.plan, separators,
                                                  outcome.error.has_value() || estimateFailed,
                                                  layout.birthColumn ? &record.fields[*layout.birthColumn] : nullptr)
                || estimateFailed;
    } else {
        answers::clickFreshWindow(std::move(entries), separators, outcome);
    }
    const bool failed = outcome.error.has_value() || estimateFailed;

    for (const auto& result : outcome.window.results) {
        row += layout.separator;
        formats::csv::appendQuoted(row, result, layout.separator);
    }
    row += layout.separator;
    formats::csv::appendQuoted(row, outcome.error.value_or(""), layout.separator);
    for (const auto& cell : estimate) {
        row += layout.separator;
        formats::csv::appendQuoted(row, cell, layout.separator);
    }
    entries.clear();
    for (size_t i = columns; i < record.fields.size(); ++i) {
        row += layout.separator;
        formats::csv::appendQuoted(row, record.fields[i], layout.separator);
    }
    row += layout.newline;
    return failed;
}

CsvBatchStatus runCsvBatch(std::istream& in, std::ostream& out, std::ostream& err, const calc::Separators& separators,
                           const CsvOptions& options)
{
    Input opened;
    try {
        formats::csv::Reader reader = openInput(*in.rdbuf(), opened, options.encoding);
        // The encoding told is said once the text is known to be text at all.
        bool textChecked = false;
        text::ByteEncoding toldEightBit = text::ByteEncoding::Unknown;
        if (opened.bytes)
            opened.bytes->onTold([&](text::ByteEncoding told, long long) {
                const bool later = toldEightBit != text::ByteEncoding::Unknown;
                toldEightBit = isEightBit(told) ? told : text::ByteEncoding::Unknown;
                if (isEightBit(told) && textChecked)
                    noteEightBit(err, told, later);
            });
        CsvLayout layout;
        layout.today = options.today;
        layout.plan = options.today ? options.plan : nullptr;
        layout.entryFrom = options.entryFrom;
        layout.quietColumns = options.quietColumns;
        BlankLines blank;
        for (long line = 1, before = reader.skipBlankLines(); line <= before; ++line)
            blank.add(line);
        const std::string_view first = reader.peekFirstLine();
        if (first.find('\0') != std::string_view::npos) {
            err << "nagłówek CSV zawiera bajty zerowe: "
                << zeroBytesMeaning(first, opened.hadBom && !opened.bytes, opened.utf32Mark)
                << "; zapisz arkusz jako CSV UTF-8\n";
            return CsvBatchStatus::Unreadable;
        }
        textChecked = true;
        if (isEightBit(toldEightBit))
            noteEightBit(err, toldEightBit, false);
        layout.separator = formats::csv::detectSeparator(first);
        reader.setSeparator(layout.separator);
        layout.plainResults = formats::csv::RowWindow::resultsArePlain(separators, layout.separator);

        const std::optional<formats::csv::Record> header = reader.next();
        if (!header || header->blank || header->problem) {
            if (unreadable(opened, err, options.encodingNamedBy))
                return CsvBatchStatus::Unreadable;
            err << "brak poprawnego wiersza nagłówka CSV"
                << (header && header->problem ? ": " + *header->problem : std::string()) << '\n';
            return CsvBatchStatus::BadHeader;
        }
        noteLines(*header, err);
        reader.expectFields(header->fields.size());
        if (const auto problem = readHeader(header->fields, layout, err)) {
            err << *problem << '\n';
            return CsvBatchStatus::BadHeader;
        }
        // One line end for the whole output, the header's (CR alone becomes CRLF).
        layout.newline = header->lineEnd == "\r\n" || header->lineEnd == "\r" ? "\r\n" : "\n";

        // A spreadsheet opens UTF-8 right only with the mark: given to it when
        // asked, when the input had one or is known by now to be in a code page, and
        // when the header itself begins with U+FEFF (after a blank line, say), which
        // any reader would otherwise take for the mark and drop from the name.
        if (options.utf8Mark || opened.hadBom || (opened.bytes && isEightBit(opened.bytes->encoding()))
            || (!header->fields.empty() && header->fields.front().starts_with(kUtf8Mark)))
            out << kUtf8Mark;
        std::vector<std::string> outHeader = header->fields;
        outHeader.insert(outHeader.end(), layout.resultNames.begin(), layout.resultNames.end());
        out << formats::csv::joinRecord(outHeader, layout.separator) + layout.newline;  // one write: a whole line
        if (reader.waits())
            out.flush();  // the input paused after its header: the output's shown so far

        const auto read = [&](Chunk<Row>& chunk) {
            for (size_t bytes = 0; chunk.records.size() < kChunkRecords && bytes < kChunkBytes;) {
                // The input paused: what was read is answered before waiting on.
                if (!chunk.records.empty() && reader.waits()) {
                    chunk.paused = true;
                    return true;
                }
                std::string_view line;
                long number = 0;
                bool quoted = false;
                if (reader.nextPlainLine(line, number, quoted)) {
                    if (line.empty()) {
                        blank.add(number);
                        continue;
                    }
                    chunk.records.push_back({number, chunk.input.size(), line.size(), quoted, nullptr});
                    text::appendBytes(chunk.input, line);
                    bytes += line.size() + 1;
                    chunk.bytes = bytes;
                    continue;
                }
                auto record = reader.next();
                if (!record)
                    return false;
                if (record->blank) {
                    blank.add(record->line);
                    continue;
                }
                noteLines(*record, err);
                for (const auto& field : record->fields)
                    bytes += field.size() + 1;
                chunk.bytes = bytes;
                chunk.records.push_back(
                    {record->line, 0, 0, false, std::make_unique<formats::csv::Record>(std::move(*record))});
            }
            return true;
        };
        const auto answer = [&](Chunk<Row>& chunk) {
            answers::ClickBuffers room;
            std::vector<std::string_view> cells;
            std::string written;
            const std::string_view input = chunk.input;
            for (Row& row : chunk.records) {
                const std::string_view line = input.substr(row.offset, row.size);
                bool failed = false;
                if (row.record)
                    failed = appendCsvRow(chunk.output, layout, *row.record, separators, room);
                else if (row.quoted)
                    failed = appendQuotedCsvRow(chunk.output, layout, line, row.line, separators, room, cells, written);
                else
                    failed = appendPlainCsvRow(chunk.output, layout, line, row.line, separators, room, cells);
                if (failed) {
                    chunk.failed = true;
                    chunk.failedLines.push_back(row.line);
                }
            }
            chunk.answered = chunk.records.size();
        };
        bool allOk = true;
        const auto write = [&](const Chunk<Row>& chunk) {
            writeOutput(out, chunk);
            allOk = allOk && !chunk.failed;
            if (CsvBatchSummary* summary = options.summary) {
                summary->rows += chunk.answered;
                summary->failedRows += chunk.failedLines.size();
                for (size_t i = 0;
                     i < chunk.failedLines.size() && summary->firstFailedLines.size() < CsvBatchSummary::kLinesKept;
                     ++i)
                    summary->firstFailedLines.push_back(chunk.failedLines[i]);
            }
        };
        try {
            answerInOrder<Row>(options.jobs, read, answer, write);
        } catch (const formats::LineTooLong& e) {
            blank.report(err);
            err << "CSV: " << e.what() << '\n';
            return CsvBatchStatus::Unreadable;
        }
        blank.report(err);
        if (unreadable(opened, err, options.encodingNamedBy))
            return CsvBatchStatus::Unreadable;
        return allOk ? CsvBatchStatus::AllOk : CsvBatchStatus::SomeRowsFailed;
    } catch (const text::InvalidUtf16& e) {
        err << "CSV: " << e.what() << '\n';
    } catch (const formats::LineTooLong& e) {
        err << "CSV: " << e.what() << '\n';  // the header's line
    }
    return CsvBatchStatus::Unreadable;
}

}  // namespace batch
