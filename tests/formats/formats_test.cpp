// The formats the answers are written in: the result object written by hand
// and as a document, and the CSV reader.
#include "answers/click.h"
#include "formats/answers_json.h"
#include "formats/csv.h"
#include "formats/csv_window.h"
#include "formats/line_room.h"
#include "formats/output.h"
#include "formats/text_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using calc::EntryField;
const calc::Separators kPolish(U',', U'\u00a0');
// The batch writes the result object by hand (a line may hold a very long
// text); --json builds it as a document: both give the same bytes.
TEST(ResultJson, BothWritersGiveTheSameLine)
{
    const std::vector<answers::Assignments> cases{
        {{EntryField::dochod_brutto, "4000"}, {EntryField::lata_policja, "20"}},
        {{EntryField::lata_policja, "10"}},
        {{EntryField::lata_policja, "20"}, {EntryField::miesiace_at, "x\"\\\n\x01\x7f"}},
        {{EntryField::lata_policja, "20"}, {EntryField::dochod_brutto, "\xff\xc3(\xe2\x82"}},
        {{EntryField::lata_policja, "20"}, {EntryField::dochod_brutto, "1e40"}},
        {{EntryField::lata_policja, "20"}, {EntryField::dochod_brutto, "zażółć\u00a0\u2028"}},
    };
    for (const auto& entries : cases) {
        const answers::ClickOutcome outcome = answers::clickFreshWindow(entries, kPolish);
        std::string byHand;
        formats::appendResultJsonLine(byHand, outcome);
        EXPECT_EQ(byHand, formats::jsonLine(formats::toJson(outcome)) + "\n") << entries.back().second;
    }
}

// A batch line's window writes each box into the line as the click writes it:
// the same bytes as the outcome's writer, also where a separator needs an
// escape, for a click stopped by an error and one under 15 years.
TEST(ResultJson, TheLineWindowWritesTheOutcomesLine)
{
    const std::vector<calc::Separators> separators{kPolish, calc::Separators(U'"', U'\\'),
                                                   calc::Separators(U'\u2028', U'\''), calc::Separators(U'.', U',')};
    const std::vector<answers::Assignments> cases{
        {{EntryField::dochod_brutto, "1234567"}, {EntryField::lata_policja, "20"}},
        {{EntryField::lata_policja, "10"}},
        {{EntryField::lata_policja, "20"}, {EntryField::miesiace_at, "x\"\\"}},
        {{EntryField::lata_policja, "20"},
         {EntryField::dochod_brutto, "3,4E38"},
         {EntryField::podwyzka_brutto, "3,4E38"}},
        {{EntryField::lata_policja, "20"}, {EntryField::dochod_brutto, "1e30"}},
    };
    for (const auto& sep : separators) {
        for (const auto& entries : cases) {
            std::string expected;
            formats::appendResultJsonLine(expected, answers::clickFreshWindow(entries, sep));
            std::string line = "before\n";
            formats::JsonLineWindow window(line, formats::JsonLineWindow::resultsArePlain(sep));
            for (const auto& [field, text] : entries)
                window.enter(field, text);
            window.finish(answers::clickWindow(window, sep));
            EXPECT_EQ(line, "before\n" + expected) << sep.decimal() << " " << entries.back().second;
        }
    }
}

// A CSV row's window writes each box as a cell as the click writes it: the
// same cells as quoting the outcome's texts, also where the CSV separator is
// the decimal one, for a click stopped by an error and one under 15 years.
// Every length a line's texts have, and longer, copied between bytes left
// as they were: the copy writes its bytes and no other.
TEST(LineRoom, CopiesExactlyTheBytesGiven)
{
    for (size_t size = 0; size <= 40; ++size) {
        std::string from(size, ' ');
        for (size_t i = 0; i < size; ++i)
            from[i] = static_cast<char>('a' + i % 26);
        std::string to(size + 4, '#');
        text::copyBytes(to.data() + 2, from.data(), size);
        EXPECT_EQ(to, "##" + from + "##") << size;
    }
}

