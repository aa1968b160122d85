#include "cli/polish_help.h"

#include "text/utf8.h"

#include <memory>
#include <string>

namespace cli {

PolishHelp::PolishHelp()
{
    label("Usage", "Użycie");
    label("OPTIONS", "OPCJE");
    label("Positionals", "Argumenty");
    label("TEXT", "TEKST");
    label("REQUIRED", "WYMAGANE");
    label("Needs", "Wymaga");
    label("Excludes", "Wyklucza");
}

std::string PolishHelp::make_option(const CLI::Option* option, bool isPositional) const
{
    // Padded by letters, not bytes: "MIESIĄCE" is eight columns on a screen.
    const std::string name = "  " + make_option_name(option, isPositional) + make_option_opts(option);
    const std::string description = make_option_desc(option);
    const std::size_t width = get_column_width();
    const std::size_t shown = text::leadBytes(name);
    std::string line = name;
    if (!description.empty()) {
        if (shown >= width)
            line += "\n" + std::string(width, ' ');
        else
            line += std::string(width - shown, ' ');
        for (const char c : description) {
            line += c;
            if (c == '\n')
                line += std::string(width, ' ');
        }
    }
    return line + "\n";
}

void usePolishHelp(CLI::App& app)
{
    app.formatter(std::make_shared<PolishHelp>());
    app.option_defaults()->group("Opcje");
    app.set_help_flag("-h,--help", "Wypisz tę pomoc i zakończ");
}

}  // namespace cli
