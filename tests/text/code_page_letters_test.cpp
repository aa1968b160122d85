// Every letter of the upper half of Windows-1250 and of ISO-8859-2 in a
// surname in capitals, as personnel systems export them, read without the
// encoding named: each surname comes out as written, or the text stops
// with the line named; never another name. The letters are listed here on
// their own, not taken from the code's tables (checked against iconv).
#include "text/byte_text_reader.h"
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using text::ByteEncoding;

struct Letter {
    unsigned char byte;
    char32_t letter;
};

// The bytes from 0x80 on that stand for a letter.
const std::vector<Letter> kWindows1250{
    {0x8A, U'Š'}, {0x8C, U'Ś'}, {0x8D, U'Ť'}, {0x8E, U'Ž'}, {0x8F, U'Ź'}, {0x9A, U'š'}, {0x9C, U'ś'},
    {0x9D, U'ť'}, {0x9E, U'ž'}, {0x9F, U'ź'}, {0xA3, U'Ł'}, {0xA5, U'Ą'}, {0xAA, U'Ş'}, {0xAF, U'Ż'},
    {0xB3, U'ł'}, {0xB5, U'µ'}, {0xB9, U'ą'}, {0xBA, U'ş'}, {0xBC, U'Ľ'}, {0xBE, U'ľ'}, {0xBF, U'ż'},
};
const std::vector<Letter> kIso8859_2{
    {0xA1, U'Ą'}, {0xA3, U'Ł'}, {0xA5, U'Ľ'}, {0xA6, U'Ś'}, {0xA9, U'Š'}, {0xAA, U'Ş'}, {0xAB, U'Ť'},
    {0xAC, U'Ź'}, {0xAE, U'Ž'}, {0xAF, U'Ż'}, {0xB1, U'ą'}, {0xB3, U'ł'}, {0xB5, U'ľ'}, {0xB6, U'ś'},
    {0xB9, U'š'}, {0xBA, U'ş'}, {0xBB, U'ť'}, {0xBC, U'ź'}, {0xBE, U'ž'}, {0xBF, U'ż'},
};
// From 0xC0 to 0xFE the two code pages agree, × and ÷ aside (0xFF is ˙, a sign,
// as ˇ is in both).
const std::u32string kFromC0(U"ŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖ\0ŘŮÚŰÜÝŢßŕáâăäĺćçčéęëěíîďđńňóôőö\0řůúűüýţ", 63);

std::vector<Letter> withUpperRow(std::vector<Letter> letters)
{
    for (size_t i = 0; i < kFromC0.size(); ++i)
        if (kFromC0[i] != 0)
            letters.push_back({static_cast<unsigned char>(0xC0 + i), kFromC0[i]});
    return letters;
}

// A letter inside a word, before Ł (SOKÓŁ: two bytes that are UTF-8 too),
// first and last.
const std::vector<std::pair<std::string, std::string>> kSurnames{
    {"K", "WALSKI"}, {"SOK", "\xA3"}, {"", "UK"}, {"NOWA", ""}};

struct Read {
    std::string text;
    std::optional<std::string> error;
};

Read readAuto(const std::string& bytes)
{
    std::stringbuf source(bytes);
    text::ByteTextReader reader(source, "", ByteEncoding::Unknown);
    Read read;
    std::string block(4096, '\0');
    for (std::streamsize got; (got = reader.sgetn(block.data(), static_cast<std::streamsize>(block.size()))) > 0;)
        read.text.append(block, 0, static_cast<size_t>(got));
    read.error = reader.error();
    return read;
}

// A surname in its code page and as it must read.
struct Surname {
    std::string bytes, utf8;
};

Surname surname(const std::pair<std::string, std::string>& around, const Letter& letter)
{
    const auto asUtf8 = [](const std::string& ascii) {
        std::string out;
        for (const char c : ascii)
            out += c == '\xA3' ? "Ł" : std::string(1, c);
        return out;
    };
    return {around.first + static_cast<char>(letter.byte) + around.second,
            asUtf8(around.first) + text::encodeUtf8(letter.letter) + asUtf8(around.second)};
}

void expectReadOrStopped(const std::string& bytes, const std::string& expected, const std::string& what)
{
    const Read read = readAuto(bytes);
    if (read.error)
        EXPECT_EQ(expected.substr(0, read.text.size()), read.text) << what << ": " << *read.error;
    else
        EXPECT_EQ(read.text, expected) << what;
}

struct CodePage {
    const char* name;
    std::vector<Letter> letters;
    Surname own;  // a Polish surname with the letters only this code page writes so
};

const std::vector<CodePage>& codePages()
{
    static const std::vector<CodePage> pages{
        {"Windows-1250", withUpperRow(kWindows1250), {"\x8CWI\xA5TEK", "ŚWIĄTEK"}},
        {"ISO-8859-2", withUpperRow(kIso8859_2), {"\xA6WI\xA1TEK", "ŚWIĄTEK"}},
    };
    return pages;
}

TEST(CodePageLetters, EachSurnameAloneReadsAsWrittenOrStops)
{
    for (const CodePage& page : codePages())
        for (const Letter& letter : page.letters)
            for (const auto& around : kSurnames) {
                const Surname name = surname(around, letter);
                expectReadOrStopped("nazwisko\n" + name.bytes + "\n", "nazwisko\n" + name.utf8 + "\n",
                                    std::string(page.name) + " " + name.utf8);
            }
}

TEST(CodePageLetters, EachSurnameAfterAPolishOneReadsAsWrittenOrStops)
{
    for (const CodePage& page : codePages())
        for (const Letter& letter : page.letters)
            for (const auto& around : kSurnames) {
                const Surname name = surname(around, letter);
                expectReadOrStopped("nazwisko\n" + page.own.bytes + "\n" + name.bytes + "\n",
                                    "nazwisko\n" + page.own.utf8 + "\n" + name.utf8 + "\n",
                                    std::string(page.name) + " " + name.utf8);
            }
}

}  // namespace