TEST(CsvRowWindow, WritesTheOutcomesCells)
{
    const std::vector<calc::Separators> separators{kPolish, calc::Separators(U'"', U';'), calc::Separators(U'.', U',')};
    const std::vector<answers::Assignments> cases{
        {{EntryField::dochod_brutto, "1234567"}, {EntryField::lata_policja, "20"}},
        {{EntryField::lata_policja, "10"}},
        {{EntryField::lata_policja, "20"}, {EntryField::miesiace_at, "x;\",\n"}},
        {{EntryField::lata_policja, "20"},
         {EntryField::dochod_brutto, "3,4E38"},
         {EntryField::podwyzka_brutto, "3,4E38"}},
    };
    for (const char csvSeparator : {';', ',', '\t'}) {
        for (const auto& sep : separators) {
            for (const auto& entries : cases) {
                const answers::ClickOutcome outcome = answers::clickFreshWindow(entries, sep);
                std::string expected = "a";
                for (const auto& result : outcome.window.results) {
                    expected += csvSeparator;
                    formats::csv::appendQuoted(expected, result, csvSeparator);
                }
                expected += csvSeparator;
                formats::csv::appendQuoted(expected, outcome.error.value_or(""), csvSeparator);

                std::string row = "a";
                formats::csv::RowWindow window(row, csvSeparator,
                                               formats::csv::RowWindow::resultsArePlain(sep, csvSeparator));
                for (const auto& [field, text] : entries)
                    window.enter(field, text);
                window.finish(answers::clickWindow(window, sep));
                EXPECT_EQ(row, expected) << csvSeparator << sep.decimal() << " " << entries.back().second;
            }
        }
    }
}

std::vector<formats::csv::Record> readAll(std::string_view text, char separator)
{
    formats::csv::Reader reader(text, separator);
    std::vector<formats::csv::Record> records;
    while (auto r = reader.next())
        records.push_back(*r);
    return records;
}

// One report, two printers: the text (the tool's words, or the page's where a
// line has them) and the blocks the page lays out, with the same cells.
TEST(Report, TextAndBlocksShowTheSameLinesAndCells)
{
    answers::Report report;
    report.line("Liczą się:", "  ");
    answers::Table table({answers::Align::Left, answers::Align::Right});
    table.addRow({"służba", "53,00%"});
    table.addRow({"brutto", "2 296,66 zł"});
    report.table(table, "    ");
    report.line("kolejne lata: --projekcja", "  ", "kolejne lata: przycisk");

    std::ostringstream tool, page;
    formats::printReport(tool, report);
    formats::printReport(page, report, true);
    EXPECT_EQ(tool.str(),
              "  Liczą się:\n    służba       53,00%\n    brutto  2 296,66 zł\n  kolejne lata: --projekcja\n");
    EXPECT_EQ(page.str(), "  Liczą się:\n    służba       53,00%\n    brutto  2 296,66 zł\n  kolejne lata: przycisk\n");
    EXPECT_EQ(
        formats::jsonLine(formats::reportJson(report)),
        R"([{"wciecie":2,"tekst":"Liczą się:"},)"
        R"({"wciecie":4,"tabela":{"wyrownanie":["lewo","prawo"],"naglowek_kolumn":false,"wiersze":[["służba","53,00%"],["brutto","2 296,66 zł"]]}},)"
        R"({"wciecie":2,"tekst":"kolejne lata: przycisk"}])");
}

TEST(Csv, ReadsQuotedFieldsUnderEitherSeparator)
{
    for (const char sep : {';', ','}) {
        const std::string s(1, sep);
        const std::string text = "a" + s + "\"b" + s + " \"\"c\"\"\"" + s + "\"line\r\nbreak\"\r\n" + "1" + s + s
            + "\"\"\n";
        EXPECT_EQ(formats::csv::detectSeparator(text), sep);
        const auto records = readAll(text, sep);
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0].fields, (std::vector<std::string>{"a", "b" + s + " \"c\"", "line\r\nbreak"}));
        EXPECT_EQ(records[1].fields, (std::vector<std::string>{"1", "", ""}));
        EXPECT_EQ(records[1].line, 3);
        EXPECT_FALSE(records[0].problem || records[1].problem);
        EXPECT_EQ(formats::csv::joinRecord(records[0].fields, sep),
                  "a" + s + "\"b" + s + " \"\"c\"\"\"" + s + "\"line\r\nbreak\"");
    }
}

