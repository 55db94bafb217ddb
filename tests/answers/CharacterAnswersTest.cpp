/*
 * Feeds server frames for the character list, creation, deletion, class flags and world entry
 * through Dispatch and checks how the client reacts. The effects are read from the fixture's
 * recording services_, from the global g_iWaitingCode, and from the popups, the log and the chat
 * window. Take returns the recorded calls in order, so tests that compare its result also fix the
 * sequence of steps. A test that depends on services_.layout sets it before dispatching, since it
 * steers positions and the handling of unknown slots. Dispatch returns 1 for a frame it handled,
 * even if the content was refused, and 0 for one too short for its kind.
 */
#include "answers/CharacterAnswers.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/SceneId.h"
#include "net/LoginFlowState.h"
#include "tests/answers/LoginFlowAnswerTest.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/PeerFrames.h"
#include "tests/support/FakeImeModes.h"
#include "tests/support/TestCaseName.h"
#include "text/GlobalText.h"
#include "tools/demo/DemoServerCharacters.h"
#include "ui/ChatLogWindow.h"
#include "world/ImeJoinSwitch.h"

namespace qx::network {
namespace {

using testing::Bytes;
using Calls = std::vector<std::string>;

class CharacterAnswersTest : public testing::LoginFlowAnswerTest {};

// Slots are passed on unchecked, so callers can build lists with a repeated slot or one that does
// not exist. Slot 7 gives a character named "Hero7".
std::vector<test::ListedCharacter> Characters(std::initializer_list<uint8_t> slots) {
  std::vector<test::ListedCharacter> characters;
  for (const uint8_t slot : slots) {
    test::ListedCharacter character;
    character.slot = slot;
    character.name = "Hero" + std::to_string(slot);
    characters.push_back(character);
  }
  return characters;
}

// ---- Character list ------------------------------------------------------------------

TEST_F(CharacterAnswersTest, EachRecordBecomesASelectionCharacterInItsSlotsPlace) {
  test::ListedCharacter knight;
  knight.slot = 2;
  knight.name = "TenLetters";  // fills the field: no zero in the frame
  knight.level = 0x0190;
  knight.statusFlags = 1;
  knight.packedClass = 0x1A;
  // 128 has the top bit of the byte set, so reading it as a signed value would give -128 and fail
  // the check below.
  knight.guildStatus = 128;
  // 70000 does not fit in 16 bits, so the check on resetCount fails if only two bytes are read.
  knight.resetCount = 70000;
  knight.masterResetCount = 3;
  client::CurrentSceneId = client::kSceneLogin;
  services_.layout = 2;

  EXPECT_EQ(Dispatch(test::MakeCharacterList({knight}, 2, 1)), 1);
  ASSERT_EQ(services_.created.size(), 1u);
  const SelectCharacter& made = services_.created[0];
  EXPECT_EQ(made.slot, 2);
  EXPECT_EQ(made.name, "TenLetters");
  EXPECT_EQ(made.level, 400);
  EXPECT_EQ(made.statusFlags, 1);
  EXPECT_EQ(made.packedClass, 0x1A);
  EXPECT_EQ(made.guildStatus, 128);
  EXPECT_EQ(made.resetCount, 70000u);
  EXPECT_EQ(made.masterResetCount, 3u);
  // The appearance bytes of the frame count up from 0xA0. Checking the first and the one at index
  // 51 shows that the run was copied from the right offset, as a shift by one byte would change
  // both.
  EXPECT_EQ(made.appearance[0], 0xA0);
  EXPECT_EQ(made.appearance[51], 0xA0 + 51);
  EXPECT_EQ(made.x, 12974.0f);
  EXPECT_EQ(made.y, 15425.0f);
  EXPECT_EQ(made.angle, 50.0f);
  EXPECT_EQ(g_iWaitingCode, 51);
  // Clearing the account state has to stay the first call, before anything from the new list is
  // applied, and the reconnect step comes after all characters are made.
  EXPECT_EQ(services_.Take(),
            (Calls{"ClearPerAccountState", "RefreshGuildRelationMarks", "SetCreationUnlock 2", "SetCharacterSceneWorld 54",
                   "CreateSelectCharacter 2 TenLetters", "SetVaultExpansionActive on", "ReconnectOnCharacterList"}));
  EXPECT_EQ(LogCount("[CHARLIST] 1 registros recebidos.\r\n"), 1);
}

struct ListSizeCase {
  const char* name;
  // A record takes 80 bytes, so 40 removes half of the last one.
  int droppedBytes;  // taken off the end of a list of five records
  bool accepted;
};

class CharacterListSizeTest : public CharacterAnswersTest, public ::testing::WithParamInterface<ListSizeCase> {};

// Five records of 80 bytes and 9 bytes ahead of them make 409. The record count stays at five
// while the frame shrinks, so the handler has to compare the count with the real size before it
// creates the first character.
TEST_P(CharacterListSizeTest, FiveRecordsNeed409Bytes) {
  Bytes frame = test::MakeCharacterList(Characters({0, 1, 2, 3, 4}));
  ASSERT_EQ(frame.size(), 409u);
  frame.resize(frame.size() - static_cast<size_t>(GetParam().droppedBytes));
  // The length field is rewritten, high byte first, to match the shortened frame: 408 is 0x0198
  // and becomes 01 98. Without this the frame would contradict its own length, and the test would
  // no longer be about the number of records.
  frame[1] = static_cast<uint8_t>(frame.size() >> 8);
  frame[2] = static_cast<uint8_t>(frame.size() & 0xFF);
  // A list that does not fit still counts as handled, so the result is 1 in either case. The
  // refusal shows in the log and in the untouched waiting code.
  EXPECT_EQ(Dispatch(frame), 1);
  if (GetParam().accepted) {
    EXPECT_EQ(services_.created.size(), 5u);
    EXPECT_EQ(g_iWaitingCode, 51);
  } else {
    EXPECT_TRUE(services_.created.empty()) << "no record of a list that does not fit is read";
    EXPECT_EQ(g_iWaitingCode, 0);
    EXPECT_EQ(LogCount("[CHARLIST] Pacote invalido: " + std::to_string(frame.size()) + " bytes, 5 registros declarados.\r\n"), 1)
        << Log();
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CharacterListSizeTest,
                         ::testing::Values(ListSizeCase{"Exactly409", 0, true}, ListSizeCase{"OneByteShort", 1, false},
                                           ListSizeCase{"HalfTheLastRecordMissing", 40, false}),
                         test::CaseName());

// Six records make a complete frame of 9 + 6 * 80 = 489 bytes, so the count alone is the reason
// for the refusal.
TEST_F(CharacterAnswersTest, MoreThanFiveRecordsAreRefusedEvenWhenTheyFit) {
  EXPECT_EQ(Dispatch(test::MakeCharacterList(Characters({0, 1, 2, 3, 4, 0}))), 1);
  EXPECT_TRUE(services_.created.empty());
  // LogCount also finds a part of a line, so the byte count in front of this text need not be
  // given.
  EXPECT_EQ(LogCount("6 registros declarados"), 1);
}

TEST_F(CharacterAnswersTest, AListOfEightBytesOrLessEndsAfterTheAccountStateIsCleared) {
  // Four bytes of frame head and four of data make eight, one less than the 9 bytes that come
  // before the first record.
  EXPECT_EQ(Dispatch(test::MakeC2Frame(0xF3, {0x00, 0, 0, 0})), 1);
  EXPECT_EQ(services_.Take(), (Calls{"ClearPerAccountState"}));
  EXPECT_EQ(g_iWaitingCode, 0);
}

// With the sub-code alone the frame has four bytes and no flag to read, so the setting must be
// left as it is rather than switched off.
TEST_F(CharacterAnswersTest, TheExpansionStateAnswerCarriesItsFlagOnlyPastFourBytes) {
  struct Case {
    Bytes data;
    Calls calls;
  };
  const Case cases[] = {
      {{0xBA}, {}},
      {{0xBA, 1}, {"SetVaultExpansionActive on"}},
      {{0xBA, 0}, {"SetVaultExpansionActive off"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Dispatch(test::MakeC1Frame(0xF3, c.data)), 1);
    EXPECT_EQ(services_.Take(), c.calls) << c.data.size();
  }
}

struct UnknownSlotCase {
  const char* name;
  int layout;
  uint8_t slot;
  bool listEnds;
};

// The unknown slot comes first and the valid slot 1 second. Whether slot 1 is created therefore
// tells a skipped record from an ended list.
class UnknownSlotTest : public CharacterAnswersTest, public ::testing::WithParamInterface<UnknownSlotCase> {};

TEST_P(UnknownSlotTest, IsSkippedOrEndsTheListByLayout) {
  services_.layout = GetParam().layout;
  EXPECT_EQ(Dispatch(test::MakeCharacterList(Characters({GetParam().slot, 1}))), 1);
  if (GetParam().listEnds) {
    EXPECT_TRUE(services_.created.empty());
    EXPECT_EQ(g_iWaitingCode, 0) << "the list handling ends before the waiting code";
  } else {
    ASSERT_EQ(services_.created.size(), 1u);
    EXPECT_EQ(services_.created[0].slot, 1);
    EXPECT_EQ(g_iWaitingCode, 51);
  }
}

// Layouts 1 and 4 pass over the bad record and finish normally with code 51. Layouts 0 and 3 stop
// at it, so the characters after it are lost and the waiting code stays 0.
INSTANTIATE_TEST_SUITE_P(Layouts, UnknownSlotTest,
                         ::testing::Values(UnknownSlotCase{"Layout1SkipsSlot7", 1, 7, false},
                                           UnknownSlotCase{"Layout4SkipsSlot7", 4, 7, false},
                                           UnknownSlotCase{"DefaultLayoutEndsAtSlot5", 0, 5, true},
                                           UnknownSlotCase{"Layout3EndsAtSlot5", 3, 5, true}),
                         test::CaseName());

// What counts is the first record in the list, not the lowest slot: slot 3 is sent first, gets the
// separate position and is selected, while slot 0 after it is not.
TEST_F(CharacterAnswersTest, InLayout4TheFirstRecordStandsApartAndIsSelected) {
  services_.layout = 4;
  EXPECT_EQ(Dispatch(test::MakeCharacterList(Characters({3, 0}))), 1);
  ASSERT_EQ(services_.created.size(), 2u);
  EXPECT_EQ(services_.created[0].x, 14138.0f);
  EXPECT_EQ(services_.created[1].x, 8046.0f);
  EXPECT_TRUE(services_.Saw("SetSelectedSlot 3"));
  EXPECT_EQ(services_.Count("SetSelectedSlot"), 1);
}

// ---- Creation and deletion -------------------------------------------------------------

Bytes CreateResult(uint8_t result, uint8_t slot) {
  // The 17 data bytes hold the sub-code, the result, ten bytes of name from offset 2, the slot at
  // 12, the level at 13 and 14, and the class at 15. With the three bytes of frame head this makes
  // 20.
  Bytes data(17, 0);
  data[0] = 0x01;
  data[1] = result;
  const std::string name = "Newcomer";
  for (size_t i = 0; i < name.size(); ++i) data[2 + i] = static_cast<uint8_t>(name[i]);
  data[12] = slot;
  // The level goes low byte first: 2C 01 is 0x012C, or 300.
  data[13] = 0x2C;
  data[14] = 0x01;
  data[15] = 0x40;
  return test::MakeC1Frame(0xF3, data);
}

TEST_F(CharacterAnswersTest, ACreatedCharacterReplacesItsSlotAndSetsCode53) {
  services_.layout = 4;
  EXPECT_EQ(Dispatch(CreateResult(1, 2)), 1);
  EXPECT_EQ(g_iWaitingCode, 53);
  ASSERT_EQ(services_.created.size(), 1u);
  EXPECT_EQ(services_.created[0].name, "Newcomer");
  EXPECT_EQ(services_.created[0].level, 300);
  EXPECT_EQ(services_.created[0].packedClass, 0x40);
  // The frame built above sets no reset count, so a new character has to start at zero.
  EXPECT_EQ(services_.created[0].resetCount, 0u);
  EXPECT_EQ(services_.created[0].angle, 90.0f);
  // The other characters step aside and the slot is selected before the new character is made;
  // OnCharacterCreated comes last, when it already exists.
  EXPECT_EQ(services_.Take(), (Calls{"StepOtherSelectCharactersAside 2", "SetSelectedSlot 2", "CreateNewCharacter 2 Newcomer",
                                     "OnCharacterCreated"}));
}

struct RefusalCase {
  const char* name;
  Bytes frame;
  std::vector<int> popups;
};

class CharacterRefusalTest : public CharacterAnswersTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(CharacterRefusalTest, OpensItsPopupOnly) {
  // The code is set to a value that differs from both 0 and 53, so the check at the end catches a
  // refusal that clears it as well as one that treats it as a success.
  g_iWaitingCode = 52;
  EXPECT_EQ(Dispatch(GetParam().frame), 1);
  EXPECT_EQ(Popups(), GetParam().popups);
  EXPECT_TRUE(services_.created.empty());
  EXPECT_EQ(g_iWaitingCode, 52);
}

// Unknown results are handled differently in the two answers: an unknown creation result opens
// nothing, while an unknown deletion result opens popup 137, the same as result 2.
INSTANTIATE_TEST_SUITE_P(
    Results, CharacterRefusalTest,
    ::testing::Values(RefusalCase{"CreationRefused0", CreateResult(0, 1), {54}},
                      RefusalCase{"CreationRefused2", CreateResult(2, 1), {55}},
                      RefusalCase{"UnknownCreationResultIsIgnored", CreateResult(9, 1), {}},
                      RefusalCase{"DeletionResult0", test::MakeC1Frame(0xF3, {0x02, 0}), {146}},
                      RefusalCase{"DeletionResult3", test::MakeC1Frame(0xF3, {0x02, 3}), {98}},
                      RefusalCase{"DeletionResult2", test::MakeC1Frame(0xF3, {0x02, 2}), {137}},
                      RefusalCase{"UnknownDeletionResult", test::MakeC1Frame(0xF3, {0x02, 7}), {137}}),
    test::CaseName());

// One byte is cut from the 20-byte answer and the length byte is lowered to match, so the frame
// agrees with itself and is refused for its size alone. Result 1 would otherwise have set code 53.
TEST_F(CharacterAnswersTest, ACreationResultOf19BytesIsMalformed) {
  Bytes frame = CreateResult(1, 0);
  frame.pop_back();
  frame[1] = 19;
  EXPECT_EQ(Dispatch(frame), 0);
  EXPECT_EQ(g_iWaitingCode, 0);
}

// The same success frame is sent twice. With no character in the selected slot it is handled
// without a popup or a deletion; with one there, popup 96 opens and the character is deleted.
TEST_F(CharacterAnswersTest, ADeletionDeletesTheSelectedCharacterOnlyWhenThereIsOne) {
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0xF3, {0x02, 1})), 1);
  EXPECT_TRUE(Popups().empty());
  EXPECT_FALSE(services_.Saw("DeleteSelectedCharacter"));

