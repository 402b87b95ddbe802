/*
 * Turns English texts into the chosen language and groups the digits of the numbers in them.
 * useLanguage() reads the language's .po file into a Catalog, which keeps whole texts for exact
 * lookup and derives templates from those with numbered parts. localized() then asks the current
 * catalog, tries exact texts before templates, and falls back to the English text. The current
 * catalog, its language and a generation count are shared by the whole process without locking,
 * and the folder must be set before a language other than English is loaded.
 */
#include "platform/Catalog.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace engine {

namespace {

const Language kEnglish{"en", "English", ","};

std::string folder;
// Null while English is in use, since the lookup keys are the English texts themselves.
std::unique_ptr<Catalog> current;
const Language* currentInfo = &kEnglish;
unsigned generation = 0;
void (*untranslated)(const std::string&) = nullptr;

// "de_AT.UTF-8@euro" -> "de_at"; "pt-BR" -> "pt_br".
std::string normalLocale(const std::string& locale) {
    std::string out;
    for (char c : locale) {
        if (c == '.' || c == '@') break;
        out += c == '-' ? '_' : char(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string lowered(const std::string& code) {
    return normalLocale(code);
}

std::string unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // A lone backslash at the very end is kept as it is; otherwise the character after a
        // backslash decides, and an unknown escape yields that character, so \" gives a quote.
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        const char e = s[++i];
        out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
    }
    return out;
}

// The text between the first and last quote of a .po line; false when it is not a quoted string.
bool quoted(const std::string& line, size_t from, std::string& out) {
    const size_t open = line.find('"', from);
    const size_t close = line.rfind('"');
    if (open == std::string::npos || close == open) return false;
    out = unescape(line.substr(open + 1, close - open - 1));
    return true;
}

// Splits an English template at {0}, {1}, ...; the part numbers in order of appearance.
bool splitTemplate(const std::string& text, std::vector<std::string>& literals, std::vector<int>& parts) {
    // There is one literal more than there are parts, and literals may be empty: "{0}/{1}" gives
    // "", "/", "" and the parts 0, 1. Only single-digit numbers count as parts.
    literals.assign(1, "");
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{' && i + 2 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])) &&
            text[i + 2] == '}') {
            parts.push_back(text[i + 1] - '0');
            literals.emplace_back();
            i += 2;
        } else {
            literals.back() += text[i];
        }
    }
    return !parts.empty();
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

const std::vector<Language>& shippedLanguages() {
    static const std::vector<Language> list = {
        kEnglish,
        {"es", "Español", "."},
        {"pt_BR", "Português (Brasil)", "."},
        {"fr", "Français", "\u00a0"},
        {"de", "Deutsch", "."},
        {"it", "Italiano", "."},
        {"id", "Bahasa Indonesia", "."},
    };
    return list;
}

const Language* findLanguage(const std::string& code) {
    const std::string wanted = lowered(code);
    for (const Language& l : shippedLanguages())
        if (lowered(l.code) == wanted) return &l;
    return nullptr;
}

std::string matchLanguage(const std::vector<std::string>& locales) {
    // The locales are in order of preference, and a match on the language alone for an earlier one
    // beats an exact match for a later one: {"pt_PT", "fr"} gives pt_BR.
    for (const std::string& raw : locales) {
        const std::string locale = normalLocale(raw);
        // "C" and "POSIX" name no language, so the search goes on to the next locale; "C.UTF-8"
        // has become "c" by now.
        if (locale.empty() || locale == "c" || locale == "posix") continue;
        if (const Language* exact = findLanguage(locale)) return exact->code;
        // A region we do not ship takes the same language's other region (pt_PT reads pt_BR).
        const std::string base = locale.substr(0, locale.find('_'));
        for (const Language& l : shippedLanguages())
            if (lowered(l.code).substr(0, lowered(l.code).find('_')) == base) return l.code;
    }
    return kEnglish.code;
}

std::vector<std::string> systemLocales() {
    std::vector<std::string> out;
    // gettext's own order: LANGUAGE only counts when a locale is set at all.
    const char* all = std::getenv("LC_ALL");
    const char* messages = std::getenv("LC_MESSAGES");
    const char* lang = std::getenv("LANG");
    const char* language = std::getenv("LANGUAGE");
    if (language && *language) {
        std::stringstream list(language);
        for (std::string item; std::getline(list, item, ':');)
            if (!item.empty()) out.push_back(item);
    }
    for (const char* v : {all, messages, lang})
        if (v && *v) out.push_back(v);
    return out;
}

bool readPoEntries(const std::string& poText, std::vector<PoEntry>& entries, std::string* error) {
    entries.clear();
    // `into` is the text that quoted continuation lines are appended to. It may point inside the
    // last entry, so it must be set again after each push_back, which can move the entries.
    std::string context, *into = nullptr;
    bool nextFuzzy = false;
    std::istringstream in(poText);
    int number = 0;
    auto fail = [&](const char* why) {
        if (error) *error = "line " + std::to_string(number) + ": " + why;
        entries.clear();
        return false;
    };
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos) continue;
        if (line[start] == '#') {
            // The flag is written above its entry, so it is held until the next msgid takes it and
            // clears it.
            if (line.compare(start, 2, "#,") == 0 && line.find("fuzzy") != std::string::npos)
                nextFuzzy = true;
            continue;
        }
        // The keywords are compared with their trailing space, so plural forms (msgid_plural,
        // msgstr[0]) match none of them and make the whole file fail.
        if (line.compare(start, 6, "msgid ") == 0) {
            entries.push_back({"", "", nextFuzzy});
            nextFuzzy = false;
            into = &entries.back().id;
        } else if (line.compare(start, 7, "msgstr ") == 0 && !entries.empty()) {
            into = &entries.back().text;
        } else if (line.compare(start, 8, "msgctxt ") == 0) {
            into = &context; // contexts are not used: one English text has one translation
        } else if (line[start] != '"' || !into) {
            return fail("not a .po line");
        }
        std::string value;
        if (!quoted(line, start, value)) return fail("a quoted text is missing");
        *into += value;
    }
    return true;
}

