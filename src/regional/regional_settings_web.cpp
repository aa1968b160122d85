#include "regional_settings.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace regional {
namespace {

// The language the page has chosen for the window; empty: the browser's.
std::string& chosenLanguage()
{
    static std::string language;
    return language;
}

// The decimal and group separators, a line feed between them, of a language
// tag; an empty tag is the system's: under node the locale variables as on
// Linux, else the browser's. "C" gives Qt's C locale, "." and ",", as does
// a language Intl does not know. The caller frees the text.
// clang-format off
EM_JS(char*, tagSeparators, (const char* chosen), {
    let tag = UTF8ToString(chosen);
    if (tag === "") {
        if (typeof process === "object" && process.env) {
            const env = process.env;
            const posix = env.LC_ALL || env.LC_NUMERIC || env.LANG || "C";
            tag = posix.split(/[.@]/)[0].replace("_", "-");
        } else {
            tag = (typeof navigator === "object" && navigator.language) || "C";
        }
    }
    let decimal = ".";
    let group = ",";
    if (tag !== "C" && tag !== "POSIX" && tag !== "") {
        try {
            const parts = new Intl.NumberFormat(tag, {useGrouping: true}).formatToParts(1234567.5);
            decimal = (parts.find(p => p.type === "decimal") || {value: "."}).value;
            group = (parts.find(p => p.type === "group") || {value: ""}).value;
        } catch (e) {
            // an unknown language: the C locale's
        }
    }
    const text = decimal + "\n" + group;
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
// clang-format on

}  // namespace

namespace {

SystemSeparators tagSystemSeparators(const std::string& tag)
{
    const std::unique_ptr<char, decltype(&std::free)> raw(tagSeparators(tag.c_str()), &std::free);
    const std::string both(raw.get());
    const size_t split = both.find('\n');
    return usableSeparators(both.substr(0, split), both.substr(split + 1));
}

}  // namespace

calc::Separators languageSeparators(const std::string& tag)
{
    return tagSystemSeparators(tag).separators;
}

SystemSeparators readSystemSeparators()
{
    return tagSystemSeparators(chosenLanguage());
}

calc::Separators systemSeparators()
{
    return readSystemSeparators().separators;
}

}  // namespace regional

// The page's choice of a language for the window's numbers ("" for the
// browser's); the page then tells the window its settings changed.
extern "C" EMSCRIPTEN_KEEPALIVE void wkSetLanguage(const char* tag)
{
    regional::chosenLanguage() = tag;
}
