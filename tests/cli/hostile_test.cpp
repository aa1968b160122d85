// Hostile and unusual inputs through the whole tool: each case gives its
// exit status, a pattern its standard error must match and the lines its
// standard output must hold.
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

const calc::Separators kPolish(U',', U'\u00a0');

// An empty argument as the system's own command line takes it.
#ifdef _WIN32
const char* const kEmptyArgument = "\"\"";
#else
const char* const kEmptyArgument = "''";
#endif

struct Case {
    const char* name;
    std::vector<const char*> args;
    std::string input;
    int status;
    std::string errPattern;          // searched for in standard error; empty: standard error is empty
    std::vector<std::string> lines;  // each output line must match its pattern in full
    std::string newline = "\n";      // how output lines end
};

std::string utf16(const std::string& ascii, bool bigEndian)
{
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : ascii)
        out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return out;
}

std::string utf32le(const std::u8string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c == 0xEF) {  // the mark, the only character beyond ASCII here
            c = 0xFEFF;
            i += 2;
        }
        out += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8), '\0', '\0'};
    }
    return out;
}

const std::string kCsvHeaderResults =
    ";podstawa;wysluga;wiekola_brutto;kasa_chorych;podatek_dochodowy;wiekola_netto;blad";
const std::string kTwenty = ";0,00;53,00;0,00;0,00;0,00;0,00;";
const std::string kJsonError = R"(\{"podstawa":"","wysluga":"","wiekola_brutto":"","kasa_chorych":"",)"
                               R"("podatek_dochodowy":"","wiekola_netto":"","blad":)";

