// The local demo server: a connect server and a game server on 127.0.0.1
// serving the rooms, accounts and characters of a sample folder's
// demo-server.ini and the small world around the hero (tools/demo/DemoWorld.h),
// until Ctrl+C (or the time limit).
// Usage: demo_server <sample folder> [--connect-port N] [--game-port N] [--run-for-ms N]
//                    [--hold HH:SS:MS ...] [--wander on|off] [--bolts on|off] [--respawn-ms N]
//                    [--monster-life N] [--coins-where-killed on|off]
//                    [--log-file PATH] [--server-move-after-ms N] [--move-port N]
//                    [--javelins-after-ms N] [--rival on|off] [--publish-updates DIR] [--tamper-updates on|off]
//   The connect port defaults to the sample connection record's; the game
//   port to the first free one of the scrambled range 55901..56000. --hold
//   keeps answers of head HH, sub-code SS (hexadecimal) back for MS milliseconds;
//   --wander off keeps the monsters on their cells; --bolts off keeps the
//   bolt caster from casting at the hero; --respawn-ms sets how long
//   a dead monster stays away (5000 by default). --monster-life N gives
//   every monster N life where a rabbit has 90 (the fort's guards four times
//   N; 1..1000000): a target that outlives many blows. --coins-where-killed on
//   drops a dead monster's coins on its own cell, whoever stands near (its
//   return puts it on them). --log-file PATH also
//   appends each log line to that file (the end-to-end runs read it).
//   --publish-updates DIR publishes the files below DIR/files in a list signed
//   with DIR/update-key.der (make_sample_folder --publisher DIR writes both)
//   for the client's update check; without it no list is published.
//   --tamper-updates on spoils that list's signature, so the client refuses it.
//   --refuse-join on makes the game server refuse every client as it
//   connects, so the client's message window says the connection failed.
//   --elder on puts the elder of the classic quest two cells north of the lucky trader.
//   --gate-answers off leaves the hero's gate moves unanswered.
//   --quest-master on puts the quest master, whose talk lists his quests, north-east of the lucky trader.
//   --town-crier on puts the town crier, whose talk opens the sample's conversation window, north of the craftsman.
//   --event-npcs on puts the lucky-coin NPC, the Gold Bowman and the Reravor gate keeper west of the join cell.
//   --rival on puts the duel's second player Rival beside the entry cell,
//   facing the hero, for the "/duelstart" challenge.
//   --duel-keeper on puts the duel keeper south-east of the entry cell: talking to
//   him opens his room list, whose Watch button watches Rival's fight from
//   the spectator bar.
//   --duel-rooms on opens that room list unasked 4 s after the world entry
//   (--duel-rooms-after-ms N: N milliseconds), for the runs that need it up.
//   --hero-money N lets each hero enter the world with N zen (125000 by default).
//   --hero-life N lets each hero enter the world with N life (his own maximum
//   at most: a short way to his death under the javelins).
//   --javelins-after-ms brings the javelin thrower in N milliseconds after the
//   world entry (never without it).
//   --server-move-after-ms opens a second game server (on --move-port, or the
//   next free scrambled port) and sends the server move to it N milliseconds
//   after the world entry.
//   --shop-port N serves the cash shop's catalogue and banner files over HTTP
//   on 127.0.0.1:N (the sample folder's config.ini names 55982).
//   --shop-ftp-port N serves the same files over FTP on 127.0.0.1:N (a client
//   whose config.ini says [InGameShop] Host=ftp://127.0.0.1:N fetches them).
//   --shop-banner-trickle-ms N sends the banner picture over HTTP one byte
//   every N milliseconds (a host that trickles: the client's fetch gives up).
//   --ready-file PATH writes "connect N game M" to PATH once both servers
//   listen (a run that picked its ports beforehand starts its client then, or
//   picks others when the server ended because a port was taken).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/ClientLogFile.h"
#include "tools/ToolUsage.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tools/demo/DemoServer.h"