bool Catalog::parse(const std::string& poText, std::string* error) {
    exact_.clear();
    templates_.clear();
    std::vector<PoEntry> entries;
    if (!readPoEntries(poText, entries, error)) return false;
    // The file's header has an empty id and is dropped here, as are entries left untranslated or
    // marked fuzzy, whose texts then show in English. If an id occurs twice, the later translation
    // wins.
    for (const PoEntry& e : entries)
        if (!e.id.empty() && !e.text.empty() && !e.fuzzy) exact_[e.id] = e.text;

    for (const auto& [key, translation] : exact_) {
        Template t;
        std::vector<int> parts;
        if (splitTemplate(key, t.literals, parts)) {
            // The translation names parts by number; rewrite them as positions in the English order.
            std::string rewritten;
            // For the English "{1} of {0}" the parts are 1, 0, so a translation "{0} de {1}" is
            // stored as "{1} de {0}": matchTemplate() collects parts by position, and the number
            // must index that list. A number that the English text lacks is copied unchanged.
            for (size_t i = 0; i < translation.size(); ++i) {
                const char c = translation[i];
                if (c == '{' && i + 2 < translation.size() && translation[i + 2] == '}') {
                    const auto at = std::find(parts.begin(), parts.end(), translation[i + 1] - '0');
                    if (at != parts.end()) {
                        rewritten += '{';
                        rewritten += char('0' + (at - parts.begin()));
                        rewritten += '}';
                        i += 2;
                        continue;
                    }
                }
                rewritten += c;
            }
            t.translation = rewritten;
            templates_.push_back(std::move(t));
        }
    }
    auto literalLength = [](const Template& t) {
        size_t n = 0;
        for (const auto& l : t.literals)
            n += l.size();
        return n;
    };
    // Templates are tried in this order and the first match wins, so those with more fixed text
    // come first: "{0} coins" (6 characters) must go before "{0}" (none), which would match any
    // text that isn't empty.
    std::stable_sort(templates_.begin(), templates_.end(), [&](const Template& a, const Template& b) {
        return literalLength(a) > literalLength(b);
    });
    return true;
}

// Each part is at least one character and the shortest that lets the rest match.
bool Catalog::matchTemplate(const std::string& text, std::string& out) const {
    for (const Template& t : templates_) {
        const std::vector<std::string>& lit = t.literals;
        // Ensures that the first and last literals can't overlap in the text and leaves at least
        // one character for each part, so `end` below can't fall before `pos`.
        if (text.size() < lit.front().size() + lit.back().size() + lit.size() - 1) continue;
        if (text.compare(0, lit.front().size(), lit.front()) != 0) continue;
        if (text.compare(text.size() - lit.back().size(), lit.back().size(), lit.back()) != 0) continue;
        std::vector<std::string> parts;
        size_t pos = lit.front().size();
        const size_t end = text.size() - lit.back().size();
        bool ok = true;
        // For "Serve {0} in {1}s" and the text "Serve 5 in 30s", `pos` starts at 6 and `end` is
        // 13. " in " is found at 7, which makes the first part "5" and moves `pos` to 11; the last
        // part is what remains up to `end`, "30".
        for (size_t i = 1; i < lit.size() && ok; ++i) {
            if (i + 1 == lit.size()) {
                ok = end > pos;
                if (ok) parts.push_back(text.substr(pos, end - pos));
                break;
            }
            // Searching from pos + 1 keeps the part from being empty. Two parts with nothing
            // between them can't be told apart, so such a template never matches. The first
            // occurrence is final: there is no second try with a longer part.
            const size_t next = lit[i].empty() ? std::string::npos : text.find(lit[i], pos + 1);
            ok = next != std::string::npos && next + lit[i].size() <= end;
            if (ok) {
                parts.push_back(text.substr(pos, next - pos));
                pos = next + lit[i].size();
            }
        }
        if (!ok) continue;
        out.clear();
        for (size_t i = 0; i < t.translation.size(); ++i) {
            const char c = t.translation[i];
            if (c == '{' && i + 2 < t.translation.size() && t.translation[i + 2] == '}') {
                // A character below '0' turns into a huge value here, so it fails the range check
                // and the brace is copied as plain text.
                const size_t n = size_t(t.translation[i + 1] - '0');
                if (n < parts.size()) {
                    // A part that is a text of its own (a side goal, a dish's name) shows translated too.
                    const auto own = exact_.find(parts[n]);
                    out += own != exact_.end() ? own->second : parts[n];
                    i += 2;
                    continue;
                }
            }
            out += c;
        }
        return true;
    }
    return false;
}