TEST(Csv, MalformedRecordsAreReportedAndReadingGoesOn)
{
    const auto records = readAll("\"ab\"c;1\nx\"y;2\nok;3\n\"open;4\n", ';');
    ASSERT_EQ(records.size(), 4u);
    EXPECT_TRUE(records[0].problem.has_value());
    EXPECT_TRUE(records[1].problem.has_value());
    EXPECT_FALSE(records[2].problem.has_value());
    EXPECT_EQ(records[2].fields, (std::vector<std::string>{"ok", "3"}));
    EXPECT_EQ(records[3].problem, "brak zamykającego cudzysłowu");
}

// A record over several lines holds only with the header's fields and within
// the longest cell a spreadsheet holds; else the quote that opened it is a
// stray one, the record is cut back to its first line and every row after it
// is read as written.
TEST(Csv, AStrayQuoteSwallowsNoRow)
{
    std::string beyondAnyCell;
    while (beyondAnyCell.size() <= size_t{4} * 32'767)
        beyondAnyCell += "2;yyyy\n";
    const struct {
        const char* name;
        std::string text;
        std::vector<std::vector<std::string>> fields;  // of each record after the header
    } cases[] = {
        {"closing at the next row's quoted cell",
         "a;b;c\n\"K;20;x\nN;20;\";\"\nZ;25;ok\n",
         {{"K;20;x"}, {"N", "20", ";"}, {"Z", "25", "ok"}}},
        {"closing before the next row's cell that begins with a line end",
         "a;b;c\n\"K;20;x\nN;20;\"\nfoo\"\nZ;25;ok\n",
         {{"K;20;x"}, {"N", "20", "\nfoo"}, {"Z", "25", "ok"}}},
        {"a cell over lines with the header's fields",
         "a;b;c\nK;\"x\ny\";1\nZ;25;ok\n",
         {{"K", "x\ny", "1"}, {"Z", "25", "ok"}}},
        {"closing past the longest cell", "a;b\n1;\"x\n" + beyondAnyCell + "3;z\"\n", {}},
    };
    for (const auto& c : cases) {
        formats::csv::Reader reader(c.text, ';');
        const auto header = reader.next();
        ASSERT_TRUE(header) << c.name;
        reader.expectFields(header->fields.size());
        std::vector<formats::csv::Record> records;
        while (auto r = reader.next())
            records.push_back(*r);
        if (c.fields.empty()) {  // every line its own record
            ASSERT_EQ(records.size(), static_cast<size_t>(std::count(c.text.begin(), c.text.end(), '\n')) - 1)
                << c.name;
            EXPECT_EQ(records.front().fields, (std::vector<std::string>{"1", "x"})) << c.name;
            EXPECT_TRUE(records.front().problem) << c.name;
            EXPECT_EQ(records[1].fields, (std::vector<std::string>{"2", "yyyy"})) << c.name;
            continue;
        }
        ASSERT_EQ(records.size(), c.fields.size()) << c.name;
        for (size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].fields, c.fields[i]) << c.name << ", record " << i + 1;
            EXPECT_EQ(records[i].problem.has_value(), c.fields[i].size() == 1) << c.name << ", record " << i + 1;
        }
    }
}

