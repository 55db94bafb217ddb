// Writes the seed corpus of every fuzz target, tests/fuzz/corpus/<target>/,
// with the fixture writers of tools/writers: well-formed inputs of each
// format (with the control bytes a target reads first), so replay and
// fuzzing start past the format checks. Seeds are named "seed-*" and are
// rewritten on every run; other files in a folder (inputs kept from fuzzing
// runs) stay.
//   make_fuzz_corpus [corpus folder]   (default tests/fuzz/corpus)
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "tools/writers/MixExpansionFrameWriter.h"
#include "tools/writers/PvpRecordFrameWriter.h"
#include "tools/writers/RirUrazMessageWriter.h"
#include "tools/writers/ByteWriter.h"
#include "tools/writers/CameraFileWriter.h"
#include "tools/writers/BuffTableWriter.h"
#include "tools/writers/PetTableWriter.h"
#include "tools/writers/CapeListWriter.h"
#include "tools/writers/CustomItemFileWriter.h"
#include "tools/writers/ShopCatalogueWriter.h"
#include "tools/writers/MasterSkillTreeWriter.h"
#include "tools/writers/SkillDetailFrameWriter.h"
#include "tools/writers/ChatFrameWriter.h"
#include "tools/writers/ChatFixtureWriter.h"
#include "tools/writers/ConnectServerScript.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/HarmonyOptionWriter.h"
#include "tools/writers/HeroStateFrameWriter.h"
#include "tools/writers/ConnectRecordWriter.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tools/writers/DdsWriter.h"
#include "tools/writers/FeatureFrameWriter.h"
#include "tools/writers/ProviderFrameWriter.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/SignedFileListWriter.h"
#include "tools/writers/GameServerMoveScript.h"
#include "tools/writers/IniWriter.h"
#include "tools/writers/InvasionFrameWriter.h"
#include "tools/writers/AdvancedStatsFrameWriter.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/ItemDisplayTableWriter.h"
#include "tools/writers/ItemTableWriter.h"
#include "tools/writers/ModelCatalogWriter.h"
#include "tools/writers/ModelFileWriter.h"
#include "tools/writers/PacketKeyFileWriter.h"
#include "tools/writers/PeerCipher.h"
#include "tools/writers/PeerFrames.h"
#include "tools/writers/GuildManagerFrameWriter.h"
#include "tools/writers/QuestSystemFrameWriter.h"
#include "tools/writers/PartySearchFrameWriter.h"
#include "tools/writers/CollectionsAndSoulFrameWriter.h"
#include "tools/writers/SeasonPassWindowFrameWriter.h"
#include "tools/writers/DailyRewardFrameWriter.h"
#include "tools/writers/RenderGroupFileWriter.h"
#include "tools/writers/ResolutionsXmlWriter.h"
#include "tools/writers/RmlFixtureWriter.h"
#include "tools/writers/EventBracketWriter.h"
#include "tools/writers/LayoutFileWriter.h"
#include "tools/writers/PartyWindowLayoutWriter.h"
#include "tools/writers/HeroPanelScriptText.h"
#include "tools/writers/SettingsScriptTexts.h"
#include "tools/writers/SystemFaceScriptTexts.h"
#include "tools/writers/WindowScriptTexts.h"
#include "tools/writers/LoadingProfileWriter.h"
#include "tools/writers/MiniMapFileWriter.h"
#include "tools/writers/MoveCombatFrameWriter.h"
#include "tools/writers/GameServerNpcShop.h"
#include "tools/writers/NpcShopFrameWriter.h"
#include "tools/writers/DataFileScrambler.h"
#include "tools/writers/QuestDataWriter.h"
#include "tools/writers/ServerListWriter.h"
#include "tools/writers/SetItemTableWriter.h"
#include "tools/writers/CustomFeatureWriter.h"
#include "tools/writers/ItemTooltipJsonWriter.h"
#include "tools/writers/ItemTooltipTableWriter.h"
#include "tools/writers/SlideTipWriter.h"
#include "tools/writers/TerrainFileWriter.h"
#include "tools/writers/ViewportFrameWriter.h"
#include "tools/writers/WrappedImageWriter.h"
#include "tools/writers/MoveCommandFileWriter.h"
#include "tools/writers/MixRecipeWriter.h"
#include "tools/writers/QuestFileWriter.h"
#include "tools/writers/ServerMoveFrames.h"
#include "tools/demo/DemoServerCharacters.h"
#include "tools/ToolUsage.h"
#include "tools/demo/DemoSocial.h"
#include "tools/writers/HelperFrameWriter.h"
#include "tools/demo/DemoWorld.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Seeds = std::map<std::string, Bytes>;

