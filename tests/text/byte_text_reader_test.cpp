// 8-bit text read as UTF-8: the encoding told from the text or named, the
// lines before a bad byte read and the byte named, whatever sizes the source
// hands its bytes in; and on short random texts, whole lines in one encoding.
#include "text/byte_text_reader.h"
#include "text/iso8859_2.h"
#include "text/utf8.h"
#include "text/windows1250.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using text::ByteEncoding;

// A source that hands at most `most` bytes at a time, as a pipe may, and
// tells of nothing waiting; or, as a file, of all it holds.
class Trickle : public std::streambuf {
public:
    static constexpr size_t kFile = 0;

    Trickle(std::string text, size_t most)
        : text_(std::move(text)), most_(most == kFile ? text_.size() : most), file_(most == kFile)
    {}

protected:
    std::streamsize showmanyc() override { return file_ ? static_cast<std::streamsize>(text_.size() - at_) : 0; }

    std::streamsize xsgetn(char* s, std::streamsize n) override
    {
        const size_t count = std::min({static_cast<size_t>(n), most_, text_.size() - at_});
        std::copy_n(text_.data() + at_, count, s);
        at_ += count;
        return static_cast<std::streamsize>(count);
    }

private:
    std::string text_;
    size_t most_;
    bool file_;
    size_t at_ = 0;
};

struct Outcome {
    std::string text;
    ByteEncoding encoding = ByteEncoding::Unknown;
    std::optional<std::string> error;
    std::vector<long long> told;  // the bytes the encoding was told at
};

Outcome readAll(const std::string& bytes, ByteEncoding named, size_t most)
{
    Trickle source(bytes, most);
    text::ByteTextReader reader(source, "", named);
    Outcome outcome;
    reader.onTold([&](ByteEncoding, long long at) { outcome.told.push_back(at); });
    std::string block(4096, '\0');
    for (std::streamsize got; (got = reader.sgetn(block.data(), static_cast<std::streamsize>(block.size()))) > 0;)
        outcome.text.append(block, 0, static_cast<size_t>(got));
    outcome.encoding = reader.encoding();
    outcome.error = reader.error();
    return outcome;
}

