#include "engine/Prefs.h"

#include <map>
#include <stdexcept>
#include <variant>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Database.h"
#include "engine/FatalError.h"
#include "engine/ProcessState.h"
#include "engine/SaveFileCheck.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

// The whole table is small; it is read once and kept in memory, and every change is written through. The
// file goes through the same SQLite wrapper as the game's databases, so its failures carry the file, the
// statement and SQLite's message alike, and stop the game.
class PrefsStore {
public:
    explicit PrefsStore(const std::string& folder) : path_(folder + "/prefs.sqlite") {
        // The game cannot keep its counters without the store, so every failure here stops the start, before
        // the file is touched.
        if (auto problem = SaveFolderProblem(folder))
            throw FatalError(fmt::format("{}: the data folder {}", folder, *problem));
        if (auto problem = SaveFileProblem(path_)) throw FatalError(fmt::format("{}: {}", path_, *problem));
        db_ = std::make_unique<Database>(path_);
        db_->Execute("PRAGMA journal_mode=WAL");
        db_->Execute("PRAGMA synchronous=NORMAL");
        db_->Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)");
        auto read = db_->Prepare("SELECT key, kind, value FROM prefs");
        // A store that breaks off part-way throws, rather than answering the defaults for the keys it lost.
        while (read->Step()) {
            const std::string key = read->ColumnText(0).value_or("");
            const std::string kind = read->ColumnText(1).value_or("");
            if (kind == "int") values_[key] = static_cast<int>(read->ColumnInt64(2));
            else if (kind == "float") values_[key] = static_cast<float>(read->ColumnDouble(2));
            else values_[key] = read->ColumnText(2).value_or("");
        }
    }

    const Value* Find(const std::string& key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }

    void Set(const std::string& key, Value value) {
        auto upsert = db_->Prepare(
            "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
            "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
        upsert->Bind(1, key);
        if (auto* i = std::get_if<int>(&value)) {
            upsert->Bind(2, "int");
            upsert->Bind(3, *i);
        } else if (auto* f = std::get_if<float>(&value)) {
            upsert->Bind(2, "float");
            upsert->Bind(3, static_cast<double>(*f));
        } else {
            upsert->Bind(2, "text");
            upsert->Bind(3, std::get<std::string>(value));
        }
        upsert->Step();
        values_[key] = std::move(value);
    }

    void Delete(const std::string& key) {
        auto remove = db_->Prepare("DELETE FROM prefs WHERE key = ?1");
        remove->Bind(1, key);
        remove->Step();
        values_.erase(key);
    }

    void DeleteAll() {
        db_->Prepare("DELETE FROM prefs")->Step();
        values_.clear();
    }

private:
    std::string path_;
    std::unique_ptr<Database> db_;
    std::map<std::string, Value> values_;
};

std::unique_ptr<PrefsStore>& Store() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}
PrefsStore& Current() {
    auto& s = Store();
    if (!s) s = std::make_unique<PrefsStore>(Application::PersistentDataPath());
    return *s;
}
ResetHook resetPrefs([] { Store().reset(); });

template <typename T>
T Get(const std::string& key, const T& fallback) {
    const Value* v = Current().Find(key);
    if (!v) return fallback;
    if (auto* typed = std::get_if<T>(v)) return *typed;
    return fallback;
}
}  // namespace

int Prefs::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
float Prefs::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }
std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}
void Prefs::SetInt(const std::string& key, int value) { Current().Set(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { Current().Set(key, value); }
void Prefs::SetString(const std::string& key, const std::string& value) { Current().Set(key, value); }
bool Prefs::HasKey(const std::string& key) { return Current().Find(key) != nullptr; }
void Prefs::DeleteKey(const std::string& key) { Current().Delete(key); }
void Prefs::DeleteAll() { Current().DeleteAll(); }
void Prefs::Open(const std::string& folder) { Store() = std::make_unique<PrefsStore>(folder); }
void Prefs::Close() { Store().reset(); }

}  // namespace engine
