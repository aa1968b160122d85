// Reading a number: any bytes, under every separator pair. The core must give
// what the slow reference gives, to the bit, before and after the store to
// single, or the same conversion error quoting the whole text; reading
// straight to a single (the click's road) must give the same single or error.

#include "calc/errors.h"
#include "calc/number_text.h"
#include "fuzz_common.h"
#include "reference/text_reference.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <string>

namespace {

std::string describe(const calc::Extended& e)
{
    return std::string(e.negative() ? "-" : "+") + std::to_string(e.significand()) + "*2^"
        + std::to_string(int64_t{e.exponent()} - 63);
}

std::string describe(const ref::Exact& x)
{
    return std::string(x.negative ? "-" : "+") + x.mag.toDecimal() + "*2^" + std::to_string(x.exp);
}

// StrToSingle against StrToFloat and the store (both errors stop a read).
void checkSingle(const std::string& text, const fuzz::SeparatorPair& sep, const std::optional<calc::Extended>& core,
                 const std::string& where)
{
    std::optional<uint32_t> single;
    try {
        single = std::bit_cast<uint32_t>(calc::StrToSingle(text, sep.core));
    } catch (const calc::EConvertError&) {
    } catch (const calc::EOverflow&) {}
    std::optional<uint32_t> stored;
    try {
        if (core)
            stored = std::bit_cast<uint32_t>(core->toFloat());
    } catch (const calc::EOverflow&) {}
    if (single != stored)
        fuzz::fail(where + ": read straight to single as " + (single ? std::to_string(*single) : "an error")
                   + ", read and stored as " + (stored ? std::to_string(*stored) : "an error"));
}

void check(const std::string& text, const fuzz::SeparatorPair& sep)
{
    const std::string where = fuzz::quoted(text) + " with decimal " + fuzz::quoted(sep.decimal);
    std::optional<calc::Extended> core;
    try {
        core = calc::StrToFloat(text, sep.core);
    } catch (const calc::EConvertError& e) {
        if (e.Message() != "'" + text + "' is not a valid floating point value")
            fuzz::fail(where + ": wrong message " + fuzz::quoted(e.Message()));
    }
    checkSingle(text, sep, core, where);
    const auto expected = ref::read(text, sep.decimal);
    if (core.has_value() != expected.has_value())
        fuzz::fail(where
                   + (core ? ": read as " + describe(*core) + ", reference: not a number"
                           : ": not a number, reference: " + describe(*expected)));
    if (!core)
        return;
    const ref::Exact actual{core->negative(), core->significand(), int64_t{core->exponent()} - 63};
    if (ref::compare(actual, *expected) != 0 || actual.negative != expected->negative)
        fuzz::fail(where + ": read as " + describe(*core) + ", reference " + describe(*expected));

    std::optional<float> stored;
    try {
        stored = core->toFloat();
    } catch (const calc::EOverflow&) {}
    const auto expectedStored = ref::toSingle(*expected);
    if (stored.has_value() != expectedStored.has_value()
        || (stored && std::bit_cast<uint32_t>(*stored) != std::bit_cast<uint32_t>(*expectedStored)))
        fuzz::fail(where + ": stored as " + (stored ? std::to_string(std::bit_cast<uint32_t>(*stored)) : "overflow")
                   + ", reference "
                   + (expectedStored ? std::to_string(std::bit_cast<uint32_t>(*expectedStored)) : "overflow"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const auto& sep : fuzz::separatorPairs())
        check(text, sep);
    return 0;
}
