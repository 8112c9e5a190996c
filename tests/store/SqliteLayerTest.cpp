#include <gtest/gtest.h>

#include <vector>

#include "store/Value.h"
#include "store/Database.h"
#include "store/SqliteError.h"
#include "StoreTestSupport.h"

namespace {

class SqliteLayerTest : public ::testing::Test {
protected:
    store_test::StoreFolder folder;
    std::string path = folder.File("layer.sqlite");
    store::Database db{path};

    void SetUp() override { db.Execute("CREATE TABLE notes (id INTEGER PRIMARY KEY AUTOINCREMENT, body TEXT, n INTEGER)"); }

    void AddNote(std::string_view body, int n) {
        auto st = db.Prepare("INSERT INTO notes (body, n) VALUES (?, ?)");
        st->Bind(1, body);
        st->Bind(2, n);
        st->Step();
    }
};

TEST_F(SqliteLayerTest, ValuesAreBoundAsDataWhateverTheyContain) {
    const std::string hostile = "x'); DROP TABLE notes; --";
    AddNote(hostile, 1);
    AddNote("", 2);
    {
        auto st = db.Prepare("INSERT INTO notes (body, n) VALUES (?, ?)");
        st->Bind(1, store::MaybeText{});
        st->Bind(2, 3);
        st->Step();
    }
    auto rows = store_test::RawQuery(path, "SELECT body, n FROM notes ORDER BY id");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], hostile);
    EXPECT_EQ(rows[1][0], std::optional<std::string>(""));  // an empty text is not an absent one
    EXPECT_EQ(rows[2][0], std::nullopt);

    auto st = db.Prepare("SELECT body FROM notes WHERE n = ?");
    st->Bind(1, 3);
    ASSERT_TRUE(st->Step());
    EXPECT_EQ(st->ColumnText(0), std::nullopt);
}

TEST_F(SqliteLayerTest, StatementsAreCompiledOncePerTextAndReused) {
    for (int i = 0; i < 5; ++i) AddNote("n", i);
    EXPECT_EQ(db.CachedStatementCount(), 1u);

    // A read of the same text inside an unfinished read gets its own statement; the outer read goes on.
    auto outer = db.Prepare("SELECT n FROM notes ORDER BY n");
    std::vector<int> seen;
    while (outer->Step()) {
        seen.push_back(outer->ColumnInt(0));
        auto inner = db.Prepare("SELECT n FROM notes ORDER BY n");
        ASSERT_TRUE(inner->Step());
        EXPECT_EQ(inner->ColumnInt(0), 0);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(db.CachedStatementCount(), 2u);
}

TEST_F(SqliteLayerTest, ErrorsNameTheFileTheStatementAndSqlitesMessage) {
    struct Case {
        const char* sql;
        const char* messagePart;
    };
    for (const Case& c : {Case{"SELECT * FROM no_such_table", "no such table"},
                          Case{"SELECT missing_column FROM notes", "no such column"},
                          Case{"INSERT INTO notes (id, body) VALUES (1, 'a'), (1, 'b')", "UNIQUE"}}) {
        SCOPED_TRACE(c.sql);
        try {
            auto st = db.Prepare(c.sql);
            st->Step();
            FAIL() << "no error";
        } catch (const store::SqliteError& e) {
            EXPECT_NE(e.code(), 0);
            EXPECT_NE(e.sqliteMessage().find(c.messagePart), std::string::npos) << e.sqliteMessage();
            EXPECT_EQ(e.file(), path);
            EXPECT_EQ(e.statement(), c.sql);
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
        }
    }
    // A failed step leaves the cached statement usable.
    AddNote("after", 9);
    EXPECT_EQ(store_test::RawQuery(path, "SELECT count(*) FROM notes")[0][0], "1");
}

TEST_F(SqliteLayerTest, TransactionRollsBackUnlessCommitted) {
    {
        store::Transaction t(db);
        AddNote("dropped", 1);
    }
    {
        store::Transaction t(db);
        AddNote("kept", 2);
        t.Commit();
    }
    auto rows = store_test::RawQuery(path, "SELECT body FROM notes");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "kept");
}

// Guards nest as the game's changes do (a purchase pays, then makes a dragon): only the outermost commit
// reaches the file, an inner rollback undoes only its own writes, and the memory's part of each change runs
// once the outermost commit is done, or never.
TEST_F(SqliteLayerTest, NestedGuardsCommitWithTheOutermostAndRunTheMemorysPartAfterIt) {
    std::vector<std::string> ran;
    {
        store::Transaction outer(db);
        AddNote("paid", 1);
        {
            store::Transaction inner(db);
            AddNote("dragon", 2);
            inner.Commit([&] { ran.push_back("dragon"); });
        }
        {
            store::Transaction failed(db);
            AddNote("undone", 3);
            failed.Commit();  // released into the outer one...
        }
        {
            store::Transaction rolledBack(db);
            AddNote("never", 4);
            // ...while this one ends without a commit: its writes and its memory part go.
        }
        EXPECT_TRUE(ran.empty()) << "the memory changed before the file";
        // Another connection sees nothing of the open change.
        EXPECT_EQ(store_test::RawQuery(path, "SELECT count(*) FROM notes")[0][0], "0");
        outer.Commit([&] { ran.push_back("paid"); });
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"dragon", "paid"}));
    EXPECT_EQ(store_test::RawQuery(path, "SELECT body FROM notes ORDER BY body"),
              (std::vector<store_test::RawRow>{{"dragon"}, {"paid"}, {"undone"}}));

    // An outer change that fails drops every inner part with it.
    ran.clear();
    {
        store::Transaction outer(db);
        {
            store::Transaction inner(db);
            AddNote("lost", 5);
            inner.Commit([&] { ran.push_back("lost"); });
        }
    }
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(store_test::RawQuery(path, "SELECT count(*) FROM notes WHERE body = 'lost'")[0][0], "0");
    EXPECT_FALSE(db.InTransaction());
}

TEST(SqliteOpenTest, AFolderThatCannotHoldTheFileIsAnError) {
    store_test::StoreFolder folder;
    const std::string path = folder.File("missing-folder/x.sqlite");
    try {
        store::Database db(path);
        FAIL() << "opened";
    } catch (const store::SqliteError& e) {
        EXPECT_EQ(e.file(), path);
        EXPECT_TRUE(e.statement().empty());
    }
}

}  // namespace