std::vector<Case> cases()
{
    const std::vector<const char*> csv{"--batch", "--format", "csv"};
    const std::vector<const char*> json{"--batch"};
    static const std::string longText(5000, '7');
    static const std::string longAssignment = "lata_at=" + longText;
    return {
        // A line longer than a line may be: reading stops there with status 3
        // and the line named, the rows before it answered.
        {"JSON line beyond the longest",
         json,
         "{\"lata_policja\":\"20\"}\n{\"lata_at\":\"" + std::string(131'068, '7') + "\"}\n",
         3,
         "wiersz 2 jest dłuższy niż 131 068 bajtów",
         {R"(\{"podstawa":"0,00","wysluga":"53,00",.*"blad":null\})"}},
        {"CSV line beyond the longest, unquoted",
         csv,
         "lata_policja;x\n20;a\n21;" + std::string(131'066, 'b') + "\n",
         3,
         "CSV: wiersz 3 jest dłuższy niż 131 068 bajtów",
         {"lata_policja;x" + kCsvHeaderResults, "20;a" + kTwenty}},
        {"CSV line beyond the longest, in quotes over lines",
         csv,
         "lata_policja;x\n20;\"a\n" + std::string(131'069, 'b') + "\"\n",
         3,
         "CSV: wiersz 3 jest dłuższy niż 131 068 bajtów",
         {"lata_policja;x" + kCsvHeaderResults}},
        // CSV rows: every row answered, every cell kept.
        {"quoted empty row",
         csv,
         "lata_policja\n20\n\"\"\n21\n",
         1,
         "",
         {"lata_policja,podstawa,.*", R"(20,"0,00","53,00",.*)", R"(,,,,,,,'' is not a valid floating point value\.)",
          R"(21,"0,00","55,60",.*)"}},
        {"CR line ends",
         csv,
         "nazwisko;lata_policja\rA;20\rB;21\r",
         0,
         "nazwisko",
         {"nazwisko;lata_policja" + kCsvHeaderResults, "A;20" + kTwenty, "B;21;0,00;55,60;.*"},
         "\r\n"},
        {"ragged row keeps its cells",
         csv,
         "a;lata_policja\nx;20;extra;more\ny\n1;2;3;4;5;6;7\n",
         1,
         "nie jest polem",
         {".*", "x;20;;;;;;;wiersz 2: 4 pola zamiast 2;extra;more", "y;;;;;;;;wiersz 3: 1 pole zamiast 2",
          "1;2;;;;;;;wiersz 4: 7 pól zamiast 2;3;4;5;6;7"}},
        {"header names in any case, blanks trimmed",
         csv,
         "Dochod_Brutto; Lata_Policja \n4000;20\n",
         0,
         "",
         {"Dochod_Brutto; Lata_Policja " + kCsvHeaderResults, "4000;20;4\u00a0333,33;53,00;.*;1\u00a0878,97;"}},
        {"header without lata_policja",
         csv,
         "nazwisko;dochod\nA;1\n",
         2,
         "nie ma kolumny lata_policja .*znalezione kolumny: \"nazwisko\", \"dochod\"; oczekiwane nazwy pól: "
         "dochod_brutto, podwyzka_brutto",
         {}},
        {"a field twice under two spellings", csv, "lata_policja;LATA_POLICJA\n20;20\n", 2, "to samo pole", {}},
        {"tab-separated",
         csv,
         "nazwisko\tlata_policja\nA\t20\n",
         0,
         "nazwisko",
         {"nazwisko\tlata_policja\tpodstawa\t.*", "A\t20\t0,00\t53,00\t.*"}},
        {"UTF-16 little-endian",
         csv,
         utf16("n;lata_policja\r\nA;20\r\n", false),
         0,
         "nie jest polem",
         {"\xEF\xBB\xBFn;lata_policja" + kCsvHeaderResults, "A;20" + kTwenty},
         "\r\n"},
        {"UTF-16 big-endian",
         csv,
         utf16("lata_policja\n2\n", true),
         0,
         "",
         {"\xEF\xBB\xBF.*", "2,PRACUJ SOBIE JESZCZE,.*"}},
        {"UTF-16 without its mark", csv, utf16("lata_policja\n20\n", false).substr(2), 3, "UTF-16 bez znacznika", {}},
        {"UTF-16 with a lone surrogate",
         csv,
         utf16("lata_policja\n2", false) + std::string("\x00\xD8", 2),
         3,
         "samotny surogat\\) w bajcie 31",
         {"\xEF\xBB\xBF.*"}},
        {"a mark after a blank line belongs to the header: the output's own mark goes before it",
         csv,
         "\r\xEF\xBB\xBFn;lata_policja\nA;20\n",
         0,
         "nie jest polem",
         {"\xEF\xBB\xBF\xEF\xBB\xBFn;lata_policja" + kCsvHeaderResults, "A;20" + kTwenty}},
        {"input columns named like results",
         csv,
         "podstawa;blad;lata_policja\nA;B;20\n",
         0,
         "wynik jest w kolumnie \"podstawa_wynik\"",
         {"podstawa;blad;lata_policja;podstawa_wynik;wysluga;wiekola_brutto;kasa_chorych;podatek_dochodowy;"
          "wiekola_netto;blad_wynik",
          "A;B;20" + kTwenty}},
        {"line ends chosen once, by the header",
         csv,
         "a;lata_policja\n\"x\r\ny\";20\n",
         0,
         "nie jest polem",
         {".*", "\"x\r", "y\";20" + kTwenty}},
        {"unbalanced quote, read on at the line end",
         csv,
         "a;lata_policja\n\"x;20\nb;21\n",
         1,
         "nie jest polem",
         {".*", "\"x;20\";;;;;;;;\"wiersz 2: cudzysłów otwarty w tym wierszu nie jest zamknięty; .*\"",
          "b;21;0,00;55,60;.*"}},
        {"unbalanced quote with quotes after it: every later line answered",
         csv,
         "a;lata_policja\nb;20\n\"x;20\nb;\"\"21\n",
         1,
         "nie jest polem",
         {".*", "b;20" + kTwenty,
          "\"x;20\";;;;;;;;\"wiersz 3: cudzysłów otwarty w tym wierszu nie jest zamknięty; .*\"",
          "b;21;;;;;;;wiersz 4: znak po zamykającym cudzysłowie"}},
        {"a stray quote swallows no row",
         csv,
         "lata_policja;imie\n20;a\n21;\"abc\n22;b\n23;\"c\"\n24;d\n",
         1,
         "nie jest polem",
         {".*", "20;a" + kTwenty, "21;abc;;;;;;;\"wiersz 3: cudzysłów otwarty w tym wierszu nie jest zamknięty; .*\"",
          "22;b;0,00;58,20;.*;", "23;c;0,00;60,80;.*;", "24;d;0,00;63,40;.*;"}},
        {"a stray quote closing at the next row's quoted cell",
         csv,
         "nazwisko;lata_policja;uwagi\n\"Kowalski;20;x\nNowak;20;\";\"\nZielinski;25;ok\n",
         1,
         "nie jest polem",
         {".*", "\"Kowalski;20;x\";;;;;;;;;\"wiersz 2: cudzysłów otwarty w tym wierszu nie jest zamknięty; .*\"",
          "Nowak;20;\";\"" + kTwenty, "Zielinski;25;ok;0,00;66,00;.*;"}},
        {"a quoted field over lines is said so with its lines",
         csv,
         "lata_policja;imie\n21;\"abc\n22;b\n23;c\"\n24;d\n",
         0,
         "\nwiekola-cli: CSV: wiersze 2–4 odczytano jako jeden wiersz arkusza \\(pole w cudzysłowie",
         {".*", "21;\"abc", "22;b", "23;c\";0,00;55,60;.*;", "24;d;0,00;63,40;.*;"}},
        {"przyjety twice",
         {"--batch", "--format", "csv", "--przepisy", "2026"},
         "lata_policja;przyjety; Przyjety \n20;2000-01-01;2000-01-01\n",
         2,
         "kolumny \"przyjety\" i \" Przyjety \" to to samo pole przyjety",
         {}},
        {"Windows-1250 as Polish Excel saves CSV: read so, written as UTF-8 with its mark",
         csv,
         "nazwisko;lata_policja;dochod_brutto\r\n\xA3uczak;20;4000\r\n",
         0,
         "czytam go jako Windows-1250",
         {"\xEF\xBB\xBFnazwisko;lata_policja;dochod_brutto" + kCsvHeaderResults,
          "Łuczak;20;4000;4\u00A0333,33;53,00;2\u00A0296,67;206,70;211,00;1\u00A0878,97;"},
         "\r\n"},
        {"Windows-1250 named",
         {"--batch", "--format", "csv", "--kodowanie", "Windows-1250"},
         "lata_policja;imie\n20;\xB3\n",
         0,
         "nie jest polem",
         {"\xEF\xBB\xBFlata_policja;imie" + kCsvHeaderResults, "20;ł" + kTwenty}},
        {"UTF-8 named, a Windows-1250 byte stops the run after the lines before it",
         {"--batch", "--format", "csv", "--kodowanie", "utf-8"},
         "lata_policja;imie\n20;a\n20;\xB3\n20;b\n",
         3,
         "CSV: niepoprawny UTF-8 \\(wiersz 3, bajt 27: 0xB3\\); zapisz arkusz jako „CSV UTF-8",
         {"lata_policja;imie" + kCsvHeaderResults, "20;a" + kTwenty}},
        {"neither UTF-8 nor Windows-1250",
         csv,
         "lata_policja\n\xA3\x81\n",
         3,
         "tekst nie jest ani w UTF-8 \\(wiersz 2, bajt 14: 0xA3\\), ani w Windows-1250 \\(wiersz 2, bajt 15: 0x81\\)",
         {"lata_policja,podstawa,.*"}},
        {"a UTF-8 mark over a Windows-1250 byte",
         csv,
         "\xEF\xBB\xBFlata_policja\n\xB3\n",
         3,
         "niepoprawny UTF-8 \\(wiersz 2, bajt 17: 0xB3\\)",
         {"\xEF\xBB\xBFlata_policja,podstawa,.*"}},
        {"ISO-8859-2, as older Linux and Unix tools write it: ą, ś, ź read so, not as ±, ¶, Ľ",
         csv,
         "nazwisko;lata_policja\nW\xB1sowski;20\n\xA6wi\xB1tek;20\n\xAC"
         "d\xBC"
         "b\xB3o;20\n",
         0,
         "czytam go jako ISO-8859-2",
         {"\xEF\xBB\xBFnazwisko;lata_policja" + kCsvHeaderResults, "Wąsowski;20" + kTwenty, "Świątek;20" + kTwenty,
          "Źdźbło;20" + kTwenty}},
        {"Windows-1250 capitals whose bytes are UTF-8 too (ÓŁ is U+04E3): read as Windows-1250",
         csv,
         "nazwisko;lata_policja\nSOK\xD3\xA3;20\nP\xD3\xA3TORAK;20\nD\xD3\xA3;20\n",
         0,
         "czytam go jako Windows-1250",
         {"\xEF\xBB\xBFnazwisko;lata_policja" + kCsvHeaderResults, "SOKÓŁ;20" + kTwenty, "PÓŁTORAK;20" + kTwenty,
          "DÓŁ;20" + kTwenty}},
        {"UTF-8 cut inside its last letter stops as with --kodowanie utf-8",
         csv,
         "lata_policja;nazwisko\n20;W\xC4\x85sowsk\xC4",
         3,
         "CSV: niepełny znak UTF-8 na końcu \\(wiersz 2, bajt 34: 0xC4\\)",
         {"lata_policja;nazwisko" + kCsvHeaderResults}},
        {"a Windows-1250 row, then a UTF-8 one: stops at it, the row before written",
         csv,
         "nazwisko;lata_policja\n\xA3uczak;20\nW\xC4\x85sowska;20\n\xA3uczak;21\n",
         3,
         "CSV: wiersz 3 \\(bajty 0xC4 0x85\\) nie jest w Windows-1250 ani w ISO-8859-2 jak wiersze przed nim: plik "
         "miesza kodowania; wiersze przed nim są zapisane",
         {"\xEF\xBB\xBFnazwisko;lata_policja" + kCsvHeaderResults, "Łuczak;20" + kTwenty}},
        {"a UTF-8 row, then Windows-1250 capitals whose bytes are UTF-8 too",
         csv,
         "nazwisko;lata_policja\n\xC5\x81uczak;20\nSOK\xD3\xA3;20\n",
         3,
         "CSV: wiersz 3 \\(bajty 0xD3 0xA3\\) nie jest w UTF-8 jak wiersze przed nim",
         {"nazwisko;lata_policja" + kCsvHeaderResults, "Łuczak;20" + kTwenty}},
        {"ISO-8859-2, then a Windows-1250 row: its byte no ISO-8859-2 text holds named",
         csv,
         "nazwisko;lata_policja\nW\xB1sowski;20\nKo\x9C"
         "ciuszko;20\n",
         3,
         "CSV: znak spoza ISO-8859-2 \\(wiersz 3, bajt 37: 0x9C\\)",
         {"\xEF\xBB\xBFnazwisko;lata_policja" + kCsvHeaderResults, "Wąsowski;20" + kTwenty}},
        {"a letter both code pages have, a different one each: no row written, --kodowanie named",
         csv,
         "nazwisko;lata_policja\nKa\xBCmierczak;20\n",
         3,
         "^wiekola-cli: CSV: nie rozpoznaję kodowania: wiersz 2 \\(bajty 0xBC\\) czyta się równie dobrze w "
         "Windows-1250 i w ISO-8859-2; podaj kodowanie pliku opcją --kodowanie \\(utf-8, windows-1250 albo "
         "iso-8859-2\\)",
         {}},
        {"ISO-8859-2 named, under its other name",
         {"--batch", "--format", "csv", "--kodowanie", "Latin2"},
         "lata_policja;imie\n20;\xB6\n",
         0,
         "nie jest polem",
         {"\xEF\xBB\xBFlata_policja;imie" + kCsvHeaderResults, "20;ś" + kTwenty}},
        {"ISO-8859-2 named, a byte it lacks",
         {"--batch", "--format", "csv", "--kodowanie", "iso-8859-2"},
         "lata_policja;imie\n20;\xB1\n20;\x9C\n",
         3,
         "CSV: znak spoza ISO-8859-2 \\(wiersz 3, bajt 27: 0x9C\\)",
         {"\xEF\xBB\xBFlata_policja;imie" + kCsvHeaderResults, "20;ą" + kTwenty}},
        {"--bom: the mark on the output of a file without one",
         {"--batch", "--format", "csv", "--bom"},
         "lata_policja;imie\n20;ł\n",
         0,
         "nie jest polem",
         {"\xEF\xBB\xBFlata_policja;imie" + kCsvHeaderResults, "20;ł" + kTwenty}},
        {"--bom: one mark on the output of a file with one",
         {"--batch", "--format", "csv", "--bom"},
         "\xEF\xBB\xBFlata_policja;imie\n20;ł\n",
         0,
         "nie jest polem",
         {"\xEF\xBB\xBFlata_policja;imie" + kCsvHeaderResults, "20;ł" + kTwenty}},
        {"--bom only for CSV", {"--batch", "--bom"}, "", 2, "--bom dotyczy tylko --batch --format csv", {}},
        {"--kodowanie only for CSV",
         {"--batch", "--kodowanie", "utf-8"},
         "",
         2,
         "--kodowanie dotyczy tylko --batch --format csv",
         {}},
        {"an unknown encoding",
         {"--batch", "--format", "csv", "--kodowanie", "koi8-r"},
         "",
         2,
         "--kodowanie \"koi8-r\": dozwolone utf-8, windows-1250 \\(cp1250\\), iso-8859-2 \\(latin2\\) albo auto",
         {}},
        {"UTF-32 with its mark", csv, utf32le(u8"\uFEFFlata_policja\n20\n"), 3, "to zapewne tekst UTF-32;", {}},
        {"UTF-32 big-endian", csv, std::string("\0\0\xFE\xFF\0\0\0l", 8), 3, "to zapewne tekst UTF-32;", {}},
        {"blank lines before the header skipped too",
         csv,
         "\n\r\nlata_policja\n2\n\n",
         0,
         "pominięto puste wiersze: 3 \\(pierwszy: wiersz 1\\)",
         {".*", "2,PRACUJ SOBIE JESZCZE,.*"}},
        {"zero bytes of no text",
         csv,
         std::string("\x7F"
                     "ELF\x02\x01\x01\0\0\0\0\0\x02\0>\0\n",
                     17),
         3,
         "nagłówek CSV zawiera bajty zerowe: to nie jest tekst \\(plik binarny\\?\\)",
         {}},
        {"blank lines skipped in CSV",

         csv,
         "lata_policja\n\n2\n\n",
         0,
         "pominięto puste wiersze: 2 \\(pierwszy: "
         "wiersz 2\\)",
         {".*", "2,PRACUJ SOBIE JESZCZE,.*"}},
        {"control characters in a header escaped",
         csv,
         "\x1b[1mx\x07,lata_policja\n",
         0,
         "kolumna \"\\\\x1B\\[1mx\\\\x07\" nie jest polem",
         {".*"}},
        {"empty input", csv, "", 2, "brak poprawnego wiersza nagłówka", {}},

        // JSON Lines: the problem named, no line echoed.
        {"invalid UTF-8",
         json,
         "{\"lata_policja\":\"\xff\"}\n",
         1,
         "",
         {kJsonError + R"("wiersz 1: niepoprawny UTF-8 w bajcie 18"\})"}},
        {"lone surrogate",
         json,
         "{\"lata_policja\":\"\\ud800\"}\n",
         1,
         "",
         {kJsonError + R"("wiersz 1: niepoprawny znak \\\\u \(samotny surogat UTF-16\) w bajcie 24"\})"}},
        {"number beyond range",
         json,
         "{\"lata_policja\":\"20\",\"dochod_brutto\":1e999999}\n",
         1,
         "",
         {kJsonError + R"("wiersz 1: liczba poza zakresem w bajcie 45 .*"\})"}},
        {"field twice in JSON",
         json,
         "{\"lata_policja\":\"20\",\"lata_policja\":\"21\"}\n",
         1,
         "",
         {kJsonError + R"("wiersz 1: pole \\"lata_policja\\" podano więcej niż raz"\})"}},
        {"unknown field",
         json,
         "{\"lata\":\"20\"}\n",
         1,
         "",
         {kJsonError + R"("wiersz 1: nieznane pole \\"lata\\""\})"}},
        {"not JSON",
         json,
         "{\"lata_policja\":\"20\"} x\n",
         1,
         "",
         {kJsonError + R"("wiersz 1: niepoprawny JSON w bajcie 23"\})"}},
        {"blank lines skipped in JSON",
         json,
         "\n{}\n\r\n",
         0,
         "pominięto puste wiersze: 2 \\(pierwszy: wiersz 1\\)",
         {R"(\{"podstawa":"PRACUJ SOBIE JESZCZE",.*"blad":null\})"}},
        {"a long bad line is not echoed",
         json,
         "{\"lata_policja\":\"" + longText + "\" ,}\n",
         1,
         "",
         {kJsonError + R"("wiersz 1: niepoprawny JSON w bajcie 5021"\})"}},
        {"a long text keeps its whole message in blad",
         json,
         "{\"lata_policja\":\"" + longText + "\"}\n",
         1,
         "",
         {R"(\{"podstawa":"",.*"blad":"')" + longText + R"(' is not a valid floating point value\."\})"}},

        // Command line.
        {"field twice",
         {"lata_policja=20", "lata_policja=21"},
         "",
         2,
         "pole \"lata_policja\" podano więcej niż raz",
         {}},
        {"thousands a digit",
         {"--thousands", "1"},
         "",
         2,
         "separator tysięcy \"1\" \\(z opcji --thousands\\) nie może być cyfrą",
         {}},
        {"thousands E", {"--thousands", "E"}, "", 2, "nie może być literą E ani e", {}},
        // No separator, quoted as the system's own command line takes an empty argument.
        {"thousands of two characters",
         {"--thousands", "ab"},
         "",
         2,
         std::string("musi być jednym znakiem albo pusty; podaj inny przez --thousands ZNAK albo --thousands ")
             + kEmptyArgument + " \\(bez separatora\\)",
         {}},
        {"thousands a sign", {"--thousands", "-"}, "", 2, "nie może być znakiem \\+ ani -", {}},
        {"decimal a line break",
         {"--decimal", "\n"},
         "",
         2,
         "separator dziesiętny \"\\\\x0A\" \\(z opcji --decimal\\) nie może być znakiem sterującym",
         {}},
        {"decimal equal to the regional thousands",
         {"--decimal", "\u00a0"},
         "",
         2,
         "separator tysięcy \"\u00a0\" \\(z ustawień regionalnych.*\\) muszą się różnić; podaj inny przez "
         "--thousands",
         {}},
        {"an option's empty value written with '=' takes no further argument",
         {"--thousands=", "dochod_brutto=4000", "lata_policja=20"},
         "",
         0,
         "",
         {"Podstawa.*: 4333,33", ".*", ".*", ".*", ".*", "WIEKOLA NA RĘKĘ: 1878,97"}},
        {"escape sequences in an argument", {"\x1b[2J"}, "", 2, "\"\\\\x1B\\[2J\": brak znaku", {}},
        {"a long text shortened on standard error",
         {"lata_policja=20", longAssignment.c_str()},
         "",
         1,
         "^wiekola-cli: '7{200}… \\(razem 5000 znaków\\)' is not a valid floating point value\\.\n$",
         {"Podstawa.*", ".*", ".*", ".*", ".*", ".*"}},
        {"a byte-order mark inside a text shown",
         {"lata_policja=\xEF\xBB\xBF"
          "20"},
         "",
         1,
         "^wiekola-cli: '\\\\u\\+FEFF20' is not a valid floating point value\\.\n$",
         {"Podstawa.*", ".*", ".*", ".*", ".*", ".*"}},
        // Money beyond what the rules take, refused naming the field and its limit.
        {"a pay whose planned sums would overflow",
         {"--przepisy", "2026", "--przyjety", "1990-01-02", "--kiedy", "--podwyzka-roczna", "50", "--horyzont", "240",
          "dochod_brutto=500000000", "lata_policja=36"},
         "",
         1,
         "^wiekola-cli: kiedy odejść: dochod_brutto: 500 000 000,00 zł – szacunek przyjmuje najwyżej 100 000,00 zł "
         "miesięcznie\n$",
         {}},
        {"a pay a grosz above the limit in today's estimate",
         {"--przepisy", "2026", "--przyjety", "1990-01-02", "dochod_brutto=100000,01", "lata_policja=20"},
         "",
         1,
         "^wiekola-cli: Szacunek według przepisów obowiązujących w 2026 r\\.: nie policzono – dochod_brutto: "
         "100 000,01 zł – szacunek przyjmuje najwyżej 100 000,00 zł miesięcznie\n$",
         {"Wyniki wzorcowe.*", ".*", "", "Podstawa.*", ".*", ".*", ".*", ".*", ".*"}},
        {"a pay beyond the digits read says the limit too",
         {"--przepisy", "2026", "--przyjety", "1990-01-02", "dochod_brutto=1e12", "lata_policja=20"},
         "",
         1,
         "dochod_brutto: \"1e12\" jest za duże – szacunek przyjmuje najwyżej 100 000,00 zł miesięcznie\n$",
         {"Wyniki wzorcowe.*", ".*", "", "Podstawa.*", ".*", ".*", ".*", ".*", ".*"}},
        {"a basic pay whose long-service benefit would overflow",
         {"--przepisy", "2026", "--przyjety", "1990-01-02", "--kiedy", "--zasadnicze", "1000000", "--waloryzacja",
          "150", "--podwyzka-roczna", "50", "--horyzont", "240", "--porownanie", "480", "dochod_brutto=7000",
          "lata_policja=36"},
         "",
         2,
         "^wiekola-cli: --zasadnicze \"1000000\": kwota od 0 do 100 000 zł\n",
         {}},
        // A long value is cut before the reason, counted alone.
        {"a long basic pay",
         {"--przepisy", "2026", "--przyjety", "1990-01-02", "--kiedy", "--zasadnicze", longText.c_str(),
          "dochod_brutto=7000", "lata_policja=20"},
         "",
         2,
         "^wiekola-cli: --zasadnicze: \"7{200}… \\(razem 5000 znaków\\)\" nie jest liczbą \\(część dziesiętna po "
         "„,”\\): "
         "kwota od 0 do 100 000 zł\n",
         {}},
        {"a long date of entry",
         {"--przepisy", "2026", "--przyjety", longText.c_str(), "dochod_brutto=7000", "lata_policja=20"},
         "",
         2,
         "^wiekola-cli: --przyjety: data przyjęcia \"7{80} … \\(razem 5000 znaków\\) … 7{10}\" nie jest datą "
         "RRRR-MM-DD ani DD\\.MM\\.RRRR \\(np\\. 1997-09-01\\)\n",
         {}},
        // The planner's settings said in Polish, each named once.
        {"a rate with a full stop where the decimal comma goes",
         {"--przepisy", "2026", "--przyjety", "1990-01-02", "--kiedy", "--podwyzka-roczna", "3.5", "dochod_brutto=7000",
          "lata_policja=20"},
         "",
         2,
         "^wiekola-cli: --podwyzka-roczna: \"3\\.5\" nie jest liczbą \\(część dziesiętna po „,”\\): od 0 do 50 "
         "\\(procent\\)\n",
         {}},
        {"a negative indexation",
         {"--przepisy", "2026", "--przyjety", "1990-01-02", "--kiedy", "--waloryzacja", "-1", "dochod_brutto=7000",
          "lata_policja=20"},
         "",
         2,
         "^wiekola-cli: --waloryzacja: \"-1\" jest ujemne\n",
         {}},
        // Service that cannot have been served since the entry: no leaving month.
        {"thirty years since last month",
         {"--przepisy", "2026", "--przyjety", "2026-12-01", "--kiedy", "dochod_brutto=7000", "lata_policja=30"},
         "",
         1,
         "^wiekola-cli: kiedy odejść: Staż 30 lat nie mieści się między przyjęciem a dziś \\([^)]*\\): przy służbie "
         "bez przerwy będzie pełny najwcześniej 1 grudnia 2056 r\\. – plan odejścia liczy służbę od dziś, więc go nie "
         "ma: podaj staż odsłużony do dziś\n$",
         {}},
        {"ten thousand years of service",
         {"--przepisy", "2026", "--przyjety", "2026-12-01", "--kiedy", "dochod_brutto=7000", "lata_policja=10000"},
         "",
         1,
         "^wiekola-cli: kiedy odejść: Staż 10000 lat nie mieści się .* najwcześniej 1 grudnia 12026 r\\. – plan "
         "odejścia",
         {}},
    };
}

TEST(Hostile, EachInputGetsItsStatusMessageAndRows)
{
    for (const Case& c : cases()) {
        std::vector<const char*> args = c.args;
        args.insert(args.begin(), "wiekola-cli");
        std::istringstream in(c.input);
        std::ostringstream out, err;
        const int status = cli::run(static_cast<int>(args.size()), args.data(), in, out, err, kPolish);
        EXPECT_EQ(status, c.status) << c.name << "\n" << err.str();
        if (c.errPattern.empty())
            EXPECT_EQ(err.str(), "") << c.name;
        else
            EXPECT_TRUE(std::regex_search(err.str(), std::regex(c.errPattern))) << c.name << ": " << err.str();
        EXPECT_EQ(err.str().find('\x1b'), std::string::npos) << c.name;

        std::vector<std::string> lines;
        const std::string text = out.str();
        for (size_t start = 0; start < text.size();) {
            const size_t end = text.find(c.newline, start);
            ASSERT_NE(end, std::string::npos) << c.name << ": the last line has no line end";
            lines.push_back(text.substr(start, end - start));
            start = end + c.newline.size();
        }
        ASSERT_EQ(lines.size(), c.lines.size()) << c.name << "\n" << text;
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_TRUE(std::regex_match(lines[i], std::regex(c.lines[i])))
                << c.name << ", line " << i + 1 << ": " << lines[i];
    }
}

}  // namespace