namespace {

qx::demo::DemoServer* g_demoServer = nullptr;

// Written under another name and renamed, so a reader never sees half a line.
bool WriteReadyFile(const std::string& path, const qx::demo::DemoServer& server) {
  const std::string partial = path + ".partial";
  {
    std::ofstream file(partial, std::ios::trunc);
    file << "connect " << server.ConnectPort() << " game " << server.GamePort() << "\n";
    if (!file.flush()) return false;
  }
  return std::rename(partial.c_str(), path.c_str()) == 0;
}

constexpr const char* kUsage =
    "usage: demo_server <sample folder> [--connect-port N] [--game-port N] [--run-for-ms N] [--hold HH:SS:MS] "
    "[--wander on|off] [--bolts on|off] [--respawn-ms N] [--monster-life N] [--coins-where-killed on|off] [--log-file PATH] [--server-move-after-ms N] [--move-port N] "
    "[--chat-port N] [--chat-own-address on|off] [--shop-port N] [--shop-ftp-port N] [--shop-banner-trickle-ms N] [--javelins-after-ms N] [--rival on|off] [--elder on|off] [--gate-answers on|off] "
    "[--quest-master on|off] [--town-crier on|off] [--event-npcs on|off] [--duel-rooms on|off] [--duel-rooms-after-ms N] "
    "[--greet-after-ms N] [--friend-request-after-ms N] [--crowd N] [--hero-money N] [--hero-life N] [--publish-updates DIR] "
    "[--tamper-updates on|off] [--refuse-join on|off] [--ready-file PATH]\n";

void StopOnSignal(int) {
  if (g_demoServer != nullptr) g_demoServer->Stop();
}

// "HH:SS:MS": head and sub-code in hexadecimal, the wait in milliseconds.
bool ReadHold(const char* text, qx::demo::DemoServer::Options::Hold& out) {
  unsigned head = 0, subCode = 0;
  int milliseconds = 0;
  char end = 0;
  if (std::sscanf(text, "%2x:%2x:%d%c", &head, &subCode, &milliseconds, &end) != 3) return false;
  if (milliseconds < 1 || milliseconds > 600000) return false;
  out = {static_cast<uint8_t>(head), static_cast<uint8_t>(subCode), milliseconds};
  return true;
}

bool ReadPort(const char* text, long low, long high, long& out) {
  char* end = nullptr;
  out = std::strtol(text, &end, 10);
  return end != text && *end == '\0' && out >= low && out <= high;
}

}  // namespace

