#include "tools/demo/DemoInGameShop.h"

namespace qx::demo {

namespace {

// Version 1.0.0 of both sets: the folder 001.0000.000 of DemoShopHttp.
Bytes VersionFrame(uint8_t sub) { return test::MakeC1Frame(0xD2, {sub, 1, 0, 0, 0, 0, 0}); }

}  // namespace

std::vector<Bytes> DemoInGameShop::EntryFrames() { return {VersionFrame(0x0C), VersionFrame(0x15)}; }

std::vector<Bytes> DemoInGameShop::Answer(const Bytes& body) {
  if (body.size() >= 3 && body[1] == 0x02) {
    log_(std::string("in-game shop ") + (body[2] == 0 ? "open" : "close") + " request");
    return {};
  }
  log_("in-game shop request " + std::to_string(body.size() >= 2 ? body[1] : 0) + ": not served");
  return {};
}

}  // namespace qx::demo
