#pragma once
// A 128-bit unsigned integer for exact products and quotients (GCC and Clang).
namespace calc {
__extension__ using u128 = unsigned __int128;
}
