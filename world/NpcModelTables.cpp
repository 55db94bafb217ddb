/*
 * Holds the fixed data for opening NPC models and finds rows in it by model number. A model's row
 * names the step that opens it; for a body-set row the same number leads on to its list of parts,
 * and a speed row under that number, where there is one, gives the play speeds to write last. The
 * snowman sounds carry no model number and go with the one kSnowman row. The tables are constant,
 * so the spans and row pointers handed out stay valid while the program runs.
 */
#include "world/NpcModelTables.h"

#include <algorithm>

namespace qx::world {
namespace {

// Carries the "Data\" prefix because a row's dataFolder is a complete path for the model file. The
// kMapFolder rows are the exception: they put a bare map folder name such as "Object35\" in the
// same field, to be resolved at load time.
constexpr const char* kNpc = "Data\\Npc\\";
// Has no "Data\" prefix, since texture folders are given relative to it; swapping this with kNpc
// would compile, both being plain strings. Rows with nullptr in this place have no texture load of
// their own.
constexpr const char* kNpcTex = "Npc\\";

// clang-format off
const std::vector<NpcModelRow> kNpcRows = {
    {1178, NpcStep::kBodySet, kNpc, "Female", 1, nullptr},
    {1179, NpcStep::kBodySet, kNpc, "Man", 1, nullptr},
    {1180, NpcStep::kBodySet, kNpc, "Girl", 1, nullptr},
    {1181, NpcStep::kOpen, kNpc, "Smith", 1, nullptr, 160, "nBlackSmith.wav", 1, 0},
    {1182, NpcStep::kOpen, kNpc, "Wizard", 1, nullptr},
    {1183, NpcStep::kOpen, kNpc, "SnowMerchant", 1, nullptr},
    {1184, NpcStep::kOpen, kNpc, "SnowSmith", 1, nullptr},
    {1185, NpcStep::kOpen, kNpc, "SnowWizard", 1, nullptr},
    {1186, NpcStep::kOpen, kNpc, "ElfWizard", 1, nullptr, 160, "nHarp.wav", 1, 0},
    {1187, NpcStep::kOpen, kNpc, "ElfMerchant", 1, nullptr},
    {1188, NpcStep::kOpen, kNpc, "Master", 1, nullptr},
    {1189, NpcStep::kOpen, kNpc, "Storage", 1, nullptr},
    {1190, NpcStep::kOpen, kNpc, "Tournament", 1, nullptr},
    {1191, NpcStep::kOpen, kNpc, "MixNpc", 1, nullptr, 161, "nMix.wav", 1, 0},
    {1192, NpcStep::kOpen, kNpc, "DevilNpc", 1, nullptr},
    {1217, NpcStep::kOpen, kNpc, "Sevina", 1, kNpcTex},
    {1218, NpcStep::kOpen, kNpc, "BloodCastle", 1, kNpcTex},
    {1219, NpcStep::kOpen, kNpc, "BloodCastle", 2, kNpcTex},
    {1220, NpcStep::kOpen, kNpc, "FrostmereTrader", 1, kNpcTex},
    {1224, NpcStep::kWithBox, kNpc, "npcpharmercy1", -1, kNpcTex},
    {1225, NpcStep::kWithBox, kNpc, "npcpharmercy2", -1, kNpcTex},
    {1238, NpcStep::kMapFolder, "Object35\\", "Object82", -1, nullptr},
    {1239, NpcStep::kMapFolder, "Object35\\", "Object57", -1, nullptr},
    {1240, NpcStep::kMapFolder, "Object35\\", "Object57", -1, nullptr},
    {1241, NpcStep::kMapFolder, "Object35\\", "Object57", -1, nullptr},
    {1242, NpcStep::kMapFolder, "Object35\\", "Object57", -1, nullptr},
    {1243, NpcStep::kMapFolder, "Object35\\", "Object57", -1, nullptr},
    {1251, NpcStep::kOpen, kNpc, "WereQuarrel", -1, "Monster\\"},
    {1262, NpcStep::kOpen, "Data\\Npc\\cherryblossom\\", "cherry_blossom", -1, "Npc\\cherryblossom\\"},
    {1263, NpcStep::kOpen, "Data\\Npc\\cherryblossom\\", "sakuratree", -1, "Npc\\cherryblossom\\"},
    {1266, NpcStep::kNumberedSanta, kNpc, "xmassanta", -1, kNpcTex},
    {1267, NpcStep::kNumberedSanta, kNpc, "xmassanta", -1, kNpcTex},
    {1268, NpcStep::kNumberedSanta, kNpc, "xmassanta", -1, kNpcTex},
    {1269, NpcStep::kNumberedSanta, kNpc, "xmassanta", -1, kNpcTex},
    {1270, NpcStep::kNumberedSanta, kNpc, "xmassanta", -1, kNpcTex},
    {1271, NpcStep::kNumberedSanta, kNpc, "xmassanta", -1, kNpcTex},
    {1272, NpcStep::kNumberedSanta, kNpc, "xmassanta", -1, kNpcTex},
    {1273, NpcStep::kNumberedSanta, kNpc, "xmassanta", -1, kNpcTex},
    {1274, NpcStep::kSnowman, "Data\\Item\\", "snowman", -1, "Item\\xmas\\"},
    {1279, NpcStep::kOpen, kNpc, "titus", -1, kNpcTex, 858, "w64\\GatekeeperTitus.wav", 4, 0},
    {1281, NpcStep::kOpen, kNpc, "Aldren", -1, kNpcTex, 900, "Doppelganger\\Aldren.wav", 4, 0},
    {1282, NpcStep::kOpen, kNpc, "DoppelgangerBox", -1, kNpcTex, 901, "Doppelganger\\treasurebox_open.wav", 4, 0},
    {1283, NpcStep::kOpen, kNpc, "DoppelgangerBox", -1, kNpcTex, 901, "Doppelganger\\treasurebox_open.wav", 4, 0},
    {1294, NpcStep::kOpen, "Data\\Npc\\LuckyItem\\", "npc_burial", -1, "Npc\\LuckyItem\\"},
    // The names stay as the data spells them ("UnitedMarkedPlace_raul").
    {1221, NpcStep::kOpen, kNpc, "Breeder", -1, kNpcTex},
    {1223, NpcStep::kOpen, kNpc, "kalnpc", -1, kNpcTex},
    {1227, NpcStep::kOpen, kNpc, "Model_Npc_Catapult_Att", -1, kNpcTex},
    {1228, NpcStep::kOpen, kNpc, "Model_Npc_Catapult_Def", -1, kNpcTex},
    {1229, NpcStep::kOpen, kNpc, "NpcSenatus", -1, kNpcTex},
    {1230, NpcStep::kOpen, kNpc, "NpcGateSwitch", -1, kNpcTex},
    {1231, NpcStep::kOpen, kNpc, "NpcCrown", -1, kNpcTex},
    {1232, NpcStep::kOpen, kNpc, "NpcCheckFloor", -1, kNpcTex},
    {1233, NpcStep::kOpen, kNpc, "NpcClerk", -1, kNpcTex},
    {1234, NpcStep::kOpen, kNpc, "NpcBarrier", -1, kNpcTex},
    {1235, NpcStep::kOpen, kNpc, "npc_mulyak", -1, kNpcTex},
    {1244, NpcStep::kOpen, kNpc, "to3gate", -1, kNpcTex},
    {1246, NpcStep::kOpen, kNpc, "Elpis", -1, kNpcTex},
    {1247, NpcStep::kOpen, kNpc, "os", -1, kNpcTex},
    {1248, NpcStep::kOpen, kNpc, "je", -1, kNpcTex},
    {1249, NpcStep::kOpen, kNpc, "Wedding", -1, kNpcTex},
    {1250, NpcStep::kOpen, kNpc, "devin", -1, kNpcTex},
    {1252, NpcStep::kOpen, kNpc, "cry2doorhead", -1, kNpcTex},
    {1253, NpcStep::kOpen, kNpc, "mirazu", -1, kNpcTex},
    {1254, NpcStep::kOpen, kNpc, "allied", -1, kNpcTex},
    {1255, NpcStep::kOpen, kNpc, "illusion", -1, kNpcTex},
    {1256, NpcStep::kOpen, kNpc, "songsom", -1, kNpcTex},
    {1257, NpcStep::kOpen, kNpc, "songko", -1, kNpcTex},
    {1258, NpcStep::kOpen, kNpc, "songk2", -1, kNpcTex},
    {1259, NpcStep::kOpen, kNpc, "silvia", -1, kNpcTex},
    {1260, NpcStep::kOpen, kNpc, "rhea", -1, kNpcTex},
    {1261, NpcStep::kOpen, kNpc, "marce", -1, kNpcTex},
    {1264, NpcStep::kOpen, kNpc, "goblinmaster", -1, kNpcTex},
    {1265, NpcStep::kOpen, kNpc, "seedgoblin", -1, kNpcTex},
    {1277, NpcStep::kOpen, kNpc, "snowman", -1, kNpcTex},
    {1278, NpcStep::kOpen, kNpc, "npcsanta", -1, kNpcTex},
    {1280, NpcStep::kOpen, kNpc, "gambler_moss", -1, kNpcTex},
    {1284, NpcStep::kOpen, kNpc, "duprian", -1, kNpcTex},
    {1285, NpcStep::kOpen, kNpc, "barnert", -1, kNpcTex},
    {1286, NpcStep::kOpen, kNpc, "UnitedMarketPlace_christine", -1, kNpcTex},
    {1287, NpcStep::kOpen, kNpc, "UnitedMarkedPlace_raul", -1, kNpcTex},
    {1288, NpcStep::kOpen, kNpc, "UnitedMarkedPlace_julia", -1, kNpcTex},
    {1289, NpcStep::kOpen, kNpc, "tersia", -1, kNpcTex},
    {1290, NpcStep::kOpen, kNpc, "bena", -1, kNpcTex},
    {1291, NpcStep::kOpen, kNpc, "gambler_moss", -1, kNpcTex},
    {1292, NpcStep::kOpen, kNpc, "UnitedMarketPlace_christine", -1, kNpcTex},
    {1293, NpcStep::kOpen, kNpc, "volvo", -1, kNpcTex},
};

// Keyed by the MODEL_MERCHANT constants, while the kBodySet rows above are written with the plain
// numbers 1178 to 1180, so the two must agree or the lookup of the parts returns null. The sets
// differ in their kinds: the man has gloves but no lower part, the girl only head, upper and
// lower. Because a second variant takes the model after firstModel, two kinds need first models at
// least two apart.
const std::vector<NpcBodySet> kBodySets = {
    {MODEL_MERCHANT_FEMALE,
     {{"FemaleHead", MODEL_MERCHANT_FEMALE_HEAD},
      {"FemaleUpper", MODEL_MERCHANT_FEMALE_UPPER},
      {"FemaleLower", MODEL_MERCHANT_FEMALE_LOWER},
      {"FemaleBoots", MODEL_MERCHANT_FEMALE_BOOTS}}},
    {MODEL_MERCHANT_MAN,
     {{"ManHead", MODEL_MERCHANT_MAN_HEAD},
      {"ManUpper", MODEL_MERCHANT_MAN_UPPER},
      {"ManGloves", MODEL_MERCHANT_MAN_GLOVES},
      {"ManBoots", MODEL_MERCHANT_MAN_BOOTS}}},
    {MODEL_MERCHANT_GIRL,
     {{"GirlHead", MODEL_MERCHANT_GIRL_HEAD},
      {"GirlUpper", MODEL_MERCHANT_GIRL_UPPER},
      {"GirlLower", MODEL_MERCHANT_GIRL_LOWER}}},
};

// Only the listed actions are overwritten; the others keep the speed they had, so 1293 changes
// action 0 to 0.2 and nothing else. Models that share a file still need a row each, as the key is
// the model number: 1282 and 1283 both open "DoppelgangerBox" and both set action 6 to 0.1.
const std::vector<NpcSpeedRow> kNpcSpeedRows = {
    {1274, {{2, 0.9f}}},
    {1282, {{6, 0.1f}}},
    {1283, {{6, 0.1f}}},
    {1284, {{0, 0.6f}, {1, 0.6f}, {2, 1.4f}}},
    {1285, {{0, 0.3f}, {1, 1.2f}, {2, 0.3f}}},
    {1286, {{0, 0.5f}, {1, 0.6f}}},
    {1287, {{0, 0.5f}, {1, 0.5f}, {2, 0.5f}}},
    {1288, {{0, 0.5f}, {1, 0.5f}, {2, 0.5f}}},
    {1289, {{0, 0.35f}, {1, 0.3f}}},
    {1292, {{0, 0.5f}, {1, 0.6f}}},
    {1293, {{0, 0.2f}}},
};

// A model row has room for one sound, so these five stand apart and row 1274 keeps its soundId at
// -1. Model 1277 also has the base name "snowman", but it is a plain kOpen row from another folder
// and has no part in this list.
const std::vector<SoundFile> kSnowmanSounds = {
    {853, "xmas\\SnowMan_Walk01.wav"},   {854, "xmas\\SnowMan_Attack01.wav"}, {855, "xmas\\SnowMan_Attack02.wav"},
    {856, "xmas\\SnowMan_Damage01.wav"}, {857, "xmas\\SnowMan_Death01.wav"},
};
// clang-format on

template <typename Row>
const Row* FindByModel(std::span<const Row> rows, int model) {
  // A linear search, because the model rows are not sorted: 1221 comes after 1294. The first match
  // wins, so a second row for the same number would never be found. The row's number is widened to
  // int for the comparison, so a model number beyond 16 bits matches nothing instead of wrapping
  // onto a row.
  const auto it = std::find_if(rows.begin(), rows.end(), [model](const Row& r) { return r.model == model; });
  // The pointer leads into the table's vector, not into the span, which is a copy that ends with
  // this call.
  return it == rows.end() ? nullptr : &*it;
}

}  // namespace

// The vectors behind these spans are filled during static initialization, so a static initializer
// in another source file must not rely on them: it could run first and see an empty table.
std::span<const NpcModelRow> NpcModelRows() { return kNpcRows; }
std::span<const NpcBodySet> NpcBodySets() { return kBodySets; }
std::span<const NpcSpeedRow> NpcSpeedRows() { return kNpcSpeedRows; }
std::span<const SoundFile> SnowmanSounds() { return kSnowmanSounds; }

// Null is an ordinary answer for a number without a row, such as 1222 or 1226, so callers have to
// test for it.
const NpcModelRow* FindNpcModelRow(int model) { return FindByModel(NpcModelRows(), model); }
const NpcBodySet* FindNpcBodySet(int model) { return FindByModel(NpcBodySets(), model); }
const NpcSpeedRow* FindNpcSpeedRow(int model) { return FindByModel(NpcSpeedRows(), model); }

}  // namespace qx::world
