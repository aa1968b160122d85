#pragma once
// Reports as text: columns aligned by their width on screen (UTF-8
// characters, not bytes).

#include "answers/report.h"

#include <iosfwd>
#include <string>

namespace formats {

// Each row on its own line after `indent`, columns two blanks apart,
// trailing blanks trimmed.
void printTable(std::ostream& out, const answers::Table& table, const std::string& indent = "");
// Each block on its own line; `onPage`: in the page's words where a line has them.
void printReport(std::ostream& out, const answers::Report& report, bool onPage = false);
// The same as text, for a caller without streams: the page links no
// iostreams, whose locales would be a fifth of its module.
std::string reportText(const answers::Report& report, bool onPage = false);
// printTable's lines added to `out`.
void appendTable(std::string& out, const answers::Table& table, const std::string& indent = "");

// The number of characters of a UTF-8 text.
size_t displayWidth(const std::string& text);

}  // namespace formats
