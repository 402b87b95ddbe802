#pragma once
// The preference store in the browser. Values live in memory, so reads never wait; every write (or every
// StoreTransaction's writes together) is handed at once to the page, which commits it to the browser's
// IndexedDB as one transaction with strict durability. The page counts a write as acknowledged only when
// that transaction has completed, which is after the browser has put it on disk: killing the tab or the
// whole browser then loses nothing acknowledged.
//
// Why not localStorage: it is synchronous, but Chromium keeps its writes in the browser process and commits
// them to disk some seconds later, so killing the browser loses the last writes, and nothing tells the page
// when a write is safe. SQLite compiled for the browser would need a persistent file system that is
// asynchronous (or threads) as well, plus its own megabyte of code.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "platform/PreferenceStore.h"

namespace engine {

class WebStore final : public PreferenceStore {
  public:
    // The store over the records the page read at start (see SavedRecords.h). When they are damaged the
    // page keeps them aside in a database of their own and this store starts empty; `notice` tells the
    // player. When the page has no database (`available` false) the store keeps its values in memory.
    static std::unique_ptr<WebStore> open(const std::string& recordsJson, bool available, std::string& notice);

    void setInt(const std::string& key, int value) override;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const override;
    void setString(const std::string& key, const std::string& value) override;
    bool hasKey(const std::string& key) const override;
    bool allWritesSaved() const override;
    void retryUnsavedWrites() override;

  protected:
    int readInt(const std::string& key, int defaultValue) const override;
    void commitTransaction() override;

  private:
    using Value = std::variant<int, std::string>;
    WebStore() = default;
    void store(const std::string& key, Value value);
    void handOver();

    std::map<std::string, Value> values_;
    std::set<std::string> unsaved_;
    bool available_ = true;
};

} // namespace engine
