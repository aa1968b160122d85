#include "batch.h"

#include "blank_lines.h"
#include "click.h"
#include "output.h"
#include "terminal_text.h"

#include <nlohmann/json.hpp>

#include <istream>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace cli {
namespace {

using Json = nlohmann::json;

// Reads one flat object of texts without building a document, and stops at
// the first thing that makes the line unusable.
class EntriesReader : public nlohmann::json_sax<Json> {
public:
    explicit EntriesReader(Assignments& entries) : entries_(entries) {}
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
            return stop("nieznane pole \"" + forTerminal(name, 40) + "\"");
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

    Assignments& entries_;
    std::optional<std::string> problem_;
    std::optional<calc::EntryField> field_;
    std::set<calc::EntryField> seen_;
    int depth_ = 0;
};

}  // namespace

std::string answerJsonLine(std::string line, long lineNumber, const calc::Separators& separators, bool& failed)
{
    Assignments entries;
    EntriesReader reader(entries);
    const bool parsed = Json::sax_parse(line, &reader) && !reader.problem();
    std::string().swap(line);  // the texts are in `entries` now
    ClickOutcome outcome;
    if (!parsed)
        outcome.error = "wiersz " + std::to_string(lineNumber) + ": "
            + reader.problem().value_or("nie jest obiektem JSON");
    else
        outcome = clickFreshWindow(entries, separators);
    std::vector<std::pair<calc::EntryField, std::string>>().swap(entries);
    failed = outcome.error.has_value();
    return resultJsonLine(outcome);
}

bool runBatch(std::istream& in, std::ostream& out, std::ostream& err, const calc::Separators& separators)
{
    bool allOk = true;
    BlankLines blank;
    std::string line;
    for (long lineNumber = 1; std::getline(in, line); ++lineNumber) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty()) {
            blank.add(lineNumber);
            continue;
        }
        // A long line is handed over, so that it is freed before its click;
        // a short one is copied, so that the buffer is kept for the next.
        const bool longLine = line.size() > (1U << 16);
        bool failed = false;
        out << (longLine ? answerJsonLine(std::move(line), lineNumber, separators, failed)
                         : answerJsonLine(line, lineNumber, separators, failed));
        allOk = allOk && !failed;
    }
    blank.report(err);
    return allOk;
}

}  // namespace cli
