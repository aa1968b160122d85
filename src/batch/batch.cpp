#include "batch/batch.h"

#include "answers/click.h"
#include "batch/blank_lines.h"
#include "batch/ordered_batch.h"
#include "formats/flat_json.h"
#include "formats/longest_line.h"
#include "formats/output.h"
#include "text/copy_bytes.h"
#include "text/find_byte.h"
#include "text/terminal_text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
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

// The lines of an input read block by block: each line a view of the block
// (or of a longer text, for a line longer than a block), found with one scan
// for its end. Reads only what the input holds already, so a line given on a
// pipe is answered without waiting for a whole block; no line is held longer
// than kLongestLine (and a block).
class LineReader {
public:
    explicit LineReader(std::streambuf& input) : input_(input) {}

    enum class Next { Line, Waits, End };

    // The next line, without its '\n'; End at the end of the input, Waits
    // (having taken nothing) when `orWait` is false and the line is not
    // whole in what was read while the input has nothing ready. The view
    // holds until the next call. A line longer than kLongestLine throws
    // LineTooLong.
    Next next(std::string_view& line, bool orWait = true)
    {
        for (;;) {
            const char* const begin = text_.data() + pos_;
            const size_t left = text_.size() - pos_;
            // A long line's start is searched once, not again after each block.
            if (const char* const end = text::findByte(begin + searched_, left - searched_, '\n')) {
                const auto length = static_cast<size_t>(end - begin);
                line = std::string_view(begin, length);
                checkLength(line);
                pos_ += length + 1;
                searched_ = 0;
                ++lines_;
                return Next::Line;
            }
            searched_ = left;
            checkLength(std::string_view(begin, left));
            if (!orWait && input_.in_avail() == 0)
                return Next::Waits;
            if (!refill()) {
                if (left == 0)
                    return Next::End;
                line = std::string_view(text_.data() + pos_, left);
                pos_ = text_.size();
                searched_ = 0;
                ++lines_;
                return Next::Line;
            }
        }
    }

private:
    static constexpr std::streamsize kBlock = 1 << 16;
    using Traits = std::streambuf::traits_type;

    // The bytes before the line end, a CR before the LF not counted.
    void checkLength(std::string_view line) const
    {
        if (line.size() > formats::kLongestLine && (line.size() > formats::kLongestLine + 1 || line.back() != '\r'))
            throw formats::LineTooLong(lines_ + 1);
    }

    // More of the input after the line begun, false at its end.
    bool refill()
    {
        text_.erase(0, pos_);
        pos_ = 0;
        if (text_.capacity() > 4 * kChunkBytes && text_.size() < kChunkBytes)
            text_.shrink_to_fit();  // a long line's room given back
        if (Traits::eq_int_type(input_.sgetc(), Traits::eof()))
            return false;
        const std::streamsize wanted = std::clamp<std::streamsize>(input_.in_avail(), 1, kBlock);
        const size_t kept = text_.size();
        text_.resize(kept + static_cast<size_t>(wanted));
        text_.resize(kept + static_cast<size_t>(input_.sgetn(text_.data() + kept, wanted)));
        return text_.size() > kept;
    }

    std::streambuf& input_;
    std::string text_;
    size_t pos_ = 0;
    size_t searched_ = 0;  // bytes after pos_ known to hold no line end
    long lines_ = 0;       // lines taken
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
    LineReader lines(*in.rdbuf());
    const auto read = [&](Chunk<Line>& chunk) {
        std::string_view line;
        while (chunk.records.size() < kChunkRecords && chunk.input.size() < kChunkBytes) {
            chunk.bytes = chunk.input.size();
            // The input paused: what was read is answered before waiting on.
            const auto got = lines.next(line, chunk.records.empty());
            if (got == LineReader::Next::Waits) {
                chunk.paused = true;
                return true;
            }
            if (got == LineReader::Next::End)
                return false;
            ++lineNumber;
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            if (line.empty()) {
                blank.add(lineNumber);
                continue;
            }
            chunk.records.push_back({chunk.input.size(), line.size(), lineNumber});
            text::appendBytes(chunk.input, line);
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
        writeOutput(out, chunk);
        allOk = allOk && !chunk.failed;
    };
    try {
        answerInOrder<Line>(jobs, read, answer, write);
    } catch (const formats::LineTooLong&) {
        blank.report(err);  // of the lines read before it; the caller says why reading stopped
        throw;
    }
    blank.report(err);
    return allOk;
}

}  // namespace batch