// Copies the text byte for byte and adds no end mark. A zero inside the text is kept when the
// std::string was built with an explicit length, as GamePathSeeds does with its 12 bytes; seeds
// that need a closing zero push it themselves.
Bytes FromText(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Puts the parts one behind the other in the order given. A braced part such as {0x00, 0x10}
// becomes those two bytes, while Bytes(7, 0) in round brackets becomes seven zeros, so the kind of
// bracket decides what a part holds. Join({{0x03}, Bytes(2, 9)}) gives 3, 9, 9. Empty parts add
// nothing.
Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Frames of the login flow as the servers send them (head, sub-code, body).
std::vector<Bytes> LoginFlowFrames() {
  using qx::test::MakeC1Frame;
  using qx::test::MakeC2Frame;
  // The order of this list matters to its two users. ReceivePathSeeds enciphers the frames with
  // serials counted from 0 by position, and DispatcherSeeds numbers its seed names by position, so
  // a frame put in the middle shifts the serials and the names of those behind it.
  std::vector<Bytes> frames;
  frames.push_back(MakeC1Frame(0xF1, {0x00, 0x01, 0x00, 0x10, 0x31, 0x30, 0x34, 0x30, 0x34}));  // join result
  frames.push_back(MakeC1Frame(0xF1, {0x01, 0x01}));                                               // login result
  // This one goes out as a C2 frame, whose size takes two bytes and pushes the head from index 2
  // to index 3. It is the one such frame in the list, and the reason DispatcherSeeds has to look
  // at the first byte before it finds the head.
  frames.push_back(MakeC2Frame(0xF4, {0x06, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00}));   // server list
  // The address fills a fixed field: nine characters and seven zeros make 16 bytes, and the two
  // port bytes come straight after. A longer or shorter address needs another number of zeros, or
  // the port moves out of its place.
  frames.push_back(MakeC1Frame(0xF4, Join({{0x03}, FromText("127.0.0.1"), Bytes(7, 0), {0x75, 0xAD}})));
  frames.push_back(MakeC1Frame(0xF3, Join({{0x00, 0x02, 0x00, 0x00}, Bytes(40, 0x20)})));        // character list
  frames.push_back(MakeC1Frame(0xF3, Join({{0x03}, Bytes(60, 0x01)})));                           // joined map
  frames.push_back(MakeC1Frame(0x71, {0x00, 0x10, 0x20}));                                        // ping answer
  frames.push_back(MakeC1Frame(0x99, {0x00, 0x00}));
  return frames;
}

// Every seed here is two control bytes followed by a stream of login frames, so the seeds differ
// in how the stream is delivered and dressed and not in what it says. The control bytes are joined
// on last, after enciphering or scrambling, and so stay readable as they are.
Seeds ReceivePathSeeds() {
  Seeds seeds;
  // The lambda runs at once and leaves a const stream that the plain, scrambled and chat seeds
  // share. Frames stand back to back without separators; the size inside a frame is what tells
  // where the next one begins.
  const Bytes frames = [] {
    Bytes all;
    for (const Bytes& frame : LoginFlowFrames()) all.insert(all.end(), frame.begin(), frame.end());
    return all;
  }();
  // Plain, then in one-byte and in large receives, through the real routes and the checking handler.
  seeds["seed-plain-frames"] = Join({{0x00, 0x10}, frames});
  // The stream is the same as in seed-plain-frames and just the control bytes differ, which makes
  // the two seeds comparable: the frames have to come out alike whichever way the bytes arrive.
  seeds["seed-plain-frames-bytewise"] = Join({{0x04, 0x00}, frames});
  // Enciphered frames with the serial the receive path expects (0 first).
  Bytes enciphered;
  // Counts with the frames, so the first is enciphered with serial 0 and the last of the eight
  // with serial 7. The counter is one byte wide and would start again at 0 after 256 frames.
  uint8_t serial = 0;
  for (const Bytes& frame : LoginFlowFrames()) {
    // Works frame by frame and not on the joined stream, because a serial belongs to a single
    // frame. The postfix step hands over the value before counting up; counting first would start
    // the stream at 1, which is not the serial expected first.
    const Bytes c3 = qx::test::EncipherFrame(qx::test::TestPeerCipherKeys(), frame, serial++);
    enciphered.insert(enciphered.end(), c3.begin(), c3.end());
  }
  seeds["seed-enciphered-frames"] = Join({{0x00, 0x01}, enciphered});
  // The same stream scrambled as a game port in the scrambled range sends it.
  Bytes scrambled = frames;
  // Scrambles in place, hence the copy above: the plain stream must remain as it was for the chat
  // seed below. The control bytes are put in front afterwards, so they are not scrambled with the
  // rest.
  qx::test::ScrambleBytes(scrambled);
  seeds["seed-scrambled-frames"] = Join({{0x01, 0x02}, scrambled});
  seeds["seed-chat-frames"] = Join({{0x02, 0x10}, frames});
  return seeds;
}

// Makes two groups of seeds in one layout: a flags byte, a route row, a head byte and a body. The
// first group feeds real login frames through row 14, the second feeds rows 0 to 13 with plain
// filler.
Seeds DispatcherSeeds() {
  Seeds seeds;
  int n = 0;
  for (const Bytes& frame : LoginFlowFrames()) {
    // Rows 14 and 15 take the head from byte 2; the frame's body follows the head.
    const size_t header = frame[0] == 0xC2 ? 3 : 2;
    // The C2 framing is carried as flag 0x04, since the frame's own first byte and size are not
    // copied into the seed. Without the flag the target could not tell that the server list came
    // in the longer framing.
    const uint8_t flags = frame[0] == 0xC2 ? 0x04 : 0x00;
    // Takes the head itself from the frame and continues one byte behind it. For the ping answer,
    // which is C1, size, 0x71, 0x00, 0x10, 0x20, the seed becomes 0x00, 14, 0x71, 0x00, 0x10,
    // 0x20.
    Bytes seed{flags, 14, frame[header]};
    seed.insert(seed.end(), frame.begin() + static_cast<std::ptrdiff_t>(header) + 1, frame.end());
    seeds["seed-route-" + std::to_string(n++)] = seed;
    // The seed is stored once before this change and once after it, so a frame gives a pair: an
    // even number for the state before login and the next odd number for the same bytes when
    // logged in. Eight frames make seed-route-0 to seed-route-15.
    seed[0] |= 0x20;  // logged in
    seeds["seed-route-" + std::to_string(n++)] = seed;
  }
  // Rows below 14 do not take their head from the seed, so byte 2 is a zero that merely keeps the
  // place. The 40 filler bytes hold row + 1: row 0 is filled with 1 and row 13 with 14, which
  // keeps the bodies different from row to row and free of zeros.
  for (int row = 0; row < 14; ++row) {
    Bytes seed{0x10, static_cast<uint8_t>(row), 0};
    seed.insert(seed.end(), 40, static_cast<uint8_t>(row + 1));
    seeds["seed-row-" + std::to_string(row)] = seed;
  }
  return seeds;
}

// The updater's answers as the connect server sends them, in road order.
Seeds UpdaterHandlerSeeds() {
  using namespace qx::test;
  // A list chunk is 15 bytes of fields and then its data, here 8 zero bytes. With the sub-code at
  // 0, the file number from 1, the total from 5, the offset from 9 and the count from 13, the
  // numbers stand low byte first, so setting one byte is enough for values below 256.
  Bytes chunk(15 + 8, 0);
  chunk[0] = 0x11;
  for (int i = 1; i < 5; ++i) chunk[i] = 0xFF;  // the list itself
  chunk[5] = 16;                               // total
  chunk[13] = 8;                               // count
  Bytes secondChunk = chunk;
  // Two chunks of 8 bytes cover the total of 16: the first at offset 0, this one at offset 8. The
  // total and the count stay as copied, and the three numbers have to keep agreeing with the 16
  // announced by the list header in seed-list-road.
  secondChunk[9] = 8;  // offset
  // In seed-list-road the header that announces the list must stand before its two chunks. The
  // last frame of seed-refusals carries 257 body bytes, too many for the one-byte size of a C1
  // frame, and so it is built as C2; its sub-code is the filler value 0x0D itself.
  return {{"seed-short-road", Join({{0x00}, MakeUpdaterListHeader(2), MakeClientCheckAnswer(0)})},
          {"seed-client-answers", Join({{0x01}, MakeClientCheckAnswer(2), MakeClientCheckAnswer(1, 4000)})},
          {"seed-list-road",
           Join({{0x00}, MakeUpdaterListHeader(0, 1, 16), MakeC2Frame(0xF4, chunk), MakeC2Frame(0xF4, secondChunk)})},
          {"seed-refusals", Join({{0x01}, MakeC1Frame(0xF4, {0x12, 1, 0, 0, 0, 0}), MakeC1Frame(0xF4, {0x13, 0}),
                                  MakeC2Frame(0xF4, Bytes(257, 0x0D))})}};
}

// What clients send the demo server: the connect server's road whole and in
// small pieces, a login enciphered as the client sends it, the roster's
// changes, and the world: entry, walks, blows until a death, chat lines,
// and the same requests cut short.
Bytes DemoSocialRequests();

// A helper settings save: [0xAE, 0x00, the 256-byte block].
Bytes DemoHelperSaveBody() {
  // With the two leading bytes the body is 258 bytes long, more than a one-byte frame size can
  // state. That is why the helper seed sends it with MakeFilteredLongRequestFrame and its other,
  // short requests with the ordinary one.
  Bytes body{0xAE, 0x00};
  const qx::test::HelperBlock block = qx::test::MakeHelperBlock({});
  body.insert(body.end(), block.begin(), block.end());
  return body;
}

// A chat request body [0x00, name (10 bytes), text, 0].
Bytes ChatBodyOf(const std::string& text) {
  // The name field is ten bytes, seven letters and three zeros, and the text starts right behind
  // it at index 11. For "/nivel" the body is 1 + 10 + 6 + 1 = 18 bytes. A name of another length
  // has to change the zeros with it.
  Bytes body{0x00, 'H', 'a', 'l', 'v', 'a', 'r', 'd', 0, 0, 0};
  body.insert(body.end(), text.begin(), text.end());
  body.push_back(0);
  return body;
}

// An NPC talk answer body [0xF3, 0xF6, JSON text, 0].
Bytes NpcTalkAnswerBody(const std::string& json) {
  // The JSON runs to a closing zero and no length is sent, so a zero inside the text would end it
  // early. The callers use this for a usable answer and for one whose TalkId, 99999999999, does
  // not fit 32 bits.
  Bytes body{0xF3, 0xF6};
  body.insert(body.end(), json.begin(), json.end());
  body.push_back(0);
  return body;
}

// A seed starts with one control byte and goes on with requests as a client would send them. Here
// the connect server's roads have an even control byte and the game server's an odd one, with 0xFE
// and 0xFF for the whole road and 6, 9 and 11 for the roads in pieces.
Seeds DemoServerRequestSeeds() {
  using namespace qx::test;
  using qx::demo::CreateCharacterBody;
  using qx::demo::DeleteCharacterBody;
  using qx::demo::kDemoDeletionCode;
  // These requests are the ones the tests expect a client to send, in the order of the connect
  // server's road: file list, client check, server list, then the address of server 0. Both
  // connect seeds reuse it and differ in their first byte.
  const Bytes road = Join({ExpectedUpdaterListRequest(), ExpectedClientCheckRequest(Bytes(10, 1)),
                           ExpectedServerListRequest(), ExpectedServerAddressRequest(0)});
  const PeerFrame login = MakeDecipheredLoginRequest("demo", "demo");
  // The login comes back already deciphered, as a body whose first byte is the head. To encipher
  // it again it must first be a proper frame, so head and remaining bytes are passed apart:
  // passing the whole body as well would send the head twice.
  const Bytes plainLogin = MakeC1Frame(login.body[0], Bytes(login.body.begin() + 1, login.body.end()));
  // The login takes serial 0. Serials go on from here within a connection, which is why the
  // enciphered requests in the castle and duel road below use 1 and 2; another enciphered request
  // put between them needs those numbers moved up.
  const Bytes enciphered = EncipherFrame(TestPeerCipherKeys(), plainLogin, 0);
  const Bytes joinMap = MakeFilteredRequestFrame({0xF3, 0x03, 'H', 'a', 'l', 'v', 'a', 'r', 'd', 0, 0, 0});
  // Takes the key from the demo world's own table instead of writing a number here, so the blows
  // keep aiming at an existing monster when that table changes. The table has to hold at least one
  // monster.
  const uint16_t monster = qx::demo::kMonsters[0].key;
  const Bytes attack = MakeFilteredAttackRequest(monster, 3);
  const Bytes chat = MakeFilteredRequestFrame(ChatRequestBody("Halvard", "hello there"));
  // Order carries the meaning in the game seeds: login, then entering the map, then the requests
  // that need a hero in the world. Keys of NPCs are sent high byte first, as key >> 8 and key &
  // 0xFF. Several roads end with cut or out-of-range forms of a request they have already sent
  // properly, so the short form meets a server that is past the login.
  return {{"seed-connect-road", Join({{0xFE}, road})},
          {"seed-connect-road-pieces", Join({{0x06}, road})},
          {"seed-game-login", Join({{0xFF}, enciphered, MakeC1Frame(0xF3, {0x00})})},
          {"seed-game-login-pieces", Join({{0x09}, enciphered})},
          {"seed-game-roster",
           Join({{0xFF}, enciphered, MakeFilteredRequestFrame(CreateCharacterBody("Ingrid", 0x20)),
                 MakeFilteredRequestFrame(DeleteCharacterBody("Ingrid", "7654321")),
                 MakeFilteredRequestFrame(DeleteCharacterBody("Ingrid", kDemoDeletionCode)),
                 MakeFilteredRequestFrame({0xF3, 0x00})})},
          {"seed-game-world",
           Join({{0xFF}, enciphered, joinMap, MakeFilteredMoveRequest(130, 120, 3, {3, 3}), attack, attack, attack,
                 attack, chat, MakeFilteredAttackRequest(qx::demo::kSmith.key, 5)})},
          {"seed-game-world-pieces", Join({{0x0B}, enciphered, joinMap, attack, chat})},
          {"seed-game-world-short",
           Join({{0xFF}, enciphered, joinMap, MakeFilteredRequestFrame({0x11, 0x03}),
                 MakeFilteredRequestFrame({0x00, 'H', 'a'}), MakeFilteredRequestFrame({0xD4, 130})})},
          {"seed-game-social", Join({{0xFF}, enciphered, joinMap, DemoSocialRequests()})},
          {"seed-game-hero-panel",
           Join({{0xFF}, enciphered, joinMap, MakeFilteredRequestFrame(ChatBodyOf("/nivel")),
                 MakeFilteredRequestFrame(NpcTalkAnswerBody(R"({"cmd":"NPC_TALK","sub":1,"data":[{"TalkId":3,)"
                                                            R"("ActionId":8,"NpcIndex":41}]})")),
                 MakeFilteredRequestFrame(NpcTalkAnswerBody(R"({"cmd":"NPC_TALK","TalkId":99999999999})"))})},
          {"seed-game-helper",
           Join({{0xFF}, enciphered, joinMap, MakeFilteredRequestFrame({0xBF, 0x51, 0x00}),
                 MakeFilteredLongRequestFrame(DemoHelperSaveBody()), MakeFilteredRequestFrame({0xAE, 0x00, 0x01}),
                 MakeFilteredRequestFrame({0xBF, 0x51, 0x09}), MakeFilteredRequestFrame({0xBF, 0x51}),
                 MakeFilteredRequestFrame({0xBF, 0x51, 0x01})})},
          {"seed-game-mix-road",
           Join({{0xFF}, enciphered, joinMap,
                 MakeFilteredRequestFrame({0x30, qx::demo::kMixer.key >> 8, qx::demo::kMixer.key & 0xFF}),
                 MakeFilteredRequestFrame({0x87}),
                 MakeFilteredRequestFrame({0x30, qx::demo::kLuckyTrader.key >> 8, qx::demo::kLuckyTrader.key & 0xFF}),
                 MakeFilteredRequestFrame({0x87}), MakeFilteredRequestFrame({0x35, 0}),
                 MakeFilteredRequestFrame({0x35, 1}), MakeFilteredRequestFrame({0x35, 1}),
                 MakeFilteredRequestFrame({0x35})})},
          {"seed-game-castle-duel-road",
           Join({{0xFF}, enciphered, joinMap, MakeFilteredRequestFrame({0xB3, 1}), MakeFilteredRequestFrame({0xB3, 2}),
                 MakeFilteredRequestFrame({0xB2, 0x08}), MakeFilteredRequestFrame({0xB2, 0x09, 3, 0, 0, 0x13, 0x88}),
                 MakeFilteredRequestFrame({0xB2, 0x10, 0xDC, 0x05, 0, 0}),
                 MakeFilteredRequestFrame({0xB2, 0x12, 1, 0x01, 0x50}), MakeFilteredRequestFrame({0xB2, 0x12, 1}),
                 MakeFilteredRequestFrame({0x9A, 1, 22}), MakeFilteredRequestFrame({0xAF, 0x02, 0, 22}),
                 EncipherFrame(TestPeerCipherKeys(),
                               MakeFilteredRequestFrame({0xAA, 0x01, 0x20, 0x01, 'R', 'i', 'v', 'a', 'l', 0, 0, 0, 0, 0}), 1),
                 EncipherFrame(TestPeerCipherKeys(), MakeFilteredRequestFrame({0xAA, 0x07, 2}), 2)})},
          {"seed-game-reroll",
           Join({{0xFF}, enciphered, joinMap,
                 MakeFilteredRequestFrame({0x30, qx::demo::kRerollNpc.key >> 8, qx::demo::kRerollNpc.key & 0xFF}),
                 MakeFilteredRequestFrame(ChatBodyOf("/rerolljewel 2")), MakeFilteredRequestFrame(ChatBodyOf("/rerolljewel")),
                 MakeFilteredRequestFrame(ChatBodyOf("/rerolljewel 9"))})},
          {"seed-game-item-links",
           Join({{0xFF}, enciphered, joinMap, MakeFilteredRequestFrame({0xD7, 0x70, 61}),
                 MakeFilteredRequestFrame({0xD7, 0x70, 200}), MakeFilteredRequestFrame({0xD7, 0x70}),
                 MakeFilteredRequestFrame({0xD7, 0x72, 'H', 'a', 'l', 'v', 'a', 'r', 'd', 0, 0, 0, 0}),
                 MakeFilteredRequestFrame({0xD7, 0x72, 'B'})})}};
}

// The friend, letter, room and party requests of a hero in the world, and short ones.
Bytes DemoSocialRequests() {
  using qx::test::MakeFilteredRequestFrame;
  // Builds the requests whose body is a head and a name. The loop runs over the ten places of the
  // field and not over the name, so a short name is filled with zeros and a longer one is cut:
  // "Thora" gives five letters and five zeros.
  const auto named = [](uint8_t head, const std::string& name) {
    Bytes body{head};
    for (size_t k = 0; k < 10; ++k) body.push_back(k < name.size() ? static_cast<uint8_t>(name[k]) : 0);
    return MakeFilteredRequestFrame(body);
  };
  // Friend requests come first, because later ones build on the names they add. The flag byte
  // before the name is written as a string of its own, "\x01" "Corvo": in one string the C would
  // be read as another hex digit of the escape. The flag counts as the first of the ten name
  // bytes. Requests with nothing behind the head are mixed in between the whole ones.
  return Join({named(0xC1, "Thora"), named(0xC1, "Brisa"), named(0xC3, "Thora"), named(0xCA, "Brisa"),
               named(0xCA, "Ulf"), MakeFilteredRequestFrame({0xC0}), MakeFilteredRequestFrame({0xC9}),
               MakeFilteredRequestFrame({0xC7, 0x00, 0x01, 0x00}), MakeFilteredRequestFrame({0xC8, 0x00, 0x01, 0x00}),
               MakeFilteredRequestFrame({0xC7, 0x00}), MakeFilteredRequestFrame({0x42}),
               MakeFilteredRequestFrame({0xC1}), named(0xC2, std::string("\x01" "Corvo")),
               named(0xC2, std::string("\x00" "Corvo")), MakeFilteredRequestFrame({0xC2}),
               MakeFilteredRequestFrame({0xD7, 0x74, 0x02, 0x00, 0x01, 0x07, 0x00, 0x00, 0x00}),
               MakeFilteredRequestFrame({0xD7, 0x74, 0x02})});
}

// The chat server's road: a wrong ticket, the right one, messages, an
// over-long and a short one, the keep-alive and the leave.
Seeds DemoChatRoomSeeds() {
  using qx::test::MakeFilteredRequestFrame;
  // Applies the three-byte mask by exclusive or, starting at its first byte for each text. The
  // position inside the frame plays no part, so ticket and message are masked on their own before
  // the unmasked fields are put in front. Applying the same mask a second time gives the text
  // back.
  const auto masked = [](const std::string& text) {
    Bytes bytes(text.begin(), text.end());
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= qx::test::TestXorMask3()[i % 3];
    return bytes;
  };
  // The room number is cast to a single byte with a zero as its neighbour, so this form holds room
  // numbers up to 255. The ticket travels as masked text after these fields, not as a number.
  const auto login = [&](uint32_t ticket) {
    Bytes body{0x00, 0x00, static_cast<uint8_t>(qx::demo::kDemoFirstRoom), 0x00};
    const Bytes text = masked(qx::demo::DemoTicketText(ticket));
    body.insert(body.end(), text.begin(), text.end());
    return MakeFilteredRequestFrame(body);
  };
  // The length is a parameter of its own and is not taken from the text, which lets a seed state a
  // length that does not match. "ola" is sent with 3, as it should be, and "curta", five letters,
  // with 40.
  const auto message = [&](const std::string& text, uint8_t length) {
    Bytes body{0x04, 0x00, length};
    const Bytes said = masked(text);
    body.insert(body.end(), said.begin(), said.end());
    return MakeFilteredRequestFrame(body);
  };
  // The wrong ticket, one higher than the right one, comes first, so the road shows a refusal and
  // then an entry on the same connection. Messages have to follow the accepted login, and the
  // leave has to stay last or the requests behind it would no longer come from a member.
  const Bytes road = Join({login(qx::demo::kDemoFuzzTicket + 1), login(qx::demo::kDemoFuzzTicket), message("ola", 3),
                           message(std::string(120, 'x'), 120), message("curta", 40),
                           MakeFilteredRequestFrame({0x05}), MakeFilteredRequestFrame({0x01})});
  // Whole and in pieces are the same road with another first byte. The short login stops after the
  // room byte, so neither the rest of the room field nor a ticket is there.
  return {{"seed-room-road", Join({{0xFF}, road})},
          {"seed-room-road-pieces", Join({{0x04}, road})},
          {"seed-room-short-login", Join({{0xFF}, MakeFilteredRequestFrame({0x00, 0x00, 0x07})})}};
}

// Gives twelve route rows two seeds apiece, plus one for the class flags. A seed is the control
// byte, the row and 47 bytes of body, so the bodies are plausible in length without being a real
// answer of their row.
Seeds LoginFlowAnswerSeeds() {
  Seeds seeds;
  for (int row = 0; row < 12; ++row) {
    Bytes seed{0x00, static_cast<uint8_t>(row)};
    // The body opens with a few small numbers, where answers tend to have their sub-code, result
    // and counts, and goes on with spaces. Spaces count as printable text in a name field, and no
    // zero in them ends a text early.
    seed.insert(seed.end(), {0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01});
    seed.insert(seed.end(), 40, 0x20);
    seeds["seed-row-" + std::to_string(row)] = seed;
    // Changes the control byte after the first seed has been stored, so the pair has equal bodies
    // and differs in this byte alone.
    seed[0] = 0x03;  // C2 where the head allows it, logged in
    seeds["seed-row-" + std::to_string(row) + "-c2"] = seed;
  }
  // The class-creation flags (row 25 of the login-flow routes), every class bit set.
  seeds["seed-class-unlock"] = Bytes{0x00, 25, 0x0F};
  return seeds;
}

// A frame of the world-population answers as the target reads it: the head's
// place in its list, the flags (C2), then the frame's bytes after the head.
Bytes WorldPopulationSeed(uint8_t headIndex, const Bytes& frame) {
  // Drops everything up to and including the head: four bytes for C2, with its two-byte size, and
  // three for C1. The head index stands in for the head and the flag for the framing, so nothing
  // is lost but the size. The frame must have at least that many bytes. Several other seed makers
  // below build on this function.
  const bool c2 = frame[0] == 0xC2;
  Bytes seed{headIndex, static_cast<uint8_t>(c2 ? 1 : 0)};
  seed.insert(seed.end(), frame.begin() + (c2 ? 4 : 3), frame.end());
  return seed;
}

Seeds WorldPopulationSeeds() {
  using namespace qx::test;
  // One player, one new monster and one monster with a long buff list serve as the material for
  // the viewport seeds. The same player is sent twice in seed-player, so a key that is already on
  // the list arrives again within one frame.
  const ViewportPlayer player{.key = 300, .x = 10, .y = 20, .tx = 11, .ty = 21, .classByte = 3, .name = "Ranger",
                              .direction = 3, .buffs = {7, 98}};
  const ViewportMonster monster{.key = 400, .isNew = true, .type = 2, .x = 5, .y = 5, .buffs = {4, 12, 61}};
  std::vector<uint8_t> buffs(16, 76);
  // Declares 40 buffs but carries 16, so a reader that trusts the count would run on past the
  // list. It stands second in its frame, behind a monster whose count is right, and so is reached
  // after a normal entry has been read.
  const ViewportMonster longList{.key = 401, .type = 3, .x = 6, .y = 6, .buffs = buffs, .declaredBuffs = 40};
  // Hand-written frames must state their own length: this one has seven bytes and says 7. The
  // bytes 0x01, 0x2C are 300 with the high byte first, the key of the player above.
  Bytes buffState{0xC1, 7, 0x07, 1, 0x01, 0x2C, 15};
  Bytes heroBuff(20, 0);
  // The frame is 20 bytes long and all zero but for the places set here, with its size in byte 1.
  // Buff 98 is also one of those the player above carries.
  heroBuff[0] = 0xC1, heroBuff[1] = 20, heroBuff[2] = 0x2D, heroBuff[12] = 30, heroBuff[16] = 98;
  // The size 22 is the number of bytes written out here. The pair 0x81, 0x2C is the key 300 again
  // with the top bit set, so a reader has to take that bit off before it looks the figure up.
  Bytes damage{0xC1, 22, 0x11, 0x81, 0x2C, 0, 0, 1, 0, 0, 0, 0, 9, 0, 0, 1, 0, 0, 0, 0, 5, 0x84};
  Bytes death{0xC1, 9, 0x17, 0, 7, 0, 40, 0x01, 0x2C};
  // The first argument is the place of the head in the target's own list, so the numbers have to
  // follow that list when it changes. seed-leave and seed-items-gone use keys that match no object
  // made here as well as keys that do.
  return {
      {"seed-player", WorldPopulationSeed(0, MakePlayerViewport({player, player}))},
      {"seed-player-c2", WorldPopulationSeed(0, MakePlayerViewport({player}, true, 5))},
      {"seed-monster", WorldPopulationSeed(1, MakeMonsterViewport({monster, longList}))},
      {"seed-leave", WorldPopulationSeed(2, MakeDeleteCharacterViewport({300, 400, 0x7FFF}, 9))},
      {"seed-summon", WorldPopulationSeed(3, MakeSummonViewport({{.key = 410, .isNew = true, .type = 152, .owner = "Owner"}}))},
      {"seed-items", WorldPopulationSeed(4, MakeItemViewport({{.key = 0x8000 | 12, .x = 3, .y = 4, .itemBytes = {1}},
                                                              {.key = 5000}}))},
      {"seed-items-gone", WorldPopulationSeed(5, MakeDeleteItemViewport({12, 1000}, 4))},
      {"seed-form", WorldPopulationSeed(6, MakeTransformViewport({{.key = 420, .form = 2, .name = "Shaped", .buffs = {33}}}))},
      {"seed-guild", WorldPopulationSeed(7, MakeGuildViewport({{.number = 70, .status = 0x80, .key = 300}}, 3))},
      {"seed-buff", WorldPopulationSeed(9, buffState)},
      {"seed-hero-buff", WorldPopulationSeed(10, heroBuff)},
      {"seed-damage", WorldPopulationSeed(11, damage)},
      {"seed-death", WorldPopulationSeed(12, death)},
  };
}

// Item answers: byte 0 the head's index in FuzzItemAnswers, byte 1 the
// frame flags (C2, enciphered), then the frame's bytes after the head (after
// the sub-code for the inventory list).
Bytes ItemAnswerSeed(uint8_t headIndex, uint8_t flags, const Bytes& frame, size_t skip) {
  // Unlike WorldPopulationSeed this leaves both the flags and the number of dropped bytes to the
  // caller. The inventory list passes 5, four bytes of C2 header and the sub-code; the
  // one-byte-size answers pass 3. A wrong number shifts the whole body.
  Bytes seed{headIndex, flags};
  seed.insert(seed.end(), frame.begin() + static_cast<std::ptrdiff_t>(skip), frame.end());
  return seed;
}

Seeds ItemAnswerSeeds() {
  using namespace qx::test;
  // Item types are group times 512 plus index, so 14 * 512 is 7168, the first item of group 14.
  // The same type number turns up as 7168 in other seeds of this corpus.
  const ItemBytes12 potion = MakeItemBytes(14 * 512, 0, 5);
  CustomDataPackWriter pack(TestXorMask3(), TestPackKey());
  // The sample rules come back as the same writer, so one more rule can be chained on. The table
  // is taken after this line; a rule added later would not be in the seed.
  AddSampleStackableRules(pack).StackableRule(100, 2, 30, 0, 1, 0);
  Bytes table = pack.SectionBytes(PackSection::kStackableItems);
  Bytes cutTable = table;
  // Takes five bytes off the end, so the last record is incomplete while what stands before it is
  // unchanged. The reader meets good records first and the short one at the end.
  cutTable.resize(cutTable.size() - 5);
  // Flags 3 mean C2 and enciphered, 1 means C2 alone. The picked-up money is 4294967297, one more
  // than 32 bits can count, and would shrink to 1 if it were cut to 32 bits. The count seed says 9
  // items and carries one. The two table seeds have no flags byte: after head index 10 the table
  // begins at once.
  return {
      {"seed-inventory", ItemAnswerSeed(0, 3, MakeInventoryList(SampleHeroInventory()), 5)},
      {"seed-inventory-plain", ItemAnswerSeed(0, 1, MakeInventoryList({{22, potion}}), 5)},
      {"seed-inventory-count-too-big", ItemAnswerSeed(0, 3, MakeInventoryList({{22, potion}}, 9), 5)},
      {"seed-pick-up", ItemAnswerSeed(1, 0, MakeGetItemAnswer(30, potion), 3)},
      {"seed-pick-up-money", ItemAnswerSeed(1, 0, MakeMoneyPickUpAnswer(0x1'0000'0001ull), 3)},
      {"seed-drop", ItemAnswerSeed(2, 0, MakeDropAnswer(1, 250), 3)},
      {"seed-move", ItemAnswerSeed(3, 2, MakeItemMoveAnswer(0, 223, potion), 3)},
      {"seed-move-refused", ItemAnswerSeed(3, 2, MakeItemMoveAnswer(0xFF, 0, potion), 3)},
      {"seed-delete", ItemAnswerSeed(4, 0, MakeDeleteInventoryAnswer(1, 230), 3)},
      {"seed-durability-cursor", ItemAnswerSeed(5, 4 | (5 << 3), MakeDurabilityAnswer(27, 3, 1), 3)},
      {"seed-equipment", ItemAnswerSeed(6, 0, MakeEquipmentChangeAnswer(300, 7, MakeItemBytes(12 * 512 + 39)), 3)},
      {"seed-equipment-empty", ItemAnswerSeed(6, 0, MakeEquipmentChangeAnswer(300, 4, MakeItemBytes(0x1FFF)), 3)},
      {"seed-effect", ItemAnswerSeed(7, 0, MakeItemEffectTimeAnswer(1, 3000), 3)},
      {"seed-stat-item", ItemAnswerSeed(8, 0, MakeStatItemAnswer(3, 5, 2, 1, 2, {1, 2, 3, 4, 5}), 3)},
      {"seed-repair", ItemAnswerSeed(9, 0, MakeRepairAnswer(1, 123456789), 3)},
      {"seed-stackable-table", Join({{10}, table})},
      {"seed-stackable-table-cut", Join({{10}, cutTable})},
  };
}

// Head index into the fuzz target's list, the C2/enciphered/world byte, then the frame after its head.
Bytes MoveCombatSeed(uint8_t headIndex, uint8_t flags, const Bytes& frame) {
  // Sets bit 0 from the frame itself, so callers pass the other bits alone and cannot disagree
  // with the real framing. The header is then dropped in full, four bytes for C2 and three for C1.
  const bool c2 = frame[0] == 0xC2;
  Bytes seed{headIndex, static_cast<uint8_t>(flags | (c2 ? 1 : 0))};
  seed.insert(seed.end(), frame.begin() + (c2 ? 4 : 3), frame.end());
  return seed;
}

Seeds MoveCombatSeeds() {
  using namespace qx::test;
  constexpr uint8_t kEnciphered = 2;
  // The world number sits above the two flag bits: 34 << 2 is 136, and together with the
  // enciphered bit 138. One byte leaves six bits for it, so worlds up to 63 can be given this way.
  constexpr uint8_t kWorld34 = 34 << 2;
  // Keys 300 and 301 stand for others and 7 for the hero, so a move is seen once from outside and
  // once on the hero. The chain hit names 999, a key that no other seed here uses. The rectangle
  // seed runs to cell 255 and also holds a rectangle whose corners are the wrong way round, 9, 8
  // to 1, 1.
  return {
      {"seed-move", MoveCombatSeed(0, 0, MakeMoveAnswer(301, 16, 11, 3))},
      {"seed-move-hero", MoveCombatSeed(0, 0, MakeMoveAnswer(7, 11, 10, 2))},
      {"seed-position", MoveCombatSeed(1, 0, MakePositionAnswer(300, 13, 9))},
      {"seed-teleport", MoveCombatSeed(2, 0, MakeTeleportAnswer(0, 0, 20, 21, 5))},
      {"seed-warp", MoveCombatSeed(2, 0, MakeTeleportAnswer(3, 34, 100, 100, 1))},
      {"seed-terrain-cells", MoveCombatSeed(3, 0, MakeTerrainAttributeAnswer(1, 4, false, {1, 2, 3, 4}, 9))},
      {"seed-terrain-rects", MoveCombatSeed(3, 11 << 2, MakeTerrainAttributeAnswer(0, 8, true, {250, 250, 255, 255, 9, 8, 1, 1}))},
      {"seed-terrain-c2", MoveCombatSeed(3, 0, MakeTerrainAttributeAnswer(1, 4, false, {1, 2}, -1, true))},
      {"seed-rain", MoveCombatSeed(4, 0, MakeRainAnswer(0x15))},
      {"seed-action", MoveCombatSeed(5, 0, MakeActionAnswer(300, 3, 161))},
      {"seed-skill", MoveCombatSeed(6, kEnciphered, MakeSkillAnswer(264, 300, 301 | 0x8000))},
      {"seed-skill-plain", MoveCombatSeed(6, 0, MakeSkillAnswer(19, 301, 7))},
      {"seed-monster-skill", MoveCombatSeed(7, 0, MakeMonsterSkillAnswer(5, 301, 7))},
      {"seed-area-skill", MoveCombatSeed(8, kEnciphered | kWorld34, MakeAreaSkillAnswer(411, 300, 40, 41, 128))},
      {"seed-chain-hit", MoveCombatSeed(9, 0, MakeChainHitAnswer(300, 215, {301, 7, 999}, 40))},
      {"seed-skill-end", MoveCombatSeed(10, 0, MakeSkillEndAnswer(201, 301))},
  };
}

// Flee frames and long moves: the kind byte, the hero's cell, the body, walls.
Seeds FleeWalkSeeds() {
  // In the flee seeds two bytes after the target cell give a number low byte first: 0xE8, 0x03 is
  // 1000. seed-flee-own-cell uses 0x3A98, which is 15000, and seed-flee-too-long 0x3A99, one more,
  // so the pair stands on both sides of the edge. Wall cells follow in pairs and may be left out.
  return {
      {"seed-flee", {1, 100, 100, 98, 100, 0xE8, 0x03}},
      {"seed-flee-own-cell", {1, 100, 100, 100, 100, 0x98, 0x3A}},
      {"seed-flee-walled", {1, 100, 100, 98, 100, 0xF4, 0x01, 134, 128, 134, 129, 134, 127, 133, 131}},
      {"seed-flee-too-long", {1, 100, 100, 98, 100, 0x99, 0x3A}},
      {"seed-move-near", {0, 100, 100, 110, 104}},
      {"seed-move-far", {0, 10, 10, 200, 200}},
      {"seed-move-walled", {0, 100, 100, 108, 100, 132, 126, 132, 127, 132, 128, 132, 129, 132, 130}},
  };
}

// A frame of the hero-state answers as the target reads it: the head's
// place in its list (0x26, 0x27, 0x16, 0x9C, 0xF3), the C2 flag, then the
// frame's bytes after the head.
Seeds HeroStateSeeds() {
  using namespace qx::test;
  const auto seed = [](uint8_t headIndex, const Bytes& frame) { return WorldPopulationSeed(headIndex, frame); };
  // The entry frames are used by position: 0 stats, 1 life, 2 mana, 3 skill list, 4 options. They
  // go to different heads, so another order in the fixture would send a body to the wrong reader
  // while this code still compiles.
  const std::vector<Bytes> entry = MakeHeroEntryFrames();
  HeroLevelUp levelUp;
  levelUp.level = 13;
  levelUp.experience[0] = 15500;
  HeroRevival revival;
  revival.world = 3;
  // This is the first amount that no longer fits a signed 32-bit number. Read as one, it would
  // turn negative.
  revival.money = 0x80000000ull;
  Bytes mixRates{0xC1, 46, 0xF3, 0xD8, 0, 3};
  // Fills the frame up to the size its second byte states, 46. The two have to be changed
  // together, here and in the tree and signature frames below, whose sizes 36 and 64 stand in the
  // low byte of the C2 size.
  mixRates.resize(46, 1);
  Bytes tree{0xC2, 0, 36, 0xF3, 0x53, 0, 0, 0, 3, 0, 0, 0};
  tree.resize(36, 2);
  Bytes signatures{0xC2, 0, 64, 0xF3, 0xB5, 1, 0, 0, 12};
  signatures.resize(64, 'a');
  // The server's price list: two entries, and a count its frame cannot hold.
  Bytes prices{0xC1, 36, 0xF3, 0xE9, 0, 0, 0, 0, 2, 0, 0, 0};
  // Twelve bytes of header and then 24 of filler, which is 12 bytes for either of the two entries
  // the count at byte 8 promises.
  prices.resize(36, 3);
  Bytes tooManyPrices = prices;
  // Raises the count to 9 and leaves the size at 36: nine entries of 12 bytes would need 108 bytes
  // where 24 are there. The reader has to measure the count against the frame.
  tooManyPrices[8] = 9;
  // The index follows the list given above: 0 for 0x26, 1 for 0x27, 2 for 0x16, 3 for 0x9C and 4
  // for 0xF3. Experience is sent under two heads, and the second time with a key whose top bit is
  // set and a negative last value.
  return {
      {"seed-price-list", seed(4, prices)},
      {"seed-price-list-overlong", seed(4, tooManyPrices)},
      {"seed-stats", seed(4, entry[0])},
      {"seed-life", seed(0, entry[1])},
      {"seed-mana", seed(1, entry[2])},
      {"seed-skill-list", seed(4, entry[3])},
      {"seed-options", seed(4, entry[4])},
      {"seed-experience", seed(2, MakeExperienceFrame(302, 1500, 300, 0))},
      {"seed-experience-9c", seed(3, MakeExperienceFrame(0x8000 | 301, 70, 5, -1, 0x9C))},
      {"seed-level-up", seed(4, MakeLevelUpFrame(levelUp))},
      {"seed-revival", seed(4, MakeRevivalFrame(revival))},
      {"seed-health-bars", seed(4, MakeHealthBarFrame({{301, 50, 10, 12, 500, 1000}, {303, 90, 0, 80, 9, 10}}, 3))},
      {"seed-skill-one", seed(4, MakeSkillEntryFrame(0xFE, 20, 64))},
      {"seed-mix-rates", seed(4, mixRates)},
      {"seed-master-tree", seed(4, tree)},
      {"seed-signatures", seed(4, signatures)},
  };
}

// The deployment file with the test values, its update key the fixed pair's:
// the process's own pair is new in every run, and the seed with it.
Bytes DeploymentSeed() {
  // The text form of the key has a name of its own here because its c_str() is passed on in the
  // next line; the string must live until that call has read it. Three seed makers share this
  // file, so a change to it reaches the startup, deployment and INI targets together.
  const std::string key = qx::test::VerifyKeyEntry(qx::test::FixedUpdateKeyPair().publicBlob);
  return FromText(qx::test::DeploymentIniWithEntry("VerifyKey", key.c_str()));
}

// Writes one key set twice, once from the sending and once from the receiving side, chosen by the
// bool. The mask is the test one in both, so the target has to open them with the same test
// values.
Seeds StartupFileSeeds() {
  const qx::test::PacketKeySet& keys = qx::test::TestPacketKeys();
  return {{"seed-send-keys", qx::test::WritePacketKeyFile(keys, true, qx::test::TestPacketKeyMask())},
          {"seed-receive-keys", qx::test::WritePacketKeyFile(keys, false, qx::test::TestPacketKeyMask())},
          {"seed-deployment", DeploymentSeed()}};
}

Seeds DeploymentSectionSeeds() {
  // The whole file shows the valid case; the line seeds added below start with the number of the
  // line to replace and go on with the new value.
  Seeds seeds{{"seed-whole-file", DeploymentSeed()},
              {"seed-custom-data", FromText(qx::test::CustomDataKeysIniText())}};
  // Line picks into the valid file, with values of each kind.
  for (uint8_t line : {1, 3, 6, 9, 12, 15}) {
    // The value holds two hex numbers, a negative one and one too large for 32 bits, separated by
    // commas, so one text tries several kinds of field. std::to_string takes the byte as a number
    // here and names the seed seed-line-12, not by a character with that code.
    seeds["seed-line-" + std::to_string(line)] = Join({{line}, FromText("0x12,0x34,-1,99999999999")});
  }
  return seeds;
}

// The frames of the file road after the fuzz target's own list: its two
// files in order, a repeat, a refusal, a flipped byte.
Seeds UpdateDownloadSeeds() {
  using namespace qx::test;
  // Join above takes a fixed braced list; the chunk makers return a vector whose length depends on
  // the file size, so the frames are strung together here instead.
  auto join = [](const std::vector<Bytes>& frames) {
    Bytes joined;
    for (const Bytes& frame : frames) joined.insert(joined.end(), frame.begin(), frame.end());
    return joined;
  };
  // The 9000 bytes have to give at least two chunks and the 500 at least one, since the seeds
  // below index text[1] and client[0] directly. A smaller first file or a larger chunk size would
  // make text[1] point past the vector.
  const std::vector<Bytes> text = MakeFileChunks(0, Bytes(9000, 0x41));
  const std::vector<Bytes> client = MakeFileChunks(1, Bytes(500, 0x42));
  Bytes flipped(9000, 0x41);
  // Changes one byte from 0x41 to 0x40, a single bit, while size, chunks and offsets stay right.
  // Nothing in the framing shows the difference; it takes a check over the file's content to see
  // it.
  flipped[8000] = 0x40;
  // In seed-both-files the signature stands between the two files, after the first is complete and
  // before the client's chunk. seed-repeat sends the first chunk twice and then goes on, so the
  // second copy must not count towards the size received.
  return {{"seed-both-files", join({text[0], text[1], MakeExecutableSignature(Bytes(256, 7)), client[0]})},
          {"seed-repeat", join({text[0], text[0], text[1]})},
          {"seed-refusals", join({MakeFileRefusal(1), MakeFileRefusal(2)})},
          {"seed-flipped", join(MakeFileChunks(0, flipped))}};
}

Seeds UpdateFileListSeeds() {
  // A stand-alone digest of 32 hex digits for the lines written by hand. It belongs to no content,
  // which is enough here, as those lines are read as a list and not compared with files.
  const std::string digest = "00112233445566778899aabbccddeeff";
  // A line is digest, size and path. The first seed has its lines made from real content; the
  // others try what a reader must cope with: CR LF ends, an empty line, a size with a leading
  // zero, a path that climbs with "..", and the same path twice in different letter case with no
  // line end after the last.
  return {{"seed-two-lines", FromText(qx::test::FileListLine(FromText("ola"), "Data\\Local\\Text.txt") +
                                      qx::test::FileListLine(Bytes(7000, 0x33), "data\\engine\\shader.glsl"))},
          {"seed-crlf-and-empty", FromText(digest + " 0268435456 Qxclient.exe\r\n\r\n" + digest +
                                           " 1 data\\player\\player.bmd\r\n")},
          {"seed-refused-path", FromText(digest + " 1 data\\local\\..\\x.txt\n")},
          {"seed-duplicate", FromText(digest + " 1 data\\local\\a.txt\n" + digest + " 1 Data\\Local\\A.txt")}};
}

Seeds RegistrySeeds() {
  // The doubled backslashes leave escapes such as \x01 in the text as four characters. It is up to
  // the registry reader to turn them into a byte, and that step is part of what the seed reaches.
  const std::string text =
      "[Config]\r\nVolumeLevel=dword:5\r\nID=sz:player\\r\\n\\x01\r\nRenderState=dword:1\r\n"
      "[Access]\r\nPassword=hex:00ff10\r\n";
  // The second seed has a section with no entries, a section with an empty name, and an entry
  // whose name and number are both empty.
  return {{"seed-registry", FromText(text)}, {"seed-empty-section", FromText("[Config]\r\n[]\r\n=dword:\r\n")}};
}

Seeds SavedLoginSeeds() {
  // The account list is one text with \x00 written out after every name and once more to close it.
  // ana has a password entry and bia has none; ghost has an entry without being listed, and the
  // entry for kept begins in small letters. The reader therefore meets a pair, both halves of a
  // pair, and a name in other letter case.
  const std::string listed =
      "[Access]\r\nAccounts=multi_sz:ana\\x00bia\\x00\\x00\r\nPass_ana=hex:00112233445566778899aabbccddeeff0011223344\r\n"
      "Pass_ghost=hex:00\r\npass_kept=hex:01\r\n";
  std::string many = "[Access]\r\nAccounts=multi_sz:";
  // Builds twelve names, n0 to n11, each closed by its own \x00, and the line after the loop adds
  // the one that closes the list. Without that last mark the list would have no end.
  for (int i = 0; i < 12; ++i) many += "n" + std::to_string(i) + "\\x00";
  many += "\\x00\r\n";
  // The third seed stores the account list as a plain text instead of a list of texts, so the
  // entry exists under the right name with a type the reader does not expect.
  return {{"seed-listed", FromText(listed)}, {"seed-twelve", FromText(many)},
          {"seed-wrong-type", FromText("[Access]\r\nAccounts=sz:ana\r\n")}};
}

Seeds SettingValueSeeds() {
  // Keys go to the section opened last, so the order of these calls decides where a value lands.
  // FONT, FPS and LOGIN hold bare values, while Config holds them with a type in front, such as
  // dword:3.
  qx::test::IniWriter ini;
  ini.Section("FONT").Key("UserFontSize", 3).Key("MinPx", 14).Key("FixFontSize", 1).Key("TooltipScale", 150);
  ini.Section("FPS").Key("Limit", 240).Key("Monitor", 1);
  ini.Section("LOGIN").Key("Version", "1.04b");
  ini.Section("Config").Key("ID", "sz:player").Key("Resolution", "dword:3").Key("FrameRateLimit", "dword:2");
  // Goes on in the Config section opened by the line before. A Section call put between the two
  // lines would move the language and the window mode into another section.
  ini.Key("LangSelection", "sz:Eng").Key("WindowMode", "dword:2");
  return {{"seed-settings", FromText(ini.Text())}, {"seed-sample-config", FromText(qx::test::SampleConfigIniText())}};
}

// Two paths that belong inside the game folder, in differing case and with a leading dot, and
// three that do not: one climbs out, one names a drive, one has a zero in the middle. The last is
// built with its length, 12, as a plain literal would end at the zero and leave "Data".
Seeds GamePathSeeds() {
  return {{"seed-local", FromText("Data\\Local\\Connect.msil")},
          {"seed-dot", FromText(".\\data\\CUSTOM\\config.ini")},
          {"seed-climb", FromText("Data\\..\\..\\etc\\passwd")},
          {"seed-drive", FromText("C:\\Windows\\x")},
          {"seed-nul", FromText(std::string("Data\0Local\\x", 12))}};
}

// Relative page paths, among them a folder without a page name, a climb out of the root and a
// drive letter without a slash. seed-long is 254 characters with its ending, close to the length
// many file systems allow for one name.
Seeds SciterHtmlPathSeeds() {
  return {{"seed-page", FromText("ui/main.html")},
          {"seed-folder", FromText("ranking")},
          {"seed-climb", FromText("ui/../../Outside/index.html")},
          {"seed-symlink", FromText("out/index.html")},
          {"seed-drive", FromText("C:a.html")},
          {"seed-long", FromText(std::string(250, 'a') + ".htm")},
          // Bytes that are not UTF-8, whose wide form is twice as long on disk.
          {"seed-long-latin1-name", FromText("t+" + std::string(200, '\xEA') + "o/umai.html")}};
}

// The names are patterns for a printf-like step, with the numbers filled in later. Two percent
// signs print one, so Shot%%%d takes a single number. The refused pattern asks for a text and for
// %n, which would write through an argument that the numbers do not provide.
Seeds ScreenshotNameSeeds() {
  return {{"seed-default", FromText("Screen(%02d_%02d-%02d_%02d)-%04d.jpg")},
          {"seed-percent", FromText("Shot%%%d.jpg")},
          {"seed-refused", FromText("..\\%s%n.jpg")}};
}

// The long title holds a UTF-8 character of two bytes and one of three, so a cut counted in bytes
// can fall inside a character. The price seed has blanks and a sign in front of its digits and
// letters after them.
Seeds ShopEntrySeeds() {
  return {{"seed-money", FromText("1500")},
          {"seed-signed-price", FromText("  -42zen")},
          {"seed-long-title", FromText("Armas e armaduras do ferreiro \xC3\xA9 \xE2\x82\xAC baratas")}};
}

Seeds ShopDialogTextSeeds() {
  // Puts a zero between the parts and none after the last, so the end of the seed closes the last
  // text. The separator is added when something is already there, and so an empty first part would
  // leave no trace; none of the seeds has one.
  const auto joined = [](std::initializer_list<std::string> parts) {
    Bytes bytes;
    for (const std::string& part : parts) {
      if (!bytes.empty()) bytes.push_back(0);
      bytes.insert(bytes.end(), part.begin(), part.end());
    }
    return bytes;
  };
  // Every seed has three parts: a price, a format text and a marked text. The first keeps them
  // well formed. The others give a price of 20 digits, conversions that do not match a single
  // argument, a percent sign at the end, and markers left open.
  return {{"seed-grouped-price", joined({"1.500 Ouro", "Usar %s agora?", "Base ~um#~dois#"})},
          {"seed-mismatched-text", joined({"Cash", "%d%s%n%p", "Dura {dias}##fim"})},
          {"seed-huge-price", joined({"99999999999999999999", "%%%s %", "~~~###{dias}{dias"})}};
}

// A category line is a name and eight numbers. seed-errors has one that stops after the first
// number and one with nan among them, a rule without its category, a folders line without names,
// keywords in another case and a comment behind a rule. Its good lines show whether reading goes
// on after a bad one.
Seeds MaterialsTextSeeds() {
  return {{"seed-rules", FromText("# categories\r\ncategory Metal 1 0.38 0.5 0.3 0 1 1.6 0\r\nfolders world item\r\n"
                                  "rule * rock Stone\r\nrule item sword Metal\r\nmode chrome Metal\r\n")},
          {"seed-errors", FromText("Category Metal 1\ncategory Nenhum 0 0 0 0 0 0 1 0\nrule * rock\nmode gloss Stone\n"
                                   "folders\ncategory Ice nan 1 1 1 1 1 1 1\nrule world3 tileground Snow # cold\n")}};
}

Seeds MaterialMapHeaderSeeds() {
  Bytes header = FromText("XEVMAT02");
  // Writes the three numbers low byte first, behind the eight letters: 512 at bytes 8 to 11, 512
  // at 12 to 15 and 18 at 16 to 19. As bytes 512 is 0, 2, 0, 0. The header is 20 bytes long and no
  // data follows it.
  for (uint32_t v : {512u, 512u, 18u}) {
    for (int b = 0; b < 4; ++b) header.push_back(static_cast<uint8_t>(v >> (8 * b)));
  }
  Bytes seventeen = header;
  // Byte 16 is the lowest byte of the third number, and as 18 is below 256 this one write turns it
  // into 17. The rest of the header remains right, so nothing else can be the cause when the two
  // seeds are judged differently.
  seventeen[16] = 17;
  return {{"seed-header", header}, {"seed-seventeen", seventeen}};
}

Seeds IniSeeds() {
  return {{"seed-config", FromText(qx::test::SampleConfigIniText())},
          {"seed-deployment", DeploymentSeed()}};
}

// The table starts with the UTF-8 byte order mark, written as a literal of its own: the 1 that
// follows is a hex digit and would otherwise become part of the escape. Then come a normal row,
// one with an escaped line break, and one whose key is no number. The token seed refers to a known
// key, to a word, to a number beyond 32 bits, and once without a closing brace.
Seeds HtmlTextTableSeeds() {
  return {{"seed-table", FromText("\xEF\xBB\xBF" "1\tWelcome to QX Varnel\r\n120\tline\\nbreak\r\nabc\tskipped\n")},
          {"seed-tokens", FromText("7\tseven\n[{7}] [{x}] [{99999999999}] [{7")},
          {"seed-long-line", FromText("5\t" + std::string(5000, 'x') + "\n")}};
}

// The source text is a texture number and four fractions, split by colons. The other seeds keep
// that shape and change one thing: fractions that are nan and inf, a texture number too large for
// 32 bits, or three fractions left out.
Seeds GlTexSourceSeeds() {
  return {{"seed-icon", FromText("gltex:7:0.500000:0.500000:0.250000:0.250000")},
          {"seed-not-finite", FromText("gltex:7:nan:inf:0.5:0.5")},
          {"seed-huge-name", FromText("gltex:99999999999:0:0:1:1")},
          {"seed-short", FromText("gltex:3:0.1")}};
}

// A command line, a NUL, then the window, grid and tooltip bytes.
Seeds ItemDocumentSeeds() {
  // The zero ends the command and starts the byte part, so the command may have any length but
  // must hold no zero itself. An empty rest still leaves the zero in place.
  const auto input = [](const std::string& command, const std::string& rest) {
    Bytes out(command.begin(), command.end());
    out.push_back(0);
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
  };
  // The first seven bytes contain zeros and so need the length; the pieces after them are
  // zero-free literals or built by count. In sum the grid is 7 + 1 + 8 + 4 + 4 + 1 = 25 bytes. A
  // byte added to the first literal must be counted in the 7 as well.
  const std::string grid = std::string("\x00\x00\x00\x00\x30\x30\x08", 7) + "\x02" + std::string(8, '\x10') +
                           "\x08\x04\x20\x20" + std::string(4, '\0') + "\x20";
  // Both lengths are counted by hand, 27 and 8, because the tooltip lines hold zeros. The first
  // covers two leading bytes, 14 characters of marked-up text, and the short lines behind it.
  // Change the text without the number and bytes are cut off or read past the literal.
  const std::string lines = std::string("\x04\x0d<b>Espada</b>&\x03\x01\x01\n\x00\x00\x02ok\x00\x00", 27) +
                            std::string("\x00\x00\x09\x00\xff\xff\xff\xff", 8);
  // The command is tried in small and in capital letters, with a word before the number, with a
  // number too large for 32 bits, and with its last letter left off so that it is another word.
  // The last comes with 64 bytes of 0xFF, which should not matter when the command is not
  // recognised.
  return {{"seed-export", input("/exporticones faltando 64", "")},
          {"seed-export-huge", input("/EXPORTICONES 99999999999", "")},
          {"seed-window-grid", input("/exporticones", grid + lines)},
          {"seed-not-command", input("/exporticone 64", std::string(64, '\xff'))}};
}

// The first seed is the finished file, masked and enciphered with the test values; the second is
// the record's plain bytes, which are not a valid file and so try the reader on content that fails
// to open.
Seeds ConnectRecordSeeds() {
  return {{"seed-record", qx::test::WriteConnectRecordFile(qx::test::SampleConnectRecord(), qx::test::TestXorMask3(),
                                                           qx::test::TestConnectRecordKey())},
          {"seed-plain", qx::test::ConnectRecordPlainBytes(qx::test::SampleConnectRecord())}};
}

Seeds CustomDataPackSeeds() {
  // The sections are filled by one chain of calls with an entry in each, and the bytes are taken
  // from the whole pack. Other seed makers use SectionBytes of the same writer when a target reads
  // a single section without the pack around it.
  qx::test::CustomDataPackWriter pack(qx::test::TestXorMask3(), qx::test::TestPackKey());
  pack.ItemTexture(1, "item.jpg", 9729, 10497).Item(7, 1, 2, 3, 1.5f, "item.bmd", "ItemTwo").EffectKey(2, 4).Name(1, 0, 0, "Name");
  return {{"seed-pack", pack.Bytes()}};
}

Seeds CommandRecordSeeds() {
  Seeds seeds;
  // Lays out the input as rights, prefix length, prefix, records. The length is one byte, so a
  // prefix of up to 255 characters can be given. The records follow without a count; their number
  // comes from the bytes that are left.
  const auto table = [](uint8_t rights, const std::string& prefix, const std::vector<std::vector<uint8_t>>& records) {
    std::vector<uint8_t> bytes = {rights, static_cast<uint8_t>(prefix.size())};
    bytes.insert(bytes.end(), prefix.begin(), prefix.end());
    for (const std::vector<uint8_t>& record : records) bytes.insert(bytes.end(), record.begin(), record.end());
    return bytes;
  };
  const std::vector<uint8_t> bau = qx::test::CommandRecordBytes(10, "/bau", "Mostra outra pagina do bau", "/bau <pagina>");
  std::vector<uint8_t> full = qx::test::CommandRecordBytes(3, "", "info");
  // Overwrites bytes 10 to 241, which is 232 bytes, with letters. No zero remains in that stretch,
  // so the texts stored there have no end of their own and the reader must stop at the width of
  // the field. The record has to be at least 242 bytes long.
  std::fill(full.begin() + 10, full.begin() + 242, static_cast<uint8_t>('a'));
  std::vector<uint8_t> master = qx::test::CommandRecordBytes(4, "/gm", "x", "y");
  // Sets one byte by position, just before the stretch filled above. The number 9 follows the
  // record layout of the fixture and has to move with it.
  master[9] = 1;
  seeds["seed-sample"] = table(0, "/b", {qx::test::CommandRecordBytes(-1, {}), bau});
  seeds["seed-full-fields"] = table(0x82, "/", {full, master, bau});
  // A whole record is followed by the first 100 bytes of the same record, so the table ends inside
  // its second entry.
  seeds["seed-short-record"] = table(3, "/ba", {bau, std::vector<uint8_t>(bau.begin(), bau.begin() + 100)});
  return seeds;
}

Seeds DdsSeeds() {
  Seeds seeds;
  qx::test::DdsSpec bc1;
  // Three levels are the full chain for a 4 by 4 picture: 4, 2 and 1 pixels a side. The two
  // smaller ones still take a whole 4 by 4 block each, which a size computed from pixels alone
  // would miss.
  bc1.mipCount = 3;
  bc1.width = bc1.height = 4;
  seeds["seed-bc1"] = qx::test::WriteDds(bc1);
  qx::test::DdsSpec dx10;
  // The DX10 mark says that the real format stands in a further header, so fourCC and dxgiFormat
  // have to be set together. The block size, 16 bytes here, must match that format for the amount
  // of picture data to come out right.
  dx10.fourCC = "DX10";
  dx10.dxgiFormat = 98;  // BC7
  dx10.blockBytes = 16;
  seeds["seed-dx10"] = qx::test::WriteDds(dx10);
  return seeds;
}

Seeds ItemDisplaySeeds() {
  // The same row is written twice, so the table has two entries for item type 12 and the reader
  // has to deal with a repeated key in a file that is otherwise in order.
  qx::test::ItemDisplayRow row;
  row.itemType = 12;
  row.scale = 1.0f;
  // The fuzz target checks tables against its own key.
  return {{"seed-table", qx::test::WriteItemDisplayTable({row, row}, qx::test::TestXorMask3(), 0x2C41)}};
}

// The item data readers, each seed led by its reader byte (0 item table, 1
// wing section, 2 wing text, 3 jewel section, 4 socket file, 5 add options,
// 6 item bytes). Item tables under the target's own key and mask.
Seeds BuffPetTableSeeds() {
  const Bytes table = qx::test::WriteBuffTable(qx::test::SampleBuffRows());
  // The first byte selects what follows. Here the file goes in whole, with its leading count and
  // its closing checksum.
  Bytes raw{0};
  raw.insert(raw.end(), table.begin(), table.end());
  Bytes sealed{1};
  // Leaves out the first four and the last four bytes of the file, so just the records go in. The
  // seed tries changed records without first having to get past the frame around them.
  sealed.insert(sealed.end(), table.begin() + 4, table.end() - 4);
  const Bytes petTable = qx::test::WritePetTable(qx::test::SamplePetRows(), 2, 0x5A17);
  Bytes pets{2};
  pets.insert(pets.end(), petTable.begin(), petTable.end());
  Bytes petRecords{2, 1};  // two slots
  // The pet file has a longer lead, 12 bytes, before its records, and again four bytes at the end.
  // Both numbers follow the file layout of the writer; with a wrong one the records would start
  // out of step.
  petRecords.insert(petRecords.end(), petTable.begin() + 12, petTable.end() - 4);
  return {{"seed-buff-table", raw}, {"seed-buff-records", sealed}, {"seed-pet-table", pets}, {"seed-pet-records", petRecords}};
}

Seeds ItemTableSeeds() {
  // Puts the reader's number in front of the body. Most seeds of this target go through it, so one
  // body can be given to another reader by changing the first argument.
  auto led = [](uint8_t reader, const Bytes& body) {
    Bytes out{reader};
    out.insert(out.end(), body.begin(), body.end());
    return out;
  };
  qx::test::ItemTableRow sword;
  sword.type = 1;
  sword.name = "Sword";
  sword.cellHeight = 3;
  // Starts as a copy of the sword and changes type and kind, so the two rows share name and
  // height. Whatever the sword gets after this line does not reach this row.
  qx::test::ItemTableRow monk = sword;
  monk.type = 50;
  monk.kind = 3;
  // The target seals the records itself, so the plain records are enough.
  const Bytes table = qx::test::WriteItemTable({sword, monk}, 60);
  // This pack uses a mask written out here in place of the shared test mask. The section is taken
  // from it further down, so wing and jewel rules must both be added before that.
  qx::test::CustomDataPackWriter pack({0x5E, 0xA3, 0x17}, qx::test::TestPackKey());
  qx::test::WingEntryRow wing;
  wing.type = 6700;
  // The model name climbs out of its folder with "..", so the row is well formed as a record and
  // has to be judged by its text.
  wing.modelName = "Wing\\..\\x";
  qx::test::JewelRuleRow jewel;
  jewel.jewelType = 7413;
  pack.Wing(wing).JewelRule(jewel);
  qx::test::CustomWingTextRow line{12, 180, {}, "Asa"};
  // Sets the last of the line's 20 values. The hand-written line in seed-wing-text-no-end has 20
  // numbers between the level and the name too, but no closing "end" line.
  line.values[19] = 2;
  const std::string text = qx::test::WriteCustomWingText({line});
  // The jewel seed with the large count begins with 0xFF, 0xFF, 0xFF, 0x7F, low byte first
  // 2147483647, the largest signed 32-bit number, and carries three bytes after it. Multiplying
  // such a count by a record size in 32 bits would overflow, so the check has to come before the
  // product.
  return {{"seed-item-table", led(0, table)},
          {"seed-item-table-short", led(0, Bytes(100, 0))},
          {"seed-wing-section", led(1, pack.SectionBytes(qx::test::PackSection::kWings))},
          {"seed-wing-text", led(2, Bytes(text.begin(), text.end()))},
          {"seed-wing-text-no-end", led(2, FromText("12 180 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 1 \"a\"\n"))},
          {"seed-jewel-section", led(3, pack.SectionBytes(qx::test::PackSection::kJewels))},
          {"seed-jewel-count-too-big", led(3, {0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3})},
          {"seed-socket-file", led(4, qx::test::WriteSocketItemTable({{0, 0, 0, 1, "Fire", 1, {1, 2, 3, 4, 5}, {}},
                                                                      {2, 0, 70, 0, "Set", 1, {1, 0, 0, 0, 0},
                                                                       {1, 0, 0, 0, 0, 0}}}))},
          {"seed-add-options", led(5, qx::test::WriteItemAddOptionTable({{7168, 1, 40, 9, 0, 60}}))},
          {"seed-item-bytes", led(6, {26, 0x18, 30, 0x80, 0x9E, 0x0E, 0x35, 1, 126, 0xFE, 0xFF, 7})}};
}

Seeds ItemTooltipSeeds() {
  auto led = [](uint8_t reader, const Bytes& body) {
    Bytes out{reader};
    out.insert(out.end(), body.begin(), body.end());
    return out;
  };
  // The writers' files without their checksum and with every record plain again.
  auto plain = [](Bytes file, size_t recordSize) {
    // Removes the four checksum bytes before the loop. They are not part of a record, and left in
    // place they would be taken for the start of one more.
    file.resize(file.size() - 4);
    // Masks each record once more. Exclusive or undoes itself, so a second pass with the same mask
    // gives the plain bytes. It goes record by record, as the writer did, because the mask starts
    // anew with every record; in one pass over the file the steps would drift wherever the record
    // size is no multiple of 3, as with 124.
    for (size_t at = 0; at < file.size(); at += recordSize)
      qx::test::ScrambleXor3(file, at, recordSize, qx::test::TestXorMask3());
    return file;
  };
  qx::test::ItemTooltipRow sword{0, "Espada", 3, 1, 0, 1, 5, {{1, 0, 0}, {2, 2, 1}}};
  // Three tables of one record each and an item are laid end to end without separators: 124 bytes
  // of tooltip, 260 of text, 102 of level tooltip, then 12 item bytes. Their order and sizes are
  // the only borders between them, so neither may change on its own.
  Bytes tooltip = plain(qx::test::WriteItemTooltipTable({sword}, 1), 124);
  const Bytes text = plain(qx::test::WriteItemTooltipTextTable({{1, "Dano: %d ~ %d %s%%", 0}}), 260);
  const Bytes level = plain(qx::test::WriteItemLevelTooltipTable({{5, "Espada Rara", 6, 1, {{1, 0, 0}}}}), 102);
  tooltip.insert(tooltip.end(), text.begin(), text.end());
  tooltip.insert(tooltip.end(), level.begin(), level.end());
  // Item type 0 in the first byte matches the type of the tooltip row above, which is what lets
  // the item find its row.
  const std::vector<uint8_t> item = {0, 0x2B, 30, 0x01, 0x05, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  tooltip.insert(tooltip.end(), item.begin(), item.end());
  qx::test::SetOptionRow vale;
  vale.index = 60;
  vale.name = "Vale";
  // Fills the first of the option pairs and leaves the others at their defaults; ids and values go
  // together by position. In the full-set lists the places not used hold 255 as id and 0 as value.
  vale.ids[0] = {0, 127};
  vale.values[0] = {10, 3};
  vale.count = 3;
  vale.fullIds = {12, 255, 255, 255, 255};
  vale.fullValues = {40, 0, 0, 0, 0};
  qx::test::AncientSetFileSet extra;
  extra.name = "Bruma";
  extra.index = 90;
  // One option with a small id and one with 120 and a value of 186, so both low and high ids go
  // through the reader. The set's index 90 is the one the item entry in seed-ancient-sets refers
  // to.
  extra.options[0] = {1, 15};
  extra.options[1] = {120, 186};
  return {{"seed-tooltip-tables", led(0, tooltip)},
          {"seed-set-options", led(1, plain(qx::test::WriteItemSetOptionTable({vale}), 118))},
          {"seed-set-types", led(2, plain(qx::test::WriteItemSetTypeTable({{0, 60, 255}, {1, 60, 61}}), 4))},
          {"seed-ancient-sets", led(3, qx::test::WriteAncientSetFile({extra}, {{6 * 512 + 40, 90, 0, 5, 0}}))},
          {"seed-ancient-bad-hash", led(3, qx::test::WriteAncientSetFile({extra}, {}, 1, 7))}};
}

Seeds ModelCatalogSeeds() {
  // The entry is written twice, so the catalogue holds the same item key two times over.
  qx::test::ModelCatalogEntry entry;
  entry.itemKey = 12;
  return {{"seed-catalog", qx::test::WriteModelCatalog({entry, entry})}};
}

Seeds ModelFileSeeds() {
  // One model is written in three containers. When two of these seeds behave differently the cause
  // lies in the container, as the content is equal. The last seed is not a model but a few bytes
  // for the target to choose damage by.
  const qx::test::ModelSpec spec = qx::test::SampleModelSpec(2, 3, 2, 2);
  return {{"seed-plain-10", qx::test::WritePlainModelFile(spec, 10)},
          {"seed-scrambled-12", qx::test::WriteScrambledModelFile(spec, 12)},
          {"seed-ciphered", qx::test::WriteCipheredModelFile(spec, 1, 2)},
          {"seed-damage-picks", {0x03, 0x01, 0x02, 0x00, 0x10, 0xFF}}};
}

Seeds MeshClothSeeds() {
  return {{"seed-untouched-grid", {0x00, 0x01, 0x04, 0x03}},
          {"seed-mesh-1-grid-7x7", {0x01, 0x00, 0x07, 0x07}},
          {"seed-damaged-counts", {0x00, 0x02, 0x03, 0x02, 0x00, 0x30, 0x7F, 0x00, 0x32, 0xFF, 0x00, 0x40, 0x09}}};
}

// The demo shop's own texts serve as good examples of the four line kinds. The separator seed is
// nearly all @ signs, giving empty fields, a line of nothing but separators, an empty line and
// both kinds of line end.
Seeds ShopScriptLineSeeds() {
  return {{"seed-categories", FromText(qx::test::DemoShopCategoryText())},
          {"seed-packages", FromText(qx::test::DemoShopPackageText())},
          {"seed-products", FromText(qx::test::DemoShopProductText())},
          {"seed-banners", FromText(qx::test::DemoShopBannerText("shop.invalid:1"))},
          {"seed-separators", FromText("@@1@@|@\r\n@\n\n1@@@2@\n")}};
}

// A download's replies as the library hands them over: the greeting, a
// login of several lines, the size, the passive answer, the transfer's
// start and end, a refusal.
Seeds ShopFtpReplySeeds() {
  // The download seed holds a reply that runs over several lines: it opens with "230-" and lasts
  // until a line with the same code and a blank, with free text in between. seed-odd has codes
  // that begin with 6 and with 0, one of four digits, one of two, an escape character, and a line
  // of 300 digits.
  return {{"seed-download", FromText("220 Demo shop file server ready\r\n331 Password required for anonymous\r\n"
                                     "230-Welcome\r\n text of the welcome\r\n230 Logged in\r\n257 \"/\" is the current folder\r\n"
                                     "200 Type set to I\r\n213 5\r\n350 Restarting at 0\r\n"
                                     "229 Entering Extended Passive Mode (|||40000|)\r\n"
                                     "150 Opening BINARY mode data connection\r\n226 Transfer complete\r\n221 Goodbye\r\n")},
          {"seed-refusals", FromText("550 /Global/x.txt: No such file\r\n530 Login incorrect\r\n425 Cannot open\r\n"
                                     "Content-Length: 5\r\nAccept-ranges: bytes\r\n")},
          {"seed-odd", FromText("631 x\r\n099 x\r\n2260\r\n12\r\n150\x1b[2J\r\n" + std::string(300, '5') + "\n")}};
}

// The shop file server's record: [port (2), block size (4), host, 0, user,
// 0, password]; FTP and HTTP hosts, an own port, an IPv6 address, and hosts
// that would carry a path or a login into the URL.
Seeds ShopDownloadServerSeeds() {
  auto seed = [](uint16_t port, int32_t block, const std::string& host, const std::string& user,
                 const std::string& password) {
    // Converts the signed block size to unsigned before it is split, so the shifts work on a plain
    // bit pattern. The -5 of one seed becomes 0xFFFFFFFB and is written as FB, FF, FF, FF.
    const uint32_t b = static_cast<uint32_t>(block);
    // Port and block size go low byte first: port 21 is 0x15, 0x00. The six bytes have a fixed
    // length, so the host text starts at index 6.
    Bytes bytes{static_cast<uint8_t>(port), static_cast<uint8_t>(port >> 8), static_cast<uint8_t>(b),
                static_cast<uint8_t>(b >> 8), static_cast<uint8_t>(b >> 16), static_cast<uint8_t>(b >> 24)};
    // The zeros are made as strings of length one, since adding the literal "\0" would add
    // nothing. The password has no zero behind it and ends with the seed, so the 300-letter
    // password is limited by the input's end alone.
    const std::string text = host + std::string(1, '\0') + user + std::string(1, '\0') + password;
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
  };
  // The block sizes run from -5 through 0 and 1 to 1 << 30, so both senseless and huge requests
  // for a buffer are tried. The host texts cover a scheme in small and capital letters, no scheme
  // at all, a port in the host that differs from the port field, and 3000 letters without any dot.
  return {{"seed-ftp", seed(21, 4096, "ftp://127.0.0.1", "", "")},
          {"seed-http-own-port", seed(80, 0, "http://shop.example:8080", "ana", "secret")},
          {"seed-ipv6", seed(21, 1 << 30, "[::1]", "", "")},
          {"seed-path-and-login", seed(21, -5, "ftp://user:pw@host/path?x", "a b", std::string(300, 'p'))},
          {"seed-no-scheme", seed(0, 1, "FTP:/half" + std::string(3000, 'h'), "", "")}};
}

// Data\Macro.txt: ten lines, CR LF ends, a long line, a zero byte, more
// than ten lines and no line end at all.
Seeds ChatMacroFileSeeds() {
  // seed-ten has three lines, six empty ones and a last one, ten in all, with a line end after the
  // tenth. seed-zero is built with its length, 5, so that the zero and what follows are kept. The
  // second line of seed-long is 255 letters and ends with the file, without a line end.
  return {{"seed-ten", FromText("/party\n/guild\nola\n\n\n\n\n\n\n/post vendo\n")},
          {"seed-crlf", FromText("um\r\ndois\r\r\n\r\n")},
          {"seed-long", FromText(std::string(300, 'x') + "\n" + std::string(255, 'y'))},
          {"seed-zero", FromText(std::string("a\0b\nc", 5))},
          {"seed-eleven", FromText("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n")}};
}

// The update helper's staged plans: [plan byte, then "path\tcontent"
// lines]; a data update, the client alone, damaged signatures, a missing
// candidate with live files to roll back, refused paths and another mode.
Seeds UpdateHelperInstallSeeds() {
  // Writes the plan byte and the records unchanged. The records are text, so the tab between path
  // and content and the line end between files must not occur inside either of them.
  auto seed = [](uint8_t plan, const std::string& records) {
    Bytes bytes{plan};
    bytes.insert(bytes.end(), records.begin(), records.end());
    return bytes;
  };
  // The plan byte is put together from bits: 4 | 8 is the data update with damaged signatures, 8 |
  // 16 the one with a candidate left out. The refused paths climb out at the start, are absolute,
  // or climb out from a folder inside; the file of the last seed has a path and no content at all.
  return {{"seed-data", seed(8, "Data\\Local\\a.txt\tnew a\ndata\\local\\b.txt\tnew b")},
          {"seed-data-with-client", seed(0, "Data\\Local\\a.txt\tnew a\nQxclient.exe\tnew client")},
          {"seed-client", seed(1, "Qxclient.exe\tnew client")},
          {"seed-damaged", seed(4 | 8, "Data\\Local\\a.txt\tnew a")},
          {"seed-missing-candidate", seed(8 | 16, "Data\\Local\\a.txt\tnew a\nData\\Local\\c.txt\tnew c")},
          {"seed-refused", seed(8, "..\\outside.txt\tx\n/etc/x\ty\nData\\Local\\..\\..\\z\tz")},
          {"seed-other-mode", seed(2, "Data\\Local\\a.txt\tnew a")},
          {"seed-no-mode", seed(3, "Data\\Local\\a.txt")}};
}

// The commands a download sends, passive and active, in pieces of 7 bytes
// (byte 0) and of 256, with a line past the limit.
Seeds DemoFtpCommandSeeds() {
  // A complete visit in the order a download client sends it: login, type, size, restart point,
  // passive mode, retrieval, leaving. Both whole-road seeds start with it, so the commands added
  // behind come after QUIT.
  const std::string road =
      "USER anonymous\r\nPASS ftp@example.com\r\nPWD\r\nTYPE I\r\nSIZE /Global/Payment/ProductTransfer/"
      "001.0000.000/IBSCategory.txt\r\nREST 0\r\nEPSV\r\nPASV\r\nRETR /Global/Payment/ProductTransfer/"
      "001.0000.000/IBSCategory.txt\r\nQUIT\r\n";
  // PORT gives the port as two numbers, high part first: 156 * 256 + 64 = 40000, the same port the
  // EPRT lines write out. The others try an address that is not the local one, port 0, and EPRT in
  // small letters with another separator.
  const std::string active = "EPRT |1|127.0.0.1|40000|\r\nEPRT |2|::1|40000|\r\nPORT 127,0,0,1,156,64\r\n"
                             "PORT 10,0,0,1,156,64\r\nPORT 127,0,0,1,0,0\r\neprt !1!127.0.0.1!9!\r\n";
  Bytes pieces = FromText(road + active);
  // The control byte goes in front once the text is complete. Pieces are one byte longer than it
  // says: 6 means 7 bytes, 63 means 64 and 255 means 256. A byte of 0 therefore still moves the
  // input on by one.
  pieces.insert(pieces.begin(), 6);
  // Behind the road stand commands that are known but not needed, a line ending in LF alone, a
  // verb that begins with a digit and one longer than FTP verbs are.
  Bytes whole = FromText(road + "CWD /Global\r\nCDUP\r\nMDTM x\r\nnoop\n1BAD\r\nTOOLONGVERB x\r\n");
  whole.insert(whole.begin(), 255);
  // With verb and line end this is 607 bytes in a single line. Sent in pieces of 64 bytes the
  // limit is passed while the line end is still to come, so the server has to decide before it has
  // seen a whole line.
  Bytes overlong = FromText("USER " + std::string(600, 'a') + "\r\n");
  overlong.insert(overlong.begin(), 63);
  return {{"seed-road-pieces", pieces}, {"seed-road-whole", whole}, {"seed-overlong", overlong}};
}

Seeds MixExpansionFrameSeeds() {
  // Byte 0 picks the frame kinds the rest is fed as.
  const auto with = [](uint8_t pick, const Bytes& frame) {
    Bytes out = {pick};
    out.insert(out.end(), frame.begin(), frame.end());
    return out;
  };
  qx::test::MixRuleFields rule;
  // Lowest and highest are set to the same value, so the rule asks for exactly type 5 and exactly
  // two pieces. A rule with the lower bound above the upper one would match nothing.
  rule.typeMin = rule.typeMax = 5;
  rule.countMin = rule.countMax = 2;
  qx::test::MixDetailsFields details;
  details.currency = 0x85;
  // Group 14, index 13, as a type number 14 * 512 + 13 = 7181. The jewel bank seeds further down
  // use the same number.
  details.specialItemA = 14 * 512 + 13;
  details.bonusPerSpecialA = 10;
  details.rules = {rule, rule};
  const std::vector<qx::test::MixBoxEntry> box = {{0, qx::test::MakeItemBytes(5)}, {7, qx::test::MakeItemBytes(5)}};
  // Each kind of frame comes once with its true count and once with a larger one: one recipe said
  // to be 200, two rules said to be 90, two box entries said to be 120. Recipe 300 does not fit in
  // one byte and so needs the wider number field.
  return {{"seed-list", with(1, qx::test::MakeMixRecipeListFrame({{3, "Wings"}, {300, "Wide"}}))},
          {"seed-list-overcount", with(1, qx::test::MakeMixRecipeListFrame({{3, "Wings"}}, 200))},
          {"seed-details", with(10, qx::test::MakeMixRecipeDetailsFrame(details))},
          {"seed-details-overcount", with(2, qx::test::MakeMixRecipeDetailsFrame(details, 90))},
          {"seed-box", with(4, qx::test::MakeMixBoxContentsFrame(box))},
          {"seed-box-overcount", with(12, qx::test::MakeMixBoxContentsFrame(box, 120))}};
}

Seeds CapeListSeeds() {
  qx::test::CapeListWriter list;
  // End writes the closing line and has to come last, as a reader takes it for the end of the
  // list. Both lists begin with an entry left at its defaults, so reading one is tried with either
  // kind of line end.
  list.Entry({}).Entry({12, 30, 1, 1, 0, 1, "a.jpg", "b.jpg", "c.jpg", "d.jpg"}).End();
  qx::test::CapeListWriter windows;
  windows.WindowsLineEnds().Entry({}).End();
  return {{"seed-list", FromText(list.Text())}, {"seed-windows", FromText(windows.Text())},
          {"seed-record", qx::test::CapeRecord(12 * 512 + 29, 1, 0, 1, "main.jpg", "glow.jpg")}};
}

Seeds WingFxExpressionSeeds() {
  qx::test::CustomItemTextWriter file;
  // The second effect has a blank in its file name and therefore quotes around it; without them
  // the name would count as two fields and push the expressions one place along. The other columns
  // hold expressions of different kinds, from a plain number to a call that reads the time.
  file.Comment(" wing effects")
      .WingFx({12, 5, 3, 0, 15, "flare.jpg", "Pulse160598B(-3)*0.6+0.2", "1", "rand@1A%50/100", "0.3"})
      .WingFx({12, 5, 7, 4, 9, "\"star two.jpg\"", "Range160667E(1,6,10,0)", "Sin968C15(WorldTime/500)", "1",
               "Abs15F9412(-0.5)"});
  // seed-calls packs the harder spots of the grammar into one line: a nested call, a minus before
  // a bracket, two minus signs in a row, a hex number after % and a number that starts with its
  // decimal point.
  return {{"seed-file", FromText(file.Text())},
          {"seed-pulse", FromText("Pulse160598B(-3,90)*trunc(WorldTime%1000)/1000")},
          {"seed-calls", FromText("f32(f64(2))*-(1+2)--3%0x10+.5e1")},
          {"seed-rand", FromText("rand@FFFFFFFFF+rand")}};
}

Seeds CustomItemFileSeeds() {
  qx::test::CustomItemTextWriter file;
  // The same item gets two glows, the second with two more fields, and the last line has a
  // negative one there. The optional fields come as one text, so a line can end before them.
  file.Comment(" glows").Glow(12, 5, 0.5f, 0.7f, 1.0f).Glow(12, 5, 1.0f, 0.2f, 0.2f, "0 1").Glow(0, 1, 2.0f, 2.0f, 2.0f, "0 -1");
  qx::test::CustomItemTextWriter windows;
  windows.WindowsLineEnds().Glow(15, 511, 0.1f, 0.2f, 0.3f, "0");
  // 1e50 lies beyond what a float can hold and becomes infinity there, and 99999999999 is beyond
  // 32 bits. Claw lines come with and without their last field of two numbers.
  return {{"seed-file", FromText(file.Text())}, {"seed-windows", FromText(windows.Text())},
          {"seed-huge", FromText("1 1 1e50 2 3 4 99999999999\n")},
          {"seed-claws", FromText(qx::test::CustomItemTextWriter().Comment(" claws").Claw(2, 30, "claw_L", "claw_R", "3 12")
                                      .Claw(2, 31, "a", "b").Text())}};
}

Seeds MasterSkillFileSeeds() {
  const qx::test::Mask3& mask = qx::test::TestXorMask3();
  const Bytes tree = qx::test::WriteMasterSkillTreeFile(qx::test::SampleMasterNodes(), mask, 0x1234);
  // The tooltip texts are format strings that get their numbers later, with different conversions:
  // three whole numbers in the first, a signed decimal in the second. Writing the row twice gives
  // two tooltips with the same key.
  qx::test::MasterTooltipRow tip{301, 4, "Rank %d %d/%d", "Dano +%.1f%%", "%d ponto", "link", "", "", ""};
  Bytes tips = qx::test::WriteMasterSkillTooltipFile({tip, tip}, mask, 0x1234);
  // Keeps two records of 616 bytes, 1232 in all. A checksum left in the seed would stand in the
  // place where the target puts its own.
  tips.resize(2 * 616);  // the first records only: the target puts the checksum behind them
  return {{"seed-tree", tree}, {"seed-tooltips", tips}, {"seed-short", Bytes(40, 0x05)}};
}

Seeds RirUrazMessageSeeds() {
  return {{"seed-state", qx::test::RirUrazStateMessage(1, 3)},
          {"seed-altars", qx::test::RirUrazAltarsMessage(40, {0x11, 0x10, 0x01, 0x00, 0x12})},
          {"seed-contract", qx::test::RirUrazContractMessage(1, 0x21, 318)},
          {"seed-boss", qx::test::RirUrazBossMessage(60, 2)},
          {"seed-result", qx::test::RirUrazResultMessage(4, 5000)},
          {"seed-ranking", qx::test::RirUrazRankingMessage({{0, "Halvard", 900, 2}, {6, "Beyond", 5, 1}}, 4)},
          {"seed-strike", qx::test::RirUrazStrikeMessage(116, 30, 40)}};
}

// The sample is built a second time for the undamaged file, so the changes to the first copy do
// not get into it. One block claims 500 tips, and the other has a tip of 64 letters.
Seeds SlideTipSeeds() {
  qx::test::SlideTipFileSpec damaged = qx::test::SampleSlideTips();
  damaged.blocks[0].countOverride = 500;
  damaged.blocks[1].tips = {std::string(64, 'x')};
  const Bytes sample = qx::test::WriteSlideTipFile(qx::test::SampleSlideTips(), qx::test::TestXorMask3());
  // The short seed is the first 100 bytes of the good file, so it starts correctly and breaks off
  // later.
  return {{"seed-sample", sample},
          {"seed-damaged", qx::test::WriteSlideTipFile(damaged, qx::test::TestXorMask3())},
          {"seed-short", Bytes(sample.begin(), sample.begin() + 100)}};
}

Seeds PacketListSeeds() {
  // The last record has its numbers in falling order, 9 before 3, so no level can lie between
  // them. The second seed declares 255 records and carries these four; the third asks for list 12.
  const std::vector<qx::test::BracketSpec> records = {{0, 1, 49, 0}, {2, 0, 10, 1}, {1, 50, 400, 2}, {0, 9, 3, 3}};
  return {{"seed-list", qx::test::BracketListFrame(2, records)},
          {"seed-count-beyond-frame", qx::test::BracketListFrame(5, records, 255)},
          {"seed-index-12", qx::test::BracketListFrame(12, records)}};
}

// Spot-marker chunks, each after its 16-bit big-endian length.
Bytes SpotMarkerChunk(int world, uint32_t version, int sequence, int total, uint8_t flags, int records) {
  // The two zeros after 0xC2 keep the place of the size, which is known once the records are in.
  // The fields up to the records take 18 bytes: 5 of frame header and sub-code, 2 of world, 4 of
  // version, 4 for part and total, 1 of flags and 2 for the count.
  Bytes b = {0xC2, 0, 0, 0xF3, 0xD6, static_cast<uint8_t>(world), static_cast<uint8_t>(world >> 8)};
  // World, version, part, total and count go low byte first, while the frame's size at the end
  // goes high byte first. Version 7 is written as 7, 0, 0, 0.
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(version >> (8 * i)));
  for (int v : {sequence, total}) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
  }
  b.push_back(flags);
  b.push_back(static_cast<uint8_t>(records));
  b.push_back(static_cast<uint8_t>(records >> 8));
  for (int r = 0; r < records; ++r) {
    const uint8_t kind = r % 2 == 0 ? 1 : 0;
    // A record is 11 bytes. Its first holds the running number, so with up to 256 records in a
    // chunk the numbers stay different; the largest chunk made here has 200. The last byte
    // switches between 1 and 0, so both kinds occur in any chunk of two or more.
    const Bytes record = {static_cast<uint8_t>(r), 0, 251, 0, 0, 0, 128, 118, 130, 120, kind};
    b.insert(b.end(), record.begin(), record.end());
  }
  // Has to come after the last record is in, as it writes the final length. With 200 records that
  // is 18 + 200 * 11 = 2218, or 0x08AA, so the bytes are 0x08 and 0xAA.
  b[1] = static_cast<uint8_t>(b.size() >> 8);
  b[2] = static_cast<uint8_t>(b.size());
  return b;
}

