// The separators read without Qt against Qt's own: QLocale(name) for every
// locale Qt knows under the names it may be given, for every language code,
// and for names that take Qt's reading rules to their edges; and, run by
// CTest once per environment, the system locale Qt would read from it.
#include "regional/locale_separators.h"
#include "regional/regional_settings.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>

namespace {

struct Reading {
    std::string decimal;
    std::string group;
    auto operator<=>(const Reading&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Reading& r)
{
    return out << "\"" << r.decimal << "\" \"" << r.group << "\"";
}

Reading ours(const QString& name)
{
    const regional::locale_table::Separators s = regional::localeSeparators(name.toLatin1().toStdString());
    return {std::string(s.decimal), std::string(s.group)};
}

Reading qts(const QLocale& locale)
{
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

// What the system locale of a process started with LC_ALL=name would give:
// Qt reads the variable as Latin-1 text into QLocale(name).
Reading qts(const QString& name)
{
    return qts(QLocale(name));
}

// Compares a name, and says so when it differs; the count of names is shown.
class Comparison {
public:
    void check(const QString& name)
    {
        ++names_;
        const Reading expected = qts(name);
        const Reading actual = ours(name);
        if (actual != expected && ++failures_ <= 20)
            ADD_FAILURE() << name.toStdString() << ": " << actual << ", Qt " << expected;
    }
    ~Comparison()
    {
        EXPECT_EQ(failures_, 0) << "names that differ from Qt";
        std::cout << "compared " << names_ << " names with Qt " << qVersion() << "\n";
    }

private:
    long names_ = 0;
    long failures_ = 0;
};

QString codeOf(QLocale::Language language)
{
    return QLocale::languageToCode(language);
}

}  // namespace

TEST(LocaleTable, EveryLocaleQtKnowsUnderEveryNameItMayHave)
{
    const QList<QLocale> locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                            QLocale::AnyTerritory);
    ASSERT_GT(locales.size(), 500);
    std::cout << locales.size() << " locales\n";
    Comparison comparison;
    for (const QLocale& locale : locales) {
        // Its own name first: the table gives what this locale has.
        EXPECT_EQ(ours(locale.name()), qts(locale.name())) << locale.name().toStdString();
        const QString language = codeOf(locale.language());
        const QString script = QLocale::scriptToCode(locale.script());
        const QString territory = QLocale::territoryToCode(locale.territory());
        const QString full = language + "_" + script + "_" + territory;
        EXPECT_EQ(ours(full), qts(locale)) << full.toStdString();
        for (const QString& name :
             {locale.name(), locale.bcp47Name(), full, language + "-" + script + "-" + territory,
              language + "_" + script, language + "_" + territory, language, locale.name() + ".UTF-8",
              locale.name() + ".UTF-8@euro", locale.name() + "@latin", full + ".ISO-8859-2",
              language.toUpper() + "_" + territory.toLower(), language + "_" + script.toLower() + "_" + territory,
              language + "_" + script.toUpper() + "_" + territory})
            comparison.check(name);
    }
}

TEST(LocaleTable, EveryLanguageCodeWithEveryScriptAndTerritory)
{
    QStringList scripts;
    for (int s = 0; s <= QLocale::LastScript; ++s)
        scripts << QLocale::scriptToCode(QLocale::Script(s));
    scripts << "Zzzz";
    QStringList territories;
    for (int t = 0; t <= QLocale::LastTerritory; ++t)
        territories << QLocale::territoryToCode(QLocale::Territory(t));
    Comparison comparison;
    QString code;
    const auto checkCode = [&] {
        comparison.check(code);
        if (QLocale::codeToLanguage(code) == QLocale::AnyLanguage)
            return;
        for (const QString& script : scripts)
            comparison.check(code + "_" + script);
        for (const QString& territory : territories)
            comparison.check(code + "_" + territory);
    };
    for (char a = 'a'; a <= 'z'; ++a) {
        for (char b = 'a'; b <= 'z'; ++b) {
            code = QString(QChar(a)) + QChar(b);
            checkCode();
            for (char c = 'a'; c <= 'z'; ++c) {
                code = QString(QChar(a)) + QChar(b) + QChar(c);
                checkCode();
            }
        }
    }
}

TEST(LocaleTable, EveryScriptAndTerritoryOfTheLanguagesWithSeveral)
{
    // The languages whose locales write numbers in more than one way, with
    // every script and territory: what the likely subtags make of each.
    Comparison comparison;
    int languages = 0;
    for (int l = QLocale::C + 1; l <= QLocale::LastLanguage; ++l) {
        const auto language = QLocale::Language(l);
        std::set<Reading> readings;
        for (const QLocale& locale : QLocale::matchingLocales(language, QLocale::AnyScript, QLocale::AnyTerritory))
            readings.insert(qts(locale));
        if (readings.size() < 2)
            continue;
        ++languages;
        for (int s = 0; s <= QLocale::LastScript; ++s) {
            const QString script = s == 0 ? QString() : "_" + QLocale::scriptToCode(QLocale::Script(s));
            for (int t = 0; t <= QLocale::LastTerritory; ++t) {
                const QString territory = t == 0 ? QString() : "_" + QLocale::territoryToCode(QLocale::Territory(t));
                comparison.check(codeOf(language) + script + territory);
            }
        }
    }
    std::cout << languages << " languages\n";
}

TEST(LocaleTable, NamesAtTheEdgesOfQtsReading)
{
    Comparison comparison;
    for (const char* name :
         {// A codeset and a modifier are passed over; sr_RS@latin is sr_RS.
          "sr_RS@latin", "sr_RS.UTF-8@latin", "sr_Latn_RS", "sr_ME", "de_DE@euro", "de_DE.ISO-8859-15@euro",
          "ca_ES@valencia", "ks_IN@devanagari", "uz_UZ.UTF-8@cyrillic", "be_BY@latin",
          // A script only as Qt spells it; otherwise the tag is a territory.
          "sr_latn_RS", "sr_LATN_RS", "uz_Arab", "uz_arab", "uz_Arab_AF", "uz_Cyrl_AF", "ff_Adlm_GN", "en_Zzzz_DK",
          "en_Xxxx_DK", "zh_Hant", "zh_Hant_CN",
          // Likely subtags: a language alone, a territory it has no locale for.
          "zh_TW", "zh_TW.Big5", "zh_HK", "zh", "pt", "pt_PT", "en_DK", "en_DK.UTF-8", "de_CH", "de_CH.UTF-8", "de_LI",
          "de_PL", "en_PL", "es_419", "en_150", "ar", "ar_MA", "ar_FR", "fa_IR", "pl", "pl_PL.UTF-8", "pl_DE", "fr_CH",
          "it_CH", "ms_BN",
          // Other spellings: three letters, upper case, hyphens, legacy codes.
          "pol", "pol_POL", "ger", "deu_CH", "PL_pl", "pl-PL", "pl.PL", "no", "no_NO", "nb", "nn_NO", "iw_IL", "in_ID",
          "sh", "sh_RS", "tl_PH", "mo", "ji", "und", "und_PL",
          // Not a locale: the C locale.
          "C", "C.UTF-8", "POSIX", "", "garbage", "x", "_pl", "pl_", "pl__PL", "pl_PL_x", "pl_PL_PL", " pl_PL",
          "pl_PL ", "pl_PL\xc3\xb3", "\xc5\x82\x61_PL", "12_PL", "pl_1234", "pl_616", "es_001", "qq_PL"})
        comparison.check(QString::fromLatin1(name));
}

// Run by CTest with the locale variables of one case: what the system locale
// gives, as Qt reads the environment.
TEST(SystemLocale, AsQtReadsTheEnvironment)
{
    const QLocale system = QLocale::system();
    const regional::locale_table::Separators s = regional::localeSeparators(regional::numericLocaleName());
    EXPECT_EQ((Reading{std::string(s.decimal), std::string(s.group)}), qts(system));
    const regional::SystemSeparators expected = regional::usableSeparators(system.decimalPoint().toStdString(),
                                                                           system.groupSeparator().toStdString());
    const regional::SystemSeparators actual = regional::readSystemSeparators();
    EXPECT_EQ(actual.separators.decimal(), expected.separators.decimal());
    EXPECT_EQ(actual.separators.thousands(), expected.separators.thousands());
    EXPECT_EQ(actual.setAside, expected.setAside);
}
