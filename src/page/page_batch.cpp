// Many officers at once in the page's worker: a CSV file read block by block
// from the page (page_library.js), answered row by row as the tool's batch
// answers it, the answer written back as it comes.
//
// Request: {"jezyk": "pl-PL", "szacunek": true, "przepisy": 2026, "kiedy":
// false}: with "szacunek", today's estimate beside each row under the rules
// of "przepisy" (the newest year known when not given); with "kiedy" too,
// the leaving planner's columns with its default settings.
// Answer:  {"status": 0 | 1 | 2 | 3, "wiersze": rows answered, "z_bledami":
// rows with an error, "opis": what happened in a sentence, "komunikaty":
// the batch's notes and messages}. Status 0: every row answered; 1: some with
// an error (column "blad"); 2: a header that cannot be used, nothing
// answered; 3: the file could not be read on, the rows before answered.

#include "answers/plan_settings.h"
#include "answers/rules_request.h"
#include "batch/csv_batch.h"
#include "batch/ordered_batch.h"
#include "batch/today_csv.h"
#include "calc/fields.h"
#include "formats/output.h"
#include "page_streams.h"
#include "page_template.h"
#include "regional/regional_settings.h"
#include "text/encoding_names.h"
#include "text/polish_count.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

std::string linesText(const batch::CsvBatchSummary& summary)
{
    std::string lines;
    for (const long line : summary.firstFailedLines)
        lines += (lines.empty() ? "" : ", ") + std::to_string(line);
    if (summary.failedRows > summary.firstFailedLines.size())
        lines += ", …";
    return lines;
}

std::string described(int status, const batch::CsvBatchSummary& summary)
{
    const std::string rows = text::countText(static_cast<long long>(summary.rows), text::kLines);
    switch (status) {
    case 0:
        return "Gotowe: " + rows + " bez błędów.";
    case 1:
        return "Gotowe: " + rows + ", w tym " + std::to_string(summary.failedRows) + " z błędem ("
            + (summary.failedRows == 1 ? "wiersz" : "wiersze") + " pliku " + linesText(summary)
            + "; opis w kolumnie „blad”).";
    case 2:
        return "Nie policzono: nagłówek pliku nie nadaje się (niżej dlaczego).";
    default:
        return "Przerwano: pliku nie da się czytać dalej (niżej dlaczego). Policzono " + rows
            + " przed tym miejscem, ale wyników nie zapisano: byłyby niepełne.";
    }
}

int statusOf(batch::CsvBatchStatus status)
{
    switch (status) {
    case batch::CsvBatchStatus::AllOk:
        return 0;
    case batch::CsvBatchStatus::SomeRowsFailed:
        return 1;
    case batch::CsvBatchStatus::BadHeader:
        return 2;
    case batch::CsvBatchStatus::Unreadable:
        return 3;
    }
    return 3;
}

}  // namespace

// Returns the answer's JSON; the caller frees it.
extern "C" EMSCRIPTEN_KEEPALIVE char* wkPageBatch(const char* request)
{
    page::PageInBuf inBuf;
    page::PageOutBuf outBuf(1);
    std::istream in(&inBuf);
    std::ostream out(&outBuf);
    std::ostringstream err;

    const nlohmann::ordered_json asked = nlohmann::ordered_json::parse(request, nullptr, false);
    std::optional<answers::RulesRequest> today;
    const auto refused = [](const std::string& why) {
        return page::handedToPage(formats::jsonLine(Json{
            {"status", 2}, {"wiersze", 0}, {"z_bledami", 0}, {"opis", "Nie policzono: " + why}, {"komunikaty", ""}}));
    };
    if (!asked.is_object())
        return refused("błędne zapytanie strony.");
    if (const auto wanted = asked.find("szacunek"); wanted != asked.end() && *wanted == true) {
        const auto year = asked.find("przepisy");
        if (year != asked.end() && !year->is_number_integer())
            return refused("nieznany rok przepisów.");
        try {
            today = answers::rulesRequest(current_rules::Law::builtIn(),
                                          year == asked.end() ? std::nullopt : std::optional<int>(year->get<int>()),
                                          answers::systemToday());
        } catch (const current_rules::InputError& e) {
            return refused(std::string(e.what()) + ".");
        }
    }
    const auto language = asked.find("jezyk");
    const calc::Separators separators = regional::languageSeparators(
        language != asked.end() && language->is_string() ? *language : "");
    std::optional<answers::PlanSettings> plan;
    if (const auto wanted = asked.find("kiedy"); wanted != asked.end() && *wanted == true) {
        if (!today)
            return refused("plan odejścia liczy się z szacunkiem według przepisów.");
        plan = answers::readPlanSettings({}, separators, answers::SettingNames::Labels, *today->planLaw);
    }
    text::ByteEncoding encoding = text::ByteEncoding::Unknown;
    if (const auto named = asked.find("kodowanie"); named != asked.end()) {
        const auto known = named->is_string() ? text::encodingNamed(named->get<std::string>()) : std::nullopt;
        if (!known)
            return refused("nieznane kodowanie pliku.");
        encoding = *known;
    }
    batch::CsvBatchSummary summary;
    batch::CsvOptions options;
    options.encoding = encoding;
    options.encodingNamedBy = batch::EncodingNamedBy::PageChoice;
    options.jobs = batch::defaultJobs();
    options.today = today ? &*today : nullptr;
    options.summary = &summary;
    options.plan = plan ? &*plan : nullptr;
    // the page's words: no --przyjety here, and no warning for the template's own name column
    options.entryFrom = batch::EntryDateFrom::Column;
    options.quietColumns = {page::kNameColumn};
    // the file saved from the page opens right in a spreadsheet, whatever mark the input had
    options.utf8Mark = true;
    const int status = statusOf(batch::runCsvBatch(in, out, err, separators, options));
    out.flush();
    return page::handedToPage(formats::jsonLine(Json{{"status", status},
                                                     {"wiersze", summary.rows},
                                                     {"z_bledami", summary.failedRows},
                                                     {"opis", described(status, summary)},
                                                     {"komunikaty", err.str()}}));
}