  services_.selectedSlotHasCharacter = true;
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0xF3, {0x02, 1})), 1);
  EXPECT_EQ(Popups(), (std::vector<int>{96}));
  EXPECT_TRUE(services_.Saw("DeleteSelectedCharacter"));
}

// ---- Class-creation flags ----------------------------------------------------------------

TEST_F(CharacterAnswersTest, TheClassFlagAnswerGivesEachOfTheFourClassesItsOwnBit) {
  // The bits do not follow the class order: bit 2 is class 3, bit 1 is class 4, bit 0 is class 5
  // and bit 3 is class 6. So 0x02 gives {0, 1, 0, 0}. The upper four bits have no effect.
  const struct {
    const char* name;
    uint8_t bits;
    std::array<uint8_t, 4> flags;  // classes 3, 4, 5, 6
  } cases[] = {
      {"none", 0x00, {0, 0, 0, 0}},   {"class 3", 0x04, {1, 0, 0, 0}}, {"class 4", 0x02, {0, 1, 0, 0}},
      {"class 5", 0x01, {0, 0, 1, 0}}, {"class 6", 0x08, {0, 0, 0, 1}}, {"every bit", 0xFF, {1, 1, 1, 1}},
      {"only bits that name no class", 0xF0, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    // Emptied for each case, so the comparison also proves that the flags are delivered exactly
    // once per answer.
    services_.classUnlockFlags.clear();
    EXPECT_EQ(Dispatch(demo::MakeClassUnlockAnswer(c.bits)), 1) << c.name;
    EXPECT_EQ(services_.classUnlockFlags, (std::vector<std::array<uint8_t, 4>>{c.flags})) << c.name;
  }
  // Another sub-code is not this answer; a frame without the flag byte is malformed.
  services_.classUnlockFlags.clear();
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0xDE, {0x01, 0x0F})), 1);
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0xDE, {0x00})), 0);
  EXPECT_TRUE(services_.classUnlockFlags.empty());
}