int main(int argc, char** argv) {
  // The client's floors the server prices items with open the client's log
  // in the working folder as the process starts; the server lets it go at
  // once, so a client started beside it in the sample folder keeps its own.
  ClientLogClose();
  if (const auto answered = qx::tools::AnswerUsage(
          argc, argv, "demo_server", kUsage, {},
          {"--connect-port", "--game-port", "--run-for-ms", "--hold", "--wander", "--bolts", "--respawn-ms", "--monster-life", "--coins-where-killed",
           "--log-file", "--server-move-after-ms", "--move-port", "--chat-port", "--chat-own-address", "--shop-port", "--shop-ftp-port", "--shop-banner-trickle-ms",
           "--javelins-after-ms", "--rival", "--elder", "--gate-answers", "--quest-master", "--town-crier", "--event-npcs",
           "--duel-keeper", "--duel-rooms", "--duel-rooms-after-ms", "--greet-after-ms", "--friend-request-after-ms", "--crowd", "--hero-money", "--hero-life", "--publish-updates",
           "--tamper-updates", "--refuse-join", "--ready-file"}))
    return *answered;
  // The sample folder comes first.
  if (argc < 2 || argv[1][0] == '-') {
    std::fputs(kUsage, stderr);
    return 2;
  }
  qx::demo::DemoServer::Options options;
  options.connectPort = qx::test::SampleConnectRecord().port;
  options.versionText = qx::test::SampleConnectRecord().version;
  static std::ofstream logFile;
  options.log = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    if (logFile.is_open()) logFile << line << std::endl;
  };
  long runForMs = 0;
  std::string publisherFolder;
  std::string readyFile;
  bool tamperUpdates = false;
  for (int i = 2; i < argc; ++i) {
    const std::string option = argv[i];
    long value = 0;
    if (i + 1 >= argc) {
      std::fprintf(stderr, "demo_server: %s needs a value\n", option.c_str());
      return 2;
    }
    if (option == "--connect-port" && ReadPort(argv[i + 1], 0, 65535, value)) {
      options.connectPort = static_cast<uint16_t>(value);
    } else if (option == "--game-port" && ReadPort(argv[i + 1], 0, 65535, value)) {
      options.gamePort = static_cast<uint16_t>(value);
    } else if (option == "--run-for-ms" && ReadPort(argv[i + 1], 1, 86400000, value)) {
      runForMs = value;
    } else if (option == "--server-move-after-ms" && ReadPort(argv[i + 1], 1, 600000, value)) {
      options.serverMoveAfterMs = static_cast<int>(value);
    } else if (option == "--move-port" && ReadPort(argv[i + 1], 0, 65535, value)) {
      options.movePort = static_cast<uint16_t>(value);
    } else if (option == "--chat-port" && ReadPort(argv[i + 1], 0, 65535, value)) {
      options.chatPort = static_cast<uint16_t>(value);
    } else if (option == "--shop-port" && ReadPort(argv[i + 1], 0, 65535, value)) {
      options.shopPort = static_cast<uint16_t>(value);
    } else if (option == "--shop-ftp-port" && ReadPort(argv[i + 1], 0, 65535, value)) {
      options.shopFtpPort = static_cast<uint16_t>(value);
    } else if (option == "--shop-banner-trickle-ms" && ReadPort(argv[i + 1], 1, 10000, value)) {
      options.shopBannerTrickleMs = static_cast<int>(value);
    } else if (option == "--duel-rooms-after-ms" && ReadPort(argv[i + 1], 0, 600000, value)) {
      options.duelRoomsAfterMs = static_cast<int>(value);
    } else if (option == "--greet-after-ms" && ReadPort(argv[i + 1], 0, 600000, value)) {
      options.greetAfterMs = static_cast<int>(value);
    } else if (option == "--friend-request-after-ms" && ReadPort(argv[i + 1], 0, 600000, value)) {
      options.friendRequestAfterMs = static_cast<int>(value);
    } else if (option == "--javelins-after-ms" && ReadPort(argv[i + 1], 1, 600000, value)) {
      options.javelinsAfterMs = static_cast<int>(value);
    } else if (option == "--crowd" && ReadPort(argv[i + 1], 0, qx::demo::kMaxCrowd, value)) {
      options.crowd = static_cast<int>(value);
    } else if (option == "--hero-money" && ReadPort(argv[i + 1], 0, 2000000000, value)) {
      options.heroMoney = static_cast<uint64_t>(value);
    } else if (option == "--hero-life" && ReadPort(argv[i + 1], 1, 1000000, value)) {
      options.heroLife = static_cast<uint32_t>(value);
    } else if (option == "--respawn-ms" && ReadPort(argv[i + 1], 1, 3600000, value)) {
      options.respawnMs = static_cast<int>(value);
    } else if (option == "--monster-life") {
      if (!ReadPort(argv[i + 1], 1, qx::demo::kMaxMonsterLife, value)) {
        std::fprintf(stderr, "demo_server: --monster-life takes a whole number from 1 to %d, not \"%s\"\n",
                     qx::demo::kMaxMonsterLife, argv[i + 1]);
        return 2;
      }
      options.monsterLife = static_cast<int>(value);
    } else if (option == "--coins-where-killed" &&
               (std::string(argv[i + 1]) == "on" || std::string(argv[i + 1]) == "off")) {
      options.coinsWhereKilled = std::string(argv[i + 1]) == "on";
    } else if (option == "--wander" && (std::string(argv[i + 1]) == "on" || std::string(argv[i + 1]) == "off")) {
      options.wander = std::string(argv[i + 1]) == "on";
    } else if (option == "--elder" && (std::string(argv[i + 1]) == "on" || std::string(argv[i + 1]) == "off")) {
      options.elder = std::string(argv[i + 1]) == "on";
    } else if (option == "--gate-answers" && (std::string(argv[i + 1]) == "on" || std::string(argv[i + 1]) == "off")) {
      options.gateAnswers = std::string(argv[i + 1]) == "on";
    } else if (option == "--quest-master" && (std::string(argv[i + 1]) == "on" || std::string(argv[i + 1]) == "off")) {
      options.questMaster = std::string(argv[i + 1]) == "on";
    } else if (option == "--town-crier" && (std::string(argv[i + 1]) == "on" || std::string(argv[i + 1]) == "off")) {
      options.townCrier = std::string(argv[i + 1]) == "on";
    } else if (option == "--event-npcs" && (std::string(argv[i + 1]) == "on" || std::string(argv[i + 1]) == "off")) {
      options.eventNpcs = std::string(argv[i + 1]) == "on";
    } else if (option == "--chat-own-address" &&
               (std::string(argv[i + 1]) == "on" || std::string(argv[i + 1]) == "off")) {
      options.chatOwnAddress = std::string(argv[i + 1]) == "on";
    } else if (option == "--rival" && (std::string(argv[i + 1]) == "on" || std::string(argv[i + 1]) == "off")) {
      options.rival = std::string(argv[i + 1]) == "on";
    } else if (option == "--duel-rooms" && (std::string(argv[i + 1]) == "on" || std::string(argv[i + 1]) == "off")) {
      options.duelRooms = std::string(argv[i + 1]) == "on";
    } else if (option == "--duel-keeper" && (std::string(argv[i + 1]) == "on" || std::string(argv[i + 1]) == "off")) {
      options.duelKeeper = std::string(argv[i + 1]) == "on";
    } else if (option == "--bolts" && (std::string(argv[i + 1]) == "on" || std::string(argv[i + 1]) == "off")) {
      options.bolts = std::string(argv[i + 1]) == "on";
    } else if (option == "--tamper-updates" &&
               (std::string(argv[i + 1]) == "on" || std::string(argv[i + 1]) == "off")) {
      tamperUpdates = std::string(argv[i + 1]) == "on";
    } else if (option == "--refuse-join" && (std::string(argv[i + 1]) == "on" || std::string(argv[i + 1]) == "off")) {
      options.refuseJoin = std::string(argv[i + 1]) == "on";
    } else if (option == "--publish-updates") {
      publisherFolder = argv[i + 1];
    } else if (option == "--ready-file") {
      readyFile = argv[i + 1];
    } else if (option == "--log-file") {
      logFile.open(argv[i + 1], std::ios::app);
      if (!logFile) {
        std::fprintf(stderr, "demo_server: cannot write %s\n", argv[i + 1]);
        return 2;
      }
    } else if (qx::demo::DemoServer::Options::Hold hold; option == "--hold" && ReadHold(argv[i + 1], hold)) {
      options.holds.push_back(hold);
    } else {
      std::fprintf(stderr, "demo_server: bad option %s %s\n", option.c_str(), argv[i + 1]);
      return 2;
    }
    ++i;
  }
  const std::string iniPath = std::string(argv[1]) + "/demo-server.ini";
  std::ifstream file(iniPath, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "demo_server: cannot read %s (write the sample folder with make_sample_folder)\n",
                 iniPath.c_str());
    return 1;
  }
  std::stringstream text;
  text << file.rdbuf();
  qx::demo::DemoServerData data;
  std::string error;
  if (!qx::demo::ReadDemoServerIni(text.str(), data, error)) {
    std::fprintf(stderr, "demo_server: %s: %s\n", iniPath.c_str(), error.c_str());
    return 1;
  }
  if (!publisherFolder.empty()) {
    if (!qx::demo::LoadDemoUpdatePublication(publisherFolder, data.updates, error)) {
      std::fprintf(stderr, "demo_server: %s\n", error.c_str());
      return 1;
    }
    if (tamperUpdates) data.updates.signature.back() ^= 0x01;
    options.log("update list of " + std::to_string(data.updates.files.size()) + " files published from " +
                publisherFolder + (tamperUpdates ? " under a spoiled signature" : ""));
  }
  qx::demo::DemoServer server(std::move(data), options);
  if (!server.Open()) return 1;
  if (!readyFile.empty() && !WriteReadyFile(readyFile, server)) {
    std::fprintf(stderr, "demo_server: cannot write %s\n", readyFile.c_str());
    return 1;
  }
  g_demoServer = &server;
  std::signal(SIGINT, StopOnSignal);
  std::signal(SIGTERM, StopOnSignal);
  server.Run(static_cast<int>(runForMs));
  g_demoServer = nullptr;
  return 0;
}
