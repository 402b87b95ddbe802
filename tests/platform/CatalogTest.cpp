// The text catalog: reading .po files, falling back to English, texts built from parts, digit grouping and
// picking a shipped language from the system's locales.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "platform/Catalog.h"
#include "support/TempDir.h"

namespace {

// Checks the catalog against a small German .po text and against the shipped files on disk. One
// test parses kPo directly; another writes it to a temporary folder as de.po, so that it goes
// through the same loading as a real language. Lookup, digit grouping and locale matching are
// driven by tables whose rows pair an input with the wanted result. The last test compares the
// shipped catalogs with the template entry by entry. The current language and its folder outlive a
// single call, so the test that changes them ends in English and restores the folder.
const char* kPo = R"(# A header and a few entries, with a continuation line and a fuzzy one.
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

#. Main Menu: PlayButton
msgid "Play"
msgstr "Spielen"

msgid "Leaving now costs 1 energy"
msgstr "Jetzt gehen kostet "
"1 Energie"

#, fuzzy
msgid "Close"
msgstr "Schließen"

msgid "Untranslated"
msgstr ""

msgid "Say \"hi\"\n"
msgstr "Sag \"hallo\"\n"

msgid "Need {0}"
msgstr "Noch {0} nötig"

msgid "{0} keys to open, you have {1}"
msgstr "Du hast {1}, brauchst {0} Schlüssel"

msgid "Level {0} - {1}"
msgstr "Level {0} – {1}"

msgid "Earn {0} coins. {1}"
msgstr "Verdiene {0} Münzen. {1}"

msgid "Nothing may burn!"
msgstr "Nichts darf anbrennen!"
)";

} // namespace

