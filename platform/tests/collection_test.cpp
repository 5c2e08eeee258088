// Collection: keys without regard to case, duplicates, positions, removal and sharing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/collection.h"
#include "platform/tests/error_capture.h"
#include "platform/text.h"

namespace {

// Four items "a".."d" keyed "K_a".."K_d" (looked up in other cases below).
class CollectionTest : public ::testing::Test {
protected:
    // Also called by hand after Clear() in the table-driven cases, so that each case starts from
    // the same four items.
    void SetUp() override {
        for (const char* s : {"a", "b", "c", "d"}) col.Add(s, std::string("K_") + s);
    }
    // Joins the items in iteration order, so one comparison checks both the content and the order:
    // "abcd" after SetUp.
    std::string texts() const {
        std::string out;
        for (const Variant& v : col) out += v.toString();
        return out;
    }
    Collection col;
};

TEST(CollectionKeys, CompareWithoutRegardToCase) {
    struct Case {
        const char* added;
        const char* lookedUp;
        bool found;
    };
    const Case cases[] = {
        {"Clave", "CLAVE", true},       {"Clave", "clave", true},
        {"Clave", "cLaVe", true},       {"año", "AÑO", true},
        {"AÑO", "año", true},           {"canción", "CANCIÓN", true},
        {"pingüino", "PINGÜINO", true}, {"ÁÉÍÓÚ", "áéíóú", true},
        {"canción", "cancion", false},                               // accents are not dropped
        {"ano", "año", false},          {"Clave", " Clave", false},  // keys are not trimmed
        {"Clave", "Clave ", false},     {"K_1", "K_10", false},
    };
    // Each pair gets a collection of its own, so a key from an earlier case cannot satisfy a
    // lookup. Exists, IndexOf and Item must agree on it: a missing key gives false, 0 and error 5.
    for (const Case& c : cases) {
        Collection col;
        col.Add("valor", c.added);
        EXPECT_EQ(col.Exists(c.lookedUp), c.found) << c.added << " / " << c.lookedUp;
        EXPECT_EQ(col.IndexOf(c.lookedUp), c.found ? 1 : 0) << c.added << " / " << c.lookedUp;
        if (c.found) {
            EXPECT_EQ(col.Item(c.lookedUp).toString(), "valor");
            EXPECT_EQ(col.KeyAt(1), c.added);  // the key as it was given
        } else {
            EXPECT_EQ(errorOf([&] { (void)col.Item(c.lookedUp); }), 5);
        }
    }
    // The fold goes to upper case, accented letters included, and leaves blanks alone; that is why
    // "año" meets "AÑO" but not "ano".
    EXPECT_EQ(collectionKeyFold("Año ü"), "AÑO Ü");
}

TEST(CollectionKeys, DuplicateIsError457AndAddsNothing) {
    struct Case {
        const char* first;
        const char* second;
    };
    const Case cases[] = {{"k", "k"}, {"k", "K"}, {"niño", "NIÑO"}, {"Ésta", "éSTA"}};
    for (const Case& c : cases) {
        Collection col;
        col.Add("primero", c.first);
        // The duplicate is tried both as an append (before = 0, no position given) and as an
        // insertion in front of item 1, since a refused key must leave the list untouched on
        // either path.
        for (long before : {0L, 1L}) {
            EXPECT_EQ(errorOf([&] { col.Add("segundo", c.second, before); }), 457) << c.second;
            EXPECT_EQ(col.Count(), 1);
            EXPECT_EQ(col.Item(1).toString(), "primero");
            // The refused key still leads to the first item, so the failed Add has not redirected
            // it.
            EXPECT_EQ(col.Item(c.second).toString(), "primero");
        }
    }
}

TEST(CollectionKeys, EmptyKeyMeansNoKey) {
    Collection col;
    col.Add("x");
    // An empty key is stored as no key at all: the item counts and has a position, but looking up
    // "" finds nothing and raises error 5, as for an unknown key.
    col.Add("y", "");
    EXPECT_EQ(col.Count(), 2);
    EXPECT_FALSE(col.Exists(""));
    EXPECT_EQ(col.KeyAt(2), "");
    EXPECT_EQ(errorOf([&] { (void)col.Item(""); }), 5);
}

TEST_F(CollectionTest, ItemsByPositionAndByKey) {
    EXPECT_EQ(col.Count(), 4);
    EXPECT_EQ(col.Item(1).toString(), "a");
    EXPECT_EQ(col.Item(4).toString(), "d");
    EXPECT_EQ(col.Item("k_c").toString(), "c");
    EXPECT_EQ(col.Item(Variant("K_B")).toString(), "b");
    // A variant is read by its content: numbers, whole or floating, are positions counted from 1,
    // while a text is a key.
    EXPECT_EQ(col.Item(Variant(int16_t{3})).toString(), "c");
    EXPECT_EQ(col.Item(Variant(2.0)).toString(), "b");
    col.Item("K_A") = Variant(int32_t{7});  // items can be replaced in place
    EXPECT_EQ(col.Item(1).toLong(), 7);
    // Positions run from 1 to Count(), so with four items both 0 and 5 are out of range.
    for (long bad : {0L, -1L, 5L}) EXPECT_EQ(errorOf([&] { (void)col.Item(bad); }), 5) << bad;
    EXPECT_EQ(errorOf([&] { (void)col.KeyAt(5); }), 5);
    // A literal 0 could also convert to a null pointer, and so to a text key; this call must
    // compile and choose the position.
    EXPECT_EQ(errorOf([&] { (void)col.Item(0); }), 5);  // the literal 0 is a position
    const char* key = "K_D";
    EXPECT_EQ(col.Item(key).toString(), "d");
    EXPECT_EQ(col.Item(std::string("K_C")).toString(), "c");
    // Null is neither a position nor a key, so the error is a type mismatch (13) and not the 5 of
    // a missing item.
    EXPECT_EQ(errorOf([&] { (void)col.Item(Variant::null()); }), 13);
}

TEST_F(CollectionTest, RemovalByKeyAndByPosition) {
    struct Case {
        Variant which;
        const char* remaining;
        const char* removedKey;
    };
    // First, last and middle items are removed both ways, because each shifts a different number
    // of later positions: taking out item 2 of "abcd" moves "c" from 3 to 2 and "d" from 4 to 3.
    const Case cases[] = {
        {int32_t{1}, "bcd", "K_A"}, {int32_t{4}, "abc", "K_D"}, {int32_t{2}, "acd", "K_B"},
        {"K_A", "bcd", "K_A"},      {"k_d", "abc", "K_D"},      {"K_c", "abd", "K_C"},
    };
    for (const Case& c : cases) {
        col.Clear();
        SetUp();
        col.Remove(c.which);
        EXPECT_EQ(texts(), c.remaining) << c.which.toString();
        EXPECT_FALSE(col.Exists(c.removedKey));
        // The keys of the items that moved up still find them.
        for (const Variant& v : col) {
            // The lookup uses another case than the key was added with: for "b" it asks for "K_B",
            // while KeyAt must still answer "K_b".
            std::string key = "K_" + text::ucase(v.toString());
            EXPECT_EQ(col.Item(key).toString(), v.toString());
            EXPECT_EQ(col.KeyAt(col.IndexOf(key)), "K_" + v.toString());
        }
    }
}

TEST_F(CollectionTest, RemovalErrorsLeaveItemsAlone) {
    EXPECT_EQ(errorOf([&] { col.Remove(0L); }), 5);
    EXPECT_EQ(errorOf([&] { col.Remove(5L); }), 5);
    // The unknown key must fail before anything is removed, just as the two bad positions above
    // do.
    EXPECT_EQ(errorOf([&] { col.Remove("K_X"); }), 5);
    EXPECT_EQ(texts(), "abcd");
    col.Remove("K_B");
    col.Add("b", "K_B");  // a removed key can be used again
    // The item added again goes to the end and does not return to its old place.
    EXPECT_EQ(texts(), "acdb");
    col.Clear();
    EXPECT_EQ(col.Count(), 0);
    EXPECT_FALSE(col.Exists("K_A"));
    col.Add("a", "K_A");
    // Positions start again from 1 after Clear(), and the old keys are free for use.
    EXPECT_EQ(col.IndexOf("K_A"), 1);
}

TEST_F(CollectionTest, InsertBeforeAndAfter) {
    struct Case {
        long before;
        long after;
        const char* order;
        long position;
    };
    // Zero means the argument is not given. Before 4 puts "x" at position 4 and pushes "d" to 5;
    // after 4 puts it at 5, the new end.
    const Case cases[] = {
        {1, 0, "xabcd", 1},
        {4, 0, "abcxd", 4},
        {0, 1, "axbcd", 2},
        {0, 4, "abcdx", 5},
    };
    for (const Case& c : cases) {
        col.Clear();
        SetUp();
        col.Add("x", "K_X", c.before, c.after);
        EXPECT_EQ(texts(), c.order);
        EXPECT_EQ(col.IndexOf("K_X"), c.position);
        // A key on each side of the insertion is looked up, since items behind it have moved and
        // those ahead have not.
        EXPECT_EQ(col.Item("K_D").toString(), "d");
        EXPECT_EQ(col.Item("K_A").toString(), "a");
    }
    // The target must be an existing item, and before and after exclude each other, so {1, 1}
    // fails although both positions exist. A failed insertion leaves neither item nor key.
    const std::pair<long, long> bad[] = {{5, 0}, {0, 5}, {-1, 0}, {1, 1}};
    for (const auto& [before, after] : bad) {
        col.Clear();
        SetUp();
        EXPECT_EQ(errorOf([&] { col.Add("y", "K_Y", before, after); }), 5);
        EXPECT_EQ(col.Count(), 4);
        EXPECT_FALSE(col.Exists("K_Y"));
    }
}

TEST(CollectionSharing, NestedCollectionsAreSharedByReference) {
    auto rows = Collection::create();
    auto row = Collection::create();
    row->Add("B00000000", "NIF");
    rows->Add(row, "K_1");
    row->Add("ACME", "NOMBRE");  // changed after being added: the outer one sees it
    EXPECT_EQ(rows->collectionAt(1)->Item("nombre").toString(), "ACME");
    EXPECT_EQ(rows->Item("K_1").toCollection()->textAt(1), "B00000000");
    // Compares addresses: equal contents would not prove that the outer collection holds the very
    // same row.
    EXPECT_EQ(rows->Item("K_1").toCollection().get(), row.get());

    Collection copyOfHandle;
    copyOfHandle.Add(rows);
    // Removing through the second holder empties rows itself, since both reach one collection.
    copyOfHandle.collectionAt(1)->Remove("K_1");
    EXPECT_EQ(rows->Count(), 0);
    // An item holding a collection does not convert to a plain object and raises error 424.
    EXPECT_EQ(errorOf([&] { (void)copyOfHandle.Item(1).toObject(); }), 424);
}

TEST(CollectionFromValues, ARowMadeInOneGoBehavesAsOneBuiltItemByItem) {
    // Values given in one go carry no keys, so KeyAt answers "" and a value such as "a" cannot be
    // used as a key.
    auto row = Collection::create(std::vector<Variant>{Variant("a"), Variant("b"), Variant("c")});
    ASSERT_EQ(row->Count(), 3);
    EXPECT_EQ(row->textAt(2), "b");
    EXPECT_EQ(row->KeyAt(3), "");
    EXPECT_FALSE(row->Exists("a"));

    // Keys given later reach only their own items; the earlier ones stay unkeyed.
    row->Add("d", "Clave");
    // Inserting before item 1 gives "eabcd", so "Clave" moves from position 4 to 5 and the index
    // must follow.
    row->Add("e", "Otra", 1);
    EXPECT_EQ(row->IndexOf("CLAVE"), 5);
    EXPECT_EQ(row->IndexOf("otra"), 1);
    EXPECT_EQ(row->KeyAt(2), "");
    EXPECT_EQ(errorOf([&] { row->Add("x", "clave"); }), 457);
    EXPECT_EQ(row->Count(), 5);

    // A copy is a row of its own.
    Collection copy = *row;
    // In the copy the removal brings "Clave" back to 4 and item 1 is replaced, while the source
    // row keeps "a" at 2 and "Clave" at 5.
    copy.Remove("otra");
    copy.Item(1L) = Variant("A");
    EXPECT_EQ(copy.IndexOf("Clave"), 4);
    EXPECT_EQ(row->textAt(2), "a");
    EXPECT_EQ(row->IndexOf("Clave"), 5);

    std::string order;
    for (const Variant& v : *row) order += v.toString();
    EXPECT_EQ(order, "eabcd");
}

TEST(CollectionScale, ManyKeyedRowsStayReachable) {
    // A grid load: unkeyed appends and keyed appends, then lookups by key.
    Collection rows;
    const long n = 100000;
    for (long i = 1; i <= n; ++i) {
        auto row = Collection::create();
        for (int f = 0; f < 20; ++f) row->Add(Variant(int32_t(f)));
        rows.Add(row, "K_" + std::to_string(i));
    }
    ASSERT_EQ(rows.Count(), n);
    // A step of 997 samples 101 keys across the whole range, and the lower-case "k_" makes each
    // lookup go through the case folding.
    for (long i = 1; i <= n; i += 997) EXPECT_EQ(rows.IndexOf("k_" + std::to_string(i)), i);
    // Fields were added as 0 to 19, so position 20 holds 19.
    EXPECT_EQ(rows.collectionAt(n)->Item(20L).toLong(), 19);
}

}  // namespace
