/*
 * Fills the fixed requirements of the two resets and returns them as two frames, the plain reset
 * first; no state is kept between calls.
 */
#include "tools/demo/DemoResets.h"

#include "tools/writers/FeatureFrameWriter.h"

namespace qx::demo {

namespace {

// Packed as group * 512 + index: 14 * 512 + 13 = 7181.
constexpr uint32_t kDemoJewelOfBless = 14 * 512 + 13;

}  // namespace

std::vector<test::Bytes> DemoResetInfoFrames() {
  test::ResetInfoFields reset;
  reset.current = 3;
  reset.max = 100;
  reset.minLevel = 150;
  reset.reqMoney = 100000;
  reset.rewardPoint = 50;
  reset.items = {{kDemoJewelOfBless, 3}};
  test::ResetInfoFields master;
  master.max = 10;
  master.minLevel = 400;
  master.minReset = 5;
  master.reqMoney = 900000;
  master.rewardPoint = 200;
  master.items = {{kDemoJewelOfBless, 20}};
  return {test::MakeResetInfoFrame(reset), test::MakeMasterResetInfoFrame(master)};
}

}  // namespace qx::demo
