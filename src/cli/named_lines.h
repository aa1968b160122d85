#pragma once
// The libraries' messages carry no program name: the tool puts its own at
// the start of each of their lines on the way to its standard error. A line
// goes on whole, in one write to `err`, once its end is written; so a
// message still comes out after the results printed before it (the stream
// tied to `err` is flushed by that write, as by any other).

#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace cli {

class NamedLinesBuf : public std::streambuf {
public:
    NamedLinesBuf(std::ostream& err, std::string_view name);
    ~NamedLinesBuf() override;
    NamedLinesBuf(const NamedLinesBuf&) = delete;
    NamedLinesBuf& operator=(const NamedLinesBuf&) = delete;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    // A line without its end yet goes on as it stands; the rest of it
    // follows without the name.
    int sync() override;

private:
    void forward();

    std::ostream& err_;
    std::string name_;
    std::string line_;  // named, not yet written
    bool lineStart_ = true;
};

// A stream over NamedLinesBuf. What fails on `err` stays on `err`, as for
// the tool's own messages; an exception out of writing to it (the flush of
// the results before a message failing) is passed on to the writer.
class NamedLines : public std::ostream {
public:
    NamedLines(std::ostream& err, std::string_view name);

private:
    NamedLinesBuf buffer_;
};

}  // namespace cli
