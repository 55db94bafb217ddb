#include "tools/sample/SampleHtmlUi.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "tools/writers/FontFaceNamer.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/IniWriter.h"
#include "tools/writers/ItemDocumentWriter.h"
#include "tools/sample/SampleBaseSheets.h"
#include "tools/sample/SampleCharInfoDocument.h"
#include "tools/sample/SampleChatDocument.h"
#include "tools/sample/SampleHealthBarDocument.h"
#include "tools/sample/SampleLoginFlowDocuments.h"
#include "tools/sample/SampleMapDocuments.h"
#include "tools/sample/SampleHudDocuments.h"
#include "tools/sample/SampleMasterWinDocument.h"
#include "tools/sample/SamplePvpDocuments.h"
#include "tools/sample/SampleCashShopDocument.h"
#include "tools/sample/SampleCommunityDocument.h"
#include "tools/sample/SampleGuildWinDocument.h"
#include "tools/sample/SampleQuestNpcDialog.h"
#include "tools/sample/SampleNoticeDocument.h"
#include "tools/sample/SampleReconnectDocument.h"
#include "tools/sample/SampleDailyStreakDocument.h"
#include "tools/sample/SampleSettingsDocument.h"
#include "tools/sample/SampleSkillDetailDocument.h"
#include "tools/sample/SampleSkillTooltipDocument.h"
#include "tools/sample/SampleVaultDocument.h"

