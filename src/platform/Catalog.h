#pragma once
// The game's texts in the player's language. Every shown text is written in English in the code and
// looked up at draw time in a catalog read from a gettext .po file (assets/lang/CODE.po), so a language
// change shows at once and a string missing from a catalog shows in English.
//
// A text built from parts ("Need 5") is found through a template of the catalog ("Need {0}"): the
// English template with {0}, {1}, ... standing for the parts, which the translation may reorder. A part
// that is itself a text of the catalog is translated as well.
//
//   engine::setLanguageFolder("/usr/share/spice-street/assets/lang");
//   engine::useLanguage("de");          // false (English stays) when the file cannot be read
//   engine::localized("Play")           // "Spielen"
//   engine::localized("Coins: 12000")   // "Münzen: 12.000"
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// A language the game ships: its code (the .po file's name), its own name and how it groups digits.
struct Language {
    std::string code;
    std::string name;
    std::string groupSeparator;
};

// English first; a new language is one .po file and one line of this list.
const std::vector<Language>& shippedLanguages();
const Language* findLanguage(const std::string& code);

// The shipped language closest to a list of system or browser locales in order of preference
// ("de_AT.UTF-8", "pt-BR", "fr"); English when none matches.
std::string matchLanguage(const std::vector<std::string>& locales);
// The desktop's locales: LANGUAGE (a colon list), then LC_ALL, LC_MESSAGES and LANG.
std::vector<std::string> systemLocales();

// One entry of a .po file: the English text, its translation (empty: none yet) and whether a translator
// marked it as needing another look. The header is the entry with the empty English text.
struct PoEntry {
    std::string id, text;
    bool fuzzy = false;
};
// False and a reason with the line number when the text is not a .po file.
bool readPoEntries(const std::string& poText, std::vector<PoEntry>& entries, std::string* error = nullptr);

class Catalog {
  public:
    // Reads a .po file's text: msgid/msgstr pairs with their continuation lines and escapes. Entries
    // marked fuzzy, and empty translations, are left out (they show in English). False and a reason with
    // the line number when the text is not a .po file.
    bool parse(const std::string& poText, std::string* error = nullptr);

    // The translation of `english`, or `english` itself.
    std::string translate(const std::string& english) const;
    // The translation of `english` into `out`; false when the catalog has none (not even a template).
    bool lookup(const std::string& english, std::string& out) const;
    size_t size() const { return exact_.size(); }
    bool has(const std::string& english) const { return exact_.count(english) > 0; }

  private:
    struct Template {
        std::vector<std::string> literals; // the English around the parts: one more than the parts
        std::string translation;
    };
    bool matchTemplate(const std::string& text, std::string& out) const;

    std::unordered_map<std::string, std::string> exact_;
    std::vector<Template> templates_; // longest literal text first, so the most specific one wins
};

// The folder of the .po files; set by the host before a language is used.
void setLanguageFolder(const std::string& folder);
const std::string& languageFolder();
// Shows the game in `code` from now on. False (and the language unchanged) when the code is not shipped
// or its file cannot be read; English never needs a file.
bool useLanguage(const std::string& code, std::string* error = nullptr);
const Language& currentLanguage();
// Counts language changes, so views that cache shown text know when to refresh it.
unsigned languageGeneration();

// `text` as the player sees it: translated, and its long numbers grouped the language's way.
std::string localized(const std::string& text);
// Called with every text `localized` is given that the current catalog has no translation for (English:
// every text); tools list the game's texts with it. Null: nobody listens.
void setUntranslatedObserver(void (*observer)(const std::string& english));
// Digit runs of four or more get the separator every three digits from the right.
std::string groupDigits(const std::string& text, const std::string& separator);

} // namespace engine
