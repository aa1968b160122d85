#pragma once
// Columns aligned by their width on screen (UTF-8 characters, not bytes).

#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

enum class Align { Left, Right };

class TextTable {
public:
    explicit TextTable(std::vector<Align> columns) : align_(std::move(columns)) {}
    void addRow(std::vector<std::string> cells) { rows_.push_back(std::move(cells)); }
    // Each row on its own line after `indent`, columns two blanks apart,
    // trailing blanks trimmed.
    void print(std::ostream& out, const std::string& indent = "") const;

private:
    std::vector<Align> align_;
    std::vector<std::vector<std::string>> rows_;
};

// The number of characters of a UTF-8 text.
size_t displayWidth(const std::string& text);

}  // namespace cli
