#pragma once
// An answer as lines and tables of Polish text, for any front end to lay out.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace answers {

enum class Align { Left, Right };

// Rows of cells; each column is aligned one way.
struct Table {
    explicit Table(std::vector<Align> columns) : align(std::move(columns)) {}
    void addRow(std::vector<std::string> cells) { rows.push_back(std::move(cells)); }

    std::vector<Align> align;
    std::vector<std::vector<std::string>> rows;
    // The first row names the columns (the first cell of each other row names its row).
    bool headerRow = false;
};

// A line of text (it may hold line ends of its own), or a table, after its
// indent; a line that names the tool's options says it in other words on the page.
struct Block {
    std::string indent;
    std::string text;
    std::optional<Table> table;
    std::optional<std::string> onPage;
};

class Report {
public:
    void line(std::string text, std::string indent = {})
    {
        blocks_.push_back({std::move(indent), std::move(text), {}, {}});
    }
    // A line for the tool and its words for the page.
    void line(std::string text, std::string indent, std::string onPage)
    {
        blocks_.push_back({std::move(indent), std::move(text), {}, std::move(onPage)});
    }
    void table(Table table, std::string indent = {})
    {
        blocks_.push_back({std::move(indent), {}, std::move(table), {}});
    }
    void append(const Report& other) { blocks_.insert(blocks_.end(), other.blocks_.begin(), other.blocks_.end()); }
    const std::vector<Block>& blocks() const { return blocks_; }

private:
    std::vector<Block> blocks_;
};

}  // namespace answers
