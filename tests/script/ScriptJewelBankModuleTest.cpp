// The jewel bank module: the published keys and rows, the readers'
// conversions, and the deposit and withdraw requests it sends by row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/providers/SFDataJewelBank.h"
#include "tests/script/ScriptTestSupport.h"
#include "tests/ui/SentRequestCapture.h"

namespace qx::script::test {
namespace {

// These are the values expected in the first two bytes of a captured body: the head shared by both
// requests, then the sub that tells a deposit from a withdraw.
constexpr uint8_t kJewelBankHead = 0x4F;
constexpr uint8_t kDepositSub = 0x06;
constexpr uint8_t kWithdrawSub = 0x07;

// The key indexes 5, 6 and 9 differ from the row positions 0, 1 and 2, so a test can tell which of
// the two was published or sent. The last count is above 4294967295, so a 32-bit conversion on the
// way to a script would show.
std::vector<framework::JewelBankEntry> ThreeJewels() {
  return {{5, "Jewel of Bless", 12 * 512 + 13, 0, 42},
          {6, "Jewel of Soul", 14 * 512 + 14, 1, 7},
          {9, "Jewel of Life", 14 * 512 + 16, 2, 5000000000LL}};
}

// The provider is one instance shared by the whole process, so what a test puts in it would still
// be there for the next one. Set-up fills it and tear-down takes the rows out again.
class JewelBankFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    bank().SetTitle("Jewel Bank");
    bank().SetSummary("");
    bank().SetRows(ThreeJewels());
    // The import leaves jewelbank as a global of the manager's Lua state, which the later chunks
    // use without importing it again. A failure here is fatal, so the test body does not run.
    ASSERT_EQ(RunScript(f.manager, "imports('package.systems.jewelbank')"), "");
  }
  void TearDown() override {
    bank().SetRows({});
    bank().SetTitle("Jewel Bank");
  }
  static framework::SFDataJewelBank& bank() { return framework::SFDataJewelBank::Instance(); }

  ManagerFixture f;
};

// Lua counts the rows from 1 while row_index counts from 0, so rows[3] carries row_index 2. The
// comparison of rows with get_table().rows is by identity: both readers must hand out the same
// table, not equal copies.
TEST_F(JewelBankFixture, ReadersShowTheProviderThroughTheStore) {
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(jewelbank.get_title() == 'Jewel Bank')
    assert(jewelbank.get_summary() == 'Itens carregados: 3', jewelbank.get_summary())
    assert(jewelbank.is_loaded() == true and jewelbank.get_count() == 3)
    local rows = jewelbank.get_rows()
    assert(#rows == 3 and rows == jewelbank.get_table().rows)
    local life = rows[3]
    assert(life.row_index == 2 and life.key_index == 9 and life.name == 'Jewel of Life')
    assert(life.item_index == 14 * 512 + 16 and life.level == 2 and life.level_text == '2')
    assert(life.count == 5000000000 and life.count_text == '5000000000')
    for _, row in ipairs(rows) do
      assert(table.concat(row.option_values, ',') == '1,10,20,30')
    end
    local columns = jewelbank.get_table().columns
    assert(#columns == 3 and columns[1].key == 'name' and columns[1].title == 'Jewel' and columns[1].width == 110)
    assert(columns[2].key == 'count_text' and columns[2].align == 'center')
    assert(columns[3].title == 'N\195\173vel' and columns[3].width == 50)
    assert(jewelbank.get_table().loaded == true)
    assert(jewelbank.request_refresh() == true)
    for _, name in ipairs({'open_native', 'close_native', 'toggle_native', 'is_native_open'}) do
      assert(jewelbank[name]() == false, name)
    end
  )"),
            "");
}

