/*
 * Holds the preferences in a map and passes changed ones to the page's script as JSON. open()
 * fills the map from the records read at start. Setters go through store(), which updates the map,
 * marks the key unsaved and calls handOver() at once, unless a transaction is open; then the keys
 * gather until commitTransaction(). Reads touch only the map.
 */
#include "platform/web/WebStore.h"

#include <emscripten.h>

#include <cstdio>

#include "platform/SavedRecords.h"

// The page's side (web/game.js): queue one IndexedDB transaction of these records; keep the damaged save
// aside; count the writes the browser refused; retry those.
EM_JS(void, spice_store_write, (const char* records), { spiceHost.storeWrite(UTF8ToString(records)); });
EM_JS(void, spice_store_keep_aside, (const char* why), { spiceHost.storeKeepAside(UTF8ToString(why)); });
EM_JS(int, spice_store_failed, (), { return spiceHost.storeFailed(); });
EM_JS(void, spice_store_retry, (), { spiceHost.storeRetry(); });

namespace engine {

// The notice is written only when there is no database or the records are damaged; otherwise it
// stays as the caller passed it.
std::unique_ptr<WebStore> WebStore::open(const std::string& recordsJson, bool available, std::string& notice) {
    std::unique_ptr<WebStore> s(new WebStore());
    s->available_ = available;
    if (!available) {
        notice = "Your progress cannot be saved this time (this browser keeps no data for the game here); you "
                 "can play, but this session will not be kept.";
        return s;
    }
    SavedRecords read = readSavedRecords(recordsJson);
    if (read.damaged) {
        std::fprintf(stderr, "preferences: the saved game is damaged (%s)\n", read.problem.c_str());
        spice_store_keep_aside(read.problem.c_str());
        notice = "Your saved progress could not be read; it was kept aside in this browser and a fresh save "
                 "was started.";
    }
    // The map is filled directly, not through store(), so loaded values are not marked unsaved and
    // nothing is written back at start.
    s->values_ = std::move(read.values);
    return s;
}

int WebStore::readInt(const std::string& key, int defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    // A value of the other type counts as absent: a key holding the text "5" gives the default
    // here, not 5.
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

std::string WebStore::getString(const std::string& key, const std::string& defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : defaultValue;
}

bool WebStore::hasKey(const std::string& key) const { return values_.count(key) != 0; }

void WebStore::setInt(const std::string& key, int value) { store(key, value); }

void WebStore::setString(const std::string& key, const std::string& value) { store(key, value); }

void WebStore::store(const std::string& key, Value value) {
    // Writing what the browser already holds would only cost a transaction.
    const auto found = values_.find(key);
    if (found != values_.end() && found->second == value && unsaved_.count(key) == 0) return;
    values_[key] = std::move(value);
    unsaved_.insert(key);
    // Inside a transaction only the key is noted, so setting it to 1 and then 2 sends one record,
    // with 2.
    if (!inTransaction()) handOver();
}

void WebStore::commitTransaction() { handOver(); }

void WebStore::handOver() {
    if (unsaved_.empty() || !available_) return;
    std::string records = "[";
    for (const std::string& key : unsaved_) {
        // A size of 1 means only the opening bracket is there, so the first record gets no comma.
        if (records.size() > 1) records += ',';
        records += savedRecord(key, values_.at(key));
    }
    records += ']';
    // From here the page owns these writes; a refused one is retried there and does not come back
    // into this set.
    unsaved_.clear();
    spice_store_write(records.c_str());
}

// Writes on their way to the disk are not unsaved: only those the browser refused (kept by the page and
// tried again).
bool WebStore::allWritesSaved() const { return !available_ || spice_store_failed() == 0; }

void WebStore::retryUnsavedWrites() {
    if (available_) spice_store_retry();
}

} // namespace engine
