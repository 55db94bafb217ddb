// The item skin answer: the slot's skin item placed or cleared, the message
// of each code in the three languages with the stored zen cost, the sound,
// and the short and odd frames.
#include <gtest/gtest.h>

#include <cstring>

#include <string>
#include <vector>

#include "game/ItemSkins.h"
#include "tools/writers/CustomFeatureWriter.h"
#include "ui/CustomItemHelpers.h"
#include "world/character/ItemAttributes.h"

namespace qx::game {
namespace item_skins_test {

using test::Bytes;

// Feeds skin answer frames to ItemSkins and compares the effects it asks of its neighbours: an
// item placed or removed, a notice, a sound. The callbacks set in the constructor each append a
// line to calls_, so a missing, extra or misplaced call fails the comparison. Take empties the
// list before it delivers a frame. skins_ and language_ last through a test, so a cost stored by
// one answer is still there for the next.
class ItemSkinsTest : public ::testing::Test {
 protected:
  ItemSkinsTest() {
    n_.insertItem = [this](int position, const uint8_t* bytes) {
      // Only the first item byte is recorded, the low byte of the type: 7 * 512 + 5 is 3589, which
      // shows as 5.
      calls_.push_back("insert " + std::to_string(position) + " type " + std::to_string(bytes[0]));
    };
    n_.removeItem = [this](int position) { calls_.push_back("remove " + std::to_string(position)); };
    n_.notice = [this](const std::string& text, bool error) { calls_.push_back((error ? "E " : "S ") + text); };
    n_.playSound = [this](int sound) { calls_.push_back("sound " + std::to_string(sound)); };
    // Reads language_ when called, so a test can switch the language between two frames.
    n_.language = [this] { return language_; };
  }
  std::vector<std::string> Take(const Bytes& frame) {
    calls_.clear();
    skins_.Receive(frame.data(), static_cast<int>(frame.size()), n_);
    return calls_;
  }

