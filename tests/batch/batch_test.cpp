// The batches of JSON Lines and CSV rows, answered on any number of threads,
// and the short road of reading a line.

#include "batch/batch.h"
#include "batch/csv_batch.h"
#include "formats/flat_json.h"
#include "formats/longest_line.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

const calc::Separators kPolish(U',', U'\u00a0');

struct Result {
    int status;
    std::string out;
    std::string err;
};

Result runBatch(const std::string& input, const std::string& format, unsigned jobs)
{
    std::istringstream in(input);
    std::ostringstream out, err;
    int status = 0;
    if (format == "csv") {
        batch::CsvOptions options;
        options.jobs = jobs;
        status = static_cast<int>(batch::runCsvBatch(in, out, err, kPolish, options));
    } else {
        try {
            status = batch::runBatch(in, out, err, kPolish, jobs) ? 0 : 1;
        } catch (const formats::LineTooLong& e) {
            err << e.what() << '\n';  // as the tool says it, with status 3
            status = 3;
        }
    }
    return {status, out.str(), err.str()};
}

// Lines that each take another road: plain, odd but valid, and every kind of fault.
const std::vector<std::string> kOddLines = {
    R"({"dochod_brutto":"4000","lata_policja":"20"})",
    R"( { "lata_policja" : "25" , "dochod_brutto":"5000,50" } )",
    R"({})",
    R"({"lata_policja":"20","dochod_brutto":"4\u00a0000"})",
    "{\"lata_policja\":\"20\",\"dochod_brutto\":\"4\u00a0000\"}",
    R"({"lata_policja":"20","dochod_brutto":"x"})",
    R"({"lata_policja":"20","lata_policja":"21"})",
    R"({"lata_policja":20})",
    R"({"nazwisko":"Kowalski","lata_policja":"20"})",
    R"({"lata_policja":"20")",
    R"([1,2])",
    R"("lata_policja")",
    "{\"lata_policja\":\"2\xFF\"}",
    R"({"lata_policja":"\ud800"})",
    R"({"lata_policja":"20"} x)",
    R"({"lata_policja":1e999})",
    "{\"lata_policja\":\"2\t0\"}",
    "\xEF\xBB\xBF{\"lata_policja\":\"20\"}",
    R"({"lata_policja":{"a":"b"}})",
    R"({"lata_policja":"20",})",
    "",
    R"({"lata_policja":"1e40","dochod_brutto":"4000"})",
};

std::string jsonBatch(size_t lines)
{
    std::mt19937 random(7);
    std::string text;
    for (size_t i = 0; i < lines; ++i) {
        if (random() % 10 == 0) {
            text += kOddLines[random() % kOddLines.size()];
        } else {
            text += R"({"dochod_brutto":")" + std::to_string(1000 + random() % 19000) + ","
                + std::to_string(random() % 90 + 10) + R"(","lata_policja":")" + std::to_string(random() % 41)
                + R"(","miesiace_policja":")" + std::to_string(random() % 12) + "\"}";
        }
        text += random() % 50 == 0 ? "\r\n" : "\n";
    }
    return text;
}

std::string csvBatch(size_t rows)
{
    std::mt19937 random(11);
    std::string text = "nazwisko;dochod_brutto;lata_policja\n";
    const std::vector<std::string> odd = {
        "\"Nowak;Jan\";4000;20", "x;4000", "x;4000;20;extra", "x;abc;20", "", "\"a\"\"b\";1e40;30", ";;", "\"\"",
        "x;4000;\"2\n0\""};
    for (size_t i = 0; i < rows; ++i) {
        if (random() % 10 == 0)
            text += odd[random() % odd.size()];
        else
            text += "k" + std::to_string(i) + ";" + std::to_string(1000 + random() % 19000) + ","
                + std::to_string(random() % 90 + 10) + ";" + std::to_string(random() % 41);
        text += "\n";
    }
    return text;
}

TEST(Batch, OutputErrorsAndStatusAreTheSameForAnyNumberOfJobs)
{
    // Enough lines for several chunks of records, each ending in an odd place.
    const std::vector<std::pair<std::string, std::string>> batches = {
        {"json", jsonBatch(5000)},
        {"csv", csvBatch(5000)},
        {"csv", csvBatch(3000) + "x;\"4000;20\nx;4000;\"20\n"},  // a stray quote among the rows
        // Rows with quoted cells, read at once or (a doubled quote, a quote not
        // closing its cell) character by character, on both sides of chunks.
        {"csv",
         [] {
             std::string text = csvBatch(10);
             for (int i = 0; i < 3000; ++i)
                 text += std::vector<std::string>{"\"x\";\"4000,5\";\"20\"\n", "\"N;J\";4000;20\r\n",
                                                  "x;\"\";\"2\"\"\"\n", "x\";4000;20\n", "\"\";4000;\"2\"0\n"}[i % 5];
             return text;
         }()},
        // Rows as long as a line may be, more of them than the chunks in flight
        // hold together, among short ones.
        {"csv",
         csvBatch(500) + "x;" + std::string(formats::kLongestLine - 5, '7') + ";20\n" + csvBatch(500)
             + std::string(formats::kLongestLine - 4, 'y') + ";1;2\n" + std::string(formats::kLongestLine - 4, 'z')
             + ";1;2\n" + csvBatch(10)},
        {"json",
         jsonBatch(500) + R"({"lata_policja":")" + std::string(formats::kLongestLine - 18, '7') + "\"}\n"
             + jsonBatch(500)},
        // Rows longer than a line may be: reading stops at the first, the rows before answered.
        {"csv",
         csvBatch(500) + "x;" + std::string(3 << 20, '7') + ";20\n" + csvBatch(500) + std::string(1 << 20, 'y')
             + ";1;2\n" + std::string(1 << 20, 'z') + ";1;2\n"},
        {"json", jsonBatch(500) + R"({"lata_policja":")" + std::string(3 << 20, '7') + "\"}\n" + jsonBatch(500)},
    };
    for (const auto& [format, input] : batches) {
        const Result one = runBatch(input, format, 1);
        EXPECT_NE(one.out.find("wiersz "), std::string::npos) << format;
        for (const unsigned jobs : {2U, 3U, 8U}) {
            const Result many = runBatch(input, format, jobs);
            EXPECT_EQ(many.status, one.status) << format << " --jobs " << jobs;
            EXPECT_EQ(many.out, one.out) << format << " --jobs " << jobs;
            EXPECT_EQ(many.err, one.err) << format << " --jobs " << jobs;
        }
    }
}

