#include "engine/Prefs.h"

#include <map>
#include <stdexcept>
#include <variant>

#include <sqlite3.h>
#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/FatalError.h"
#include "engine/ProcessState.h"
#include "engine/SaveFileCheck.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

// The whole table is small; it is read once and kept in memory, and every change is written through.
class PrefsStore {
public:
    explicit PrefsStore(const std::string& folder) : path_(folder + "/prefs.sqlite") {
        // The game cannot keep its counters without the store, so every failure here stops the start, before
        // the file is touched.
        if (auto problem = SaveFolderProblem(folder))
            throw FatalError(fmt::format("{}: the data folder {}", folder, *problem));
        if (auto problem = SaveFileProblem(path_)) throw FatalError(fmt::format("{}: {}", path_, *problem));
        if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw FatalError(fmt::format("{}: cannot open the preferences: {}", path_, msg));
        }
        // A store that cannot be read is tried again on the next use; each try must not keep the file open.
        try {
            Load();
        } catch (...) {
            Release();
            throw;
        }
    }
    ~PrefsStore() { Release(); }
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    const Value* Find(const std::string& key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }

    void Set(const std::string& key, Value value) {
        sqlite3_reset(upsert_);
        sqlite3_bind_text(upsert_, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (auto* i = std::get_if<int>(&value)) {
            sqlite3_bind_text(upsert_, 2, "int", -1, SQLITE_STATIC);
            sqlite3_bind_int(upsert_, 3, *i);
        } else if (auto* f = std::get_if<float>(&value)) {
            sqlite3_bind_text(upsert_, 2, "float", -1, SQLITE_STATIC);
            sqlite3_bind_double(upsert_, 3, *f);
        } else {
            sqlite3_bind_text(upsert_, 2, "text", -1, SQLITE_STATIC);
            sqlite3_bind_text(upsert_, 3, std::get<std::string>(value).c_str(), -1, SQLITE_TRANSIENT);
        }
        Step(upsert_, "set " + key);
        values_[key] = std::move(value);
    }

    void Delete(const std::string& key) {
        sqlite3_reset(delete_);
        sqlite3_bind_text(delete_, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        Step(delete_, "delete " + key);
        values_.erase(key);
    }

    void DeleteAll() {
        Exec("DELETE FROM prefs");
        values_.clear();
    }

private:
    void Load() {
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=NORMAL");
        Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)");
        sqlite3_stmt* st = Prepare("SELECT key, kind, value FROM prefs");
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            std::string kind = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
            if (kind == "int") values_[key] = sqlite3_column_int(st, 2);
            else if (kind == "float") values_[key] = static_cast<float>(sqlite3_column_double(st, 2));
            else {
                auto* text = sqlite3_column_text(st, 2);
                values_[key] = std::string(text ? reinterpret_cast<const char*>(text) : "");
            }
        }
        // A store that breaks off part-way would otherwise answer the defaults for the keys it lost.
        const std::string error = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(db_);
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE)
            throw FatalError(fmt::format("{}: cannot read the preferences: {}", path_, error));
        upsert_ = Prepare("INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                          "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
        delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
    }
    void Release() {
        sqlite3_finalize(upsert_);
        sqlite3_finalize(delete_);
        sqlite3_close(db_);
        upsert_ = delete_ = nullptr;
        db_ = nullptr;
    }
    void Exec(const char* sql) {
        char* err = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
            std::string msg = err ? err : "";
            sqlite3_free(err);
            throw FatalError(fmt::format("{}: cannot use the preferences ({}): {}", path_, sql, msg));
        }
    }
    sqlite3_stmt* Prepare(const char* sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK)
            throw FatalError(fmt::format("{}: {}: {}", path_, sql, sqlite3_errmsg(db_)));
        return st;
    }
    void Step(sqlite3_stmt* st, const std::string& what) {
        int rc = sqlite3_step(st);
        sqlite3_reset(st);
        if (rc != SQLITE_DONE)
            throw FatalError(fmt::format("{}: the game cannot be saved ({}): {}", path_, what, sqlite3_errmsg(db_)));
    }

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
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
