#include "formats/csv_window.h"

#include "formats/csv.h"

namespace formats::csv {
namespace {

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
    : row_(row), separator_(separator), plainResults_(plainResults)
{}

void RowWindow::putQuoted(std::string_view text)
{
    quoted_.clear();
    appendQuoted(quoted_, text, separator_);
    row_.put(quoted_);
}

void RowWindow::inputCell(std::string_view text, bool plain)
{
    if (inputCells_++ > 0)
        row_.put(separator_);
    putCell(text, plain);
}

void RowWindow::inputLine(std::string_view cells)
{
    row_.put(cells);
    ++inputCells_;
}

void RowWindow::setResultText(calc::ResultBox box, std::string_view text)
{
    const size_t index = placeOf(box);
    for (; nextBox_ <= index; ++nextBox_)  // the boxes skipped stay empty
        row_.put(separator_);
    putCell(text, plainResults_);
}

void RowWindow::finish(const std::optional<std::string>& error)
{
    for (; nextBox_ <= calc::kResultBoxCount; ++nextBox_)  // and the error's cell
        row_.put(separator_);
    row_.flush();
    if (error)
        appendQuoted(row_.line(), *error, separator_);
}

}  // namespace formats::csv