  ItemSkins skins_;
  ItemSkinNeighbours n_;
  int language_ = 0;
  std::vector<std::string> calls_;
};

using Calls = std::vector<std::string>;
const test::ItemBytes12 kHelm = test::MakeItemBytes(7 * 512 + 5);
// An item whose first byte is 255 stands for no skin item.
const test::ItemBytes12 kNone = [] {
  test::ItemBytes12 none{};
  none[0] = 255;
  return none;
}();

TEST_F(ItemSkinsTest, CodesPlaceOrClearTheSlotsSkinItem) {
  // The position is 246 plus the slot: slot 2 gives 248, and slot 7 below gives 253.
  EXPECT_EQ(Take(test::MakeItemSkinResult(1, 2, 5000, kHelm, {})),
            (Calls{"insert 248 type 5", "S Skin registrada e aplicada: ?", "sound 69"}));
  // Code 5 clears the slot although the frame still carries a skin item.
  EXPECT_EQ(Take(test::MakeItemSkinResult(5, 7, 5000, kHelm, {})),
            (Calls{"remove 253", "S Skin retirada (continua na sua conta).", "sound 69"}));
  EXPECT_EQ(Take(test::MakeItemSkinResult(1, 8, 5000, kHelm, {})),
            (Calls{"S Skin registrada e aplicada: ?", "sound 69"}))
      << "slot 8 changes no slot";
  language_ = 1;
  EXPECT_EQ(Take(test::MakeItemSkinResult(4, 0, 5000, kNone, {})), (Calls{"S Skin applied.", "sound 69"}))
      << "no skin item: the slot is left alone";
  EXPECT_EQ(Take(test::MakeItemSkinResult(30, 0, 5000, kHelm, {})), Calls{}) << "code 30 shows and plays nothing";
  EXPECT_EQ(Take(test::MakeItemSkinResult(6, 0, 5000, kHelm, {})), Calls{});
}

TEST_F(ItemSkinsTest, MessagesComeInTheClientsLanguage) {
  struct Case {
    int code, language;
    const char* text;
  };
  // Language 0 is Portuguese, 1 English and 2 Spanish. Code 19 has no text, so its message is
  // empty.
  const Case cases[] = {
      {1, 1, "Skin registered and applied: ?"},
      {1, 0, "Skin registrada e aplicada: ?"},
      {3, 1, "Skin registered. It shows with an item of the same type equipped."},
      {3, 2, "Skin registrada. Aparece con un objeto del mismo tipo equipado."},
      {3, 0, "Skin registrada. Ela aparece com um item do mesmo tipo equipado."},
      {4, 2, "Skin aplicada."},
      {20, 2, "Cargando tus skins, intenta de nuevo."},
      {22, 0, "Voc\xC3\xAA j\xC3\xA1 tem essa skin."},
      {29, 1, "Skins are disabled on the server."},
      {19, 1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ItemSkinMessage(c.code, c.language, 0), c.text) << c.code << "/" << c.language;
  EXPECT_EQ(ui::LanguageIndexOf("eng"), 1);
  EXPECT_EQ(ui::LanguageIndexOf("SPN"), 2);
  EXPECT_EQ(ui::LanguageIndexOf("Por"), 0);
  // A dot goes before each group of three digits counted from the right, so 999 has none.
  EXPECT_EQ(ui::FormatZenAmount(1234567), "1.234.567");
  EXPECT_EQ(ui::FormatZenAmount(999), "999");
}

TEST_F(ItemSkinsTest, AnItemNameForAMessageIsTheRecordsNameOrAQuestionMark) {
  constexpr int kHelmType = 7 * 512 + 5;
  world::CGMItemMng& items = world::CGMItemMng::GetInstance();
  // A reference to the array keeps its size, so sizeof name below is 64 and the copy leaves the
  // last byte alone.
  char(&name)[64] = items.GetItemAttribute(kHelmType).Name;
  std::strncpy(name, "Elmo de Bronze", sizeof name - 1);
  EXPECT_EQ(ui::GetItemNameOrQuestion(kHelmType), "Elmo de Bronze");
  EXPECT_EQ(ui::GetItemNameOrQuestion(kHelmType + 1), "") << "a type without a record";
  EXPECT_EQ(ui::GetItemNameOrQuestion(-1), "?");
  // The records belong to a singleton, so the name written above has to go before other tests run.
  items.Clear();
}

TEST_F(ItemSkinsTest, TheZenMessageShowsTheStoredCostAndErrorsAreErrorMessages) {
  // The cost before an answer has brought one.
  EXPECT_EQ(skins_.Cost(), 1000000);
  EXPECT_EQ(Take(test::MakeItemSkinResult(2, 1, 2500000, kHelm, {})),
            (Calls{"S Skin registrada. Falta zen para aplicar (2.500.000 zen).", "sound 69"}));
  language_ = 1;
  // An error is shown without a sound, yet its cost is stored: the message built below shows
  // 7.000.
  EXPECT_EQ(Take(test::MakeItemSkinResult(23, 1, 7000, kHelm, {})), (Calls{"E Not enough zen to apply the skin."}));
  EXPECT_EQ(ItemSkinMessage(2, 1, skins_.Cost()), "Skin registered. Not enough zen to apply (7.000 zen).");
}

TEST_F(ItemSkinsTest, ShortOrC1FramesAreIgnoredAndTheTypeCountIsCutToTheFrame) {
  // The frame claims three types but carries none, and its 25 bytes are the least that is
  // accepted: one byte less is ignored.
  Bytes exact = test::MakeItemSkinResult(4, 0, 10, kHelm, {}, 3);
  ASSERT_EQ(exact.size(), 25u);
  EXPECT_EQ(Take(exact), (Calls{"insert 246 type 5", "S Skin aplicada.", "sound 69"})) << "n = 3 is read as 0";
  Bytes shorter(exact.begin(), exact.end() - 1);
  EXPECT_EQ(Take(shorter), Calls{});
  Bytes c1 = exact;
  // Only the first byte differs from the accepted frame, so the frame kind alone gets it ignored.
  c1[0] = 0xC1;
  EXPECT_EQ(Take(c1), Calls{});
}

}  // namespace item_skins_test
}  // namespace qx::game