// ---- Join map ----------------------------------------------------------------------------

TEST_F(CharacterAnswersTest, TheJoinMapAnswerEntersTheWorldAndAnnouncesIt) {
  // The entry line checked at the end begins with this text, followed by the name of the world.
  text::SetGlobalText(484, "You entered");
  test::JoinMapFields fields;
  fields.gridX = 130;
  fields.gridY = 121;
  fields.world = 3;
  // Direction 8 becomes 315 degrees, which is (8 - 1) * 45.
  fields.direction = 8;
  // All eight bytes differ, so any swap of bytes or halves changes the value.
  fields.experience = 0x0102030405060708ull;
  fields.life = 500;
  fields.moneyLow = 123456;
  fields.heroCounter = 7;
  EXPECT_EQ(Dispatch(test::MakeJoinMapAnswer(fields)), 1);
  EXPECT_EQ(g_iWaitingCode, 61);
  ASSERT_EQ(services_.entered.size(), 1u);
  const HeroJoinValues& hero = services_.entered[0];
  EXPECT_EQ(hero.gridX, 130);
  EXPECT_EQ(hero.gridY, 121);
  EXPECT_EQ(hero.angle, 315.0f);
  EXPECT_EQ(hero.experience, 0x0102030405060708ull) << "64-bit values travel high byte first";
  EXPECT_EQ(hero.life, 500u);
  EXPECT_EQ(hero.shownMoney, 123456u);
  EXPECT_EQ(hero.heroCounter, 7u);
  EXPECT_EQ(services_.Take(), (Calls{"EnterWorld 3", "FinishWorldEntry 3"}));
  ASSERT_FALSE(ui::GetChatLogWindow()->Lines().empty());
  EXPECT_EQ(ui::GetChatLogWindow()->Lines().back().text, "You entered Lorencia");
}