// The short road of reading a line gives the general reader's entries, or
// leaves the line to it: checked on odd lines and on random changes of them.
TEST(Batch, ShortJsonRoadReadsWhatTheGeneralReaderReads)
{
    std::mt19937 random(3);
    std::vector<std::string> lines = kOddLines;
    const std::string bytes = "{}[]\":, \t\\0a\xC2\xA0\x7F\x01";
    for (int i = 0; i < 20000; ++i) {
        std::string line = kOddLines[random() % 3];
        for (auto edits = static_cast<unsigned>(1 + random() % 3); edits > 0; --edits) {
            const size_t at = random() % (line.size() + 1);
            switch (random() % 3) {
            case 0:
                line.insert(at, 1, bytes[random() % bytes.size()]);
                break;
            case 1:
                line.erase(at, 1);
                break;
            default:
                if (at < line.size())
                    line[at] = bytes[random() % bytes.size()];
            }
        }
        lines.push_back(line);
    }
    size_t shortRoad = 0;
    for (const auto& line : lines) {
        formats::EntryViews fast;
        if (!formats::readFlatEntries(line, fast)) {
            EXPECT_TRUE(fast.empty()) << line;
            continue;
        }
        ++shortRoad;
        answers::Assignments general;
        EXPECT_EQ(batch::readJsonEntries(line, general), std::nullopt) << line;
        EXPECT_EQ(answers::Assignments(fast.begin(), fast.end()), general) << line;
    }
    EXPECT_GT(shortRoad, lines.size() / 20);
}

// What a run tells its caller: the rows answered, those with an error and
// the input lines of the first of them, on one job and on several.
TEST(Batch, CsvSummaryCountsRowsAndNamesTheFailedLines)
{
    std::string input = "nazwisko;dochod_brutto;lata_policja\n";
    size_t failed = 0;
    for (int i = 0; i < 30; ++i) {
        const bool bad = i % 7 == 3;
        input += "k;" + std::string(bad ? "x" : "4000") + ";20\n";
        if (i % 10 == 0)
            input += "\n";  // blank lines are skipped and not counted
        failed += bad ? 1 : 0;
    }
    for (const unsigned jobs : {1U, 3U}) {
        std::istringstream in(input);
        std::ostringstream out, err;
        batch::CsvBatchSummary summary;
        batch::CsvOptions options;
        options.jobs = jobs;
        options.summary = &summary;
        EXPECT_EQ(batch::runCsvBatch(in, out, err, kPolish, options), batch::CsvBatchStatus::SomeRowsFailed);
        EXPECT_EQ(summary.rows, 30u);
        EXPECT_EQ(summary.failedRows, failed);
        // rows 3, 10, 17, 24 of the data: lines 6, 13, 21, 29, counting the header and the blank lines
        EXPECT_EQ(summary.firstFailedLines, (std::vector<long>{6, 13, 21, 29})) << jobs;
    }
}

// The batch's messages are whole lines with no program name: the tool or the
// page that runs it says whose they are.
TEST(Batch, MessagesAreLinesWithoutAProgramName)
{
    struct Case {
        std::string input;
        std::string format;
        std::string err;
    };
    const std::vector<Case> cases = {
        {"{\"lata_policja\":\"20\"}\n\n\n", "json", "pominięto puste wiersze: 2 (pierwszy: wiersz 2)\n"},
        {"nazwisko;lata_policja;blad\n\nk;20;\n", "csv",
         "kolumna wejścia ma nazwę \"blad\"; wynik jest w kolumnie \"blad_wynik\"\n"
         "kolumna \"nazwisko\" nie jest polem okna; przepisuję ją bez zmian\n"
         "kolumna \"blad\" nie jest polem okna; przepisuję ją bez zmian\n"
         "pominięto puste wiersze: 1 (pierwszy: wiersz 2)\n"},
        {"", "csv", "brak poprawnego wiersza nagłówka CSV\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(runBatch(c.input, c.format, 1).err, c.err) << c.input;
}

}  // namespace