bool Catalog::lookup(const std::string& english, std::string& out) const {
    const auto it = exact_.find(english);
    if (it != exact_.end()) {
        out = it->second;
        return true;
    }
    return !templates_.empty() && matchTemplate(english, out);
}

std::string Catalog::translate(const std::string& english) const {
    std::string out;
    return lookup(english, out) ? out : english;
}

void setLanguageFolder(const std::string& f) {
    folder = f;
}
const std::string& languageFolder() {
    return folder;
}

bool useLanguage(const std::string& code, std::string* error) {
    const Language* info = findLanguage(code);
    if (!info) {
        if (error) *error = "no language '" + code + "'";
        return false;
    }
    // English needs no file, so this succeeds even when no folder is set.
    if (info->code == kEnglish.code) {
        current.reset();
        currentInfo = &shippedLanguages().front();
        ++generation;
        return true;
    }
    const std::string path = folder + "/" + info->code + ".po";
    const std::string text = readFile(path);
    // The new catalog is filled aside and replaces the current one only once it has parsed, so a
    // missing or broken file leaves the language in use untouched.
    auto catalog = std::make_unique<Catalog>();
    std::string why;
    if (text.empty() || !catalog->parse(text, &why)) {
        if (error) *error = path + ": " + (text.empty() ? std::string("cannot be read") : why);
        return false;
    }
    current = std::move(catalog);
    currentInfo = info;
    // Goes up at each successful call, even for the language already in use, so a changed number
    // means that text translated earlier may be out of date.
    ++generation;
    return true;
}

const Language& currentLanguage() {
    return *currentInfo;
}
unsigned languageGeneration() {
    return generation;
}

std::string groupDigits(const std::string& text, const std::string& separator) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            out += text[i++];
            continue;
        }
        size_t j = i;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])))
            ++j;
        const size_t n = j - i;
        // A count stands on its own: digits after a point or a comma are a fraction, and digits joined to
        // letters or to '-', '_', ':' or '.' belong to a name, a time or a file (a save kept aside).
        auto joined = [&](size_t at) {
            const unsigned char c = static_cast<unsigned char>(text[at]);
            return std::isalpha(c) || c == '.' || c == ',' || c == '-' || c == '_' || c == ':';
        };
        // A comma after the digits, or a point that ends the text, is punctuation: "12500."
        // becomes "12,500." with a comma as separator. "12500.5" and "12500x" stay as they are. In
        // "1,234" each run is under four digits, so text already grouped isn't grouped twice.
        const bool partOfSomething =
            (i > 0 && joined(i - 1)) ||
            (j < text.size() && joined(j) && text[j] != ',' && !(text[j] == '.' && j + 1 == text.size()));
        if (n < 4 || partOfSomething) {
            out.append(text, i, n);
        } else {
            for (size_t k = 0; k < n; ++k) {
                // A separator goes wherever a multiple of three digits is left: for "12500" at k =
                // 2, with three to go. It is a string because the French one takes more than one
                // byte.
                if (k > 0 && (n - k) % 3 == 0) out += separator;
                out += text[i + k];
            }
        }
        i = j;
    }
    return out;
}

void setUntranslatedObserver(void (*observer)(const std::string&)) {
    untranslated = observer;
}

std::string localized(const std::string& text) {
    std::string shown;
    // With no catalog loaded, as in English, the observer is told of each text too. It gets the
    // text as passed in, before its digits are grouped.
    if (!current || !current->lookup(text, shown)) {
        shown = text;
        if (untranslated) untranslated(text);
    }
    return groupDigits(shown, currentInfo->groupSeparator);
}

} // namespace engine
