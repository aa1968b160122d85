#pragma once
// A 128-bit unsigned integer for exact products and quotients (GCC and
// Clang), with its shifts by a variable count and its products done on
// 64-bit halves: WebAssembly has no 128-bit operation, and for these the
// compiler would call a helper each time.

#include <cstdint>

namespace calc {

__extension__ using u128 = unsigned __int128;

constexpr uint64_t highHalf(u128 v)
{
    return static_cast<uint64_t>(v >> 64);
}

constexpr uint64_t lowHalf(u128 v)
{
    return static_cast<uint64_t>(v);
}

constexpr u128 fromHalves(uint64_t high, uint64_t low)
{
    return (u128{high} << 64) | low;
}

// v << by, for 0 <= by < 128.
constexpr u128 shiftLeft(u128 v, int by)
{
    if (by == 0)
        return v;
    if (by >= 64)
        return fromHalves(lowHalf(v) << (by - 64), 0);
    return fromHalves((highHalf(v) << by) | (lowHalf(v) >> (64 - by)), lowHalf(v) << by);
}

// v >> by, for 0 <= by < 128.
constexpr u128 shiftRight(u128 v, int by)
{
    if (by == 0)
        return v;
    if (by >= 64)
        return highHalf(v) >> (by - 64);
    return fromHalves(highHalf(v) >> by, (lowHalf(v) >> by) | (highHalf(v) << (64 - by)));
}

// The exact product from four 32-bit ones.
constexpr u128 multiplyByHalves(uint64_t a, uint64_t b)
{
    constexpr uint64_t kLow32 = 0xFFFF'FFFF;
    const uint64_t lowLow = (a & kLow32) * (b & kLow32);
    const uint64_t lowHigh = (a & kLow32) * (b >> 32);
    const uint64_t highLow = (a >> 32) * (b & kLow32);
    const uint64_t highHigh = (a >> 32) * (b >> 32);
    const uint64_t middle = (lowLow >> 32) + (lowHigh & kLow32) + (highLow & kLow32);  // < 3 * 2^32
    return fromHalves(highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
                      (middle << 32) | (lowLow & kLow32));
}

// The exact product a * b.
constexpr u128 multiply(uint64_t a, uint64_t b)
{
#if defined(__wasm__)
    return multiplyByHalves(a, b);
#else
    return u128{a} * b;
#endif
}

}  // namespace calc