struct JoinValueCase {
  const char* name;
  uint32_t moneyLow;
  uint32_t moneyHigh;
  uint32_t counter;
  uint32_t shownMoney;
  uint32_t heroCounter;
};

// The money arrives as two 32-bit halves but is shown as one number of at most 0x7FFFFFFF. Any
// amount in the high half shows the limit, even with a low half of just 5, and so does a low half
// of 0x80000000. Only a counter of exactly 0xFFFFFFFF is turned into 0; 0xFFFFFFFE passes
// unchanged.
class JoinValueTest : public CharacterAnswersTest, public ::testing::WithParamInterface<JoinValueCase> {};

TEST_P(JoinValueTest, MoneyIsClampedAndACounterOfMinusOneIsZero) {
  test::JoinMapFields fields;
  fields.moneyLow = GetParam().moneyLow;
  fields.moneyHigh = GetParam().moneyHigh;
  fields.heroCounter = GetParam().counter;
  EXPECT_EQ(Dispatch(test::MakeJoinMapAnswer(fields)), 1);
  ASSERT_EQ(services_.entered.size(), 1u);
  EXPECT_EQ(services_.entered[0].shownMoney, GetParam().shownMoney);
  EXPECT_EQ(services_.entered[0].heroCounter, GetParam().heroCounter);
}

