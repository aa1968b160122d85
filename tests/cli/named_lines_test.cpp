// The tool's name before each line of the messages it passes on, whatever
// pieces they are written in.

#include "cli/named_lines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(NamedLines, EachLineGetsTheNameAtItsStart)
{
    struct Case {
        std::vector<std::string> pieces;
        std::string err;
    };
    const std::vector<Case> cases = {
        {{}, ""},
        {{"jeden\n"}, "t: jeden\n"},
        {{"jeden\ndwa\n"}, "t: jeden\nt: dwa\n"},
        {{"je", "den", "\n", "dwa", "\n"}, "t: jeden\nt: dwa\n"},
        {{"\n\n"}, "t: \nt: \n"},
        {{"jeden\n(dalej)\n"}, "t: jeden\nt: (dalej)\n"},
        {{"bez końca"}, "t: bez końca"},  // goes on when the stream ends
    };
    for (const Case& c : cases) {
        std::ostringstream err;
        {
            cli::NamedLines messages(err, "t: ");
            for (const std::string& piece : c.pieces)
                messages << piece;
        }
        EXPECT_EQ(err.str(), c.err) << c.err;
    }
}

TEST(NamedLines, ALineGoesOnWholeOnceEnded)
{
    std::ostringstream err;
    cli::NamedLines messages(err, "t: ");
    messages << "wiersz " << 12 << ':';
    EXPECT_EQ(err.str(), "");
    messages << " koniec" << '\n';
    EXPECT_EQ(err.str(), "t: wiersz 12: koniec\n");
    // A flush passes on a line begun; the rest of it is not named again.
    messages << "pół" << std::flush;
    EXPECT_EQ(err.str(), "t: wiersz 12: koniec\nt: pół");
    messages << " drugie\n";
    EXPECT_EQ(err.str(), "t: wiersz 12: koniec\nt: pół drugie\n");
}

// Both streams of the tool, written into one text as a terminal shows them:
// the results are held until flushed, the messages go straight on.
struct Terminal {
    struct Results : std::stringbuf {
        std::string& shown;
        bool failing = false;
        explicit Results(std::string& to) : shown(to) {}
        int sync() override
        {
            if (failing)
                throw std::runtime_error("wyjście");
            shown += str();
            str("");
            return 0;
        }
    };
    struct Messages : std::streambuf {
        std::string& shown;
        explicit Messages(std::string& to) : shown(to) {}
        int_type overflow(int_type c) override
        {
            shown += traits_type::to_char_type(c);
            return c;
        }
    };
    std::string shown;
    Results results{shown};
    Messages messages{shown};
    std::ostream out{&results};
    std::ostream err{&messages};
    Terminal()
    {
        out.exceptions(std::ios::badbit);  // as the tool has it
        err.tie(&out);
    }
};

TEST(NamedLines, TheResultsBeforeAMessageGoFirst)
{
    Terminal terminal;
    cli::NamedLines messages(terminal.err, "t: ");
    terminal.out << "wynik\n";
    messages << "uwaga: " << 1 << '\n';
    terminal.out << "drugi wynik\n";
    EXPECT_EQ(terminal.shown, "wynik\nt: uwaga: 1\n");
}

// When the results before a message cannot be written, the writer of the
// message learns it as it would writing straight to the tool's stream.
TEST(NamedLines, AFailureOfTheResultsReachesTheWriterAsWithoutTheName)
{
    const auto fails = [](bool named) {
        Terminal terminal;
        cli::NamedLines messages(terminal.err, "t: ");
        std::ostream& err = named ? static_cast<std::ostream&>(messages) : terminal.err;
        terminal.out << "wynik\n";
        terminal.results.failing = true;
        try {
            err << "uwaga\n";
        } catch (const std::runtime_error&) {
            return true;
        }
        return false;
    };
    EXPECT_EQ(fails(true), fails(false));
}

}  // namespace
