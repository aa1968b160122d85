#include "formats/csv_window.h"

#include "formats/csv.h"

#include <stdexcept>

namespace formats::csv {
namespace {

constexpr std::array<std::string_view, calc::kEntryFieldCount> kUntouchedEntries = [] {
    std::array<std::string_view, calc::kEntryFieldCount> entries{};
    entries.fill("0");
    return entries;
}();

bool needsNoQuotes(std::string_view text, char separator)
{
    return quote(std::string(text), separator) == text;
}

}  // namespace

// The click writes numbers in the separators given and its two fixed texts.
bool RowWindow::resultsArePlain(const calc::Separators& separators, char separator)
{
    for (const std::string_view text :
         {std::string_view(separators.decimal()), std::string_view(separators.thousands()), calc::kUnderServiceBase,
          calc::kUnderServicePercent})
        if (!needsNoQuotes(text, separator))
            return false;
    return true;
}

RowWindow::RowWindow(std::string& row, char separator, bool plainResults)
    : row_(row), entries_(kUntouchedEntries), separator_(separator), plainResults_(plainResults)
{}

void RowWindow::setResultText(calc::ResultBox box, std::string_view text)
{
    const auto index = static_cast<size_t>(box);
    if (index < nextBox_)
        throw std::logic_error("a result box written out of window order");
    row_.append(index - nextBox_ + 1, separator_);  // the boxes skipped stay empty
    if (plainResults_)
        row_ += text;
    else
        appendQuoted(row_, text, separator_);
    nextBox_ = index + 1;
}

void RowWindow::finish(const std::optional<std::string>& error)
{
    row_.append(calc::kResultBoxCount - nextBox_ + 1, separator_);
    nextBox_ = calc::kResultBoxCount;
    if (error)
        appendQuoted(row_, *error, separator_);
}

}  // namespace formats::csv