Bytes SpotMarkerRun(const std::vector<Bytes>& chunks) {
  Bytes out;
  for (const Bytes& c : chunks) {
    // The length goes high byte first in front of the chunk. A chunk with two records is 40 bytes
    // and gets 0x00, 0x28. Two bytes allow 65535, far above the largest chunk of this corpus.
    out.push_back(static_cast<uint8_t>(c.size() >> 8));
    out.push_back(static_cast<uint8_t>(c.size()));
    out.insert(out.end(), c.begin(), c.end());
  }
  return out;
}

Seeds SpotMarkerSeeds() {
  // The flags mark the ends of a run: 1 for the first chunk, 0 in the middle, 2 for the last, and
  // 3 when one chunk is both. The three-chunk seed follows that pattern. The out-of-order seed
  // starts a run of two, then sends the second part under another version, then a complete run for
  // another world, so the first run is never finished.
  return {{"seed-one-chunk", SpotMarkerRun({SpotMarkerChunk(2, 7, 0, 1, 3, 2)})},
          {"seed-three-chunks", SpotMarkerRun({SpotMarkerChunk(2, 7, 0, 3, 1, 200), SpotMarkerChunk(2, 7, 1, 3, 0, 5),
                                               SpotMarkerChunk(2, 7, 2, 3, 2, 1)})},
          {"seed-out-of-order", SpotMarkerRun({SpotMarkerChunk(2, 7, 0, 2, 1, 1), SpotMarkerChunk(2, 8, 1, 2, 2, 1),
                                               SpotMarkerChunk(3, 7, 0, 1, 3, 1)})}};
}