namespace qx::sample {

namespace {

struct FaceCopy {
  const char* name;    // as the host registers it
  const char* source;  // the system face standing in for it
};
constexpr char kDejaVuSans[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr char kDejaVuSansBold[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// The documents' own faces stand in as DejaVu (the interface's faces, Arial
// Unicode MS among them, are the game folder's: tools/writers/FontFaceNamer).
constexpr FaceCopy kFaces[] = {
    {"manrope-400.ttf", kDejaVuSans},          {"manrope-500.ttf", kDejaVuSans},
    {"manrope-600.ttf", kDejaVuSansBold},      {"manrope-700.ttf", kDejaVuSansBold},
    {"manrope-800.ttf", kDejaVuSansBold},      {"urbanist-500.ttf", kDejaVuSans},
    {"urbanist-600.ttf", kDejaVuSansBold},     {"urbanist-700.ttf", kDejaVuSansBold},
};

// The title of the loading document comes from the text table: entry 1.
struct TextTable {
  const char* language;
  const char* title;
};
constexpr TextTable kTextTables[] = {{"Eng", "Welcome to QX Varnel"},
                                     {"Spn", "Bienvenido a QX Varnel"},
                                     {"Por", "Bem-vindo a QX Varnel"}};

std::vector<uint8_t> ReadSystemFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path + " (fonts-liberation2, fonts-dejavu-core)");
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

}  // namespace

std::string SampleLoadingDocumentText() {
  return R"(<rml>
<head>
<title>Loading</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; background-color: #0b1424; font-family: sans; color: #e8e0c8; }
div { display: block; }
#panel { position: absolute; left: 10%; top: 18%; width: 80%; height: 64%; background-color: #16263d;
  border: 2px #c8a24a; border-radius: 8px; }
#title { margin-top: 24px; text-align: center; font-size: 30px; color: #f0c860; }
#realm { margin-top: 6px; text-align: center; font-size: 16px; color: #a8b8d0; }
#phase { margin-top: 40px; margin-left: 5%; font-size: 20px; color: #ffffff; }
#track { margin-top: 14px; margin-left: 5%; width: 90%; height: 22px; background-color: #050a12; border: 1px #5a6a80; }
#fill { width: 0%; height: 100%; background-color: #2f9be0; }
#numbers { position: relative; margin-top: 8px; margin-left: 5%; width: 90%; height: 20px; }
#percent { position: absolute; right: 0px; top: 0px; font-size: 18px; color: #f0c860; }
#file { position: absolute; left: 0px; top: 0px; font-size: 14px; color: #b0b0b0; }
#steps { margin-top: 24px; margin-left: 5%; width: 90%; height: 24px; }
.step { display: inline-block; width: 25%; text-align: center; font-size: 15px; color: #708090; }
.step.done { color: #f0c860; }
#tip { position: absolute; left: 5%; bottom: 20px; width: 90%; }
#tip .label { font-size: 13px; color: #c8a24a; }
#tip .title { margin-top: 4px; font-size: 17px; color: #ffffff; }
#tip .text { margin-top: 4px; font-size: 14px; color: #c0c8d8; }
#tip.fade { opacity: 0.4; }
</style>
</head>
<body data-model="LoadingData">
<div id="panel">
  <div id="title">[{1}]</div>
  <div id="realm">{{RealmTag}}</div>
  <div id="phase">{{Phase}}</div>
  <div id="track"><div id="fill" data-style-width="Fill"></div></div>
  <div id="numbers"><div id="file">{{File}}</div><div id="percent">{{Percent}}%</div></div>
  <div id="steps"><div class="step" data-for="name, i : Steps" data-class-done="i &lt;= Step">{{name}}</div></div>
  <div id="tip" data-class-fade="TipFade">
    <div class="label">{{TipLabel}}</div>
    <div class="title">{{TipTitle}}</div>
    <div class="text">{{TipText}}</div>
  </div>
</div>
</body>
</rml>
)";
}

// The helper's badge: a plate under the top bar, shown while hunting or
// walking a route, tinted by which of the two it is. It stands at the left
// of the world's view, where the windows leave it free: the UI is 800 x 600
// units at 800 x 600 and at 1024 x 768, the helper window takes the right
// from 420 units on, the party list docks left of it with its members' buffs
// growing leftwards, the boss bar comes down to 64 units, and the screen's
// notices are centred on the window. The plate spans 40..168 units across,
// under the top bar, from 72 down.
std::string SampleAutoStatusDocumentText() {
  return R"(<rml>
<head>
<title>AutoStatus</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; pointer-events: none; }
div { display: block; }
#auto_status { display: none; position: absolute; left: 5%; top: 12%; width: 16%; padding: 4px 0px;
  border: 1px #c8a24a; border-radius: 4px; font-size: 13px; color: #ffffff; text-align: center; }
#auto_status.shown { display: block; }
#auto_status.hunt { background-color: #7a1e14d8; }
#auto_status.move { background-color: #14407ad8; }
</style>
</head>
<body>
<div id="auto_status"><div id="auto_status_label"></div></div>
</body>
</rml>
)";
}

void WriteSampleHtmlUi(const std::filesystem::path& root, bool loadingPanel, bool loginFlowPanels) {
  if (!test::WriteInterfaceFaces(root))
    throw std::runtime_error("cannot copy the interface's faces (fonts-liberation2, fonts-dejavu-core, fonts-wine)");
  for (const FaceCopy& face : kFaces) {
    test::WriteFileUnder(root, std::string("Data/Font/") + face.name,
                         ReadSystemFile(face.source));
  }
  for (const TextTable& table : kTextTables) {
    test::WriteFileUnder(root, std::string("Data/UI/Text_") + table.language + ".txt",
                         Bytes(std::string("1\t") + table.title + "\r\n"));
  }
  test::WriteFileUnder(root, "Data/UI/Loading.rml", Bytes(SampleLoadingDocumentText()));
  test::WriteFileUnder(root, "Data/UI/AutoStatus.rml", Bytes(SampleAutoStatusDocumentText()));
  test::WriteFileUnder(root, "Data/UI/ServerSelect.rml", Bytes(SampleServerSelectDocumentText()));
  test::WriteFileUnder(root, "Data/UI/CharSelect.rml", Bytes(SampleCharSelectDocumentText()));
  test::IniWriter rml;
  WriteSampleBaseSheets(root);
  WriteSampleMapDocuments(root);
  WriteSampleMasterWinDocument(root);
  test::WriteItemDocuments(root);
  WriteSampleHudDocuments(root);
  WriteSamplePvpDocuments(root);
  WriteSampleSkillDetailDocument(root);
  WriteSampleSkillTooltipDocument(root);
  WriteSampleSettingsDocument(root);
  WriteSampleChatDocument(root);
  WriteSampleVaultDocument(root);
  WriteSampleCharInfoDocument(root);
  WriteSampleQuestNpcDialog(root);
  WriteSampleHealthBarDocument(root);
  WriteSampleReconnectDocument(root);
  WriteSampleNoticeDocument(root);
  WriteSampleGuildWinDocument(root);
  WriteSampleGuildArt(root);
  WriteSampleCommunityDocument(root);
  WriteSampleDailyStreakDocument(root);
  WriteSampleCashShopDocument(root);
  rml.Section("RMLUI")
      .Key("Enable", 1)
      .Key("Loading", loadingPanel ? 1 : 0)
      .Key("ServerSelect", loginFlowPanels ? 1 : 0)
      .Key("CharSelect", loginFlowPanels ? 1 : 0)
      .Key("MiniMapHud", 1)
      .Key("MiniMapTooltip", 1)
      .Key("MasterWin", 1)
      .Key("SolsticeMenu", 1)
      .Key("KillLog", 1)
      .Key("Overview", 1)
      .Key("Chat", 1)
      .Key("BauWin", 1)
      .Key("CharInfo", 1)
      .Key("AdvancedStats", 1)
      .Key("QuestTracker", 1)
      .Key("SkillPanel", 1)
      .Key("SetBonus", 1)
      .Key("VipBuffTip", 1)
      .Key("AutoStatus", 1)
      .Key("SkillTooltip", 1)
      .Key("QuestNpcDialog", 1)
      // The bars over the party members and the monster the hero hit.
      .Key("HealthBar", 1)
      // The reconnect window's HTML face; 0 brings back its classic panel.
      .Key("Reconnect", 1)
      // The screen notices' HTML face; 0 brings back their classic lines.
      .Key("MonsterDieNotice", 1)
      .Key("GuildWin", 1)
      // The friend window's HTML face; 1 shows it in place of the old windows.
      .Key("Community", 0)
      // The daily reward's HTML face; 0 keeps the classic window with its atlas.
      .Key("DailyStreak", 0)
      // The options window's HTML look; 1 shows it in place of the panel.
      .Key("Settings", 0)
      // The cash shop's HTML face; 1 shows it in place of the classic shop.
      .Key("CashShop", 0);
  rml.Section("WEB")
      .Key("Home", "https://www.example.org/")
      .Key("Auth", "https://www.example.org/account/recover")
      .Key("Register", "https://www.example.org/account/register")
      .Key("Rules", "https://www.example.org/rules");
  test::WriteFileUnder(root, "Data/Custom/config.ini", Bytes(test::SampleConfigIniText() + rml.Text()));
}

}  // namespace qx::sample