TEST(Csv, RandomRecordsSurviveWritingAndReading)
{
    std::mt19937 rng(4180);
    const std::vector<std::string> pieces{"a", "Zł", ";", ",", "\"", "\r", "\n", "\r\n", " ", "1,5", ""};
    for (int round = 0; round < 2000; ++round) {
        const char sep = round % 2 == 0 ? ';' : ',';
        std::vector<std::vector<std::string>> records(1 + rng() % 4);
        std::string text;
        for (auto& record : records) {
            record.resize(1 + rng() % 5);
            for (auto& field : record)
                for (auto k = rng() % 4; k > 0; --k)
                    field += pieces[rng() % pieces.size()];
            if (record.size() == 1 && record[0].empty())
                record[0] = "x";  // a lone empty field is a blank line
            text += formats::csv::joinRecord(record, sep) + "\r\n";
        }
        const auto read = readAll(text, sep);
        ASSERT_EQ(read.size(), records.size()) << text;
        for (size_t i = 0; i < records.size(); ++i) {
            EXPECT_FALSE(read[i].problem) << text;
            EXPECT_EQ(read[i].fields, records[i]) << text;
        }
    }
}

// Hands out one byte at a time: a reader over it never holds a whole line
// ahead, so it reads every line character by character.
class OneByteAtATime : public std::streambuf {
public:
    explicit OneByteAtATime(std::string text) : text_(std::move(text)) {}

protected:
    int_type underflow() override
    {
        if (gptr() != nullptr && gptr() < egptr())
            return traits_type::to_int_type(*gptr());
        if (at_ == text_.size())
            return traits_type::eof();
        char* const byte = text_.data() + at_++;
        setg(byte, byte, byte + 1);
        return traits_type::to_int_type(*byte);
    }

private:
    std::string text_;
    size_t at_ = 0;
};

// The records read with plain lines taken as views first (as the batch
// reads), each plain line's record made from its split fields; `viewed`
// says which were.
std::vector<formats::csv::Record> readPlainFirst(std::string_view text, char separator, std::vector<bool>& viewed)
{
    formats::csv::Reader reader(text, separator);
    std::vector<formats::csv::Record> records;
    std::vector<std::string_view> fields;
    std::string written;
    viewed.clear();
    for (;;) {
        std::string_view line;
        long number = 0;
        bool quoted = false;
        if (reader.nextPlainLine(line, number, quoted)) {
            fields.clear();
            if (quoted)
                written = formats::csv::splitQuotedLine(line, separator, fields, written);
            else
                formats::csv::splitPlainLine(line, separator, fields);
            formats::csv::Record& record = records.emplace_back();
            record.fields.assign(fields.begin(), fields.end());
            // The batch writes the cells of a line with quotes as they come.
            if (quoted) {
                EXPECT_EQ(written, formats::csv::joinRecord(record.fields, separator)) << text;
            }
            record.line = record.lastLine = number;
            record.blank = line.empty();
            record.plain = !quoted;
            viewed.push_back(true);
        } else if (auto r = reader.next()) {
            records.push_back(*r);
            viewed.push_back(false);
        } else {
            return records;
        }
    }
}

// Reads `text` whole at once (Reader::next) and with plain lines taken as
// views first, and expects of both the records the character-by-character
// reading gives: the same fields, lines, line end, blankness and problem.
// Returns which records were taken as views.
std::vector<bool> expectReadAsCharacterByCharacter(const std::string& text, char sep)
{
    OneByteAtATime bytes(text);
    formats::csv::Reader reader(bytes, "", sep);
    std::vector<formats::csv::Record> slow;
    while (auto r = reader.next())
        slow.push_back(*r);
    std::vector<bool> viewed;
    for (const bool plainFirst : {false, true}) {
        const auto read = plainFirst ? readPlainFirst(text, sep, viewed) : readAll(text, sep);
        EXPECT_EQ(read.size(), slow.size()) << text;
        for (size_t i = 0; i < std::min(read.size(), slow.size()); ++i) {
            EXPECT_EQ(read[i].fields, slow[i].fields) << text;
            EXPECT_EQ(read[i].line, slow[i].line) << text;
            EXPECT_EQ(read[i].lastLine, slow[i].lastLine) << text;
            EXPECT_EQ(read[i].blank, slow[i].blank) << text;
            EXPECT_EQ(read[i].problem, slow[i].problem) << text;
            // A plain line's view has no line end to compare.
            if (!plainFirst || !viewed[i]) {
                EXPECT_EQ(read[i].lineEnd, slow[i].lineEnd) << text;
            }
        }
    }
    return viewed;
}