// The first byte 0 reads the file as it stands, 1 appends the right checksum.
Seeds MiniMapMarkerSeeds() {
  const Bytes good = qx::test::MakeMiniMapMarkerFile(qx::test::SampleMiniMapMarkers(), qx::test::kTestMiniMapMarkerKey);
  // A hundred markers with 100 letters of text apiece fill the text field to its end, which leaves
  // a reader no closing zero to rely on.
  std::vector<qx::test::MarkerSpec> full(100, qx::test::MarkerSpec{6, -1, 256, std::string(100, 'x')});
  const Bytes fullFile = qx::test::MakeMiniMapMarkerFile(full, qx::test::kTestMiniMapMarkerKey);
  // A leading 1 has the target append the checksum, so the four bytes of the old one are cut off
  // first; otherwise they would count as content. That way the filler seed gets past the checksum
  // too and its senseless fields reach the reader. seed-short is led by 0 and lacks one byte, so
  // it is seen as it stands.
  return {{"seed-sample", Join({{0}, good})},
          {"seed-short", Join({{0}, Bytes(good.begin(), good.end() - 1)})},
          {"seed-full-rechecked", Join({{1}, Bytes(fullFile.begin(), fullFile.end() - 4)})},
          {"seed-garbage-rechecked", Join({{1}, Bytes(11645, 0xA5)})}};
}

Seeds LoadingProfileSeeds() {
  // Twelve reports and twelve times belong to the stated count of 12. The other seeds break that:
  // a count of 11, three times where twelve are due, and lists of two and one.
  const std::vector<long long> reports(12, 40);
  const std::vector<long long> ms = {310, 20, 45, 80, 120, 64, 33, 12, 900, 5, 7, 1};
  return {{"seed-good", FromText(qx::test::LoadingProfileText("v2", 12, reports, ms))},
          {"seed-eleven", FromText(qx::test::LoadingProfileText("v2", 11, std::vector<long long>(11, 1), ms))},
          {"seed-short", FromText(qx::test::LoadingProfileText("v2", 12, reports, {1, 2, 3}))},
          {"seed-negative", FromText(qx::test::LoadingProfileText("v2", 12, {-5, 2147483647}, {4294967295LL}))}};
}

Seeds ServerListSeeds() {
  std::vector<qx::test::ServerListRecordSpec> records = qx::test::SampleServerGroups();
  // Written before the records are changed, so this is the intact file; moved below the next two
  // lines it would carry their damage. The truncated seed is cut from it as well.
  const Bytes sample = qx::test::WriteServerListFile(records, qx::test::TestXorMask3());
  records[0].description = std::string(1500, 'x');
  // Makes the stated length of the second group -3. Behind a description of 1500 letters in the
  // first group the reader has to get its position right and then meet a length that would lead it
  // backwards.
  records[1].lengthOverride = -3;
  return {{"seed-sample", sample},
          {"seed-long-and-negative", qx::test::WriteServerListFile(records, qx::test::TestXorMask3())},
          {"seed-truncated", Bytes(sample.begin(), sample.end() - 5)}};
}

// The first byte picks the file (0 dialogue, 1 progress, 2 words) or 3, an 0xF6 answer.
// Byte 0 picks the answer (and bit 2 the append flag), then the frame's
// bytes after its sub-code.
Seeds QuestSystemAnswerSeeds() {
  const auto seed = [](uint8_t pick, const Bytes& frame) {
    Bytes out{pick};
    // Skips header and sub-code together: three bytes and one for C1, four and one for C2. The
    // quest frames are made in either framing depending on the kind, so the first byte has to be
    // asked.
    const size_t from = frame[0] == 0xC1 ? 4 : 5;
    out.insert(out.end(), frame.begin() + static_cast<std::ptrdiff_t>(from), frame.end());
    return out;
  };
  qx::test::QuestEntryFields wolves;
  wolves.questId = 11;
  wolves.pinned = 1;
  wolves.repeatKind = 0x82;
  wolves.world = 3;
  wolves.objectives = {{"Lobos", 2, 5}, {"Peles", 0, 3}};
  // The copy keeps its two objectives and states nine. As it is the second entry in its list, the
  // reader comes to it with a good entry already taken in.
  qx::test::QuestEntryFields overcounted = wolves;
  overcounted.questId = 12;
  overcounted.objectiveCount = 9;
  qx::test::QuestDetailFields detail;
  detail.questId = 11;
  detail.requirementText = "Nivel 10";
  detail.objectives = {{"Lobos", 2, 5}};
  // Creates two rewards at their defaults, which the lines below fill in part. Indexing them
  // before this call would reach into an empty list.
  detail.rewards.resize(2);
  detail.rewards[0].value1 = 5000;
  detail.rewards[1].type = 2;
  detail.rewards[1].value1 = 14;
  detail.rewards[1].value2 = 13;
  detail.rewards[1].customText = "Joia";
  detail.description = "Os lobos do vale.";
  detail.note = "Nota";
  detail.alert = "Alerta";
  qx::test::QuestDetailFields elevenRewards = detail;
  // Replaces the two rewards by eleven empty ones and keeps the rest of the detail, so the frame
  // differs from seed-detail in its rewards alone.
  elevenRewards.rewards.assign(11, {});
  // Bit 2 of the pick is the append flag: 4 is the list appended to what is there, and 6 is the
  // progress answer with that bit set. The list, the progress and the target answers have a
  // partner that is out of step: 40 entries stated for one, objective index 5, and kind 3 with
  // 0xFFFF for monster and world.
  return {{"seed-list-open", seed(0, qx::test::MakeQuestListFrame(0x01, {wolves, overcounted}))},
          {"seed-list-append", seed(4, qx::test::MakeQuestListFrame(0x02, {wolves}, 1, 257))},
          {"seed-list-overcounted", seed(0, qx::test::MakeQuestListFrame(0x00, {wolves}, 0, 0, 30, 1, 40))},
          {"seed-detail", seed(1, qx::test::MakeQuestDetailFrame(detail))},
          {"seed-detail-eleven-rewards", seed(1, qx::test::MakeQuestDetailFrame(elevenRewards))},
          {"seed-progress", seed(6, qx::test::MakeQuestProgressFrame(11, 2, 1, 3, 3))},
          {"seed-progress-index-five", seed(2, qx::test::MakeQuestProgressFrame(11, 2, 5, 3, 3))},
          {"seed-targets", seed(3, qx::test::MakeQuestTargetsFrame({{.monsterType = 12, .world = 3, .minLevel = 0, .kind = 1, .reserved = 0},
                                                                {.kind = 2, .reserved = 0}}))},
          {"seed-targets-kind-three", seed(3, qx::test::MakeQuestTargetsFrame({{.monsterType = 0xFFFF, .world = 0xFFFF, .minLevel = 0, .kind = 3, .reserved = 0}}))}};
}

// Byte 0 picks the guild manager's answer (mod 3: A8, A9, B6; bit 2 keeps
// the state before), then the frame's bytes after its sub-code.
// The emblem answers: byte 0 picks (0 information, 1 part, 2 upload result,
// 3 an image; bit 2 keeps the entries), then the body after the sub-code.
Seeds GuildEmblemSeeds() {
  // Appends the lowest width bytes of the value, lowest first, so 5000 in four bytes is 0x88,
  // 0x13, 0, 0. Bits above the width are dropped without notice; a value has to fit the width it
  // is given.
  const auto le = [](Bytes& b, uint32_t value, int width) {
    for (int i = 0; i < width; ++i) b.push_back(static_cast<uint8_t>(value >> (8 * i)));
  };
  Bytes info{0};
  // Emblem number, digest, size and number of parts. 5000 bytes in parts of 4096 make two parts,
  // which is the count given here.
  le(info, 77, 4), le(info, 0x1234ABCD, 4), le(info, 5000, 4), le(info, 2, 2);
  Bytes oversized{0};
  // 786433 is one more than 768 * 1024, and 193 parts is the number such a size needs at 4096
  // bytes a part. Size and count agree, so the size itself is what has to be turned down.
  le(oversized, 77, 4), le(oversized, 0x1234ABCD, 4), le(oversized, 786433, 4), le(oversized, 193, 2);
  Bytes miscounted{0};
  // The size is back at 5000, which takes two parts, but 40 are announced. Here both numbers are
  // harmless alone and do not fit together.
  le(miscounted, 77, 4), le(miscounted, 0x1234ABCD, 4), le(miscounted, 5000, 4), le(miscounted, 40, 2);
  Bytes part{5};
  // Part 1 is the second and last: 5000 - 4096 leaves the 904 bytes it carries. The first byte, 5,
  // is pick 1 with the bit that keeps the entries, so the part can meet an emblem announced
  // before.
  le(part, 77, 4), le(part, 0x1234ABCD, 4), le(part, 1, 2), le(part, 904, 2);
  part.insert(part.end(), 904, 0x5A);
  Bytes image{3};
  // The pixel buffer must be width times height times channels, 8 * 8 * 4 = 256 bytes. The second
  // picture is 1024 wide and two high, so it breaks the width limit with little data.
  const Bytes png = qx::test::EncodePng(8, 8, 4, Bytes(8 * 8 * 4, 90));
  image.insert(image.end(), png.begin(), png.end());
  Bytes large{3};
  const Bytes wide = qx::test::EncodePng(1024, 2, 4, Bytes(1024 * 2 * 4, 90));
  large.insert(large.end(), wide.begin(), wide.end());
  return {{"seed-info", info},           {"seed-info-oversized", oversized}, {"seed-info-miscounted", miscounted},
          {"seed-part", part},           {"seed-result", Bytes{2, 0}},       {"seed-image", image},
          {"seed-image-too-large", large}};
}

