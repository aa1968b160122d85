// The word-at-a-time copy writes the bytes given and no other, for every
// length up to a few words and a line's length, at every place within a word
// on either side (the case WebAssembly's own copy takes a byte at a step).
#include "text/copy_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CopyBytes, WordsCopyExactlyTheBytesGiven)
{
    for (size_t size = 0; size <= 300; size += size < 40 ? 1 : 37) {
        std::string from(size + 8, ' ');
        for (size_t i = 0; i < from.size(); ++i)
            from[i] = static_cast<char>('a' + i % 26);
        for (size_t fromAt = 0; fromAt < 8; ++fromAt) {
            for (size_t toAt = 0; toAt < 8; ++toAt) {
                const std::string piece = from.substr(fromAt, size);
                std::string to(size + 16, '#');
                text::copyBytesByWords(to.data() + toAt, from.data() + fromAt, size);
                ASSERT_EQ(to, std::string(toAt, '#') + piece + std::string(16 - toAt, '#')) << size;
                std::string same(size + 16, '#');
                text::copyBytes(same.data() + toAt, from.data() + fromAt, size);
                ASSERT_EQ(same, to) << size;
            }
        }
    }
}

TEST(CopyBytes, AppendsAfterWhatTheTextHolds)
{
    std::string text = "ab";
    for (const std::string_view piece : {"", "c", "0123456789abcdefXYZ", "end"})
        text::appendBytes(text, piece);
    EXPECT_EQ(text, "abc0123456789abcdefXYZend");
}

}  // namespace
