// Writing a number: the first four bytes are a single's bit pattern. The core
// must write what the slow reference writes from the exact decimal expansion,
// with the program's 7 significant digits and 2 decimals, and also with the
// precision and decimals of the next two bytes; a non-finite pattern is refused.

#include "calc/number_text.h"
#include "fuzz_common.h"
#include "reference/text_reference.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

void check(float value, int precision, int digits, const fuzz::SeparatorPair& sep)
{
    const std::string core = calc::FloatToStrF(value, calc::TFloatFormat::ffNumber, precision, digits, sep.core);
    const std::string expected = ref::write(value, precision, digits, sep.decimal, sep.thousands);
    if (core != expected)
        fuzz::fail("bits " + std::to_string(std::bit_cast<uint32_t>(value)) + " precision " + std::to_string(precision)
                   + " digits " + std::to_string(digits) + ": " + fuzz::quoted(core) + ", reference "
                   + fuzz::quoted(expected));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    uint32_t bits = 0;
    std::memcpy(&bits, data, 4);
    const auto value = std::bit_cast<float>(bits);
    const auto& pairs = fuzz::separatorPairs();
    const auto& sep = pairs[size > 4 ? data[4] % pairs.size() : 0];
    if (!std::isfinite(value)) {
        try {
            calc::FloatToStrF(value, calc::TFloatFormat::ffNumber, 7, 2, sep.core);
        } catch (const std::invalid_argument&) {
            return 0;
        }
        fuzz::fail("a non-finite pattern was written: " + std::to_string(bits));
    }
    check(value, 7, 2, sep);
    if (size > 6)
        check(value, 1 + data[5] % 18, data[6] % 19, sep);
    return 0;
}
