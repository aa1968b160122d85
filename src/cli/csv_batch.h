#pragma once
// CSV batch for spreadsheets: a header naming entry fields, one officer per
// row; out come the input columns, the six result boxes and "blad".

#include "calc/separators.h"
#include "today_request.h"

#include <iosfwd>
#include <string>

namespace cli {

enum class CsvBatchStatus { AllOk, SomeRowsFailed, BadHeader };

// Unknown header columns are carried through unchanged, with a warning on
// `err`; a repeated field column or a missing header is a BadHeader.
// With `today`, also today's estimate for each row (a "przyjety" column gives its date).
CsvBatchStatus runCsvBatch(std::istream& in, std::ostream& out, std::ostream& err, const calc::Separators& separators,
                           const TodayRequest* today = nullptr);

}  // namespace cli
