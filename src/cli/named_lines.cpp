#include "cli/named_lines.h"

#include <utility>

namespace cli {

NamedLinesBuf::NamedLinesBuf(std::ostream& err, std::string_view name) : err_(err), name_(name) {}

NamedLinesBuf::~NamedLinesBuf()
{
    try {
        forward();
    } catch (...) {
        // The results before it could not be written: that is told on its own.
    }
}

NamedLinesBuf::int_type NamedLinesBuf::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    xsputn(&ch, 1);
    return c;
}

std::streamsize NamedLinesBuf::xsputn(const char* s, std::streamsize n)
{
    std::string_view text(s, static_cast<size_t>(n));
    while (!text.empty()) {
        if (lineStart_)
            line_ += name_;
        const size_t end = text.find('\n');
        lineStart_ = end != std::string_view::npos;
        const size_t taken = lineStart_ ? end + 1 : text.size();
        line_.append(text.substr(0, taken));
        text.remove_prefix(taken);
        if (lineStart_)
            forward();
    }
    return n;
}

int NamedLinesBuf::sync()
{
    forward();
    return 0;
}

// A line that cannot be written is dropped, as a message written straight
// to `err` would be.
void NamedLinesBuf::forward()
{
    if (line_.empty())
        return;
    const std::string line = std::exchange(line_, std::string());
    err_.write(line.data(), static_cast<std::streamsize>(line.size()));
}

NamedLines::NamedLines(std::ostream& err, std::string_view name) : std::ostream(nullptr), buffer_(err, name)
{
    rdbuf(&buffer_);
    exceptions(std::ios::badbit);
}

}  // namespace cli
