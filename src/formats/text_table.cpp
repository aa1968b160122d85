#include "formats/text_table.h"

#include "text/utf8.h"

#include <algorithm>
#include <ostream>

namespace formats {

size_t displayWidth(const std::string& text)
{
    return text::leadBytes(text);
}

void appendTable(std::string& out, const answers::Table& table, const std::string& indent)
{
    std::vector<size_t> widths(table.align.size(), 0);
    for (const auto& row : table.rows)
        for (size_t i = 0; i < row.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], displayWidth(row[i]));
    for (const auto& row : table.rows) {
        std::string line = indent;
        for (size_t i = 0; i < row.size() && i < widths.size(); ++i) {
            const std::string padding(widths[i] - displayWidth(row[i]), ' ');
            if (i > 0)
                line += "  ";
            line += table.align[i] == answers::Align::Right ? padding + row[i] : row[i] + padding;
        }
        line.erase(line.find_last_not_of(' ') + 1);
        out += line;
        out += '\n';
    }
}

std::string reportText(const answers::Report& report, bool onPage)
{
    std::string out;
    for (const auto& block : report.blocks()) {
        if (block.table) {
            appendTable(out, *block.table, block.indent);
        } else {
            out += block.indent;
            out += onPage && block.onPage ? *block.onPage : block.text;
            out += '\n';
        }
    }
    return out;
}

void printTable(std::ostream& out, const answers::Table& table, const std::string& indent)
{
    std::string text;
    appendTable(text, table, indent);
    out << text;
}

void printReport(std::ostream& out, const answers::Report& report, bool onPage)
{
    out << reportText(report, onPage);
}

}  // namespace formats