INSTANTIATE_TEST_SUITE_P(Values, JoinValueTest,
                         ::testing::Values(JoinValueCase{"HighHalfOneShowsTheLimit", 5, 1, 0, 0x7FFFFFFF, 0},
                                           JoinValueCase{"LowHalfAboveTheLimit", 0x80000000u, 0, 0, 0x7FFFFFFF, 0},
                                           JoinValueCase{"LowHalfAtTheLimitIsShown", 0x7FFFFFFF, 0, 0, 0x7FFFFFFF, 0},
                                           JoinValueCase{"CounterMinusOneIsZero", 0, 0, 0xFFFFFFFFu, 0, 0},
                                           JoinValueCase{"CounterKeptOtherwise", 0, 0, 0xFFFFFFFEu, 0, 0xFFFFFFFEu}),
                         test::CaseName());

// World 66 leaves out just the chat line; the waiting code is set to 61 as for any other entry.
TEST_F(CharacterAnswersTest, AnEventWorldIsEnteredWithoutTheEntryLine) {
  test::JoinMapFields fields;
  fields.world = 66;
  EXPECT_EQ(Dispatch(test::MakeJoinMapAnswer(fields)), 1);
  EXPECT_TRUE(ui::GetChatLogWindow()->Lines().empty());
  EXPECT_EQ(g_iWaitingCode, 61);
}