Seeds GuildManagerAnswerSeeds() {
  const auto seed = [](uint8_t pick, const Bytes& frame) {
    Bytes out{pick};
    // Drops a fixed five bytes, four of C2 header and the sub-code. The frames passed in have to
    // be C2; with a C1 frame the first byte of the body would be lost.
    out.insert(out.end(), frame.begin() + 5, frame.end());
    return out;
  };
  qx::test::GuildManagerInfoFields info;
  info.taxes = {3, 2, 1};
  info.zen = 1250000;
  info.requirements[0] = {14, 13, 5};
  info.rows = {{"Halvard", 12, 3}, {"Brisa", 4, 1}};
  qx::test::GuildManagerInfoFields overcounted = info;
  overcounted.mode = 2;
  // Two rows are carried and 200 stated. The change is made on a copy, so seed-info keeps the
  // count that goes with its rows.
  overcounted.countByte = 200;
  qx::test::GuildGardenFields garden;
  garden.openGarden = 1;
  garden.initialPanel = 5;
  garden.hasOracle = 1;
  // The garden item has a name of 40 letters and a description of 150, long enough to fill their
  // fields, so the reader must take the end of the field for the end of the text.
  garden.items = {{7, 1, 1, 0, 10, 5, std::string(40, 'N'), std::string(150, 'D')}};
  return {{"seed-info", seed(0, qx::test::MakeGuildManagerInfoFrame(info))},
          {"seed-info-overcounted", seed(4, qx::test::MakeGuildManagerInfoFrame(overcounted))},
          {"seed-ranking", seed(1, qx::test::MakeGuildRankingFrame(2, {{"Boreal", 4800000}, {"Aurora", 7}}))},
          {"seed-ranking-overcounted", seed(1, qx::test::MakeGuildRankingFrame(0, {{"Boreal", 1}}, 90))},
          {"seed-garden", seed(2, qx::test::MakeGuildGardenFrame(garden))}};
}

// Byte 0 picks the framing (bit 0: C2), then the frame's bytes after its sub-code.
Seeds DailyRewardAnswerSeeds() {
  const auto seed = [](const Bytes& frame) {
    // The leading 1 says C2 for the frames made here, and five bytes of header and sub-code are
    // dropped to match. The short C1 seed does not use this helper and writes its 0 itself.
    Bytes out{1};
    out.insert(out.end(), frame.begin() + 5, frame.end());
    return out;
  };
  qx::test::DailyRewardStateFields open;
  open.dayCount = 4;
  // Four of the days are filled, with a gap at 2 and 3 that stays at the defaults. 0xFFFF in the
  // second place stands where an entry has no item; day 4 has one, 14 * 512 + 13 = 7181.
  open.entries[0] = {3, 0xFFFF, 0, 1, 0, -5};
  open.entries[1] = {1, 0xFFFF, 0, 1, 0, 500};
  open.entries[4] = {0, 14 * 512 + 13, 15, 3, 4320, 0};
  open.entries[5] = {0, 0xFFFF, 0, 1, 0, 0};
  qx::test::DailyRewardStateFields overcounted = open;
  overcounted.dayCount = 30;
  overcounted.claimedToday = 7;
  // The one-byte-short frame is asked for by its size, 264, and not cut afterwards, so the size in
  // its header agrees with what is sent and just the state inside is incomplete.
  return {{"seed-state", seed(qx::test::MakeDailyRewardStateFrame(open))},
          {"seed-day-count-above-cycle", seed(qx::test::MakeDailyRewardStateFrame(overcounted))},
          {"seed-one-byte-short", seed(qx::test::MakeDailyRewardStateFrame(open, 264))},
          {"seed-short-c1", Bytes{0, 1, 1, 0, 3}}};
}

// Byte 0 picks the answer (bit 0: A5) and keeps the state (bit 1), then the
// frame's bytes after its sub-code.
Seeds SeasonPassAnswerSeeds() {
  const auto seed = [](uint8_t pick, const Bytes& frame) {
    Bytes out{pick};
    out.insert(out.end(), frame.begin() + 5, frame.end());
    return out;
  };
  qx::test::SeasonHeaderFields header;
  header.premiumPrice = 500;
  header.thresholds = {0, 0, 1000, 2000, 3000};
  qx::test::SeasonRewardFields free3;
  free3.level = 3;
  // Copies the level 3 reward and moves it to level 40. seed-header-rewards sends the level 3
  // reward twice and this one after it, a repeated level and a high one in one list.
  qx::test::SeasonRewardFields high = free3;
  high.level = 40;
  qx::test::SeasonMissionFields mission;
  mission.id = 500;
  mission.title = "Caça";
  mission.description = "Caça: derrote monstros";
  // A second mission that differs in its number alone, 4000 against 500, so it tests the range of
  // numbers and not the texts.
  qx::test::SeasonMissionFields beyond = mission;
  beyond.id = 4000;
  qx::test::SeasonHeroFields hero;
  hero.level = 4;
  hero.progress = {{500, 3, 1, 2}, {300, 1, 0, 1}};
  // Bit 0 picks the progress answer and bit 1 keeps the state. seed-progress, 3, therefore arrives
  // where missions may already be known, and seed-progress-first, 1, where nothing is. One reward
  // is stated as 9, and one mission as 3.
  return {{"seed-header-rewards", seed(0, qx::test::MakeSeasonHeaderFrame(header, {free3, free3, high}))},
          {"seed-header-overcounted", seed(0, qx::test::MakeSeasonHeaderFrame(header, {free3}, 9))},
          {"seed-missions", seed(2, qx::test::MakeSeasonMissionsFrame(false, {mission, beyond}))},
          {"seed-missions-append", seed(2, qx::test::MakeSeasonMissionsFrame(true, {mission}, 3))},
          {"seed-progress", seed(3, qx::test::MakeSeasonProgressFrame(hero))},
          {"seed-progress-first", seed(1, qx::test::MakeSeasonProgressFrame(hero, 7))}};
}

// Byte 0 picks C2 (bit 0) and keeps the state (bit 1), then the frame's
// bytes after its sub-code.
Seeds PartySearchAnswerSeeds() {
  const auto seed = [](uint8_t pick, const Bytes& frame) {
    Bytes out{pick};
    // These answers come in both framings, so the header length is taken from the first byte: four
    // bytes with the sub-code for C1, five for C2.
    out.insert(out.end(), frame.begin() + (frame[0] == 0xC1 ? 4 : 5), frame.end());
    return out;
  };
  qx::test::PartySearchEntryFields open;
  open.leader = "Brisa";
  qx::test::PartySearchEntryFields longName = open;
  // Fifteen letters, more than the ten that names have elsewhere in these frames, so the name
  // reaches the end of its field with no zero to close it.
  longName.leader = "Nomebemcomprido";
  // The empty list is sent with 3: it is C2 and the state before is kept, so an answer without
  // entries has to replace a list that may hold some. The overcounted one states 50 entries and
  // carries one.
  return {{"seed-settings", seed(0, qx::test::MakePartySearchSettingsFrame({}))},
          {"seed-list", seed(1, qx::test::MakePartySearchListFrame({open, longName}))},
          {"seed-list-overcounted", seed(1, qx::test::MakePartySearchListFrame({open}, 50))},
          {"seed-list-empty", seed(3, qx::test::MakePartySearchListFrame({}))},
          {"seed-follow", seed(0, qx::test::MakePartyFollowFrame(1, 130, 120, 0))},
          {"seed-follow-other-world", seed(2, qx::test::MakePartyFollowFrame(2, 10, 10, 2))}};
}

// Byte 0 picks C2 (bit 0) and keeps the store (bit 1), then the frame's
// bytes after its sub-code.
Seeds CollectionListSeeds() {
  const auto seed = [](uint8_t pick, const Bytes& frame) {
    Bytes out{pick};
    out.insert(out.end(), frame.begin() + 5, frame.end());
    return out;
  };
  qx::test::CollectionSetFields set;
  set.id = 301;
  set.name = "Guardiao";
  set.bonusText = "+5% HP  +10 Defesa  +1% Drop  +2 extra";
  // Three pieces: one in group 0 that is marked as collected, and two in group 1 that are not, so
  // the set is partly complete.
  set.pieces = {qx::test::CollectionPiece(0, 2, true), qx::test::CollectionPiece(1, 2), qx::test::CollectionPiece(1, 3)};
  qx::test::CollectionSetFields unterminated = set;
  // The name and the bonus text are filled to the end of their fields and have no closing zero. It
  // stands last in seed-list, where reading on would leave the frame.
  unterminated.name = std::string(40, 'N');
  unterminated.bonusText = std::string(140, 'B');
  // seed-list-short-size carries two sets and states two, but gives its size as 7 + 225 = 232
  // bytes. Whoever goes by the size finds fewer sets than the count says. The empty list keeps the
  // store, so it has to clear or leave what was there.
  return {{"seed-list", seed(1, qx::test::MakeCollectionListFrame({set, unterminated}, true))},
          {"seed-list-overcounted", seed(1, qx::test::MakeCollectionListFrame({set}, false, 70))},
          {"seed-list-short-size", seed(1, qx::test::MakeCollectionListFrame({set, set}, false, 2, 7 + 225))},
          {"seed-list-empty", seed(3, qx::test::MakeCollectionListFrame({}))}};
}

Seeds QuestDataSeeds() {
  const auto& mask = qx::test::TestXorMask3();
  // Takes the body by value and puts the kind in front of that copy. A caller can pass a finished
  // file or a short list of bytes alike.
  auto picked = [](uint8_t kind, Bytes body) {
    body.insert(body.begin(), kind);
    return body;
  };
  Bytes detail{0x0C, 0x01, 0x00, 0x01, 0x00, 5, 5, 3};
  // Eight bytes of fields, then room for five records of 24 bytes and five of 22: 8 + 120 + 110 =
  // 238 bytes. The two fives in the header are the counts of these records and have to change with
  // the sizes here.
  detail.resize(detail.size() + 5 * 24 + 5 * 22, 0x21);
  // The damaged words file gives two of its entries a stated length of their own, -7 and 2000,
  // which fit neither the text nor the file. The list answers state counts of 200 and 255 with a
  // few bytes behind them.
  return {{"seed-dialogue", picked(0, qx::test::WriteNpcDialogueFile(qx::test::SampleNpcDialogues(), mask))},
          {"seed-progress", picked(1, qx::test::WriteQuestProgressFile(qx::test::SampleQuestProgress(), mask))},
          {"seed-words", picked(2, qx::test::WriteQuestWordsFile(qx::test::SampleQuestWords(), mask))},
          {"seed-words-damaged",
           picked(2, qx::test::WriteQuestWordsFile({{1, "a", {}}, {2, "b", int16_t{-7}}, {3, "c", int16_t{2000}}}, mask))},
          {"seed-detail", picked(3, detail)},
          {"seed-current-list", picked(3, Bytes{0x1A, 200, 1, 0, 1, 0, 2, 0, 1, 0})},
          {"seed-pending-list", picked(3, Bytes{0x03, 0, 0, 0xFF, 0xFF, 1, 0, 1, 0})},
          {"seed-completed", picked(3, Bytes{0x0B, 0xFF, 0, 1, 0})}};
}

Seeds RenderGroupSeeds() {
  // Three lines go into one text: a group left at its defaults, a recipe for group 12 index 29 and
  // the closing word. The packed record names the same item as one number, 12 * 512 + 29 = 6173.
  qx::test::RenderGroupFileWriter file;
  file.Group({}).Recipe(12, 29, 3).Line("end");
  return {{"seed-groups", FromText(file.Text())}, {"seed-record", qx::test::GroupPackRecord(12 * 512 + 29, 1, 2, 3)}};
}

Seeds RenderEffectSeeds() {
  Bytes record = qx::test::GroupPackRecord(12 * 512 + 29, 1, 2, 3);
  // Pads the packed record with zeros to 64 bytes. The text seed names the same item the other
  // way, as 12 and 29, so both forms lead to one entry.
  record.resize(64, 0);
  return {{"seed-record", record}, {"seed-text", FromText("12 29 0 2 -1 1 0.5 0 1 -1 0 0 1\n")}};
}

Seeds ResolutionSeeds() {
  qx::test::ResolutionsXmlWriter xml;
  // Font sizes are given twice, the second time with a letter in place of a number, and the
  // resolution numbers jump from 0 to 3. The reader therefore has to keep the good size and not
  // count resolutions by their position.
  xml.FontName("Arial").Resolution(0, "640x480", 12).Resolution(3, "1280x1024", 14).FontSize("14").FontSize("x");
  return {{"seed-resolutions", FromText(xml.Text())}, {"seed-sample", FromText(qx::test::SampleResolutionsXmlText())}};
}

// Characters of two, three and four bytes, then single high bytes that form no valid UTF-8 and
// have to be taken as a code page. The last seed encodes the two halves of a surrogate pair as
// three bytes each, a form UTF-8 does not allow although it looks like it.
Seeds TextSeeds() {
  return {{"seed-utf8", FromText("Caf\xC3\xA9 \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80")},
          {"seed-cp1252", FromText("Ol\xE1 \x80 \x9F")},
          {"seed-surrogate", FromText("\xED\xA0\x80\xED\xB0\x80")}};
}

Seeds CharacterPartSeeds() {
  // Thirteen packed part values of a look packet (little-endian), then the
  // bytes are also read as a summon's name.
  const auto packed = [](std::initializer_list<uint32_t> values) {
    qx::test::ByteWriter out;
    for (uint32_t value : values) out.U32(value);
    // Fills up to 13 numbers with zeros, so any list gives 13 * 4 = 52 bytes and the later parts
    // count as bare. seed-dressed names eight numbers and gets five zeros. seed-all-set writes its
    // 52 bytes directly and has to stay the same length.
    for (size_t i = values.size(); i < 13; ++i) out.U32(0);
    return out.Take();
  };
  return {{"seed-bare", packed({})},
          {"seed-dressed", packed({0x00010203, 0x0F3F0307, 0x11223344, 0x00FF00FF, 0x80000001, 7, 9, 12})},
          {"seed-all-set", Bytes(52, 0xFF)},
          {"seed-summon-name", FromText("Summoned %d of the hero")}};
}

Seeds ItemByteSeeds() {
  // 12 item bytes, a flags byte (bit 0 new drop), the item table record of the type.
  const auto seed = [](int type, uint8_t level, uint8_t durability, uint8_t option, uint8_t ancient, uint8_t flags,
                       qx::test::ItemTableRow row) {
    // Spreads the type over three places: its low eight bits in byte 0, bit 8 as the top bit of
    // byte 3, and the group in the upper half of byte 5. Type 6173 is 12 * 512 + 29, which gives
    // 29 in byte 0, no top bit, and 0xC0 in byte 5.
    Bytes out(12, 0);
    out[0] = static_cast<uint8_t>(type & 255);
    out[1] = level;
    out[2] = durability;
    // The option shares its byte with bit 8 of the type, so callers must leave the top bit of the
    // option clear, as 0x7F and 0x53 do. With it set, the item would be read as another type, 256
    // higher.
    out[3] = static_cast<uint8_t>(option | ((type & 256) != 0 ? 0x80 : 0));
    out[4] = ancient;
    out[5] = static_cast<uint8_t>((type / 512) << 4);
    out.push_back(flags);
    // The row is a copy, so setting its type leaves the caller's row alone and makes record and
    // item bytes agree. That is how one sword row can serve type 5 and type 6173, and the potion
    // row the box.
    row.type = type;
    const Bytes record = qx::test::WriteItemTableRecord(row);
    out.insert(out.end(), record.begin(), record.end());
    return out;
  };
  qx::test::ItemTableRow sword;
  sword.name = "Sword";
  sword.level = 20;
  sword.damageMin = 10;
  sword.damageMax = 20;
  sword.skill = 20;
  sword.requireStrength = 50;
  sword.durability = 30;
  qx::test::ItemTableRow wing;
  wing.name = "Wings";
  wing.level = 180;
  wing.defense = 30;
  wing.requireLevel = 180;
  wing.kind = 25;
  qx::test::ItemTableRow potion;
  potion.name = "Potion";
  potion.value = 40;
  qx::test::ItemTableRow money;
  money.name = "Zen";
  // Byte 1 is the level byte with the flags it shares, and the seeds give it values from 0x10 to
  // 0xFF. Byte 2 is the durability, which goes up to 200 here; in seed-money the same places hold
  // what the fixture uses for an amount.
  return {{"seed-sword-excellent", seed(5, 0xFF, 30, 0x7F, 1, 1, sword)},
          {"seed-wing-high", seed(6147, 0x7B, 200, 0x3F, 0, 0, wing)},
          {"seed-potion", seed(7168, 0x18, 3, 0, 0, 1, potion)},
          {"seed-money", seed(7183, 0x10, 0x27, 0, 0x10, 1, money)},
          {"seed-custom-option", seed(6173, 0x87, 1, 0x53, 2, 0, sword)},
          {"seed-box", seed(7179, 0x28, 1, 0, 0, 1, potion)}};
}

// The first byte sets the field up and the second is the limit: 8 for typing, 0 for the password
// and 16 for the text of several lines. Operations that take characters have them right behind, so
// an operation at the end of the input finds none.
Seeds TextEditSeeds() {
  // Setup, length limit, then operations with their characters.
  return {{"seed-typing", {0x00, 0x08, 0x00, 'a', 0x00, 'b', 0x02, 0x03, 'x', 'y', 'z', 0x05, 0x06, 0x07}},
          {"seed-password", {0x41, 0x00, 0x00, '1', 0x01, '2', 0x03, 0x04, 0x05}},
          {"seed-multiline", {0x80, 0x10, 0x00, '\r', 0x00, 'q', 0x02, 0x02, 'a', '\n'}}};
}

Seeds WrappedImageSeeds() {
  // One pattern of 4 by 4 pixels is the source of all the pictures. The JPEG and the TGA go in
  // twice, bare and behind the prefix of their wrapped form, so a difference between the two can
  // come from the prefix alone.
  const Bytes pixels = qx::test::PatternPixels(4, 4, 3);
  const Bytes jpeg = qx::test::EncodeJpeg(4, 4, 3, pixels);
  const Bytes tga = qx::test::EncodeTga(4, 4, 3, pixels);
  return {{"seed-ozj", qx::test::WrapImage(jpeg, qx::test::kOzjPrefix)},
          {"seed-ozt", qx::test::WrapImage(tga, qx::test::kOztPrefix)},
          {"seed-png", qx::test::EncodePng(4, 4, 3, pixels)},
          {"seed-jpeg", jpeg},
          {"seed-tga", tga},
          {"seed-bmp", qx::test::EncodeBmp(4, 4, 3, pixels)},
          {"seed-hd-list", FromText("item.jpg 2\r\nsky.tga 4\r\n")}};
}

// Plain object lists (the target scrambles them itself for the loader): every
// record layout, the last model type and the first one past it, an empty list
// and one cut inside its last record.
Seeds WorldObjectListSeeds() {
  qx::test::WorldObjectSpec lit;
  lit.type = 12032;
  lit.position = {1250.0f, 3400.0f, 90.0f};
  lit.angle = {0.0f, 0.0f, 45.0f};
  lit.lightEnable = 1;
  lit.light = {0.5f, 0.25f, 1.0f};
  // A copy of the lit object with the type one higher. Everything else is equal, which puts the
  // pair on either side of the last valid type.
  qx::test::WorldObjectSpec past = lit;
  past.type = 12033;
  qx::test::WorldObjectSpec plain;
  plain.type = 31;
  plain.position = {100.0f, 200.0f, 0.0f};
  Bytes cut = qx::test::WorldObjectPlainBytes(3, 132, {plain, lit});
  // Cuts five bytes off the list, so the first record is whole and the last is not, although the
  // count in the header still includes it.
  cut.resize(cut.size() - 5);
  // The first argument is the version and selects the record layout. The light values set above
  // are written where a layout has room for them; the same objects can so be used for every
  // version.
  return {{"seed-version0", qx::test::WorldObjectPlainBytes(0, 2, {plain, past})},
          {"seed-version1", qx::test::WorldObjectPlainBytes(1, 4, {plain, lit})},
          {"seed-version2", qx::test::WorldObjectPlainBytes(2, 9, {lit})},
          {"seed-version3-lit", qx::test::WorldObjectPlainBytes(3, 132, {plain, lit, past})},
          {"seed-empty", qx::test::WorldObjectPlainBytes(3, 10, {})},
          {"seed-cut", cut}};
}

// Layout files: the party window's elements with a catalogue, rectangles
// in both forms, the file the sample folder ships, values of the wrong
// type, and a file cut in the middle.
Seeds LayoutFileSeeds() {
  using qx::test::JsonNode;
  // The catalogue gives a picture a short name, with its file, its source rectangle and the
  // scalable mark; the window refers to it as "frame" instead of naming the file.
  JsonNode catalogue = JsonNode::Object();
  catalogue.Set("frame", qx::test::LayoutCatalogueEntry("Interface\\party_frame.tga")
                             .Set("scalable", JsonNode::Bool(true))
                             .Set("src", qx::test::LayoutRectArray(0, 0, 128, 256)));
  JsonNode title = qx::test::LayoutElement("#partywindow.title");
  // The title gives its rectangle as an object with named sides, the close button as an array of
  // four numbers, and the exit button as keys directly on the element. One file therefore takes
  // the reader through all three ways.
  title.Set("layout", qx::test::LayoutRectObject(10, 8, 120, 14));
  JsonNode close = qx::test::LayoutElement("partywindow.button.close", "button");
  close.Set("layout", qx::test::LayoutRectArray(150, 4, 16, 16)).Set("texture", JsonNode::String("Interface\\close.tga"));
  JsonNode exit = qx::test::LayoutElement("partywindow.button.member_exit", "button");
  exit.Set("x", JsonNode::Int(140)).Set("y", JsonNode::Int(40)).Set("width", JsonNode::Int(12));
  exit.Set("height", JsonNode::Int(12)).Set("rowStep", JsonNode::Int(24));
  JsonNode root = qx::test::LayoutElement("partywindow.frame", "window");
  root.Set("element", JsonNode::String("frame")).Set("size", qx::test::LayoutRectArray(0, 0, 180, 300));
  // The children go in once they are complete, and their order in the array is their order in the
  // file. rowStep on the exit button makes it a repeated element, 24 units from row to row.
  root.Set("children", JsonNode::Array().Push(title).Push(close).Push(exit));
  const std::string party = qx::test::LayoutFileText(root, catalogue);

  JsonNode wrong = qx::test::LayoutElement("wrong");
  // Keeps the names right and changes the kinds of value: a text for x, a bool for y, an object
  // where children should be an array, a number for a bool. The numbers 1e300 and -1e20 do have
  // the right kind but do not fit an integer, so they must be checked before they are converted.
  wrong.Set("layout", JsonNode::Object().Set("x", JsonNode::String("10")).Set("y", JsonNode::Bool(true)));
  wrong.Set("src", JsonNode::Array().Push(JsonNode::Number(1e300))).Set("children", JsonNode::Object());
  wrong.Set("scalable", JsonNode::Int(1)).Set("rowStep", JsonNode::Number(-1e20));
  // The last seed is the first half of the good file by length, which breaks off wherever that
  // falls, within nested objects.
  return {{"seed-party", FromText(party)},
          {"seed-party-shipped", FromText(qx::test::PartyWindowLayoutText())},
          {"seed-wrong-types", FromText(qx::test::LayoutFileText(wrong))},
          {"seed-catalogue-array", FromText("{\"elements\":[1,2],\"id\":\"top\",\"layout\":[0,0,640,480]}")},
          {"seed-cut", FromText(party.substr(0, party.size() / 2))}};
}

// The road byte (0 window script, 1 binding chunk, 2 descriptor), then the text.
Seeds HtmlPageRequestSeeds() {
  // Name and payload are split by the first zero, so the name must hold none. An empty payload is
  // allowed and leaves the zero as the last byte, as in seed-end-move.
  const auto request = [](const std::string& name, const std::string& payload) {
    Bytes out(name.begin(), name.end());
    out.push_back(0);
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
  };
  // seed-wide-numbers has 9007199254740993, which is 2^53 + 1 and cannot be held exactly by a
  // double, a number near the largest double, a negative zero, and a text with an escaped zero and
  // half of a surrogate pair. seed-deep nests 40 arrays. The name with ~ in front comes with
  // letters of several bytes and one byte that is not valid UTF-8.
  return {{"seed-named-action", request("fuzz.named", "[1,2,{\"a\":null}]")},
          {"seed-text-payload", request("fuzz.named", "abc")},
          {"seed-chat-command", request("client.send_chat_command", "\"/ajuda\"")},
          {"seed-begin-move", request("HtmlWindow.BeginMove", "{\"windowId\":\"fuzz\"}")},
          {"seed-end-move", request("RUDE.Window.EndMove", "")},
          {"seed-wide-numbers", request("windowId", "{\"windowId\":\"x\",\"n\":9007199254740993,\"f\":1e308,"
                                                    "\"g\":-0.0,\"s\":\"\\u0000\\ud800\"}")},
          {"seed-deep", request("fuzz.named", std::string(40, '[') + std::string(40, ']'))},
          {"seed-comments", request("fuzz.named", "/* page */ {\"a\": [1, 2] // end\n}")},
          {"seed-code-page", request("~fuzz.named", "{\"t\":\"\xD0\x9C\xD0\xB8\xD1\x80\",\"c\":\"\xE4\xB8\xAD\","
                                                    "\"b\":\"\xFF\"}")}};
}