// Parts are matched by number, not by position: "12 keys to open, you have 3" gives {0} = 12 and
// {1} = 3, and the German text then puts {1} first.
TEST(Catalog, ReadsEntriesAndFallsBackToEnglish) {
    engine::Catalog c;
    std::string error;
    ASSERT_TRUE(c.parse(kPo, &error)) << error;
    const struct {
        const char* english;
        const char* shown;
    } cases[] = {
        {"Play", "Spielen"},
        {"Leaving now costs 1 energy", "Jetzt gehen kostet 1 Energie"},
        {"Close", "Close"},               // fuzzy entries are not trusted
        {"Untranslated", "Untranslated"}, // empty translation
        {"Say \"hi\"\n", "Sag \"hallo\"\n"},
        {"Not in the file", "Not in the file"},
        {"Need 5", "Noch 5 nötig"},
        {"Need ", "Need "}, // a part is never empty
        {"12 keys to open, you have 3", "Du hast 3, brauchst 12 Schlüssel"},
        {"Level 3 - 2", "Level 3 – 2"},
        // A part that is a text of the catalog is translated too; any other part stays as it is.
        {"Earn 120 coins. Nothing may burn!", "Verdiene 120 Münzen. Nichts darf anbrennen!"},
        {"Earn 120 coins. Be quick!", "Verdiene 120 Münzen. Be quick!"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(c.translate(k.english), k.shown) << k.english;
    // translate returns the English text when it finds nothing, so its result alone cannot tell a
    // miss from a translation that reads the same; lookup reports the difference.
    std::string out;
    EXPECT_TRUE(c.lookup("Need 5", out));
    EXPECT_FALSE(c.lookup("Close", out)) << "a fuzzy entry is no translation";
}

TEST(Catalog, RejectsTextThatIsNotAPoFile) {
    engine::Catalog c;
    std::string error;
    // The first two lines form a valid entry and the third does not. The size of 0 below shows
    // that a failed parse keeps nothing of what it had already read.
    EXPECT_FALSE(c.parse("msgid \"a\"\nmsgstr \"b\"\nthis is not po\n", &error));
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    EXPECT_EQ(c.size(), 0u);
    EXPECT_FALSE(c.parse("msgid \"unterminated\n", &error));
}

// Digits are grouped in threes from the right end of a run, so 1234567 becomes 1.234.567 and 999
// stays whole. The rows also pin down what may touch a run: a plus sign, a slash or a following
// comma leaves it a number, a letter does not.
TEST(Catalog, GroupsLongNumbersTheLanguagesWay) {
    const struct {
        const char* text;
        const char* separator;
        const char* shown;
    } cases[] = {
        {"1234", ",", "1,234"},
        {"Coins: 1234567", ".", "Coins: 1.234.567"},
        {"+1500", ".", "+1.500"},
        {"999", ".", "999"},
        {"0/1000", ",", "0/1,000"},
        {"LEVEL 12 - 3", ",", "LEVEL 12 - 3"},
        {"2.50000", ",", "2.50000"}, // a fraction's digits stay together
        {"kept as preferences.sqlite.damaged-20270105-0102", ".",
         "kept as preferences.sqlite.damaged-20270105-0102"},
        {"x1000 and 1000x", ".", "x1000 and 1000x"},
        {"Earn 5000 combo coins.", ".", "Earn 5.000 combo coins."},
        {"5000, then 6000", ".", "5.000, then 6.000"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(engine::groupDigits(k.text, k.separator), k.shown) << k.text;
}

// The list is in order of preference and the first locale with a shipped language wins: with ja_JP
// before es-MX the answer is es. Encoding suffixes are ignored, both - and _ separate the region,
// and English is the answer when nothing fits.
TEST(Catalog, MatchesSystemLocalesToShippedLanguages) {
    const struct {
        std::vector<std::string> locales;
        const char* code;
    } cases[] = {
        {{"de_DE.UTF-8"}, "de"},
        {{"pt_PT.UTF-8"}, "pt_BR"}, // the only Portuguese we ship
        {{"pt-BR", "en-US"}, "pt_BR"},
        {{"C.UTF-8", "fr_CA"}, "fr"},
        {{"ja_JP", "es-MX"}, "es"},
        {{"ja_JP"}, "en"},
        {{}, "en"},
        {{"id_ID"}, "id"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(engine::matchLanguage(k.locales), k.code);
}

TEST(Catalog, UsesALanguageFromItsFileAndKeepsEnglishWhenTheFileIsBroken) {
    test_support::TempDir dir("catalog");
    std::ofstream(dir.path() / "de.po") << kPo;
    std::ofstream(dir.path() / "fr.po") << "garbage\n";
    // Remembered before the change, because the folder has to be put back at the end.
    const std::string shipped = engine::languageFolder();
    engine::setLanguageFolder(dir.path().string());
    ASSERT_TRUE(engine::useLanguage("de"));
    EXPECT_EQ(engine::localized("Play"), "Spielen");
    // Both steps show here: the part 12000 is carried into the German text, then grouped with the
    // German separator.
    EXPECT_EQ(engine::localized("Need 12000"), "Noch 12.000 nötig");
    std::string error;
    EXPECT_FALSE(engine::useLanguage("fr", &error));
    EXPECT_EQ(engine::currentLanguage().code, "de"); // unchanged
    EXPECT_FALSE(engine::useLanguage("it", &error)); // no file
    EXPECT_FALSE(engine::useLanguage("xx", &error)); // not shipped
    // The folder holds no en.po, so English has to work without a file, and it still groups 12000
    // its own way.
    ASSERT_TRUE(engine::useLanguage("en"));
    EXPECT_EQ(engine::localized("Play"), "Play");
    EXPECT_EQ(engine::localized("12000"), "12,000");
    engine::setLanguageFolder(shipped);
}

namespace {

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, which the entry
// counts checked by the caller would catch.
std::string readShipped(const std::string& name) {
    std::ifstream in(std::string(SPICE_SOURCE_DIR) + "/assets/lang/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A multiset ignores the order of the parts but counts repeats, so a translation may swap {0} and
// {1} but not drop or double one. Only single-digit parts are recognised.
std::multiset<std::string> partsOf(const std::string& text) {
    std::multiset<std::string> parts;
    // Written as i + 2 < size because size() - 2 would wrap round for texts shorter than two
    // characters.
    for (size_t i = 0; i + 2 < text.size(); ++i)
        if (text[i] == '{' && std::isdigit(static_cast<unsigned char>(text[i + 1])) && text[i + 2] == '}')
            parts.insert(text.substr(i, 3));
    return parts;
}

} // namespace

// Every shipped catalog translates every text of the template and keeps each {N} part of it.
TEST(Catalog, ShippedCatalogsTranslateTheWholeTemplate) {
    std::vector<engine::PoEntry> wanted;
    ASSERT_TRUE(engine::readPoEntries(readShipped("spice-street.pot"), wanted));
    // Guards against a nearly empty template, with which the comparisons below would prove little.
    ASSERT_GT(wanted.size(), 100u);
    for (const engine::Language& language : engine::shippedLanguages()) {
        if (language.code == "en") continue;
        std::vector<engine::PoEntry> entries;
        std::string error;
        ASSERT_TRUE(engine::readPoEntries(readShipped(language.code + ".po"), entries, &error))
            << language.code << ": " << error;
        // Must stop the test on a mismatch, since the loop below uses one index for both lists.
        ASSERT_EQ(entries.size(), wanted.size()) << language.code << ".po has other texts than the template";
        for (size_t i = 0; i < entries.size(); ++i) {
            const engine::PoEntry& e = entries[i];
            EXPECT_EQ(e.id, wanted[i].id) << language.code;
            if (e.id.empty()) continue; // the header
            // A fuzzy entry counts as missing, as lookup gives no translation for it.
            EXPECT_FALSE(e.text.empty() || e.fuzzy)
                << language.code << ": no translation for \"" << e.id << "\"";
            EXPECT_EQ(partsOf(e.text), partsOf(e.id)) << language.code << ": the parts of \"" << e.id << "\"";
        }
    }
}
