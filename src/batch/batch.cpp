#include "batch/batch.h"

#include "answers/click.h"
#include "batch/blank_lines.h"
#include "batch/ordered_batch.h"
#include "formats/flat_json.h"
#include "formats/output.h"
#include "text/terminal_text.h"

#include <nlohmann/json.hpp>

#include <istream>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace batch {
namespace {

using Json = nlohmann::ordered_json;

// Reads one flat object of texts without building a document, and stops at
// the first thing that makes the line unusable.
class EntriesReader : public nlohmann::json_sax<Json> {
public:
    explicit EntriesReader(answers::Assignments& entries) : entries_(entries) {}
    const std::optional<std::string>& problem() const { return problem_; }

    bool null() override { return notText("null"); }
    bool boolean(bool) override { return notText("wartością logiczną"); }
    bool number_integer(number_integer_t) override { return notText("liczbą"); }
    bool number_unsigned(number_unsigned_t) override { return notText("liczbą"); }
    bool number_float(number_float_t, const string_t&) override { return notText("liczbą"); }
    bool binary(binary_t&) override { return notText("danymi binarnymi"); }
    bool start_array(std::size_t) override { return notText("tablicą"); }
    bool end_array() override { return false; }
    bool start_object(std::size_t) override
    {
        if (depth_++ == 0)
            return true;
        return notText("obiektem");
    }
    bool end_object() override { return true; }
    bool key(string_t& name) override
    {
        field_ = calc::entryFieldByName(name);
        if (!field_)
            return stop("nieznane pole \"" + text::forTerminal(name, 40) + "\"");
        if (!seen_.insert(*field_).second)
            return stop("pole \"" + name + "\" podano więcej niż raz");
        return true;
    }
    bool string(string_t& value) override
    {
        if (depth_ == 0)
            return notText("tekstem");
        entries_.emplace_back(*field_, std::move(value));
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override
    {
        const std::string what = e.what();
        const std::string at = " w bajcie " + std::to_string(position);
        if (what.find("UTF-8") != std::string::npos)
            return stop("niepoprawny UTF-8" + at);
        if (what.find("surrogate") != std::string::npos)
            return stop("niepoprawny znak \\u (samotny surogat UTF-16)" + at);
        if (what.find("number overflow") != std::string::npos)
            return stop("liczba poza zakresem" + at + " (wartości pól muszą być tekstem w cudzysłowie)");
        if (what.find("control character") != std::string::npos)
            return stop("znak sterujący wewnątrz tekstu" + at + " (zapisz go jako \\u00XX)");
        return stop("niepoprawny JSON" + at);
    }

private:
    bool stop(std::string problem)
    {
        if (!problem_)
            problem_ = std::move(problem);
        return false;
    }
    // A value that is not a text: at the top it is not an object at all.
    bool notText(const std::string& what)
    {
        if (depth_ == 0)
            return stop("nie jest obiektem JSON");
        return stop("pole \"" + std::string(calc::info(*field_).name) + "\" nie jest tekstem (jest " + what + ")");
    }

    answers::Assignments& entries_;
    std::optional<std::string> problem_;
    std::optional<calc::EntryField> field_;
    std::set<calc::EntryField> seen_;
    int depth_ = 0;
};

}  // namespace

std::optional<std::string> readJsonEntries(std::string_view line, answers::Assignments& entries)
{
    entries.clear();
    EntriesReader reader(entries);
    if (Json::sax_parse(line.begin(), line.end(), &reader) && !reader.problem())
        return std::nullopt;
    return reader.problem().value_or("nie jest obiektem JSON");
}

bool appendJsonAnswer(std::string& out, std::string_view line, long lineNumber, const calc::Separators& separators,
                      JsonLineRoom& room)
{
    // The entries as views of the line, or of the general reader's texts.
    if (!room.plainResults)
        room.plainResults = formats::JsonLineWindow::resultsArePlain(separators);
    formats::JsonLineWindow window(out, *room.plainResults);
    std::optional<std::string> error;
    room.views.clear();
    if (formats::readFlatEntries(line, room.views)) {
        for (const auto& [field, text] : room.views)
            window.enter(field, text);
    } else if (const auto problem = readJsonEntries(line, room.entries)) {
        error = "wiersz " + std::to_string(lineNumber) + ": " + *problem;
    } else {
        for (const auto& [field, text] : room.entries)
            window.enter(field, text);
    }
    if (!error)
        error = answers::clickWindow(window, separators);
    window.finish(error);
    return error.has_value();
}

bool runBatch(std::istream& in, std::ostream& out, std::ostream& err, const calc::Separators& separators, unsigned jobs)
{
    struct Line {
        size_t offset;
        size_t size;
        long number;
    };
    long lineNumber = 0;
    BlankLines blank;
    std::string line;
    const auto read = [&](Chunk<Line>& chunk) {
        while (chunk.records.size() < kChunkRecords && chunk.input.size() < kChunkBytes) {
            chunk.bytes = chunk.input.size();
            if (!std::getline(in, line))
                return false;
            ++lineNumber;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.empty()) {
                blank.add(lineNumber);
                continue;
            }
            chunk.records.push_back({chunk.input.size(), line.size(), lineNumber});
            if (line.size() > kChunkBytes && chunk.input.empty())
                chunk.input.swap(line);  // a very long line is handed over, not copied
            else
                chunk.input += line;
            if (line.capacity() > kChunkBytes)
                line = std::string();
        }
        chunk.bytes = chunk.input.size();
        return true;
    };
    const auto answer = [&](Chunk<Line>& chunk) {
        JsonLineRoom room;
        const std::string_view input = chunk.input;
        for (const Line& record : chunk.records)
            chunk.failed = appendJsonAnswer(chunk.output, input.substr(record.offset, record.size), record.number,
                                            separators, room)
                || chunk.failed;
    };
    bool allOk = true;
    const auto write = [&](const Chunk<Line>& chunk) {
        out.write(chunk.output.data(), static_cast<std::streamsize>(chunk.output.size()));
        allOk = allOk && !chunk.failed;
    };
    answerInOrder<Line>(jobs, read, answer, write);
    blank.report(err);
    return allOk;
}

}  // namespace batch
