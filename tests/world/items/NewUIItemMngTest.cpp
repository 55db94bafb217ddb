// The windows' item manager: keys and their wrap, references and the sweep,
// on a clock that moves only when told.
#include "world/items/NewUIItemMng.h"

#include <gtest/gtest.h>

#include <array>

#include "app/ClientClock.h"
#include "assets/InventoryItem.h"
#include "tests/support/FakeClockSource.h"
#include "world/character/ItemAttributes.h"

namespace qx::world {
namespace new_ui_item_mng_test {

// Byte 0 gives type 1, byte 1 holds the level from bit 3 up (0x18 >> 3 = 3), and byte 2 is the
// durability, 30.
constexpr std::array<uint8_t, 12> kSword = {1, 0x18, 30, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0};

TEST(NewUIItemMngTest, KeysCountUpThenRestartAboveTheEmptyKeys) {
  CNewUIItemMng items;
  assets::ITEM* first = items.CreateItem(kSword.data());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Key, 0x80000001u);
  EXPECT_EQ(first->RefCount, 1);
  EXPECT_EQ(first->Type, 1);
  EXPECT_EQ(first->ItemLevel(), 3);
  EXPECT_EQ(items.CreateItem(kSword.data())->Key, 0x80000002u);
  EXPECT_EQ(items.CreateItem(nullptr), nullptr);
  EXPECT_EQ(items.Count(), 2u);

  // Moves the counter to one before the last key of the range, so the next item takes 0x8EFFFFFF
  // and the one after it has to wrap.
  items.SetLastKey(0x8EFFFFFEu);
  EXPECT_EQ(items.CreateItem(kSword.data())->Key, 0x8EFFFFFFu);
  EXPECT_EQ(items.WrapCount(), 0u);
  assets::ITEM* wrapped = items.CreateItem(kSword.data());
  EXPECT_EQ(wrapped->Key, 2u) << "keys 0 and 1 mark empty grid cells";
  EXPECT_EQ(items.WrapCount(), 1u);
  EXPECT_EQ(items.CreateItem(kSword.data())->Key, 3u);

  // A key still held after the wrap is skipped.
  assets::ITEM* held = items.CreateItemFromFields(2, 0, 0, 0, 0, 0, 0, nullptr);
  EXPECT_EQ(held->Key, 4u);
  // Starts the search again just below the held keys, so it has to step over 2, 3 and 4 before it
  // finds a free one.
  items.SetLastKey(1);
  EXPECT_EQ(items.GenerateItemKey(1), 5u) << "2, 3 and 4 are held";
  // The wrapped item has a single reference, so this one call frees the record and its key 2.
  items.DeleteItem(wrapped);
  EXPECT_EQ(items.GenerateItemKey(1), 2u) << "a freed key is free again";
}

TEST(NewUIItemMngTest, ClonesCopyEveryFieldWithANewKey) {
  CNewUIItemMng items;
  assets::ITEM* source = items.CreateItem(kSword.data());
  source->X = 3;
  source->ColorState = 5;
  // The source now has two references, which shows that the clone starts with its own count of 1
  // instead of copying the source's.
  items.AddItemRef(source);
  assets::ITEM* clone = items.CloneItem(source);
  EXPECT_NE(clone->Key, source->Key);
  EXPECT_EQ(clone->RefCount, 1);
  EXPECT_EQ(clone->X, 3);
  EXPECT_EQ(clone->ColorState, 5);
  EXPECT_EQ(clone->Durability, 30);
  EXPECT_EQ(items.CloneItem(nullptr), nullptr);
}

TEST(NewUIItemMngTest, TheLastReleaseFreesTheRecord) {
  CNewUIItemMng items;
  assets::ITEM* item = items.CreateItem(kSword.data());
  items.AddItemRef(item);
  EXPECT_EQ(item->RefCount, 2);
  // With two references DeleteItem only takes one away; the record goes when the count reaches 0.
  items.DeleteItem(item);
  EXPECT_TRUE(items.Holds(item)) << "one reference is left";
  items.ReleaseItem(item);
  EXPECT_FALSE(items.Holds(item));
  EXPECT_EQ(items.Count(), 0u);
  items.DeleteItem(nullptr);

  assets::ITEM own;  // a record of the caller's: only counted down
  own.RefCount = 1;
  // The manager does not hold this record, which lives on the stack, so reaching 0 must not free
  // it.
  items.ReleaseItem(&own);
  EXPECT_EQ(own.RefCount, 0);
}

TEST(NewUIItemMngTest, TheSweepRunsMoreThanAnIntervalAfterTheLastOne) {
  // The fake clock has to be in place before the first tick is read, since that reading fixes the
  // origin.
  test::FakeClockSource clock;
  client::GetClientTickCount();  // the clock's first reading is its origin, tick 0
  CNewUIItemMng items;
  assets::ITEM* loose = items.CreateItem(kSword.data());
  assets::ITEM* kept = items.CreateItem(kSword.data());
  loose->RefCount = 0;  // a holder that dropped it without a release

  // The timer starts at tick 5000. At 6000 exactly 1000 have passed and nothing happens; at 6001
  // the sweep runs and restarts the timer, so a further update at the same tick does nothing.
  clock.Advance(5000);
  items.Update();
  EXPECT_FALSE(items.SweepDue()) << "the first update only starts the timer";
  EXPECT_TRUE(items.Holds(loose));
  clock.Advance(1000);
  items.Update();
  EXPECT_FALSE(items.SweepDue()) << "exactly one interval is not more";
  clock.Advance(1);
  items.Update();
  EXPECT_TRUE(items.SweepDue());
  EXPECT_FALSE(items.Holds(loose));
  EXPECT_TRUE(items.Holds(kept));
  items.Update();
  EXPECT_FALSE(items.SweepDue());

  items.SetSweepInterval(0);
  // A count below 0 is swept like a count of 0. The clock has not moved since the last sweep, so
  // it is the interval of 0 that lets this one run.
  kept->RefCount = -1;
  items.Update();
  EXPECT_EQ(items.Count(), 0u) << "an interval of 0 sweeps on every call";
}

}  // namespace new_ui_item_mng_test
}  // namespace qx::world