TEST(ByteTextReader, TellsNamesAndStops)
{
    std::string manyLines;
    for (int i = 0; i < 40'000; ++i)
        manyLines += "ab\n";
    const std::string ascii(100'000, 'a');
    const std::string beforeBoundary(65'535, 'a');
    std::string toBoundary;  // ASCII lines up to the last byte of the first block, after "\xB1a\n"
    for (int i = 0; i < 21'844; ++i)
        toBoundary += "ab\n";
    const struct {
        const char* name;
        std::string input;
        ByteEncoding named;
        std::string text;
        ByteEncoding encoding;
        std::optional<std::string> error;
        std::vector<long long> told;
    } cases[] = {
        {"ASCII alone", "a;b\r\nc;d\n", ByteEncoding::Unknown, "a;b\r\nc;d\n", ByteEncoding::Unknown, {}, {}},
        {"Windows-1250 from a Polish spreadsheet",
         "nazwisko;lata_policja\r\n\xA3uczak;20;4\xA0"
         "000\r\n",
         ByteEncoding::Unknown,
         "nazwisko;lata_policja\r\nŁuczak;20;4\u00A0"
         "000\r\n",
         ByteEncoding::Windows1250,
         {},
         {24}},
        {"UTF-8", "a\nŁuczak\n", ByteEncoding::Unknown, "a\nŁuczak\n", ByteEncoding::Utf8, {}, {3}},
        {"neither: the lines before it read",
         "a\n\xA3\x81\n",
         ByteEncoding::Unknown,
         "a\n",
         ByteEncoding::Unknown,
         "tekst nie jest ani w UTF-8 (wiersz 2, bajt 3: 0xA3), ani w Windows-1250 (wiersz 2, bajt 4: 0x81)",
         {}},
        {"a byte neither reads",
         "a\n\x98\n",
         ByteEncoding::Unknown,
         "a\n",
         ByteEncoding::Unknown,
         "znak ani UTF-8, ani Windows-1250 (wiersz 2, bajt 3: 0x98)",
         {}},
        {"UTF-8, then a bad byte far after",
         "\xC5\x82\n" + manyLines + "x\xA3y\n",
         ByteEncoding::Unknown,
         "\xC5\x82\n" + manyLines,
         ByteEncoding::Utf8,
         "niepoprawny UTF-8 (wiersz 40002, bajt " + std::to_string(3 + manyLines.size() + 2) + ": 0xA3)",
         {1}},
        {"ASCII past the first block, then Windows-1250",
         ascii + "\n\xB3\n",
         ByteEncoding::Unknown,
         ascii + "\nł\n",
         ByteEncoding::Windows1250,
         {},
         {100'002}},
        {"a UTF-8 letter across the block boundary",
         beforeBoundary + "ł",
         ByteEncoding::Unknown,
         beforeBoundary + "ł",
         ByteEncoding::Utf8,
         {},
         {65'536}},
        {"ISO-8859-2, a line the block ends inside after its first byte judged whole",
         "\xB1"
         "a\n"
             + toBoundary + "\xA6wi\xB1tek\n",
         ByteEncoding::Unknown,
         "ąa\n" + toBoundary + "Świątek\n",
         ByteEncoding::Iso8859_2,
         {},
         {1}},
        {"Windows-1250 told from letters both code pages read alike, ISO-8859-2 from a later block",
         "\xA3"
         "a\n"
             + manyLines + "W\xB1s\n",
         ByteEncoding::Unknown,
         "Ła\n" + manyLines + "Wąs\n",
         ByteEncoding::Iso8859_2,
         {},
         {1, 1}},
        {"a later block's letter the code pages read differently, told by neither: the lines before it read",
         "\xA3"
         "a\n"
             + manyLines + "Ka\xBCm\n",
         ByteEncoding::Unknown,
         "Ła\n" + manyLines,
         ByteEncoding::Windows1250,
         "nie rozpoznaję kodowania: wiersz 40002 (bajty 0xBC) czyta się równie dobrze w Windows-1250 i w ISO-8859-2",
         {1}},
        {"a later block's letter the code pages read differently, told by a line after it in that block",
         "\xA3"
         "a\n"
             + manyLines + "Ka\xBCm\n\x9C\n",
         ByteEncoding::Unknown,
         "Ła\n" + manyLines + "KaĽm\nś\n",
         ByteEncoding::Windows1250,
         {},
         {1}},
        {"lines ended by CR alone",
         "a\rb\r\xA3\x81",
         ByteEncoding::Unknown,
         "a\rb\r",
         ByteEncoding::Unknown,
         "tekst nie jest ani w UTF-8 (wiersz 3, bajt 5: 0xA3), ani w Windows-1250 (wiersz 3, bajt 6: 0x81)",
         {}},
        {"Windows-1250 named is read so",
         "\xC5\x82",
         ByteEncoding::Windows1250,
         "Ĺ‚",
         ByteEncoding::Windows1250,
         {},
         {}},
        {"UTF-8 named, cut at the end",
         "ab\r\n\xC5",
         ByteEncoding::Utf8,
         "ab\r\n",
         ByteEncoding::Utf8,
         "niepełny znak UTF-8 na końcu (wiersz 2, bajt 5: 0xC5)",
         {}},
        {"Windows-1250 named, a byte it lacks",
         "a\n\xB3\n\x98\n",
         ByteEncoding::Windows1250,
         "a\nł\n",
         ByteEncoding::Windows1250,
         "znak spoza Windows-1250 (wiersz 3, bajt 5: 0x98)",
         {}},
    };
    for (const auto& c : cases)
        for (const size_t most : {Trickle::kFile, size_t{1} << 16, size_t{4093}, size_t{1}}) {
            if (most == 1 && c.input.size() > 1000)
                continue;  // a byte at a time: the short texts are enough
            const Outcome got = readAll(c.input, c.named, most);
            EXPECT_EQ(got.text, c.text) << c.name << ", " << most;
            EXPECT_EQ(got.encoding, c.encoding) << c.name << ", " << most;
            EXPECT_EQ(got.error, c.error) << c.name << ", " << most;
            EXPECT_EQ(got.told, c.told) << c.name << ", " << most;
        }
}

// The bytes read in one encoding, or nothing where one of them has no character.
std::optional<std::string> readIn(ByteEncoding encoding, const std::string& bytes)
{
    if (encoding == ByteEncoding::Utf8 || encoding == ByteEncoding::Unknown) {
        const bool ascii = std::none_of(bytes.begin(), bytes.end(), [](char c) { return c & 0x80; });
        return (encoding == ByteEncoding::Utf8 ? text::isUtf8(bytes) : ascii) ? std::optional(bytes) : std::nullopt;
    }
    std::string out;
    for (const char c : bytes) {
        const auto decoded = encoding == ByteEncoding::Windows1250
            ? text::fromWindows1250(static_cast<unsigned char>(c))
            : text::fromIso8859_2(static_cast<unsigned char>(c));
        if (!decoded)
            return std::nullopt;
        out += text::encodeUtf8(*decoded);
    }
    return out;
}

// Whatever the text and however its bytes come, what is read is the whole
// text, or its whole lines up to where it stopped, in the one encoding told:
// never a line read in two encodings, never a part of a line.
TEST(ByteTextReader, ShortTextsReadWholeInTheEncodingToldOrStopAtALine)
{
    std::mt19937 rng(1250);
    const std::vector<std::string> pieces{
        "a",    ";",    "\n",   "\r",   "\r\n", "\xC5\x82", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xA3", "\xB3",
        "\x81", "\x98", "\xC5", "\x82", "\xA0", "\xB1",     "\xB9",         "\xD3\xA3",         "\xBE"};
    for (int round = 0; round < 20'000; ++round) {
        std::string input;
        for (auto k = rng() % 12; k > 0; --k)
            input += pieces[rng() % pieces.size()];
        const size_t most = 1 + rng() % 5;
        const Outcome got = readAll(input, ByteEncoding::Unknown, most);
        if (!got.error) {
            EXPECT_EQ(got.text, readIn(got.encoding, input)) << input << ", " << most;
            continue;
        }
        bool atALine = false;
        for (size_t end = 0; end <= input.size() && !atALine; ++end)
            if (end == 0 || input[end - 1] == '\n' || input[end - 1] == '\r')
                atALine = got.text == readIn(got.encoding, input.substr(0, end));
        EXPECT_TRUE(atALine) << input << ", " << most << ": " << got.text;
    }
}

}  // namespace