TEST_F(CharacterAnswersTest, TheJoinMapAnswerStartsTheNewWorldWithTheImeClosed) {
  // The modes start non-zero, so the zeros checked below must come from the answer.
  test::FakeImeModes ime(9, 8);
  EXPECT_EQ(Dispatch(test::MakeJoinMapAnswer({})), 1);
  EXPECT_EQ(ime.conversion, 0u);
  EXPECT_EQ(ime.sentence, 0u);
  world::SetLeaveImeAlone(1);
  ime.conversion = 9;
  EXPECT_EQ(Dispatch(test::MakeJoinMapAnswer({})), 1);
  // The switch is global, so it is turned off again at once to keep later tests from running with
  // it.
  world::SetLeaveImeAlone(0);
  EXPECT_EQ(ime.conversion, 9u) << "the setting leaves the IME alone";
}

// The full answer has 128 bytes. The length byte is lowered with the frame, so its size is the
// only reason for the refusal, and no part of the entry may have happened.
TEST_F(CharacterAnswersTest, AJoinMapAnswerOf127BytesIsRefused) {
  Bytes frame = test::MakeJoinMapAnswer({});
  frame.pop_back();
  frame[1] = 127;
  EXPECT_EQ(Dispatch(frame), 0);
  EXPECT_TRUE(services_.entered.empty());
}

}  // namespace
}  // namespace qx::network