// A line read whole at once, or taken as a plain line's view, gives the
// record the character-by-character reading gives.
TEST(Csv, LinesTakenAtOnceReadAsCharacterByCharacter)
{
    std::mt19937 rng(2);
    const std::vector<std::string> pieces{"a", "\xC5\x82", ";", ",", "\t", "\"", "\r", "\n", "\n", "\r\n", " ", "1,5"};
    for (int round = 0; round < 5000; ++round) {
        const char sep = ";,\t"[round % 3];
        std::string text;
        for (auto k = rng() % 30; k > 0; --k)
            text += pieces[rng() % pieces.size()];
        expectReadAsCharacterByCharacter(text, sep);
    }
}

// Rows with quoted cells, as spreadsheets write them: those whose quotes
// close in their cells with none doubled inside are taken as views, the
// others read character by character, and both read as the slow reading does.
TEST(Csv, QuotedCellsReadAtOnceAsCharacterByCharacter)
{
    const struct {
        const char* row;  // after the header "a;b;c;d" (its separator as `sep`)
        char sep;
        bool viewed;
        std::vector<std::string> fields;
    } cases[] = {
        {"\"5123,45\";27;0;0\n", ';', true, {"5123,45", "27", "0", "0"}},
        {"\"5123,45\";\"27\";0;\"0\"\n", ';', true, {"5123,45", "27", "0", "0"}},
        {"\"5123,45\",27,0,0\n", ',', true, {"5123,45", "27", "0", "0"}},
        {"1;\"x;y\";0;0\n", ';', true, {"1", "x;y", "0", "0"}},
        {"1\t\"x\ty\"\t0\t0\n", '\t', true, {"1", "x\ty", "0", "0"}},
        {"1;\"\";;\"\"\n", ';', true, {"1", "", "", ""}},
        {"1;2;3;\"4;5\"\r\n", ';', true, {"1", "2", "3", "4;5"}},
        {"1;\"x \"\"y\"\"\";0;0\n", ';', false, {"1", "x \"y\"", "0", "0"}},
        {"1;\"\"\"\";0;0\n", ';', false, {"1", "\"", "0", "0"}},
        {"1;x\";0;0\n", ';', false, {"1", "x\"", "0", "0"}},
        {"1;\"x\"y;0;0\n", ';', false, {"1", "xy", "0", "0"}},
        {"1;\"x\ny\";0;0\n", ';', false, {"1", "x\ny", "0", "0"}},
        {"1;\"x\ry\";0;0\r\n", ';', false, {"1", "x\ry", "0", "0"}},
        {"1;\"x;0;0\n", ';', false, {"1", "x;0;0"}},
    };
    for (const auto& c : cases) {
        std::string header = "a;b;c;d\n";
        std::replace(header.begin(), header.end(), ';', c.sep);
        const std::string text = header + c.row + "z" + std::string(3, c.sep) + "\n";
        const std::vector<bool> viewed = expectReadAsCharacterByCharacter(text, c.sep);
        ASSERT_EQ(viewed.size(), 3u) << c.row;
        EXPECT_EQ(viewed[1], c.viewed) << c.row;
        EXPECT_TRUE(viewed[2]) << c.row;  // the next line is read at once again
        EXPECT_EQ(readAll(text, c.sep)[1].fields, c.fields) << c.row;
    }
}

TEST(Csv, AnyBytesReadWithoutHangingOrLosingInput)
{
    std::mt19937 rng(1);
    const std::string alphabet = "ab;,\"\r\n \xC5\x82";
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        for (auto k = rng() % 40; k > 0; --k)
            text += alphabet[rng() % alphabet.size()];
        size_t fieldBytes = 0;
        for (const auto& record : readAll(text, ';'))
            for (const auto& field : record.fields)
                fieldBytes += field.size();
        EXPECT_LE(fieldBytes, text.size());
    }
}

}  // namespace
