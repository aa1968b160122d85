#include "regional_settings.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace regional {
namespace {

// The decimal and group separators, a line feed between them, of the
// language in force: the one the page has chosen (globalThis.wiekolaLanguage),
// else under node the locale variables as on Linux, else the browser's.
// "C" or nothing gives Qt's C locale, "." and ",". The caller frees the text.
// clang-format off
EM_JS(char*, languageSeparators, (), {
    let tag = globalThis.wiekolaLanguage;
    if (typeof tag !== "string") {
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

calc::Separators systemSeparators()
{
    const std::unique_ptr<char, decltype(&std::free)> raw(languageSeparators(), &std::free);
    const std::string both(raw.get());
    const size_t split = both.find('\n');
    try {
        return calc::Separators::fromUtf8(both.substr(0, split), both.substr(split + 1));
    } catch (const std::invalid_argument&) {
        return calc::Separators();
    }
}

}  // namespace regional
