// The word-at-a-time searches against the byte-at-a-time answer, for every
// length and place up to a few words, with the sought byte, bytes beside it
// (those a borrow between bytes could mark), bytes beyond ASCII and zero
// around it.
#include "text/find_byte.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace {

TEST(FindByte, WordsFindWhatMemchrFinds)
{
    std::mt19937 rng(8);
    const std::string fill{'\0', '\t', '\x0B', '\x0A' + 0x10, '\x8A', '\xFF', 'a', '\r', '"'};
    for (const char sought : {'\n', '\r', '"', '\0', '\xC5'}) {
        for (size_t size = 0; size <= 40; ++size) {
            for (int round = 0; round < 200; ++round) {
                std::string text(size, 'x');
                for (char& c : text)
                    c = fill[rng() % fill.size()];
                if (size > 0 && round % 2 == 0)
                    text[rng() % size] = sought;
                const auto* const expected = static_cast<const char*>(std::memchr(text.data(), sought, size));
                ASSERT_EQ(text::findByteByWords(text.data(), size, sought), expected) << size << " " << round;
                ASSERT_EQ(text::findByte(text.data(), size, sought), expected);
                for (size_t from = 0; from <= size + 1; ++from)
                    ASSERT_EQ(text::findByte(text, sought, from), std::string_view(text).find(sought, from));
            }
        }
    }
}

TEST(FindByte, FirstBeyondAscii)
{
    std::mt19937 rng(80);
    for (size_t size = 0; size <= 40; ++size)
        for (int round = 0; round < 500; ++round) {
            std::string text(size, 'x');
            for (char& c : text)
                c = static_cast<char>(rng() % 8 == 0 ? 0x80 + rng() % 128 : rng() % 128);
            size_t expected = std::string::npos;
            for (size_t i = 0; i < size && expected == std::string::npos; ++i)
                if (static_cast<unsigned char>(text[i]) >= 0x80)
                    expected = i;
            ASSERT_EQ(text::firstBeyondAscii(text), expected) << size << " " << round;
        }
}

}  // namespace
