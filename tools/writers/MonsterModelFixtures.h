// Model files for the monster and NPC model loaders: a small generated model
// with a given number of actions and one textured mesh, written where the
// loaders look for it, and the monster and NPC models of the sample folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qx::test {

// The bytes of a plain model file: meshes meshes (each named textureName),
// two bones and actions actions of three keys.
std::vector<uint8_t> MonsterModelBytes(int actions, const std::string& textureName, int meshes = 1);
// "Data/Monster/Monster%02d.bmd" of a monster type (file number type + 1).
std::string MonsterModelPath(int type);
// A wrapped JPEG (".OZJ" beside a name ending in ".jpg") or TGA (".OZT") of
// 4 x 4 pixels for a texture path relative to the game folder ('/').
std::vector<uint8_t> SmallWrappedTexture(const std::string& imageName);
std::string WrappedTexturePath(const std::string& imagePath);

// The monster type the sample game folder carries a model of, and its NPC.
inline constexpr int kSampleMonsterType = 0;
// The valley's javelin thrower, a monster kind of its own named apart from
// the rabbits: the client's creation row of the type draws it with the
// rabbits' model (Monster01), a little larger, so it needs no model file.
inline constexpr int kSampleJavelinThrowerType = 8;
// The valley's boss, its rabbits' king, another kind of its own: the
// creation row of the type draws it with the rabbits' model too, larger
// still.
inline constexpr int kSampleBossType = 4;
inline constexpr const char* kSampleNpcModelFile = "Data/Npc/Smith01.bmd";

// The sample folder's NPCs: each its own monster type, named in the NPC name
// table and drawn with the model file the type's model row opens.
struct SampleNpc {
  int type;
  const char* name;       // NpcName.txt
  const char* modelFile;  // relative to the game folder, '/'
};
inline constexpr SampleNpc kSampleSmith = {251, "Ferreiro", kSampleNpcModelFile};
inline constexpr SampleNpc kSampleVaultKeeper = {240, "Guardião do baú", "Data/Npc/Storage01.bmd"};
inline constexpr SampleNpc kSampleMixer = {238, "Alquimista", "Data/Npc/MixNpc01.bmd"};
inline constexpr SampleNpc kSampleLuckyTrader = {579, "Mercador da sorte", "Data/Npc/LuckyItem/npc_burial.bmd"};
inline constexpr SampleNpc kSampleJewelMixer = {241, "Joalheiro", "Data/Npc/Master01.bmd"};
inline constexpr SampleNpc kSampleRerollNpc = {239, "Lapidador", "Data/Npc/Tournament01.bmd"};
// The quest giver of the sample's quest data files (tools/writers/QuestDataWriter).
inline constexpr SampleNpc kSampleQuestGiver = {243, "Lia", "Data/Npc/ElfMerchant01.bmd"};
// The craftsman of the demo server's mix expansion (tools/demo/DemoMixExpansion).
inline constexpr SampleNpc kSampleCraftsman = {244, "Artes\xC3\xA3o", "Data/Npc/SnowMerchant01.bmd"};
// The elder who gives the classic quest of the sample's quest table (tools/demo/DemoQuestElder).
inline constexpr SampleNpc kSampleQuestElder = {245, "Anci\xC3\xA3o", "Data/Npc/SnowWizard01.bmd"};
// The quest master whose talk lists his quests of the quest book (tools/demo/DemoQuestBook).
inline constexpr SampleNpc kSampleQuestMaster = {246, "Mestre de miss\xC3\xB5" "es", "Data/Npc/SnowSmith01.bmd"};
// The demo server's event NPCs (tools/demo/DemoEventNpcs): the lucky-coin
// NPC, the Reravor gate keeper and the Gold Bowman, whose type the client
// draws with the player's model (no model file of its own).
inline constexpr SampleNpc kSampleLuckyCoinNpc = {237, "Delgardo", "Data/Npc/DevilNpc01.bmd"};
inline constexpr SampleNpc kSampleReravorKeeper = {254, "Guardi\xC3\xA3o do port\xC3\xA3o", "Data/Npc/Wizard01.bmd"};
inline constexpr SampleNpc kSampleGoldBowman = {236, "Arqueiro Dourado", ""};
// The town crier, whose talk the server answers with a conversation for the
// sample's script window "#conversa" (tools/demo/DemoTownCrier).
inline constexpr SampleNpc kSampleTownCrier = {231, "Pregoeiro", "Data/Npc/FrostmereTrader01.bmd"};
// The duel keeper, whose talk the server answers with the duel room list
// (tools/demo/DemoCastleDuelRoad).
inline constexpr SampleNpc kSampleDuelKeeper = {479, "Guardi\xC3\xA3o dos duelos", "Data/Npc/titus.bmd"};
inline constexpr SampleNpc kSampleNpcs[] = {kSampleSmith,       kSampleVaultKeeper,  kSampleMixer,       kSampleLuckyTrader,
                                            kSampleJewelMixer, kSampleRerollNpc,    kSampleQuestGiver,  kSampleCraftsman,
                                            kSampleQuestElder, kSampleQuestMaster,  kSampleLuckyCoinNpc, kSampleReravorKeeper,
                                            kSampleGoldBowman, kSampleTownCrier,   kSampleDuelKeeper};
// Writes that monster's and that NPC's models and textures under root.
void WriteSampleMonsterAndNpcModels(const std::filesystem::path& root);
// The dropped money's model, "Data/Item/Gold01.bmd": a small gold square
// lying on the ground.
void WriteSampleCoinModel(const std::filesystem::path& root);

}  // namespace qx::test
