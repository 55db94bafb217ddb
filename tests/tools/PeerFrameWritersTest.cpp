// The frame writers the demo server and the tests speak with fill a size or
// count field only with what it holds: one past its width is refused with
// the reason, never wrapped into a frame the client must refuse.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "tools/writers/PeerCipher.h"
#include "tools/writers/PeerFrames.h"
#include "tools/writers/ViewportFrameWriter.h"

namespace qx::test {
namespace {

std::vector<ViewportMonster> Monsters(size_t count) {
  std::vector<ViewportMonster> records(count);
  for (size_t k = 0; k < count; ++k) records[k].key = static_cast<uint16_t>(k);
  return records;
}

TEST(PeerFrameWritersTest, AFieldTakesTheLargestValueItHoldsAndRefusesOneMore) {
  struct Case {
    const char* name;
    std::function<Bytes()> largest;
    std::function<Bytes()> oneMore;
    size_t sizeField;  // the size the largest frame gives its own header (0: not checked)
  };
  const Case cases[] = {
      {"C1SizeIsOneByte", [] { return MakeC1Frame(0x0D, Bytes(252)); }, [] { return MakeC1Frame(0x0D, Bytes(253)); },
       255},
      {"C2SizeIsTwoBytes", [] { return MakeC2Frame(0x0D, Bytes(65531)); },
       [] { return MakeC2Frame(0x0D, Bytes(65532)); }, 65535},
      {"C4SizeIsTwoBytes",
       [] { return EncipherFrame(TestPeerCipherKeys(), MakeC2Frame(0xF3, Bytes(40000)), 0); },
       [] { return EncipherFrame(TestPeerCipherKeys(), MakeC2Frame(0xF3, Bytes(60000)), 0); }, 0},
      // 255 monsters outgrow a C1 frame, so the count is shown in a C2 one.
      {"MonsterCountIsOneByte", [] { return MakeMonsterViewport(Monsters(255), true); },
       [] { return MakeMonsterViewport(Monsters(256), true); }, 0},
      {"DeclaredCountIsOneByte", [] { return MakeMonsterViewport(Monsters(1), false, 255); },
       [] { return MakeMonsterViewport(Monsters(1), false, 256); }, 0},
      {"LeaveListCountIsOneByte", [] { return MakeDeleteCharacterViewport({}, 255); },
       [] { return MakeDeleteCharacterViewport({}, 256); }, 0},
      {"MonsterViewportOutgrowsItsC1Size", [] { return MakeMonsterViewport(Monsters(25)); },
       [] { return MakeMonsterViewport(Monsters(26)); }, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes frame;
    ASSERT_NO_THROW(frame = c.largest());
    if (c.sizeField == 255) {
      EXPECT_EQ(frame[1], 255);
    }
    if (c.sizeField == 65535) {
      EXPECT_EQ(frame[1] << 8 | frame[2], 65535);
    }
    try {
      c.oneMore();
      ADD_FAILURE() << "one more was written";
    } catch (const std::length_error& error) {
      EXPECT_NE(std::string(error.what()).find("does not fit"), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace qx::test
