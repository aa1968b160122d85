// A whole click: the first byte picks the separator pair, the rest are the 15
// entry texts in window order, one per line (missing ones hold "0"). The core
// must leave the six boxes exactly as the slow reference click does, and stop
// with the same error and message, or with none.

#include "calc/calculate.h"
#include "calc/errors.h"
#include "fuzz_common.h"
#include "reference/click_reference.h"

#include <array>
#include <cstdint>
#include <string>

namespace {

const char* name(ref::Error e)
{
    switch (e) {
    case ref::Error::none:
        return "none";
    case ref::Error::convert:
        return "conversion";
    case ref::Error::overflow:
        return "overflow";
    case ref::Error::invalidOp:
        return "invalid operation";
    }
    return "?";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const auto& pairs = fuzz::separatorPairs();
    const auto& sep = pairs[data[0] % pairs.size()];

    std::array<std::string, ref::kEntryCount> entries;
    entries.fill("0");
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    size_t start = 0;
    for (size_t i = 0; i < entries.size() && start <= rest.size(); ++i) {
        const size_t end = std::min(rest.find('\n', start), rest.size());
        entries[i] = rest.substr(start, end - start);
        start = end + 1;
    }
    // Earlier texts in the boxes, to see which ones the click replaced.
    std::array<std::string, ref::kBoxCount> before;
    for (size_t b = 0; b < before.size(); ++b)
        before[b] = "earlier " + std::to_string(b);

    calc::WindowTexts window;
    static_assert(calc::kEntryFieldCount == ref::kEntryCount && calc::kResultBoxCount == ref::kBoxCount);
    for (size_t i = 0; i < entries.size(); ++i)
        window.entries[i] = entries[i];
    for (size_t b = 0; b < before.size(); ++b)
        window.results[b] = before[b];

    ref::Error error = ref::Error::none;
    std::string message;
    try {
        calc::obliczeniaClick(window, sep.core);
    } catch (const calc::EConvertError& e) {
        error = ref::Error::convert;
        message = e.Message();
    } catch (const calc::EOverflow& e) {
        error = ref::Error::overflow;
        message = e.Message();
    } catch (const calc::EInvalidOp& e) {
        error = ref::Error::invalidOp;
        message = e.Message();
    }

    const ref::ClickResult expected = ref::click(entries, before, sep.decimal, sep.thousands);
    std::string inputs;
    for (const auto& e : entries)
        inputs += fuzz::quoted(e) + " ";
    if (error != expected.error || message != expected.message)
        fuzz::fail(inputs + ": error " + name(error) + " " + fuzz::quoted(message) + ", reference "
                   + name(expected.error) + " " + fuzz::quoted(expected.message));
    for (size_t b = 0; b < before.size(); ++b)
        if (window.results[b] != expected.boxes[b])
            fuzz::fail(inputs + ": box " + std::to_string(b) + " " + fuzz::quoted(window.results[b]) + ", reference "
                       + fuzz::quoted(expected.boxes[b]));
    return 0;
}