TEST_F(JewelBankFixture, KeysMoveOnlyWithTheProviderVersion) {
  // A script's own value stays until the provider changes.
  EXPECT_EQ(RunScript(f.manager, R"(
    imports('package.binding')
    assert(jewelbank.get_count() == 3)
    binding.set('jewelbank.count', '12abc')
    assert(jewelbank.get_count() == 12)
    binding.set('jewelbank.count', 3.9)
    assert(jewelbank.get_count() == 4)
    binding.set('jewelbank.summary', 2.5)
    assert(jewelbank.get_summary() == '3')
    binding.set('jewelbank.loaded', 'yes')
    assert(jewelbank.is_loaded() == false)
  )"),
            "");
  // Neither setter touches the rows, yet the count must return from the script's 4 to 3: a change
  // of the provider publishes its keys again, not just the one that changed.
  bank().SetSummary("Seu banco");
  bank().SetTitle("");
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(jewelbank.get_count() == 3 and jewelbank.get_summary() == 'Seu banco')
    assert(jewelbank.get_title() == 'Jewel Bank')
  )"),
            "");
  // With the store gone every reader gives its default.
  f.manager.Release();
  // The provider still holds its three rows at this point, so a count of 0 shows that the readers
  // go through the store and do not fall back on the provider.
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(jewelbank.get_count() == 0 and jewelbank.get_title() == 'Jewel Bank')
    assert(jewelbank.get_summary() == 'Sistema de jewel bank.' and jewelbank.is_loaded() == false)
    assert(jewelbank.get_rows() == nil and jewelbank.get_table() == nil)
  )"),
            "");
}

TEST_F(JewelBankFixture, RequestsGoOutByRowAndRefusedRowsSendNothing) {
  // For a refused call only name, call and result matter; the loop goes on to the next case before
  // it looks at the other fields.
  struct Case {
    const char* name;
    const char* call;
    bool result;
    uint8_t sub, row, mode;
    uint32_t count;
  };
  // With three rows the valid range is 0 to 2, so -1 and 3 are the nearest refused values. In the
  // rounded case 1.5 gives row 2, the string '1' gives mode 1 and 2.5 gives a count of 3. A count
  // of 0 is raised to 1.
  const Case cases[] = {
      {"deposit of the first row", "jewelbank.request_deposit(0)", true, kDepositSub, 0, 0, 0},
      {"deposit of the last row", "jewelbank.request_deposit(2)", true, kDepositSub, 2, 0, 0},
      {"deposit before the rows", "jewelbank.request_deposit(-1)", false, 0, 0, 0, 0},
      {"deposit past the rows", "jewelbank.request_deposit(3)", false, 0, 0, 0, 0},
      {"withdraw of nothing takes one", "jewelbank.request_withdraw(0, 0, 0)", true, kWithdrawSub, 0, 0, 1},
      {"negative mode is 0", "jewelbank.request_withdraw(0, -5, 10)", true, kWithdrawSub, 0, 0, 10},
      {"rounded arguments", "jewelbank.request_withdraw(1.5, '1', 2.5)", true, kWithdrawSub, 2, 1, 3},
      {"missing arguments read 0", "jewelbank.request_withdraw()", true, kWithdrawSub, 0, 0, 1},
      {"withdraw past the rows", "jewelbank.request_withdraw(3, 0, 1)", false, 0, 0, 0, 0},
  };
  ui::uitest::SentRequestCapture capture;
  // The capture keeps all requests since it was made, so each case is judged by how much the list
  // grew.
  size_t before = 0;
  for (const Case& c : cases) {
    const std::string chunk = std::string("assert(") + c.call + " == " + (c.result ? "true" : "false") + ")";
    ASSERT_EQ(RunScript(f.manager, chunk), "") << c.name;
    const std::vector<std::vector<uint8_t>> sent = capture.Sent();
    // This has to be fatal: sent.back() below is undefined on an empty list, and with no growth it
    // would be an earlier case's request.
    ASSERT_EQ(sent.size() - before, c.result ? 1u : 0u) << c.name;
    before = sent.size();
    if (!c.result) continue;
    const std::vector<uint8_t>& body = sent.back();
    ASSERT_GE(body.size(), 10u) << c.name;
    EXPECT_EQ(body[0], kJewelBankHead) << c.name;
    EXPECT_EQ(body[1], c.sub) << c.name;
    EXPECT_EQ(body[2], c.row) << c.name;
    EXPECT_EQ(body[3], c.mode) << c.name;
    // The count lies in bytes 6 to 9, lowest byte first, so 10 arrives as 0A 00 00 00. The top
    // byte is cast before the shift because shifting it as an int could reach the sign bit.
    const uint32_t count = body[6] | (body[7] << 8) | (body[8] << 16) | (static_cast<uint32_t>(body[9]) << 24);
    EXPECT_EQ(count, c.count) << c.name;
  }
}

}  // namespace
}  // namespace qx::script::test