Seeds ScriptWindowSeeds() {
  // Puts the road byte before the script text. The text goes in as it is, with no closing zero, so
  // its length comes from the size of the seed.
  const auto road = [](uint8_t byte, const std::string& text) {
    Bytes out{byte};
    out.insert(out.end(), text.begin(), text.end());
    return out;
  };
  // 0/0 and 1/0 give nan and infinity in Lua. In seed-runaway an error raised to stop the inner
  // loop is caught by pcall and the outer loop starts it again, so one error does not end the
  // script. In seed-children one node is its own child, and 60 levels each name the next one
  // twice: a walk without a limit would never end or take about 2^60 steps.
  return {{"seed-skin", road(0, qx::test::SampleSkinScriptText())},
          {"seed-guide", road(0, qx::test::SampleGuideScriptText())},
          {"seed-jewel-bank", road(0, qx::test::SampleJewelBankScriptText())},
          {"seed-ranking", road(0, qx::test::SampleRankingScriptText())},
          {"seed-event-timer", road(0, qx::test::SampleEventTimerScriptText())},
          {"seed-post-process", road(0, qx::test::SamplePostProcessScriptText())},
          {"seed-guild", road(0, qx::test::SampleGuildScriptText())},
          {"seed-hero-panel", road(0, qx::test::SampleHeroPanelScriptText())},
          {"seed-item-catalogue", road(0, qx::test::SampleItemCatalogueScriptText())},
          {"seed-graphics-settings", road(0, qx::test::SampleGraphicsSettingsScriptText())},
          {"seed-daily-list", road(0, qx::test::SampleDailyListScriptText())},
          {"seed-npc-talk-window", road(0, qx::test::SampleNpcTalkScriptText())},
          {"seed-soul-points", road(0, qx::test::SampleSoulPointsScriptText())},
          {"seed-master-tree", road(0, qx::test::SampleMasterTreeScriptText())},
          {"seed-window-api", road(1, "w = windows.create({id = 'a', start_open = true}) w.title = 'x' "
                                      "w:set_fade_duration(0/0) w:set_close_button_layout({width = -1}) "
                                      "h = tables.create('') tables.setheaders(h, {{field = '$idx'}, 7}) "
                                      "tables.setsource(h, 'k') binding.set('k', {rows = {{1}}}) w:add_object(h, 0, 0) "
                                      "w:add_tabs({tabs = {{name = 'A'}}}) w:add_table({bind = 'k'}) "
                                      "w:add_item_list({items = {{index = 14, count = 0}, {}}}) "
                                      "w:add_character_preview({bind = 'k'}) items.get_section_items(99, true) "
                                      "windows.create({id = 'a'}) pcall(w.open, w) windows.reload_all() "
                                      "htmlui.open('p', {id = 'p'}) htmlui.send('', {action = 'x'}) "
                                      "htmlui.on('e', nil) htmlui.emit('e', 1) rude.html.emit('none')")},
          {"seed-hero-modules", road(1, "sp = ui.import('soulpoints') sp.add(300) sp.add(-1) sp.get_rows() "
                                        "m = ui.import('master') m.get_header() m.render_tree(1, 0, 0, 0/0, 1/0) "
                                        "a = ui.import('attributes') a.get_global_text(-5) a.text_global('%s%n') "
                                        "p = ui.import('seasonpass') p.set_title({}) p.get_pass_ratio() "
                                        "p.claim(string.rep('x', 300))")},
          {"seed-widgets", road(2, "{kind = 'window', id = 'w', children = {"
                                   "{kind = 'meta_table', id = 't', source = 'k', columns = {{template = '{upper($a)}{'},"
                                   " {template = '{hex($b)} {commify(x)} {money($c)} {a,,b}'}}},"
                                   "{kind = 'table', id = 'p', bind = 'k', columns_bind = 'k', style = 7},"
                                   "{kind = 'gauge', id = 'g', value_bind = 'k', min = 0/0, max = 1/0},"
                                   "{kind = 'combo', id = 'c', items_bind = 'k', items = {1, {id = 'x'}}},"
                                   "{kind = 'checkbox', id = 'b', bind = 'k'},"
                                   "{kind = 'list', id = 'l', bind = 'k', current_bind = 'k', row_height = -5, items = {1}},"
                                   "{kind = 'input_text', id = 'i', bind = 'k', password = true, max_length = -1,"
                                   " texture = {path = 'a.tga', slice = 0/0}, slice_left = 1/0, hover_texture = 7,"
                                   " glow_texture = {path = 'b.tga', slice = {all = -1}}, focus_texture = {}}}}")},
          {"seed-previews", road(2, "{kind = 'window', id = 'w', children = {"
                                    "{kind = 'character_preview', id = 'p', angle = 0/0, zoom = 1/0, animation = -5,"
                                    " bind_preview = function() return {equipment = {1, 'x', {value = 2}}, class = 300} end},"
                                    "{kind = 'preview', id = 'q', bind = 'k'},"
                                    "{kind = 'selector', id = 's', max = -4, current = 99, max_bind = 'k', current_bind = 'k'},"
                                    "{kind = 'tabs', id = 't', bind = 'k', tabs = {{text = 1}, nil, {value = 'x'}}, panels = {{panel_id = 'p'}}},"
                                    "{kind = 'item_list', id = 'i', bind = 'k', row_height = -1, model_size = -9,"
                                    " items = {{count = 2}, {name = 'a', parts = {{kind = 'ICON', right = 3, w = 9}}}}}},"
                                    " on_open = function(id) local w = windows.find(id) if w then w:load_render_slots("
                                    "{render_slots = {{type = 'model'}, a = {w = 0/0}, [3.5] = {}}}) w:load_events({'x'}) end end}")},
          {"seed-html-window", road(1, "imports('package.windows') imports('package.actions') "
                                       "local w = createwinhtml('a/index.html', {id = 'h', w = 1/0, fade_time = 0/0,"
                                       " render_slots = {{x = 1}}, events = {ok = true}, data = {1, {2, {3}}}, start_open = true}) "
                                       "if w then w:load_events({events = {'y'}}) w:load_render_slots(5) w:close() end "
                                       "createwinhtml({path = ''}) createwinhtml(nil, {url = 'b'})")},
          {"seed-runaway", road(0, "while true do pcall(function() while true do end end) end")},
          {"seed-bindings", road(1, "local h = objects.create('label', {id = 'a', text = 'x'}) h:set({b = 1}) "
                                    "h:merge({c = 2}) objects.set_style(h, {color = 1}) h:destroy() "
                                    "binding.set('k', {1, 2}) actions.register('fuzz', function(p) error('x') end) "
                                    "jewelbank.request_withdraw(0, -1, 0) jewelbank.get_rows() "
                                    "pcall(SFObjectHandle.new().destroy) ui.default.style('button:hover', 'a.tga')")},
          {"seed-children", road(0, R"(local loop = {kind = "column", id = "loop"}
loop.children = {loop, {kind = "label", text_bind = "k", alpha = 0/0, width = math.huge}}
loop[1] = loop
local deep = {kind = "panel"}
local at = deep
for i = 1, 60 do local c = {kind = "row", {kind = "button", action = "fuzz"}}; at.children = {c, c}; at = c end
return {kind = "window", id = "kids", start_open = true, loop, deep,
  {kind = "image", texture = "../x.tga"}, {kind = "canvas", draw = function() error("x") end},
  {kind = "button", texture = {path = "a.tga", uw = 1e9, vh = -1}, default_disable = true},
  {kind = "checkbox"}, {kind = "tabs"}, {kind = "table"}, {kind = "Bogus"}, {type = "grid", rect = {"1", {}, 1/0}}}
)")},
          {"seed-prelude-builders", road(1, "local v = ui.window('fz', {size = {10, 10}, children = {{type = 'row', {type = 'label'}, children = {{type = 'button', action = 'fuzz'}}}, 5, {kind = 'nope'}}}) v:image('i', {texture = 'a.tga'}) v:canvas('c', {draw = function() error('x') end}) local t = {type = 'panel'} t.children = {t} ui.mount(v, t) ui.mount(v.native, {type = 'label'}, 'missing') v.native:add_obj(CreateObj('label', {alpha = 0/0})) v.native:add_obj('fz', {kind = 'column'}) v:edit('i', {style = {x = 1}}) ui.edit(v, {close_button = {x = 1}, bg = {1, 2}}) ui.center('a', {}) ui.rect() pcall(CreateObj, 1, 2, 3, 4)")},
          {"seed-descriptor", road(2, "{kind = 'window', id = 'w', rect = {1, 2, 3, 4}, position = {x = 9}, "
                                      "style = {}, hotkey = 'F1', ctrl = true, background_layers = "
                                      "{{texture = 'a.tga', mode = 'repeat_x', uw = 0.001}}, start_open = true}")}};
}

// Head index into the social target's list, the C2/scene byte, then the data after the head.
Seeds SocialAnswerSeeds() {
  // Head index, C2 byte, then a list with its count, 2, in the last place. The loop below must add
  // as many records as the count says; the same holds for the 3 in the guild list and the 2 in the
  // union list.
  Bytes party{7, 1, 0, 2};
  for (int i = 0; i < 2; ++i) {
    // A party record is 28 bytes. Just the first letter of the name is set, A or B, and the zeros
    // behind it end the name.
    Bytes record(28, 0);
    record[0] = static_cast<uint8_t>('A' + i);
    record[20] = 100;
    party.insert(party.end(), record.begin(), record.end());
  }
  Bytes guild{12, 1, 0, 3, 0, 0, 5, 0, 0, 0, 0, 'W', 'o', 'l', 'f', 0, 0, 0, 0, 0, 0, 0};
  // A guild member takes 13 bytes: ten for the name, one letter and nine zeros, and three more for
  // number, server and rank. The three members have equal bytes.
  for (int i = 0; i < 3; ++i) guild.insert(guild.end(), {'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0x95, 0x80});
  Bytes unionList{26, 1, 2, 1, 0, 0};
  for (int i = 0; i < 2; ++i) {
    // Filled with 0x11 so that no field is zero, then given a name of one letter at 33. The name's
    // eight bytes are the last of the record's 41 and have no zero in them, so the text must end
    // with the field.
    Bytes record(41, 0x11);
    record[33] = 'U';
    unionList.insert(unionList.end(), record.begin(), record.end());
  }
  return {
      {"seed-chat-party", {0, 0, 'O', 't', 'h', 'e', 'r', 0, 0, 0, 0, 0, '~', 'h', 'i', 0}},
      {"seed-chat-post", {0, 2, 'O', 't', 'h', 'e', 'r', 0, 0, 0, 0, 0, '$', '[', 'P', 'O', 'S', 'T', ']', ' ', '[', 'x', ']', ':', ' ', 'w'}},
      {"seed-bubble", {1, 0, 0x01, 0x2C, 'h', 'e', 'y', 0}},
      {"seed-whisper", {2, 0, 'O', 't', 'h', 'e', 'r', 0, 0, 0, 0, 0, 'p', 's', 's', 't', 0}},
      {"seed-whisper-failed", {3, 0, 0}},
      {"seed-notice-timed", {4, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'n', 0}},
      {"seed-notice-slide", {4, 0, 12, 2, 0, 100, 0, 1, 2, 3, 4, 10, 's', 0}},
      {"seed-party-invite", {5, 0, 0x01, 0x2C}},
      {"seed-party-list", party},
      {"seed-party-life", {9, 0, 3, 0x3F, 0xA5, 7}},
      {"seed-guild-list", guild},
      {"seed-guild-leave", {13, 0, 4}},
      {"seed-guild-assign", {16, 0, 4, 1}},
      {"seed-guild-info", Join({{17, 0, 0, 55, 0, 0, 0, 0}, Bytes(48, 0x21)})},
      {"seed-union-names", Join({{18, 0, 0, 1}, {0x01, 0x2C, 0, 0, 55, 0, 0, 0, 2, 'U', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}})},
      {"seed-war-begin", {21, 0, 'E', 'n', 'e', 'm', 'i', 'e', 's', 0, 0, 1}},
      {"seed-war-end", {22, 0, 9}},
      {"seed-relation-offer", {24, 0, 1, 1, 0x01, 0x2C}},
      {"seed-relation-result", {25, 0, 1, 2, 1, 0, 7}},
      {"seed-union-list", unionList},
      {"seed-union-kick", {27, 0, 1, 1}},
      {"seed-friend-list", Join({{28, 0, 0, 2, 20, 3}, Bytes(22, 'f')})},
      {"seed-letter", Join({{34, 0}, Bytes(103, 'l'), {2}})},
      {"seed-letter-text", Join({{35, 0, 0, 9, 0, 0xE8, 0x03}, Bytes(54, 0), {'t', 'e', 'x', 't'}})},
  };
}

// 0 (healthbar.json) or 1 (loading.json), then the file's text.
Seeds HudSkinFileSeeds() {
  // Chooses the file by the first byte; the JSON follows as it is. Raw string literals keep the
  // quotes of the JSON readable and mean that a backslash in them would be taken as written.
  const auto file = [](uint8_t which, const std::string& text) {
    Bytes seed{which};
    seed.insert(seed.end(), text.begin(), text.end());
    return seed;
  };
  // The health bar seed refers to its elements by name from two places, the hero and the monster,
  // and lists skins by class and by monster number. The others use the right keys with wrong kinds
  // of value, sizes of 1e300 that no integer can hold, a resolution with a zero width, and a file
  // that ends within a key.
  return {
      {"seed-healthbar", file(0, R"({"elements":{"plate":{"texture":"a.jpg","src":[0,0,60,12]},"life":{"texture":"a.jpg","src":[0,16,60,12]}},"player":{"life":[{"element":"plate","layout":[-40,0,80,10]},{"element":"life","layout":[-40,0,80,6],"source":"@life","skins":{"Hero":"life","Monster_7":"life","Monster_0":"plate"}}],"shield":[{"element":"life","source":"@shield"}]},"monster":{"life":[{"element":"plate"}]}})")},
      {"seed-healthbar-types", file(0, R"({"elements":{"a":{"texture":1,"src":"x"}},"player":{"life":{"element":"a"}}})")},
      {"seed-loading-logo", file(1, R"({"enable":true,"logo":{"texture":"logo.tga","center_y":0.44,"height":0.4},"bar":{"y":0.84,"size":[480,5]},"resolution":[1024,768]})")},
      {"seed-loading-image", file(1, R"({"enable":true,"frame":{"texture":"f.tga"},"background":{"left":"l.jpg","right":"r.jpg"},"bar":{"texture":"b.tga","size":[600,12],"offset":[212,40]},"resolution":[0,768]})")},
      {"seed-loading-types", file(1, R"({"enable":true,"logo":{"texture":"abcd","height":"x"},"bar":{"size":[1e300,-1e300]},"resolution":"hd"})")},
      {"seed-cut", file(1, R"({"enable":true,"logo":{"tex)")},
  };
}

// Notice lines of each form and just past their edges.
Seeds NoticeLineSeeds() {
  // The sender and the tag seed come in a normal and a long form, 23 letters in round brackets and
  // 27 in square ones, so the closing bracket lies far from the start. In seed-open there is no
  // closing bracket to be found.
  return {
      {"seed-sender", FromText("(Ana) [Guilda]: bom dia")},
      {"seed-sender-far", FromText("(" + std::string(23, 'n') + ") [G]: x")},
      {"seed-tip", FromText("[Dica] Use as pocoes")},
      {"seed-tag", FromText("[Evento]   Drop x2")},
      {"seed-tag-far", FromText("[" + std::string(27, 't') + "] m")},
      {"seed-plain", FromText("Bem-vindo ao Vale")},
      {"seed-open", FromText("[\xC3\xADvel")},
  };
}

// The head (0xFF the room address), the C2 byte, then the data after the head.
Seeds ChatStyleSeeds() {
  // Colour channels belong in 0 to 255, and the large-channel seed has 300, -1 and 65536. Cut to a
  // byte they would be 44, 255 and 0, valid-looking colours, so the range has to be tested first.
  // Other seeds give a colour with three channels, an unknown type, entries that are not objects,
  // and 100 nested arrays.
  return {
      {"seed-sample", FromText(qx::test::ChatStylesJson(qx::test::SampleChatStyles()))},
      {"seed-short-bg", FromText(qx::test::ChatStylesJson({{"TYPE_WHISPER_MESSAGE", {10, 20, 30}, {255, 255, 255, 255}, ""}}))},
      {"seed-unknown-type", FromText(qx::test::ChatStylesJson({{"TYPE_NONE", {1, 2, 3, 4}, {5, 6, 7, 8}, "bold"}}))},
      {"seed-large-channels", FromText(qx::test::ChatStylesJson({{"TYPE_POST_MESSAGE", {300, -1, 65536, 255}, {}, "bold"}}))},
      {"seed-number-type", FromText(R"({"chat_styles":[{"type":3,"bg":[0,0,0,128],"text":"red"},7,null]})")},
      {"seed-no-array", FromText(R"({"chat_styles":{"type":"TYPE_GM_MESSAGE"}})")},
      {"seed-cut", FromText(R"({"chat_styles":[{"type":"TYPE_SYSTEM_MESSAGE","bg":[0,)")},
      {"seed-deep", FromText(std::string(100, '[') + std::string(100, ']'))},
  };
}

// The numbered texts' filler: padded times, the conversions it copies, a
// lone percent sign at the end.
Seeds TextArgSeeds() {
  return {
      {"seed-times", FromText("Início: %d/%02d/%02d %02d:%02d Faltam %d:%02d:%02d")},
      {"seed-mixed", FromText("%s tem %5d, %0d %-d %ld %10d %% %02s %s")},
      {"seed-end", FromText("100%")},
  };
}

// The admin tool's skip file: entries a line each, CR LF ends, a line too long.
Seeds AdminSkipFileSeeds() {
  return {
      {"seed-lines", FromText("2:5\n1:7\n")},
      {"seed-crlf", FromText("0:3\r\n\r\n3:29\r\n")},
      {"seed-long", FromText(std::string(100, '9') + "\n2:1")},
      {"seed-no-end", FromText("4:0")},
  };
}

Seeds ChatBlockedFileSeeds() {
  // The word end stands bare in one seed, with a name after it, and in quotes in another, which
  // separates the closing word from a name that is spelled like it. Likewise 7Lobo is tried in
  // quotes and bare, where it begins like a number. seed-open-quote has no closing quote.
  return {
      {"seed-lines", FromText("Ana\nBob\n")},
      {"seed-comment", FromText("Ana Bob // pests\nCid\n")},
      {"seed-end", FromText("Ana\nend\nBob\n")},
      {"seed-quoted", FromText("\"7Lobo\"\n\"[GM]Ana\"\n\"end\"\n")},
      {"seed-numbers", FromText("# 12 , -3.5 ; { } 7Lobo")},
      {"seed-open-quote", FromText("\"Ana")},
      {"seed-long", FromText(std::string(600, 'x'))},
  };
}

// Byte 0 even: the rest is itemtooltip.json; 1 mod 4: a custom option record
// frame; 3 mod 4: a Gear Score frame.
// The first byte even: npc247.json's text; odd: a run of frames, each after its length byte.
Seeds CustomFeatureSeeds() {
  const auto file = [](const std::string& text) { return Join({{0x00}, FromText(text)}); };
  // Puts a length byte in front of each frame, after the leading 1. The length is cast to one
  // byte, so frames of up to 255 bytes can be passed; a longer one would get a length that is too
  // small and the rest would be read as further frames.
  const auto frames = [](const std::vector<Bytes>& run) {
    Bytes out = {0x01};
    for (const Bytes& frame : run) {
      out.push_back(static_cast<uint8_t>(frame.size()));
      out.insert(out.end(), frame.begin(), frame.end());
    }
    return out;
  };
  using namespace qx::test;
  const ItemBytes12 sword = DemoAnnouncedItem();
  Bytes oddSize = MakeItemLinkAnnouncement("Bardo", "[x] y", sword);
  // Takes a byte off the finished announcement. The length byte added by the frames helper is
  // taken from the shortened frame, so the run stays in step and it is the announcement itself
  // that is one byte short.
  oddSize.pop_back();
  // The list announcement carries 16 copies of one item. seed-control-bytes has CR, LF and an
  // escape character in name and text, which a chat line must not pass on as they are. The mount
  // frames show the same mount put on and taken off.
  return {
      {"seed-sample", file(SampleNpc247Json())},
      {"seed-root-array", file(R"([{"map":-1,"wing":null,"helm":7,"boots":{"type":20,"index":600,"level":99}},1,"x"])")},
      {"seed-bad", file(R"({"configs":[{"name":"a",)")},
      {"seed-no-list", file(R"({"configs":{"map":0}})")},
      {"seed-announce-list", frames({MakeItemLinkAnnouncement(kDemoAnnouncerName, kDemoAnnouncedText, sword),
                                     MakeAnnouncedItemsList(kDemoAnnouncerName, 20, std::vector<ItemBytes12>(16, sword)),
                                     oddSize})},
      {"seed-control-bytes", frames({MakeItemLinkAnnouncement("a\r\nb", "[c]\x1B d", sword)})},
      {"seed-mounts", frames({MakeMountStateFrame(61, 62, 0, false), MakeMountStateFrame(61, 255, 6, true),
                              MakeOtherMountFrame(300, 6659, 1, true), MakeOtherCrowFrame(300, false)})},
      {"seed-skins", frames({MakeItemSkinResult(1, 2, 5000, sword, {1, 2, 3}), MakeItemSkinResult(2, 9, -1, sword, {}, 40)})},
  };
}

Seeds ItemTooltipJsonSeeds() {
  // Two helpers for two readers of one target: 0 leads a JSON text and 1 a custom option record.
  // The Gear Score frames lead with 3 and are joined by hand.
  const auto file = [](const std::string& text) { return Join({{0x00}, FromText(text)}); };
  const auto frame = [](Bytes bytes) { return Join({{0x01}, bytes}); };
  using qx::test::MakeCustomOptionConfigFrame;
  Bytes jewels = MakeCustomOptionConfigFrame(1, 0xC0);
  // The offset is written as 4 + 175, the four bytes before the record's own fields and the place
  // within them. Splitting the number keeps it comparable with the record's layout.
  jewels[4 + 175] = 40;
  Bytes cut = MakeCustomOptionConfigFrame(2, 0x40);
  // Shortens the frame to 200 bytes and leaves its stated size alone, so size and content no
  // longer agree.
  cut.resize(200);
  // seed-colours mixes good and bad colours: with eight hex digits, as an array, by name, with
  // letters that are not hex, and a word that is no colour. The long line is put together from two
  // raw strings with 400 letters between them. 2147483647 as a group would overflow when
  // multiplied by 512, so the range must be tested before the type is computed.
  return {
      {"seed-sample", file(qx::test::SampleItemTooltipJson())},
      {"seed-colours", file(R"({"items":[{"type":0,"index":1,"name_color":"#ff000080","name_bgcolor":[1,2,3],)"
                            R"("background":{"color":"gold","border":"#gg0000","opacity":300,"border_size":9},)"
                            R"("after_name":["{level}{name}{value}{price}{time}{expire}",{"text":"x","translations":{"Eng":"y","Por":5},"color":"pink","bgcolor":"nope"}]}]})")},
      {"seed-tiers", file(R"({"tiers":[{"tier":3,"items":["12.3",{"type":7,"index":600},"x",null]},{"tier":9}],"items":[]})")},
      {"seed-replace", file(R"({"items":[{"type":13,"index":8,"replace":true,"hide_default_text":true,"end":["a","b"]}]})")},
      {"seed-wrong-type", file(R"({"items":[{"type":"zero","index":1}]})")},
      {"seed-no-items", file(R"({"tiers":[]})")},
      {"seed-comments", file("/* c */ {\"items\": [ // line\n {\"type\": 1, \"index\": 2,},],}")},
      {"seed-huge-type", file(R"({"items":[{"type":2147483647,"index":511}]})")},
      {"seed-long-line", file(R"({"items":[{"type":0,"index":1,"end":[")" + std::string(400, 'W') + R"("]}]})")},
      {"seed-cut", file(R"({"items":[{"type":0,)")},
      {"seed-deep", file(std::string(100, '[') + std::string(100, ']'))},
      {"seed-record-star", frame(MakeCustomOptionConfigFrame(0, 0x40))},
      {"seed-record-jewels", frame(jewels)},
      {"seed-record-short", frame(cut)},
      {"seed-gear-rules", Join({{0x03}, qx::test::MakeGearScoreConfigFrame(std::vector<int32_t>(197, 2))})},
      {"seed-gear-overrides", Join({{0x03}, qx::test::MakeC2Frame(0xF3, Join({{0xF7, 0x01, 2, 0xFF, 0x01}, Bytes(24, 0xFF)}))})},
      {"seed-gear-list", Join({{0x03}, qx::test::MakeC2Frame(0xF3, {0xF8, 2, 1, 0, 100, 0, 0, 0, 2, 0, 0xFF, 0xFF, 0xFF, 0x7F})})},
      {"seed-gear-hero", Join({{0x03}, qx::test::MakeHeroGearScoreFrame(920, 1480)})},
  };
}

Seeds ChatServerSeeds() {
  // Head and C2 byte, then the address in 15 bytes, nine characters and six zeros, and after the
  // numbers the friend's name in ten, six letters and four zeros. The name is added by a second
  // line; the last 1 comes after it.
  Bytes address{0xFF, 0, '1', '2', '7', '.', '0', '.', '0', '.', '1', 0, 0, 0, 0, 0, 0, 3, 0, 1, 0, 0, 0, 0};
  address.insert(address.end(), {'F', 'r', 'i', 'e', 'n', 'd', 0, 0, 0, 0, 1});
  // In the member list a member is 11 bytes, a number and a ten-byte name, and the count of 2
  // agrees with them. The long message states 101 and carries 101, so its length is true and just
  // its size is in question; the empty one states 0 and has nothing behind it.
  return {
      {"seed-join-failed", {0x00, 0, 0}},
      {"seed-member-joined", {0x01, 0, 0, 2, 'A', 'n', 'a', 0, 0, 0, 0, 0, 0, 0}},
      {"seed-member-list", {0x02, 0, 0, 0, 0, 2, 0, 1, 'A', 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 'B', 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"seed-message", {0x04, 0, 1, 5, 'h', 'e', 'l', 'l', 'o'}},
      {"seed-message-long", Join({{0x04, 0, 1, 101}, Bytes(101, 'x')})},
      {"seed-message-empty", {0x04, 0, 1, 0}},
      {"seed-notice", {0x0D, 0, 0, 0, 'n', 'o', 't', 'e', 0}},
      {"seed-room-address", address},
  };
}

// NPC, shop, trade, personal-shop, mix and jewel-bank answers: byte 0 the
// head's index in FuzzNpcTradeAnswers, byte 1 its flags (C2, a move
// unanswered, windows open, jewel window), then the frame after the head.
Bytes NpcTradeSeed(uint8_t headIndex, uint8_t flags, const Bytes& frame) {
  // Skips the header by the frame's first byte, but the C2 flag is not set here: the caller has to
  // put bit 0 into flags for a C2 frame. The seeds below do so, as in 1 | 4 for a shop list with
  // windows open.
  const size_t skip = frame[0] == 0xC2 ? 4 : 3;
  Bytes seed{headIndex, flags};
  seed.insert(seed.end(), frame.begin() + static_cast<std::ptrdiff_t>(skip), frame.end());
  return seed;
}

Seeds NpcTradeSeeds() {
  using namespace qx::test;
  const ItemBytes12 sword = MakeItemBytes(1, 0, 30);
  const std::vector<NpcShopWare> wares = SampleNpcShopWares();
  ShopListItem priced;
  priced.zen = 1500;
  priced.item = sword;
  ShopListItem jewels;
  jewels.position = 220;
  jewels.jewels = {0, 2, 0};
  // Left without money or jewels as its price. Together with the two before it, one priced in
  // money and one in jewels, it gives the shop list an item of each sort, at different places.
  ShopListItem unpriced;
  unpriced.position = 221;
  // The first amount is 4294967297, one more than a 32-bit number can hold plus one for the zero,
  // so it would read as 1 if cut to 32 bits. The jewel type 7181 is a real type number; 5000 tries
  // one from another group.
  const std::vector<JewelBankItem> bank = {{4294967297ull, 7181, 0, 1}, {12, 5000, 2, 9}};
  // The count seeds state 200 wares and 40 shop items while carrying a few.
  // seed-trade-exit-during-move sets the flag for a move without an answer, so the trade closes
  // while an item is still on its way. The selling answer gives a sum above 32 bits.
  return {
      {"seed-talk-shop", NpcTradeSeed(0, 0, MakeTalkNpcAnswer(0))},
      {"seed-talk-event", NpcTradeSeed(0, 0, MakeTalkNpcAnswer(20, 3))},
      {"seed-shop-list", NpcTradeSeed(1, 5, MakeNpcShopList(0, 2, wares))},
      {"seed-shop-list-count-too-big", NpcTradeSeed(1, 5, MakeNpcShopList(0, 0, wares, 200))},
      {"seed-mix-list", NpcTradeSeed(1, 1, MakeNpcItemList(3, 0, 0, {{3, sword}}))},
      {"seed-vault-list", NpcTradeSeed(1, 5, MakeNpcItemList(1, 2, 3, {{3, sword}, {241, sword}}, 9))},
      {"seed-buy", NpcTradeSeed(2, 0, MakeBuyAnswer(30, sword))},
      {"seed-sell", NpcTradeSeed(3, 0, MakeSellAnswer(1, 0x1'0000'0001ull))},
      {"seed-vault-money", NpcTradeSeed(4, 0, MakeStorageGoldAnswer(1, 5, 6))},
      {"seed-trade-request", NpcTradeSeed(7, 0, MakeC1Frame(0x36, {'A', 'b', 'c', 0, 0, 0, 0, 0, 0, 0}))},
      {"seed-trade-result", NpcTradeSeed(8, 0, MakeC1Frame(0x37, {1, 'A', 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 0, 0, 0}))},
      {"seed-trade-money", NpcTradeSeed(12, 0, MakeC1Frame(0x3B, Bytes(17, 7)))},
      {"seed-trade-exit-during-move", NpcTradeSeed(14, 2, MakeC1Frame(0x3D, {2}))},
      {"seed-shop-items", NpcTradeSeed(15, 1 | 4, MakePersonalShopItemList(1, 300, "Seller", "T", {priced, jewels, unpriced}))},
      {"seed-shop-items-count-too-big", NpcTradeSeed(15, 1 | 4, MakePersonalShopItemList(1, 300, "S", "T", {priced}, 40))},
      {"seed-shop-titles", NpcTradeSeed(15, 1, MakeC2Frame(0x3F, {0x00, 3, 0x01, 0x2C, 'T', 'i'}))},
      {"seed-shop-refresh", NpcTradeSeed(15, 1 | 0x80, Join({{0x13, 1}, Bytes(48, 0), {9}}))},
      {"seed-mix-result", NpcTradeSeed(16, 0, MakeC1Frame(0x86, {1, 1, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0}))},
      {"seed-jewel-bank", NpcTradeSeed(18, 1 | 8, MakeJewelBankList(bank, 3))},
      {"seed-mix-expansion", NpcTradeSeed(18, 1 | 8, MakeC2Frame(0x4F, Join({{0x04}, Bytes(40, 1)})))},
  };
}

// The detailed statistics: step 0 the body of a head 0xF3 frame after its
// sub-code, step 1 an expiry text, step 2 a collection's bonus text.
Seeds AdvancedStatsSeeds() {
  using namespace qx::test;
  // Drops four bytes, three of C1 header and the sub-code, and leads with step 0. The two text
  // steps have no frame and are joined directly.
  const auto body = [](const Bytes& frame) {
    Bytes seed{0};
    seed.insert(seed.end(), frame.begin() + 4, frame.end());
    return seed;
  };
  std::vector<std::pair<int, int32_t>> every;
  // One value at every fourth byte from 16 to 208 makes 49 rows. Multiplying the offset by 37
  // gives each its own number, 592 at 16 and 7696 at 208, so a value read from the wrong place
  // does not look right by chance.
  for (int offset = 16; offset <= 208; offset += 4) every.emplace_back(offset, offset * 37);
  // The frame lengths run from 116, the shortest, down to 60, which is too short. INT32_MIN has no
  // positive partner in 32 bits, so turning its sign would overflow. The bonus text uses a comma
  // as well as a point for its decimals.
  return {
      {"seed-sample", body(MakeSampleAdvancedStatsFrame())},
      {"seed-zero-shortest", body(MakeAdvancedStatsFrame({}, 116))},
      {"seed-every-row", body(MakeAdvancedStatsFrame(every))},
      {"seed-negative", body(MakeAdvancedStatsFrame({{40, -5}, {28, -125}, {188, INT32_MIN}}))},
      {"seed-short", body(MakeAdvancedStatsFrame({{40, 3}}, 60))},
      {"seed-expiry", Join({Bytes{1}, FromText("2027-01-25 09:00:00")})},
      {"seed-expiry-broken", Join({Bytes{1}, FromText("99999-99-99 99:99")})},
      {"seed-expiry-far-future", Join({Bytes{1}, FromText("9999999-01-01 00:00")})},
      {"seed-collection", Join({Bytes{2}, FromText("+1,25% Forca  +300 HP -2.5% Zen")})},
  };
}

// The kill log's and the overview's answers: step 0 and 1 the frame from its
// status byte on, step 2 a head 0xF3 body from its sub-code on.
Seeds PvpRecordSeeds() {
  using namespace qx::test;
  // The start is a parameter because the steps begin at different places of one frame: 5 for the
  // status byte, 4 for the sub-code before it. The same log and overview serve both, so the reader
  // is tried alone and behind the dispatcher.
  const auto from = [](uint8_t step, const Bytes& frame, size_t at) {
    Bytes seed{step};
    seed.insert(seed.end(), frame.begin() + static_cast<std::ptrdiff_t>(at), frame.end());
    return seed;
  };
  const Bytes log = MakeKillLogFrame(1, 5, 2, {{"Brisa", "Lobos", 0, 1, 3, 1, 20240131, 90507}},
                                     {{"Halvard", "Aurora", "Brisa", "Lobos", 0, 130, 125, 2, 20240101, 0}});
  // Both counts say 255 while one record is there, and its name is ten letters long, so it fills
  // its field without a closing zero.
  const Bytes lying = MakeKillLogFrame(1, 0, 0, {{"Abcdefghij"}}, {}, 255, 255);
  const Bytes found = MakeCharacterOverviewFrame(1, "Brisa", 0x20, 400, 12, 3, 1, "Lobos",
                                                 {{0, {5, 56, 0, 1}}, {15, {9, 1}}, {30, {1, 1}}});
  const Bytes missing = MakeCharacterOverviewFrame(0, "Corvo", 0, 0, 0, 0, 0, "", {});
  return {
      {"seed-kill-log", from(0, log, 5)},
      {"seed-kill-log-lying-counts", from(0, lying, 5)},
      {"seed-overview", from(1, found, 5)},
      {"seed-overview-missing", from(1, missing, 5)},
      {"seed-dispatch-kill-log", from(2, log, 4)},
      {"seed-dispatch-overview", from(2, found, 4)},
  };
}

// The skill detail's answer from the skill number on: step 0 the view, 1 the dispatcher.
Seeds SkillDetailSeeds() {
  using namespace qx::test;
  const auto from = [](uint8_t step, const Bytes& frame) {
    Bytes seed{step};
    // Starts at byte 5, behind four bytes of C2 header and the sub-code, where the skill number
    // stands.
    seed.insert(seed.end(), frame.begin() + 5, frame.end());
    return seed;
  };
  const Bytes full = MakeSkillDetailFrame(1, {{1, "Raio  (Mestre)"}, {2, "Magia de ataque | Elemento: Raio"},
                                              {7, "Dano"}, {0, "Dano base: 120"}, {4, "Alcance 6"}, {5, "Custa mana"}});
  Bytes cut = MakeSkillDetailFrame(2, {{1, "Veneno"}, {0, "Dura\xC3\xA7\xC3\xA3o: 10 s"}}, 9);
  // Two things are wrong at once: nine lines are stated for the two that are there, and the last
  // three bytes are cut off, so the second line's text is not complete either.
  cut.resize(cut.size() - 3);
  return {
      {"seed-skill-detail", from(0, full)},
      {"seed-skill-detail-cut", from(0, cut)},
      {"seed-dispatch-skill-detail", from(1, full)},
  };
}

// The invasion tracker: step 0 a head 0x4E frame (C2 flag, then the body from
// the sub-code), step 1 the monster information from its type on, step 2 a
// frame of the tracker (pointer, buttons, wheel, seconds).
Seeds InvasionSeeds() {
  using namespace qx::test;
  // The tracker's frames have the same shape of seed as the world answers, so the helper is reused
  // with index 0. That 0 is also the step byte, which selects the frame reader.
  const auto feature = [](const Bytes& frame) { return WorldPopulationSeed(0, frame); };
  MonsterInfoFields info;
  info.type = 30;
  info.level = 40;
  info.traits = 0x07FE;
  const Bytes infoFrame = MakeMonsterInfoFrame(info);
  Bytes infoSeed{1};
  // Takes the answer from byte 4 on, where the monster's type stands. The step byte 1 leads, and
  // no framing flag is kept for this reader.
  infoSeed.insert(infoSeed.end(), infoFrame.begin() + 4, infoFrame.end());
  std::vector<InvasionRowFields> many;
  // Fourteen rows with 0 to 13 of 10 done, so the last three are beyond their goal and the list is
  // longer than a small window shows.
  for (int i = 0; i < 14; ++i) many.push_back({i + 1, i, 10});
  // The overcounted state says 1000 rows and has one. The negative kill count has to be limited
  // before it is used as a share of 10. In seed-wheel the fourth value after the step is 0xFF, a
  // wheel turn of -1 when read as a signed byte.
  return {
      {"seed-state", feature(MakeInvasionStateFrame(3, 600, "Orcs", {{30, 2, 10}, {31, 12, 10}}))},
      {"seed-state-many", feature(MakeInvasionStateFrame(49, 90, "", many))},
      {"seed-state-overcounted", feature(MakeInvasionStateFrame(5, 60, "Cut", {{1, 0, 1}}, 1000))},
      {"seed-kill", feature(MakeInvasionKillFrame(3, 30, 5, 10))},
      {"seed-kill-negative", feature(MakeInvasionKillFrame(3, 31, -7, 10))},
      {"seed-monster-info", infoSeed},
      {"seed-open-button", Bytes{2, 100, 3, 3, 0, 1}},
      {"seed-wheel", Bytes{2, 100, 60, 0, 0xFF, 1}},
  };
}

// The quest, helper, shop, server-command and feature answers: head index in
// the target's list, then the frame's body from its head on.
Seeds QuestFeatureSeeds() {
  using namespace qx::test;
  const auto seed = [](uint8_t headIndex, const Bytes& frame) { return WorldPopulationSeed(headIndex, frame); };
  // Picks frames out of the entry sequence by position, and the quest list as the last one. A
  // frame added at the end of that sequence would take the quest list's place here.
  const std::vector<Bytes> entry = MakeWorldEntryFeatureFrames();
  Bytes questStates{0xC1, 54, 0xA0, 200};
  questStates.resize(54, 0xAA);
  Bytes helper{0xC2, 0x01, 0x05, 0xAE, 0x00, 0x00};
  // The size bytes 0x01, 0x05 read 0x105, or 261, high byte first, and the frame is filled to
  // exactly that length. Both have to be changed together, as with the 54 of the quest states
  // above.
  helper.resize(0x105, 3);
  const Bytes monkTargets{0xC1, 16, 0x4B, 0, 0x07, 0x01, 0x2D, 0x01, 0x2E, 0x01, 0x2F, 0x01, 0, 0, 0, 0};
  const Bytes bfList{0xC1, 12, 0xBF, 0x0A, 3, 0x2D, 0x01, 0x2E, 0x01, 0x2F, 0x01, 0};
  const Bytes heroSpeeds{0xC1, 12, 0xEC, 0x30, 10, 0, 0, 0, 20, 0, 0, 0};
  // The long quest list states 200 entries and the counted notice box 40, with three and two
  // present. seed-notice-box, seed-server-command and seed-battle-royale share index 13, as they
  // arrive under one head and differ further in.
  return {
      {"seed-notice-box", seed(13, entry[0])},
      {"seed-warp-chain", seed(21, entry[1])},
      {"seed-json-entry", seed(25, entry[2])},
      {"seed-quest-list", seed(8, entry.back())},
      {"seed-quest-list-long", seed(8, MakeCurrentQuestListFrame({1, 2, 3}, 200))},
      {"seed-notice-box-counted", seed(13, MakeNoticeBoxFrame("T", {"a", "b"}, false, 40))},
      {"seed-server-command", seed(13, MakeServerCommandFrame(2, 1, 0))},
      {"seed-battle-royale", seed(13, MakeBattleRoyaleFrame({}))},
      {"seed-quest-states", seed(0, questStates)},
      {"seed-helper-settings", seed(10, helper)},
      {"seed-monk-targets", seed(18, monkTargets)},
      {"seed-event-list", seed(11, bfList)},
      {"seed-hero-speeds", seed(24, heroSpeeds)},
  };
}

// The duel, castle, siege, event, fortress and faction answers: head index
// in the target's list, then the frame's body from its head on.
// The temple's state and result frames, behind the team byte and the frame selector.
Seeds TempleFrameSeeds() {
  // Two selector bytes come before the frame, and the frame's own size, 20, does not count them.
  // The seed without members keeps its first 16 bytes, so 14 of the frame's 20 are there.
  const Bytes state{0, 0, 0xC1, 20, 0xBF, 0x01, 0x2C, 0x01, 0xFF, 0xFF, 30, 40, 2, 1, 0, 1, 0x05, 0x01, 7, 30, 40, 0};
  Bytes result{0, 1, 0xC1, 0, 0xBF, 0x04, 3, 1, 2};
  for (int team : {0, 1}) {
    // The name is built with its length, 10, to take the zeros along; without the number the
    // string would end after seven letters and the fields behind it would move up. With the ten
    // bytes of the next line a player takes 20.
    for (const char c : std::string("Halvard\0\0\0", 10)) result.push_back(static_cast<uint8_t>(c));
    for (const int b : {5, team, 1, 0, 0, 0, 0x10, 0x27, 0, 0}) result.push_back(static_cast<uint8_t>(b));
  }
  // Filled in once both players are there. The size sits at index 3 because of the two selector
  // bytes, and those two are taken off again: 9 + 40 = 49 bytes give a size of 47.
  result[3] = static_cast<uint8_t>(result.size() - 2);
  Bytes overcounted = result;
  // Byte 8 is the number of players, raised from 2 to 200 on a copy that already has its right
  // size, so the count is the one thing that does not match.
  overcounted[8] = 200;
  return {{"seed-state", state},
          {"seed-state-no-members", Bytes(state.begin(), state.begin() + 16)},
          {"seed-result", result},
          {"seed-result-overcounted", overcounted}};
}

Seeds BloodCastleRankingSeeds() {
  // Count and number of entries are separate parameters, so a ranking can state more than it
  // holds: seed-statue-overcounted says 5 and has 2. The others keep the two equal, including the
  // empty one.
  const auto ranking = [](uint8_t kind, uint8_t count, int entries) {
    Bytes frame{0xC1, 0, 0xF3, 0xB4, kind, count};
    for (int i = 0; i < entries; ++i) {
      for (const char c : std::string("Halvard\0\0\0", 10)) frame.push_back(static_cast<uint8_t>(c));
      // The first three bytes, low byte first, are 1234567, and the running number in the fourth
      // makes the rows differ. With the name an entry is 14 bytes.
      for (const int b : {0x87, 0xD6, 0x12, i}) frame.push_back(static_cast<uint8_t>(b));
    }
    // Has to wait until the entries are in. Three entries give 6 + 3 * 14 = 48; the size is one
    // byte, which is enough for up to 17 entries.
    frame[1] = static_cast<uint8_t>(frame.size());
    return frame;
  };
  return {{"seed-gate-three", ranking(0, 3, 3)},
          {"seed-statue-overcounted", ranking(1, 5, 2)},
          {"seed-kind-seven", ranking(7, 1, 1)},
          {"seed-empty", ranking(0, 0, 0)}};
}

Seeds CastleDuelSeeds() {
  // Duel frames share head index 0 and the short framing, so both bytes are fixed here and the
  // body starts with its sub-code.
  const auto duel = [](const Bytes& body) {
    Bytes seed{0, 0};
    seed.insert(seed.end(), body.begin(), body.end());
    return seed;
  };
  Bytes channels{0x06};
  for (int i = 0; i < 4; ++i) {
    // Two names of exactly ten characters stand side by side with no zero between them. A reader
    // that looks for the end of the text would run from the first name into the second. A channel
    // is 22 bytes, and the four fill 88.
    for (const char c : std::string("FighterA00FighterB00")) channels.push_back(static_cast<uint8_t>(c));
    channels.push_back(1);
    channels.push_back(0);
  }
  Bytes watchers{0x0B, 12};
  for (int i = 0; i < 12; ++i) {
    for (const char c : std::string("Watcher") + std::to_string(i) + "xx") {
      // Keeps each name inside its ten bytes. "Watcher0xx" fits exactly, while "Watcher10xx" has
      // eleven characters and loses its last, so the next name still begins at its place. The
      // limit for name i is 2 + 10 * (i + 1).
      if (watchers.size() < 2 + 10 * static_cast<size_t>(i + 1)) watchers.push_back(static_cast<uint8_t>(c));
    }
    while (watchers.size() < 2 + 10 * static_cast<size_t>(i + 1)) watchers.push_back(0);
  }
  // Castle heads: index in the target's list, C2 flag, then the body from the sub-code (or result) on.
  const auto castle = [](uint8_t headIndex, bool c2, const Bytes& body) {
    // Here the caller states the framing, since the bodies are written by hand without a header. A
    // body starts at its sub-code, or at the result byte for heads that have none.
    Bytes seed{headIndex, static_cast<uint8_t>(c2 ? 1 : 0)};
    seed.insert(seed.end(), body.begin(), body.end());
    return seed;
  };
  Bytes siegeState{0x00, 1, 5};
  // Written as 46 - 3, the length of the whole frame less the three bytes before the body, so the
  // number can be compared with the frame size. The tables below do the same with 84.
  siegeState.resize(46 - 3, 0x20);
  Bytes tables{0x0A};
  tables.resize(84 - 3, 0x11);
  Bytes npcList{1, 0, 0, 0, 2, 0, 0, 0};
  for (int i = 0; i < 2; ++i) {
    // A record is 28 bytes of numbers, low byte first: 0x40, 0x42, 0x0F, 0 is 1000000, used for
    // both life values. The second byte group holds i + 1 and tells the two records apart. The
    // count of 2 at the start of the list must match the loop.
    const Bytes record{0x15, 0x01, 0, 0, static_cast<uint8_t>(i + 1), 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0,
                       0x40, 0x42, 0x0F, 0, 0x40, 0x42, 0x0F, 0, 10, 20, 1, 0};
    npcList.insert(npcList.end(), record.begin(), record.end());
  }
  Bytes battleList{1, 0, 0, 0, 1, 0, 0, 0, 4, 5, 'S', 'i', 'd', 'e', 0, 0, 0, 0, 0, 0, 77, 0, 0, 0};
  const Bytes start{0x01, 0, 0x03, 0x04, 'R', 'i', 'v', 'a', 'l', 0, 0, 0, 0, 0};
  const Bytes score{0x04, 0x01, 0x02, 0x03, 0x04, 3, 5};
  const Bytes life{0x05, 0x01, 0x02, 0x03, 0x04, 80, 20, 60, 40};
  const Bytes join{0x07, 0, 2, 'L', 'e', 'f', 't', 0, 0, 0, 0, 0, 0, 'R', 'i', 'g', 'h', 't',
                   0,    0, 0, 0, 0,   0,   0x0A, 0x0B, 0x0C, 0x0D};
  // Lists come in threes: a good one, one with a count too large, such as 50 guilds with five
  // bytes behind it, and for some one with 0xFF four times, which is -1 as a signed count. A test
  // that only asks whether the count is above the limit would let the negative one through.
  return {
      {"seed-duel-start", duel(start)},
      {"seed-duel-score", duel(score)},
      {"seed-duel-life", duel(life)},
      {"seed-duel-channels", duel(channels)},
      {"seed-duel-join", duel(join)},
      {"seed-duel-watchers", duel(watchers)},
      {"seed-duel-watchers-overcounted", duel(Bytes{0x0B, 200, 'A', 'b', 'c'})},
      {"seed-duel-refill", duel(Bytes{0x0D, 0})},
      {"seed-castle-siege-state", castle(1, false, siegeState)},
      {"seed-castle-buy", castle(1, false, Bytes{0x05, 1, 0, 0, 0, 0x15, 0x01, 0, 0, 2, 0, 0, 0})},
      {"seed-castle-tables", castle(1, false, tables)},
      {"seed-castle-tax", castle(1, false, Bytes{0x08, 1, 3, 7, 0, 0, 0, 0, 0, 0, 1, 2})},
      {"seed-castle-npc-list", castle(2, true, npcList)},
      {"seed-castle-npc-list-negative", castle(2, true, Bytes{1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF})},
      {"seed-siege-guild-list-overcounted", castle(3, true, Bytes{1, 0, 0, 0, 50, 0, 0, 0, 'G', 'u', 'i', 'l', 'd'})},
      {"seed-siege-battle-list", castle(4, true, battleList)},
      {"seed-gate-keeper", castle(5, false, Bytes{0x03, 2, 1, 0, 0, 100, 0, 0, 0, 0x84, 3, 0, 0, 10, 0, 0, 0})},
      {"seed-gate-state", castle(1, false, Bytes{0x13, 1, 0x01, 0x2D})},
      {"seed-gate-operate", castle(1, false, Bytes{0x12, 1, 1, 0x01, 0x2D})},
      {"seed-siege-start", castle(1, false, Bytes{0x17, 1})},
      {"seed-gens-viewport", castle(7, true, Bytes{0x05, 2, 1, 0x01, 0x2D, 0, 0, 0, 0, 0, 3, 0, 0, 0, 9, 0, 0, 0,
                                                    2, 0x81, 0x2E, 0, 0, 0, 0, 0, 4, 0, 0, 0, 8, 0, 0, 0})},
      {"seed-gens-viewport-overcounted", castle(7, true, Bytes{0x05, 40, 1, 0x01, 0x2D})},
      {"seed-gens-info", castle(7, false, Bytes{0x07, 1, 0, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0, 0xFB, 0xFF, 0xFF, 0xFF,
                                                0xFF, 0xFF, 0xFF, 0xFF})},
      {"seed-riruraz-altar", castle(6, false, Bytes{0x03, 1, 2, 0x01, 0x3D})},
      {"seed-devil-square-enter", castle(8, false, Bytes{6})},
      {"seed-chaos-castle-time", castle(9, false, Bytes{4, 1, 3, 44})},
      {"seed-match-state", castle(10, false, Bytes{17})},
      {"seed-blood-castle-stage", castle(16, false, Bytes{0, 0x58, 0x02, 3, 0, 10, 0, 0x01, 0x80, 2})},
      {"seed-blood-castle-result", castle(11, false, Bytes{1, 255, 'H', 'a', 'l', 'v', 0, 0, 0, 0, 0, 0, 0, 0,
                                                           5, 0, 0, 0, 0x50, 0xC3, 0, 0, 3, 0, 0, 0})},
      {"seed-match-result", castle(11, false, Bytes{2, 7, 'N', 'a', 'm', 'e', 0, 0, 0, 0, 0, 0, 5, 0, 0, 0})},
      // The hero's rank 3 and two ranking rows, a final odd byte putting the hero in the devil square.
      {"seed-devil-square-ranking", castle(11, false, [] {
         // Rank and row count, then rows of 24 bytes with a four-letter name at the start and 90
         // at byte 12. The lambda is called where it stands, so its result goes straight into the
         // seed.
         Bytes ranking{3, 2};
         for (const char* name : {"Halv", "Rune"}) {
           Bytes row(24, 0);
           for (int i = 0; i < 4; ++i) row[static_cast<size_t>(i)] = static_cast<uint8_t>(name[i]);
           row[12] = 90;
           ranking.insert(ranking.end(), row.begin(), row.end());
         }
         // One byte beyond the rows: 2 + 2 * 24 = 50 bytes of ranking and then this one. Its place
         // follows from the row count, so another number of rows needs no change here.
         ranking.push_back(1);
         return ranking;
       }())},
      {"seed-gold-bowman", castle(12, false, Bytes{0, 12, 0, 0, 0, 0x34, 0x12, 0, 0, 5, 0})},
      {"seed-blood-castle-enter", castle(15, false, Bytes{5})},
      {"seed-serial-register", castle(17, false, Bytes(65, 0x41))},
      {"seed-event-sound", castle(18, false, Bytes{0, 2, 0})},
      {"seed-chaos-castle-enter", castle(19, false, Bytes{0x01, 8})},
      {"seed-crown-switch-user", castle(1, false, Bytes{0x20, 0x01, 0x42, 2, 1, 'G', 'u', 'i', 'l', 'd', 0, 0, 0,
                                                        'H', 'o', 'l', 'd', 'e', 'r', 0, 0, 0, 0})},
      {"seed-seal-register", castle(1, false, Bytes{0x15, 0, 0, 0, 0, 0xB8, 0x88, 0, 0})},
      {"seed-commander-order", castle(1, false, Bytes{0x1D, 2, 40, 50, 3})},
      {"seed-siege-map-points-overcounted", castle(20, true, Bytes{0xE8, 0x03, 0, 0, 1, 2, 3, 4, 5})},
      {"seed-siege-map-points-negative", castle(20, true, Bytes{0xFF, 0xFF, 0xFF, 0xFF, 1, 2})},
      {"seed-catapult-fire", castle(21, false, Bytes{0x01, 1, 0x01, 0x2D, 1, 30, 40})},
      {"seed-catapult-strike", castle(21, false, Bytes{0x02, 2, 30, 40})},
      {"seed-siege-skill-count", castle(22, false, Bytes{0x01, 0})},
      {"seed-object-state-byte", castle(23, false, Bytes{0x01, 0x2D, 40, 9})},
      {"seed-siege-team-points", castle(24, true, Bytes{3, 0, 10, 11, 1, 12, 13, 2, 14, 15})},
      {"seed-castle-owner-mark", castle(5, false, Bytes(33, 0xA5))},
      {"seed-gem-split", castle(25, false, Bytes{1, 7})},
      {"seed-empire-guardian-enter", castle(26, false, Bytes{0x02, 1, 3, 4, 9, 0x48, 0xD2, 0x02, 0})},
      {"seed-empire-guardian-timer", castle(26, false, Bytes{0x04, 2, 0, 0, 0, 0x88, 0x13, 0, 0, 8})},
      {"seed-riruraz-contract", castle(6, false, Bytes{0x03, 1, 0x11, 0x01, 0x3F})},
      {"seed-riruraz-time", castle(6, false, Bytes{0x04, 7, 1})},
  };
}

// JSON text behind byte 0 (even: a text, odd: a whole frame).
// The data providers' readers, each seed led by its reader byte (0 event
// list, 1 ranking tab count, 2 ranking rows, 3 ranking preview, 4 season
// pass, 5 NPC-talk text).
Seeds DataProviderSeeds() {
  // Puts the reader's byte in front. Which body goes with which number is fixed by the target, so
  // a body under a wrong number would simply be turned down by a reader meant for something else.
  auto led = [](uint8_t reader, const Bytes& body) {
    Bytes out{reader};
    out.insert(out.end(), body.begin(), body.end());
    return out;
  };
  const std::string talk =
      R"({"cmd":"NPC_TALK","metadata":{"Action":"OPEN","TalkId":2,"WindowId":"#windows_npc"},)"
      R"("data":[{"Id":1,"Name":"Go","Map":3,"Zen":100,"HasItem":true}]})";
  // Two settings texts for the same reader. The first has inf as a value, the second nan, a mode
  // of 9, a zero and a word in place of a number. Each sits among usable lines, so one bad value
  // should not take the others with it.
  const std::string postProcess = "[PostProcess]\r\nGamma=1.9\r\nExposure=inf\r\nBloomEnable=0\r\nDebugMode=2\r\n";
  const std::string postProcessPreset =
      "[PostProcess]\r\nEffectPreset=3\r\nContrast=nan\r\nUpscaleMode=9\r\nAnisotropy=0\r\nTemperature=abc\r\n";
  Bytes lyingEvents = qx::test::MakeEventListFrame({{1, 0, 60, "Arena"}});
  // Raises the stated number of events to 250 in a frame that holds one. Byte 5 is the place of
  // the count in this frame and depends on its layout.
  lyingEvents[5] = 250;
  // The good event list has an entry with -1 for its time beside a normal one. The ranking rows
  // and the season pass are given 40 and 70 as their last arguments, next to two rows and one
  // mission, whose progress of 9 is beyond the 5 required.
  return {
      {"seed-event-list", led(0, qx::test::MakeEventListFrame({{1, 0, 60, "Arena"}, {2, 4, -1, "Skip"}}))},
      {"seed-event-list-lying", led(0, lyingEvents)},
      {"seed-ranking-tabs", led(1, qx::test::MakeRankingTabCountFrame(4))},
      {"seed-ranking-rows", led(2, qx::test::MakeRankingRowsFrame(0, "Top", "Name", "Score",
                                                                 {{"a", 0x10, 1, 5}, {"b", 0x20, 0, 900}}, 40))},
      {"seed-ranking-preview", led(3, qx::test::MakeRankingPreviewFrame(1, {1, 2, 3}, 0x18))},
      {"seed-season-pass", led(4, qx::test::MakeSeasonPassFrame({.season = 2, .level = 3}, {{.id = "m", .required = 5,
                                                                                              .progress = 9}}, 70))},
      {"seed-npc-talk", led(5, Bytes(talk.begin(), talk.end()))},
      {"seed-post-process", led(6, Bytes(postProcess.begin(), postProcess.end()))},
      {"seed-post-process-preset", led(6, Bytes(postProcessPreset.begin(), postProcessPreset.end()))},
  };
}

Seeds JsonMessageSeeds() {
  const auto text = [](const std::string& json) {
    // Makes a zeroed buffer one byte longer than the text and copies the text behind the first
    // byte. That byte stays 0, an even number, which is the mark for a text.
    Bytes seed(json.size() + 1, 0);
    std::copy(json.begin(), json.end(), seed.begin() + 1);
    return seed;
  };
  // The odd first byte marks a whole frame, so here the header goes in as well and the reader has
  // to find the JSON itself.
  Bytes raw{1};
  const Bytes frame = qx::test::MakeJsonMessageFrame(R"({"cmd":"ITEM_MOVE","data":[]})");
  raw.insert(raw.end(), frame.begin(), frame.end());
  // The seed with a zero inside is 11 characters of JSON, the zero, and four more, which is where
  // the 16 comes from. The permission seeds give an item number of -5, one of 1e30 and a text,
  // values that have to be refused before they are used as an index.
  return {
      {"seed-permissions", text(R"({"cmd":"ITEM_MOVE","data":[{"Index":7168,"AllowDrop":false,"AllowSell":true}]})")},
      {"seed-permissions-odd", text(R"({"cmd":"ITEM_MOVE","data":[{"Index":-5},{"Index":1e30},{"Index":"x"}]})")},
      {"seed-attack-state", text(R"({"cmd":"STATE_ATK","data":[{"AttackState":1}]})")},
      {"seed-server-config", text(R"({"cmd":"SERVER_CONFIG","data":[{"MoveLevelByClass":1}]})")},
      {"seed-npc-talk", text(R"({"cmd":"NPC_TALK","data":[],"metadata":{"Action":"OPEN"}})")},
      {"seed-deep", text(std::string(200, '[') + std::string(200, ']'))},
      {"seed-zero-inside", text(std::string("{\"cmd\":\"A\"}\0tail", 16))},
      {"seed-raw-frame", raw},
  };
}

// The session state's readers, each seed led by its reader byte (0 Quest.bmd,
// 1 movereq.bmd, 2 a server-move frame whose first byte is the sub-code).
Seeds SessionStateSeeds() {
  auto led = [](uint8_t reader, const Bytes& body) {
    Bytes out{reader};
    out.insert(out.end(), body.begin(), body.end());
    return out;
  };
  // The first three records of the sample's table; the target pads the rest.
  Bytes quests = qx::test::WriteQuestFile(qx::test::SampleQuests(), qx::test::TestXorMask3());
  // Three records of 744 bytes, 2232 in all. Cutting at a multiple of the record size matters: any
  // other length would leave part of a fourth record.
  quests.resize(3 * 744);
  const auto frame = [](const std::string& address) {
    // Builds the complete move frame and removes the first four bytes, header and sub-code. The
    // callers put the sub-code back in front, as this reader expects it as its first byte.
    const Bytes whole = qx::test::MakeServerMoveTarget(address, 55901, {1, 2, 3, 4});
    return Bytes(whole.begin() + 4, whole.end());
  };
  Bytes move = {0x00};
  const Bytes good = frame("127.0.0.1");
  move.insert(move.end(), good.begin(), good.end());
  Bytes badAddress = {0x00};
  // This address has 16 characters, which is the whole field, so no zero closes it and the port
  // follows at once. A reader that copies up to a zero would take the port bytes along.
  const Bytes bad = frame("1234567890123456");
  badAddress.insert(badAddress.end(), bad.begin(), bad.end());
  return {
      {"seed-quests", led(0, quests)},
      {"seed-movereq", led(1, qx::test::WriteMoveCommandFile(qx::test::SampleMoveCommands(), qx::test::TestXorMask3()))},
      {"seed-movereq-cut", led(1, qx::test::WriteMoveCommandFile(qx::test::SampleMoveCommands(), qx::test::TestXorMask3(), 9))},
      {"seed-server-move", led(2, move)},
      {"seed-server-move-unterminated", led(2, badAddress)},
      {"seed-server-move-result", led(2, {0x01, 0x01})},
  };
}

// The event scripts: byte 0 picks the world (34, 39, 10), then step and value
// pairs (a world 39 stage message, a Riruraz stage, frames, the reset).
// Camera files: byte 0 even, the preset's INI text; odd, a tour file.
Seeds CameraFileSeeds() {
  // The kind byte goes first: 0 is even and leads an INI text, 1 is odd and leads a tour file. The
  // content is added unchanged.
  auto tagged = [](uint8_t kind, const Bytes& bytes) {
    Bytes out = {kind};
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
  };
  const float angles[3] = {-62.0f, 0.0f, -45.0f};
  const float position[3] = {11950.0f, 11950.0f, 1100.0f};
  qx::world::CameraTourWaypoint a;
  a.x = 1000.0f;
  a.y = 1000.0f;
  a.wait = 3;
  a.speed = 40.0f;
  a.zoom = 10.0f;
  // Starts from the first waypoint and changes its x and its speed. The two are 2000 units apart
  // along x, with equal y, wait and zoom.
  qx::world::CameraTourWaypoint b = a;
  b.x = 3000.0f;
  b.speed = 5000.0f;
  // seed-tour-equal repeats one waypoint three times, so the way between neighbours has length
  // zero. Anything that divides by that length, such as a direction or a share of the way covered,
  // has to handle it.
  return {{"seed-preset", tagged(0, FromText(qx::test::SampleCameraPresetText(angles, position)))},
          {"seed-tour-two", tagged(1, qx::test::CameraTourFile({a, b}))},
          {"seed-tour-equal", tagged(1, qx::test::CameraTourFile({a, a, a}))},
          {"seed-tour-short", tagged(1, qx::test::CameraTourFile({a}, 5))}};
}

Seeds EventDirectionSeeds() {
  // After the world byte the values come in pairs, and 2, 7 lets frames pass between the events,
  // so a stage can play a little before the next one arrives. 0xFF, 0xFF is the reset, and frames
  // follow it to show that nothing goes on from before. The last seed sends the stages of world 39
  // while another world is chosen.
  return {{"seed-battle-rise", {1, 0, 0x42, 2, 7, 2, 7, 2, 7, 2, 7, 0xFF, 0xFF, 2, 7}},
          {"seed-battle-tower", {1, 0, 0x50, 2, 7, 2, 7, 0, 0x61, 2, 7, 2, 7, 3, 0, 2, 7}},
          {"seed-mvp-stages", {0, 1, 1, 2, 7, 2, 7, 1, 2, 2, 7, 2, 7, 1, 3, 2, 7, 0xFF, 0xFF, 2, 7}},
          {"seed-outside-39", {2, 0, 0x42, 2, 7, 1, 2, 2, 7, 0, 0x21, 2, 7}}};
}

Seeds MixRecipeSeeds() {
  // The mask is spelled out here and passed to every file of this maker, so the seeds do not
  // depend on the shared test mask.
  const std::array<uint8_t, 3> mask{0x5E, 0xA3, 0x17};
  auto sets = qx::test::SampleMixRecipes();
  // Copies a good recipe and replaces its numbers, kinds and formula, so whatever is not named
  // below is still valid. The copy is taken before the list grows, as adding to the list may move
  // its elements.
  qx::test::MixRecipeRow rich = sets[0][0];
  rich.index = 1;
  rich.mixNumber = 3;
  rich.rule = 'C';
  rich.bonusItems = 'A';
  rich.costType = 'B';
  rich.tokens = {{7, 0}, {5, 0}, {33, 0}, {4, 0}, {0, 0}, {6, 0}, {1, 0}, {64, 0}, {3, 0}, {38, 0}};
  // The type range 6244 to 6273 is group 12, index 100 to 129. The pairs 0 and 255 allow any
  // value, so the type is what decides whether an item fits.
  rich.conditions.push_back({6244, 6273, 0, 255, 0, 255, 0, 255, 0, 3, 0x10});
  // The recipe is added to the first set and to the last but one of those counted here, with
  // number 1 in both. The set index is therefore needed to tell them apart.
  sets[0].push_back(rich);
  sets[12].push_back(rich);
  std::array<int32_t, 14> tooMany{};
  // States 1001 recipes for the fourth set in a file that has none at all. The 14 counts stand at
  // the start of the file, so this is met before any recipe; the header seed with 30 bytes is
  // shorter than the 56 those counts take.
  tooMany[3] = 1001;
  return {{"seed-sample", qx::test::WriteMixRecipeFile(qx::test::SampleMixRecipes(), mask)},
          {"seed-formulas", qx::test::WriteMixRecipeFile(sets, mask)},
          {"seed-count-1001", qx::test::WriteMixRecipeFile({}, mask, &tooMany)},
          {"seed-short-header", Bytes(30, 0x11)}};
}

Seeds HarmonyOptionTableSeeds() {
  const qx::test::Mask3& mask = qx::test::TestXorMask3();
  const std::vector<qx::test::HarmonyOptionRow> rows = qx::test::SampleHarmonyOptions();
  Bytes longer = qx::test::WriteHarmonyOptionFile(rows, mask);
  // Twelve more bytes behind a complete file. A reader that asks for a minimum size accepts it and
  // one that asks for the exact size does not, which this seed and the short one tell apart.
  longer.insert(longer.end(), 12, 0x41);
  return {{"seed-table", qx::test::WriteHarmonyOptionFile(rows, mask)},
          {"seed-short", qx::test::WriteHarmonyOptionFile(rows, mask, 5399)},
          {"seed-longer", longer}};
}

// Row text templates: the template, a NUL, then what references resolve to.
Seeds RowTextTemplateSeeds() {
  // Template and value are split by a zero of their own, so neither may contain one. Every
  // reference in the template is answered with the same value, whatever its name.
  const auto seed = [](const std::string& text, const std::string& value) {
    Bytes bytes = FromText(text);
    bytes.push_back(0);
    const Bytes tail = FromText(value);
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
  };
  // seed-filters has blanks inside the braces, a filter in capitals, a name without $, and a
  // filter that does not exist. seed-unclosed opens 4000 braces and closes none, so a reader that
  // searches for the end anew at every brace would do a great deal of work. The last value has 20
  // digits and does not fit 64 bits.
  return {{"seed-ranking-columns", seed("$idx {upper($name)} {commify($score)}", "1234567")},
          {"seed-filters", seed("{ UPPER ( $name ) } {hex($v)} {money($v)} {lower(x)} {nobody($v)}", "-5")},
          {"seed-lists", seed("{a, b,c} {f(x, y)} {} {name} Lv {$level}", "Ana")},
          {"seed-unclosed", seed("a{b" + std::string(4000, '{'), "x")},
          {"seed-huge-number", seed("{commify($n)} {hex($n)}", "-99999999999999999999")}};
}

// The table that ties a target to its seed maker. The key is also the folder name under the
// corpus, so it must be spelled like the fuzz target. A new maker does nothing until it has a line
// here.
const std::map<std::string, Seeds (*)()>& Targets() {
  // Built on the first call and kept, which makes it possible to return a reference. A map keeps
  // its keys in order, so the folders are written and reported by name and not in the order of
  // these lines. Of two lines with the same key the later would be dropped silently.
  static const std::map<std::string, Seeds (*)()> targets = {
      {"FuzzCapeList", CapeListSeeds},
      {"FuzzWingFxExpressions", WingFxExpressionSeeds},
      {"FuzzCustomItemFiles", CustomItemFileSeeds},
      {"FuzzMixExpansionFrames", MixExpansionFrameSeeds},
      {"FuzzShopScriptLines", ShopScriptLineSeeds},
      {"FuzzShopFtpReplies", ShopFtpReplySeeds},
      {"FuzzShopDownloadServer", ShopDownloadServerSeeds},
      {"FuzzChatMacroFile", ChatMacroFileSeeds},
      {"FuzzUpdateHelperInstall", UpdateHelperInstallSeeds},
      {"FuzzDemoFtpCommands", DemoFtpCommandSeeds},
      {"FuzzHarmonyOptionTable", HarmonyOptionTableSeeds},
      {"FuzzMasterSkillFiles", MasterSkillFileSeeds},
      {"FuzzCharacterParts", CharacterPartSeeds},
      {"FuzzChatServerDispatcher", ChatServerSeeds},
      {"FuzzChatStyles", ChatStyleSeeds},
      {"FuzzNoticeLineForm", NoticeLineSeeds},
      {"FuzzChatBlockedFile", ChatBlockedFileSeeds},
      {"FuzzAdminSkipFile", AdminSkipFileSeeds},
      {"FuzzTextArgs", TextArgSeeds},
      {"FuzzItemTooltipJson", ItemTooltipJsonSeeds},
      {"FuzzHudSkinFiles", HudSkinFileSeeds},
      {"FuzzConnectRecord", ConnectRecordSeeds},
      {"FuzzCustomDataPack", CustomDataPackSeeds},
      {"FuzzCommandRecords", CommandRecordSeeds},
      {"FuzzDdsReader", DdsSeeds},
      {"FuzzDemoServerRequests", DemoServerRequestSeeds},
      {"FuzzDemoChatRoom", DemoChatRoomSeeds},
      {"FuzzDeploymentSections", DeploymentSectionSeeds},
      {"FuzzUpdateFileList", UpdateFileListSeeds},
      {"FuzzUpdateDownloads", UpdateDownloadSeeds},
      {"FuzzCameraFiles", CameraFileSeeds},
      {"FuzzMaterialsText", MaterialsTextSeeds},
      {"FuzzMaterialMapHeader", MaterialMapHeaderSeeds},
      {"FuzzEventDirections", EventDirectionSeeds},
      {"FuzzFleeWalk", FleeWalkSeeds},
      {"FuzzGamePacketDispatcher", DispatcherSeeds},
      {"FuzzGamePathResolver", GamePathSeeds},
      {"FuzzSciterHtmlPath", SciterHtmlPathSeeds},
      {"FuzzHeroStateAnswers", HeroStateSeeds},
      {"FuzzIniFile", IniSeeds},
      {"FuzzHtmlTextTable", HtmlTextTableSeeds},
      {"FuzzGlTexSource", GlTexSourceSeeds},
      {"FuzzItemAnswers", ItemAnswerSeeds},
      {"FuzzItemBytes", ItemByteSeeds},
      {"FuzzItemDisplayTable", ItemDisplaySeeds},
      {"FuzzItemDocuments", ItemDocumentSeeds},
      {"FuzzItemTables", ItemTableSeeds},
      {"FuzzMixRecipes", MixRecipeSeeds},
      {"FuzzBuffPetTables", BuffPetTableSeeds},
      {"FuzzItemTooltip", ItemTooltipSeeds},
      {"FuzzJsonMessages", JsonMessageSeeds},
      {"FuzzLayoutFile", LayoutFileSeeds},
      {"FuzzScriptWindows", ScriptWindowSeeds},
      {"FuzzHtmlPageRequests", HtmlPageRequestSeeds},
      {"FuzzLoginFlowAnswers", LoginFlowAnswerSeeds},
      {"FuzzModelCatalog", ModelCatalogSeeds},
      {"FuzzMeshCloth", MeshClothSeeds},
      {"FuzzModelFile", ModelFileSeeds},
      {"FuzzMoveCombatAnswers", MoveCombatSeeds},
      {"FuzzNpcTradeAnswers", NpcTradeSeeds},
      {"FuzzReceivePath", ReceivePathSeeds},
      {"FuzzRegistryStore", RegistrySeeds},
      {"FuzzRenderEffectTable", RenderEffectSeeds},
      {"FuzzRenderGroupFiles", RenderGroupSeeds},
      {"FuzzResolutions", ResolutionSeeds},
      {"FuzzRirUrazMessages", RirUrazMessageSeeds},
      {"FuzzSavedLogins", SavedLoginSeeds},
      {"FuzzScreenshotName", ScreenshotNameSeeds},
      {"FuzzShopEntries", ShopEntrySeeds},
      {"FuzzShopDialogTexts", ShopDialogTextSeeds},
      {"FuzzLoadingProfile", LoadingProfileSeeds},
      {"FuzzMiniMapMarkers", MiniMapMarkerSeeds},
      {"FuzzSpotMarkers", SpotMarkerSeeds},
      {"FuzzCustomFeatures", CustomFeatureSeeds},
      {"FuzzPacketListAnswer", PacketListSeeds},
      {"FuzzInvasionTracker", InvasionSeeds},
      {"FuzzAdvancedStats", AdvancedStatsSeeds},
      {"FuzzPvpRecordAnswers", PvpRecordSeeds},
      {"FuzzSkillDetailAnswers", SkillDetailSeeds},
      {"FuzzQuestFeatureAnswers", QuestFeatureSeeds},
      {"FuzzCastleDuelAnswers", CastleDuelSeeds},
      {"FuzzBloodCastleRanking", BloodCastleRankingSeeds},
      {"FuzzTempleFrames", TempleFrameSeeds},
      {"FuzzServerList", ServerListSeeds},
      {"FuzzQuestData", QuestDataSeeds},
      {"FuzzQuestSystemAnswers", QuestSystemAnswerSeeds},
      {"FuzzGuildManagerAnswers", GuildManagerAnswerSeeds},
      {"FuzzGuildEmblemAnswers", GuildEmblemSeeds},
      {"FuzzSeasonPassAnswers", SeasonPassAnswerSeeds},
      {"FuzzPartySearchAnswers", PartySearchAnswerSeeds},
      {"FuzzDailyRewardAnswers", DailyRewardAnswerSeeds},
      {"FuzzCollectionList", CollectionListSeeds},
      {"FuzzSessionState", SessionStateSeeds},
      {"FuzzSettingValues", SettingValueSeeds},
      {"FuzzSlideHelpTips", SlideTipSeeds},
      {"FuzzSocialAnswers", SocialAnswerSeeds},
      {"FuzzStartupFiles", StartupFileSeeds},
      {"FuzzTextConversion", TextSeeds},
      {"FuzzTextEditModel", TextEditSeeds},
      {"FuzzUpdaterHandler", UpdaterHandlerSeeds},
      {"FuzzWorldObjectFile", WorldObjectListSeeds},
      {"FuzzWorldPopulationAnswers", WorldPopulationSeeds},
      {"FuzzWrappedImage", WrappedImageSeeds},
      {"FuzzDataProviders", DataProviderSeeds},
      {"FuzzRowTextTemplates", RowTextTemplateSeeds},
  };
  return targets;
}

}  // namespace

int main(int argc, char** argv) {
  constexpr const char* kUsage =
      "usage: make_fuzz_corpus [corpus folder]\n"
      "Rewrites the seed-* files of every fuzz target's corpus (default tests/fuzz/corpus).\n";
  // Comes before the count check, so a request for help is answered with its own exit code and
  // nothing is written. An empty result means the arguments are meant for this program.
  if (const auto answered = qx::tools::AnswerUsage(argc, argv, "make_fuzz_corpus", kUsage)) return *answered;
  if (argc > 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // The default is a relative path, so without an argument the program has to be started from the
  // folder that contains tests. With one argument that folder is used instead and is created if
  // needed.
  const std::filesystem::path root = argc > 1 ? argv[1] : "tests/fuzz/corpus";
  for (const auto& [target, make] : Targets()) {
    const std::filesystem::path folder = root / target;
    // Creates the folders on the way as well and does not mind when they are there. If it cannot,
    // it throws, and as nothing catches that here the program ends at once.
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      // rfind with position 0 asks whether the name begins with the prefix and does not search
      // further. Old seeds are removed before new ones are written, so a seed that was renamed or
      // dropped from a maker does not stay behind. The prefix is what protects other files in the
      // folder, so a maker's names must begin with it too.
      if (entry.path().filename().string().rfind("seed-", 0) == 0) std::filesystem::remove(entry.path());
    }
    // The makers are run here, one target after the other, so a maker's seeds exist in memory just
    // while its folder is written. The map gives each name once; a maker that used a name twice
    // would keep one of the two.
    const Seeds seeds = make();
    for (const auto& [name, bytes] : seeds) {
      // Binary mode keeps the bytes as they are. In text mode Windows would write 0x0A as two
      // bytes, which would change sizes and checksums in most binary seeds.
      std::ofstream out(folder / name, std::ios::binary);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      // Covers an open that failed as well, since writing to such a stream leaves it failed. The
      // program stops at the first such seed: folders handled before are complete, this one is
      // partly filled, and the later ones still hold their earlier content.
      if (!out) {
        std::fprintf(stderr, "cannot write %s\n", (folder / name).string().c_str());
        return 1;
      }
    }
    std::printf("%s: %zu seeds\n", target.c_str(), seeds.size());
  }
  // The RML engine's documents, sheets and paint values.
  qx::test::WriteRmlFuzzSeeds(root);
  return 0;
}
