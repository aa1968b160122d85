#pragma once
// The help in Polish throughout: the option parser's own headings and words
// in Polish, and the descriptions in one column however many bytes a Polish
// letter of an option's value takes.

#include <CLI/CLI.hpp>

namespace cli {

class PolishHelp : public CLI::Formatter {
public:
    PolishHelp();
    std::string make_option(const CLI::Option* option, bool isPositional) const override;
};

// The parser's help in Polish for `app`: its formatter, its help option and
// the group its options are listed under. Before any option is added.
void usePolishHelp(CLI::App& app);

}  // namespace cli
