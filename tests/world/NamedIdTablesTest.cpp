// The named texture and model numbers against the start-up tables that load
// them: a name whose number drifts from its table lands on another file.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <strings.h>

#include "assets/BitmapIdsLoading.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "graphics/QuadPrimitives.h"
#include "world/NpcModelTables.h"
#include "world/SkillModelLoads.h"
#include "world/StartupLoadTables.h"
#include "world/character/CharacterModelIds.h"

namespace qx::world {
namespace named_id_tables_test {

using namespace qx::assets;

// A row ties one named number to the file it must load, and four tables share it. What `file`
// holds depends on the table: kStartupTextures has the path with folder and extension, while the
// skill, NPC and item tables have only the base name, without folder, digits added by the loader
// or extension. A new row must follow the form of its table, or it matches no load row and its
// test fails.
struct NamedFile {
  // The value the constant has when this test is compiled. It is compared for equality with the
  // index, number or model column of the load rows. Offsets are already added in, so the row for
  // `BITMAP_SMOKE + 4` holds the sum and checks the fifth slot of that run.
  int32_t number;
  // The source text of the constant, used only in failure messages and never compared. Without it
  // a failure would show a bare number, which is hard to trace back when the number itself is what
  // moved.
  const char* name;
  // Textures are matched without regard to case, but the model tables are matched exactly. "Rider"
  // and "rider" would therefore differ in kSkillModels, while "Effect\\water.jpg" and
  // "effect\\water.jpg" are the same texture. Backslashes count as written in both, so a path with
  // '/' would not match one with '\\'.
  const char* file;
};
// Uses its first argument twice, once as a value and once through `#` as text, so number and
// printed name can't disagree. `#` does not expand its argument, so `NAMED(BITMAP_LIGHT + 1, ...)`
// stores the sum as the number and "BITMAP_LIGHT + 1" as the name. The braces also reject a
// constant that does not fit in int32_t at compile time. The macro is undefined after the last
// table, so new tables belong above that point.
#define NAMED(id, file) \
  NamedFile { id, #id, file }

// The first file of every named run of the start-up texture set.
const NamedFile kStartupTextures[] = {
    NAMED(BITMAP_CURSOR2, "Interface\\CursorAttack2.tga"),
    NAMED(BITMAP_CURSOR, "Interface\\Cursor.tga"),
    NAMED(BITMAP_DARKLOAD_SKIRT_3RD, "Player\\dark3chima3.tga"),
    NAMED(BITMAP_BUTTON, "Interface\\message_ok_b_all.tga"),
    NAMED(BITMAP_MESSAGE_WIN, "Interface\\message_back.tga"),
    NAMED(BITMAP_SYS_WIN, "Interface\\op1_stone.jpg"),
    NAMED(BITMAP_INTERFACE_MAP, "Object31\\Flag.tga"),
    NAMED(BITMAP_EVENT_CLOUD, "Effect\\clouds2.jpg"),
    NAMED(BITMAP_TEXT_BTN, "Interface\\op1_b_all.tga"),
    NAMED(BITMAP_AUTO_AREA01_R, "Effect\\AutoArea\\Auto_areas01_R.jpg"),
    NAMED(BITMAP_LIGHT, "Effect\\flare01.jpg"),
    NAMED(BITMAP_LIGHT + 1, "Object9\\Impack03.jpg"),
    NAMED(BITMAP_LIGHT + 2, "Effect\\cra_04.jpg"),
    NAMED(BITMAP_BLUR, "Effect\\blur01.jpg"),
    NAMED(BITMAP_CHROME, "Effect\\Chrome01.jpg"),
    NAMED(BITMAP_SPARK, "Effect\\Spark02.jpg"),
    NAMED(BITMAP_ENERGY, "Effect\\Thunder01.jpg"),
    NAMED(BITMAP_LIGHTNING + 1, "Effect\\lightning2.jpg"),
    NAMED(BITMAP_FIRE, "Effect\\Fire01.jpg"),
    NAMED(BITMAP_FLAME, "Effect\\Flame01.jpg"),
    NAMED(BITMAP_BLOOD, "Effect\\blood01.tga"),
    NAMED(BITMAP_EXPLOTION, "Effect\\Explotion01.jpg"),
    NAMED(BITMAP_SMOKE, "Effect\\smoke01.jpg"),
    NAMED(BITMAP_SMOKE + 4, "Effect\\smoke05.tga"),
    NAMED(BITMAP_SHINY, "Effect\\Shiny01.jpg"),
    NAMED(BITMAP_SHINY + 3, "Effect\\eye01.jpg"),
    NAMED(BITMAP_SHINY + 5, "Effect\\Shiny05.jpg"),
    NAMED(BITMAP_FLARE, "Effect\\Flare.jpg"),
    NAMED(BITMAP_FLARE + 1, "Effect\\Flare02.jpg"),
    NAMED(BITMAP_JOINT_THUNDER, "Effect\\JointThunder01.jpg"),
    NAMED(BITMAP_JOINT_LASER + 1, "Effect\\JointLaser02.jpg"),
    NAMED(BITMAP_MAGIC, "Effect\\Magic_Ground1.jpg"),
    NAMED(BITMAP_CLOUD, "Effect\\clouds.jpg"),
    NAMED(BITMAP_SPOT_WATER, "Effect\\coll.jpg"),
    NAMED(BITMAP_SLIDER, "Interface\\op2_volume3.tga"),
    NAMED(BITMAP_FIRECRACKER, "Effect\\Fire04.jpg"),
    NAMED(BITMAP_JOINT_FORCE, "Effect\\motion_blur_r2.jpg"),
    NAMED(BITMAP_CHROME2, "Effect\\Chrome02.jpg"),
    NAMED(BITMAP_JOINT_SPIRIT, "Effect\\JointSpirit01.jpg"),
    NAMED(BITMAP_JOINT_SPARK, "Effect\\Spark01.jpg"),
    NAMED(BITMAP_JANUSEXT, "Monster\\iui03.jpg"),
    NAMED(BITMAP_SKULL, "Skill\\Skull.jpg"),
    NAMED(BITMAP_PHO_R_HAIR, "Monster\\magic_H.tga"),
    NAMED(BITMAP_PANTS_G_SOUL, "Item\\t_lower_14m.tga"),
    NAMED(BITMAP_FLARE_BLUE, "Effect\\flareBlue.jpg"),
    NAMED(BITMAP_WHITE_WIZARD, "Monster\\King11.jpg"),
    NAMED(BITMAP_FLASH, "Effect\\Flashing.jpg"),
    NAMED(BITMAP_CRATER, "Effect\\Cratered.tga"),
    NAMED(BITMAP_FENRIR_THUNDER, "Effect\\eff_lighting.jpg"),
    NAMED(BITMAP_SCOLPION_TAIL, "Effect\\ScolTail.jpg"),
    NAMED(BITMAP_CLUD64, "Effect\\Clud64.jpg"),
    NAMED(BITMAP_BLUE_BLUR, "Skill\\SwordEff.jpg"),
    NAMED(BITMAP_ADV_SMOKE, "Effect\\fi01.jpg"),
    NAMED(BITMAP_HOLE, "Effect\\Hole.jpg"),
    NAMED(BITMAP_CHROME3, "Effect\\Chrome03.jpg"),
    NAMED(BITMAP_CHROME7, "Effect\\Chrome07.jpg"),
    NAMED(BITMAP_CHROME_ENERGY2, "Effect\\energy02.jpg"),
    NAMED(BITMAP_2LINE, "Effect\\2.jpg"),
    NAMED(BITMAP_BLUECHROME, "Item\\nfm03.jpg"),
    NAMED(BITMAP_PIERCING, "Effect\\Piercing.jpg"),
    NAMED(BITMAP_MAGIC_EMBLEM, "Effect\\Magic_b.jpg"),
    NAMED(BITMAP_DARK_LOAD_SKIRT, "Player\\kaa.tga"),
    NAMED(BITMAP_SHOCK_WAVE, "Effect\\ShockWave.jpg"),
    NAMED(BITMAP_PINK_WAVE, "Skill\\pinkWave.jpg"),
    NAMED(BITMAP_WATERFALL_1, "Effect\\WATERFALL1.jpg"),
    NAMED(BITMAP_BERSERK_EFFECT, "Monster\\buserbody_r.jpg"),
    NAMED(BITMAP_TWINTAIL_WATER, "effect\\water.jpg"),
    NAMED(BITMAP_BLADEHUNTER_EFFECT, "Monster\\bladeeff2_r.jpg"),
    NAMED(BITMAP_GM_HAIR_1, "Skill\\younghtest1.tga"),
    NAMED(BITMAP_GM_AURORA, "Skill\\gmmzine.jpg"),
    NAMED(BITMAP_LUCKY_SEAL_EFFECT, "Effect\\partCharge1\\bujuckline.jpg"),
    NAMED(BITMAP_EXPLOTION_MONO, "Effect\\explotion01mono.jpg"),
    NAMED(BITMAP_RERAVOR_SUCCESS, "Interface\\Success_didize.tga"),
    NAMED(BITMAP_FIRE_CURSEDLICH, "Effect\\firehik02.jpg"),
    NAMED(BITMAP_LEAF_TOTEMGOLEM, "Monster\\totemgolem_leaf.tga"),
    NAMED(BITMAP_SUMMON_IMPACT, "Effect\\empact01.jpg"),
    NAMED(BITMAP_PIN_LIGHT, "Effect\\pin_lights.jpg"),
    NAMED(BITMAP_SMOKELINE1, "Effect\\smokelines01.jpg"),
    NAMED(BITMAP_FIRE_HIK1, "Effect\\firehik01.jpg"),
    NAMED(BITMAP_THORNVALE_CLOUDS, "Effect\\clouds3.jpg"),
    NAMED(BITMAP_IRONKNIGHT_BODY_BRIGHT, "Monster\\icenightlight.jpg"),
    NAMED(BITMAP_SOCKETSTAFF, "Item\\soketmagic_stape02.jpg"),
    NAMED(BITMAP_LIGHTMARKS, "Effect\\lightmarks.jpg"),
    NAMED(BITMAP_TWLIGHT, "Skill\\twlighthik01.jpg"),
    NAMED(BITMAP_FIRECRACKER0001, "Effect\\firecracker0001.jpg"),
    NAMED(BITMAP_DEASULER_CLOTH, "Monster\\deasuler_cloth.tga"),
    NAMED(BITMAP_FLAME_CHROME1, "Effect\\flame_chrome.jpg"),
    NAMED(BITMAP_TEXTURE_GRA3, "Item\\Texture\\Gra3.jpg"),
    NAMED(BITMAP_HELPER_RING, "Effect\\helper_ring.jpg"),
    NAMED(BITMAP_CHAT_GEAR, "Interface\\chat_gear.jpg"),
    NAMED(BITMAP_IGS_CHECK_BUTTON, "Interface\\InGameShop\\ingame_pack_check.tga"),
    NAMED(BITMAP_CURSEDTEMPLE_NPC_MESH_EFFECT, "NPC\\lumi.jpg"),
    NAMED(BITMAP_CURSEDTEMPLE_HOLYITEM_MESH_EFFECT, "item\\songko2_R.jpg"),
    NAMED(BITMAP_CURSEDTEMPLE_ALLIED_PHYSICSCLOTH, "skill\\unitedsoldier_wing.tga"),
    NAMED(BITMAP_CURSEDTEMPLE_EFFECT_MASKER, "effect\\masker.jpg"),
    NAMED(BITMAP_GENS_MARK_DUPRIAN, "Interface\\Gens_mark_D_new.tga"),
    NAMED(BITMAP_RERAVOR_2ND_EFFECT1, "Object39\\k_effect_01.JPG"),
    NAMED(BITMAP_FREETICKET_R, "Item\\partCharge1\\entrance_R.jpg"),
    NAMED(BITMAP_CHARACTERCARD_R, "Item\\partCharge3\\alicecard_R.tga"),
    NAMED(BITMAP_CHARACTERCARD_R_MA, "Item\\Ingameshop\\kacama_R.jpg"),
    NAMED(BITMAP_NEWCHAOSCARD_GOLD_R, "Item\\partCharge3\\jujug_R.jpg"),
    NAMED(BITMAP_CHERRYBLOSSOM_EVENT_PETAL, "Effect\\cherryblossom\\sakuras01.jpg"),
    NAMED(BITMAP_ITEM_EFFECT_DBSTONE_R, "Item\\deathbeamstone_R.jpg"),
    NAMED(BITMAP_SERUFAN_WAND_R, "Monster\\serufanwand_R.jpg"),
    NAMED(BITMAP_GOOD_SANTA, "npc\\santa.jpg"),
    NAMED(BITMAP_PANDABODY_R, "Item\\pandabody_R.jpg"),
    NAMED(BITMAP_DOPPELGANGER_ICEWALKER0, "Monster\\DGicewalker_body.jpg"),
    NAMED(BITMAP_DOPPELGANGER_GOLDENBOX1, "NPC\\goldboit.jpg"),
    NAMED(BITMAP_LIGHT_RED, "effect\\flare01_red.jpg"),
    NAMED(BITMAP_ASSASSIN_EFFECT1, "Monster\\AssassinLeader_body_R.jpg"),
    NAMED(BITMAP_RAREITEM7, "Item\\partCharge8\\rareitem_ticket_7_body.jpg"),
    NAMED(BITMAP_ORK_CHAM_LAYER_R, "Item\\ork_cham_R.jpg"),
    NAMED(BITMAP_GOLDEN_ORK_CHAM_LAYER_R, "Item\\goldenork_cham_R.jpg"),
    NAMED(BITMAP_BONE_SCORPION_SKIN_EFFECT, "Monster\\BoneSE.jpg"),
    NAMED(BITMAP_VOLO_SKIN_EFFECT, "NPC\\voloE.jpg"),
    NAMED(BITMAP_0120, "Effect\\0120.jpg"),
};

// The file base name of every named skill, effect, mount and pet model.
const NamedFile kSkillModels[] = {
    NAMED(MODEL_ICE, "Ice"),
    NAMED(MODEL_ICE_SMALL, "Ice"),
    NAMED(MODEL_FIRE, "Fire"),
    NAMED(MODEL_POISON, "Poison"),
    NAMED(MODEL_STONE2, "Stone"),
    NAMED(MODEL_CIRCLE, "Circle"),
    NAMED(MODEL_CIRCLE_LIGHT, "Circle"),
    NAMED(MODEL_MAGIC1, "Magic"),
    NAMED(MODEL_MAGIC2, "Magic"),
    NAMED(MODEL_STORM, "Storm"),
    NAMED(MODEL_LASER, "Laser"),
    NAMED(MODEL_SKELETON_PCBANG, "Skeleton"),
    NAMED(MODEL_HALLOWEEN, "Jack"),
    NAMED(MODEL_HALLOWEEN_CANDY_BLUE, "hcandyblue"),
    NAMED(MODEL_HALLOWEEN_CANDY_ORANGE, "hcandyorange"),
    NAMED(MODEL_HALLOWEEN_CANDY_RED, "hcandyred"),
    NAMED(MODEL_HALLOWEEN_CANDY_YELLOW, "hcandyyellow"),
    NAMED(MODEL_HALLOWEEN_CANDY_HOBAK, "hhobak"),
    NAMED(MODEL_HALLOWEEN_CANDY_STAR, "hstar"),
    NAMED(MODEL_CURSEDTEMPLE_ALLIED_PLAYER, "unitedsoldier"),
    NAMED(MODEL_CURSEDTEMPLE_ILLUSION_PLAYER, "illusionist"),
    NAMED(MODEL_WOOSISTONE, "woositone"),
    NAMED(MODEL_SAW, "Saw"),
    NAMED(MODEL_UNICON, "Rider"),
    NAMED(MODEL_PEGASUS, "Rider"),
    NAMED(MODEL_DARK_HORSE, "DarkHorse"),
    NAMED(MODEL_FENRIR_BLACK, "fenril_black"),
    NAMED(MODEL_FENRIR_RED, "fenril_red"),
    NAMED(MODEL_FENRIR_BLUE, "fenril_blue"),
    NAMED(MODEL_FENRIR_GOLD, "fenril_gold"),
    NAMED(MODEL_PANDA, "panda"),
    NAMED(MODEL_SKELETON_CHANGED, "trans_skeleton"),
    NAMED(MODEL_DARK_SPIRIT, "DarkSpirit"),
    NAMED(MODEL_WARCRAFT, "HellGate"),
    NAMED(MODEL_ARROW, "Arrow"),
    NAMED(MODEL_ARROW_STEEL, "ArrowSteel"),
    NAMED(MODEL_ARROW_THUNDER, "ArrowThunder"),
    NAMED(MODEL_ARROW_LASER, "ArrowLaser"),
    NAMED(MODEL_ARROW_V, "ArrowV"),
    NAMED(MODEL_ARROW_SAW, "ArrowSaw"),
    NAMED(MODEL_ARROW_NATURE, "ArrowNature"),
    NAMED(MODEL_MAGIC_CAPSULE2, "Protect"),
    NAMED(MODEL_ARROW_SPARK, "Arrow_Spark"),
    NAMED(MODEL_DARK_SCREAM, "darkfirescrem02"),
    NAMED(MODEL_DARK_SCREAM_FIRE, "darkfirescrem01"),
    NAMED(MODEL_SUMMON, "nightmaresum"),
    NAMED(MODEL_DESAIR, "desair"),
    NAMED(MODEL_ARROW_RING, "CW_Bow_Skill"),
    NAMED(MODEL_ARROW_DARKSTINGER, "sketbows_arrows"),
    NAMED(MODEL_ARROW_GAMBLE, "gamble_arrows01"),
    NAMED(MODEL_TV21ARROW_BLOODANGEL, "bloodangel_bow_arrow"),
    NAMED(MODEL_TV21ARROW_CROSSBOW, "absolute_gunbow_arrow"),
    NAMED(MODEL_TV21ARROW_DARKANGEL, "Darkangel_Bow_arrow"),
    NAMED(MODEL_TV21ARROW_HOLYANGEL, "HolyAngelBowArrow"),
    NAMED(MODEL_TV21ARROW_SOUL, "hs_soularcherbow_arrow"),
    NAMED(MODEL_TV21ARROW_BLUEEYE, "blue_eyebow_stand_arrow"),
    NAMED(MODEL_TV21ARROW_SILVERHEART, "matery_bow6_arrow"),
    NAMED(MODEL_TV21ARROW_MANTICORE, "arrow_mastery7s"),
    NAMED(MODEL_TV21ARROW_BRILLIANT, "8cha_arrow"),
    NAMED(MODEL_TV21ARROW_APOCALYPSE, "apocalypse_arrow"),
    NAMED(MODEL_TV21ARROW_LIGHTNING, "lightning_arrow"),
    NAMED(MODEL_TV21ARROW_TEMPLEGUARD, "TempleGuard_bow_arrow"),
    NAMED(MODEL_TV21ARROW_IMPERIAL, "Imperial_arrow"),
    NAMED(MODEL_TV21_DARKANGEL_FX, "Darkangel_effect"),
    NAMED(MODEL_TV21_RINGOFPOWER, "ringofpower"),
    NAMED(MODEL_SPEARSKILL, "RidingSpear"),
    NAMED(MODEL_PROTECT, "Protect"),
    NAMED(MODEL_MAGIC_CIRCLE1, "MagicCircle"),
    NAMED(MODEL_ARROW_WING, "ArrowWing"),
    NAMED(MODEL_ARROW_BOMB, "ArrowBomb"),
    NAMED(MODEL_BALL, "Ball"),
    NAMED(MODEL_SKILL_BLAST, "Blast"),
    NAMED(MODEL_SKILL_INFERNO, "Inferno"),
    NAMED(MODEL_ARROW_DOUBLE, "ArrowDouble"),
    NAMED(MODEL_ARROW_BEST_CROSSBOW, "KCross"),
    NAMED(MODEL_ARROW_DRILL, "Carow"),
    NAMED(MODEL_COMBO, "combo"),
    NAMED(MODEL_GATE, "Gate"),
    NAMED(MODEL_STONE_COFFIN, "StoneCoffin"),
    NAMED(MODEL_AIR_FORCE, "AirForce"),
    NAMED(MODEL_WAVES, "m_Waves"),
    NAMED(MODEL_PIERCING2, "m_Piercing"),
    NAMED(MODEL_PIER_PART, "PierPart"),
    NAMED(MODEL_DARKLORD_SKILL, "DarkLordSkill"),
    NAMED(MODEL_GROUND_STONE, "groundStone"),
    NAMED(MODEL_GROUND_STONE2, "groundStone2"),
    NAMED(MODEL_WATER_WAVE, "seamanFX"),
    NAMED(MODEL_SKULL, "Skull"),
    NAMED(MODEL_LACEARROW, "LaceArrow"),
    NAMED(MODEL_MANY_FLAG, "ManyFlag"),
    NAMED(MODEL_HALVOR_MARK, "QxSign"),
    NAMED(MODEL_STUN_STONE, "GroundCrystal"),
    NAMED(MODEL_SKIN_SHELL, "skinshell"),
    NAMED(MODEL_MANA_RUNE, "ManaRune"),
    NAMED(MODEL_SKILL_JAVELIN, "Javelin"),
    NAMED(MODEL_ARROW_IMPACT, "ArrowImpact"),
    NAMED(MODEL_SWORD_FORCE, "SwordForce"),
    NAMED(MODEL_FLY_BIG_STONE1, "FlyBigStone1"),
    NAMED(MODEL_FLY_BIG_STONE2, "FlyBigStone2"),
    NAMED(MODEL_BIG_STONE_PART1, "FlySmallStone1"),
    NAMED(MODEL_BIG_STONE_PART2, "FlySmallStone2"),
    NAMED(MODEL_WALL_PART1, "WallStone1"),
    NAMED(MODEL_WALL_PART2, "WallStone2"),
    NAMED(MODEL_AURORA, "Aurora"),
    NAMED(MODEL_TOWER_GATE_PLANE, "TowerGatePlane"),
    NAMED(MODEL_GOLEM_STONE, "golem_stone"),
    NAMED(MODEL_FISSURE, "bossrock"),
    NAMED(MODEL_FISSURE_LIGHT, "bossrocklight"),
    NAMED(MODEL_PROTECTGUILD, "ProtectGuild"),
    NAMED(MODEL_DARK_ELF_SKILL, "elf_skill"),
    NAMED(MODEL_BALGAS_SKILL, "WaveForce"),
    NAMED(MODEL_DEATH_SPI_SKILL, "deathsp_eff"),
    NAMED(MODEL_WAVE, "flashing"),
    NAMED(MODEL_TAIL, "tail"),
    NAMED(MODEL_PIERCING, "Piercing"),
    NAMED(MODEL_WAVE_FORCE, "WaveForce"),
    NAMED(MODEL_BLIZZARD, "Blizzard"),
    NAMED(MODEL_ARROW_AUTOLOAD, "arrowsrefill"),
    NAMED(MODEL_SHIELD_CRASH, "atshild"),
    NAMED(MODEL_SHIELD_CRASH2, "atshild2"),
    NAMED(MODEL_IRON_RIDER_ARROW, "ironobj"),
    NAMED(MODEL_KENTAUROS_ARROW, "cantasarrow"),
    NAMED(MODEL_BLADE_SKILL, "bladetonedo"),
    NAMED(MODEL_CHANGE_UP_EFF, "Change_Up_Eff"),
    NAMED(MODEL_CHANGE_UP_NASA, "changup_nasa"),
    NAMED(MODEL_CHANGE_UP_CYLINDER, "clinderlight"),
    NAMED(MODEL_CURSEDTEMPLE_HOLYITEM, "eventsungmul"),
    NAMED(MODEL_CURSEDTEMPLE_PRODECTION_SKILL, "eventshild"),
    NAMED(MODEL_CURSEDTEMPLE_RESTRAINT_SKILL, "eventroofe"),
    NAMED(MODEL_CURSEDTEMPLE_STATUE_PART1, "songck1"),
    NAMED(MODEL_CURSEDTEMPLE_STATUE_PART2, "songck2"),
    NAMED(MODEL_FENRIR_THUNDER, "lightning_type01"),
    NAMED(MODEL_MOONHARVEST_GAM, "chusukgam"),
    NAMED(MODEL_MOONHARVEST_SONGPUEN1, "chusukseung1"),
    NAMED(MODEL_MOONHARVEST_SONGPUEN2, "chusukseung2"),
    NAMED(MODEL_MOONHARVEST_MOON, "chysukmoon"),
    NAMED(MODEL_ALICE_BUFFSKILL_EFFECT, "elshildring"),
    NAMED(MODEL_ALICE_BUFFSKILL_EFFECT2, "elshildring2"),
    NAMED(MODEL_SUMMONER_WRISTRING_EFFECT, "ringtyperout"),
    NAMED(MODEL_SUMMONER_EQUIP_HEAD_SAHAMUTT, "sahatail"),
    NAMED(MODEL_SUMMONER_EQUIP_HEAD_NEIL, "nillsohwanz"),
    NAMED(MODEL_SUMMONER_EQUIP_HEAD_LAGUL, "lagul_head"),
    NAMED(MODEL_SUMMONER_SUMMON_SAHAMUTT, "summon_sahamutt"),
    NAMED(MODEL_SUMMONER_SUMMON_NEIL, "summon_neil"),
    NAMED(MODEL_SUMMONER_SUMMON_LAGUL, "summon_lagul"),
    NAMED(MODEL_MOVE_TARGETPOSITION_EFFECT, "MoveTargetPosEffect"),
    NAMED(MODEL_EFFECT_SAPITRES_ATTACK_1, "Sapiatttres"),
    NAMED(MODEL_EFFECT_SAPITRES_ATTACK_2, "Sapiatttres2"),
    NAMED(MODEL_THORNVALE_BOSS_CRACKEFFECT, "knight_plancrack_grand"),
    NAMED(MODEL_THORNVALE_BOSS_MAGIC, "serufan_magic"),
    NAMED(MODEL_EFFECT_SKURA_ITEM, "Skura_iteam_event"),
    NAMED(MODEL_NIGHTWATER_01, "nightwater01"),
    NAMED(MODEL_KNIGHT_PLANCRACK_A, "knight_plancrack_a"),
    NAMED(MODEL_KNIGHT_PLANCRACK_B, "knight_plancrack_b"),
    NAMED(MODEL_EFFECT_FLAME_STRIKE, "FlameStrike"),
    NAMED(MODEL_SWELL_OF_MAGICPOWER, "magic_powerup"),
    NAMED(MODEL_ARROWSRE06, "arrowsre06"),
    NAMED(MODEL_DOPPELGANGER_SLIME_CHIP, "slime_chip"),
    NAMED(MODEL_EFFECT_UMBRELLA_GOLD, "japan_gold01"),
    NAMED(MODEL_EMPIREGUARDIANBOSS_FRAMESTRIKE, "Karanebos_sword_framestrike"),
    NAMED(MODEL_DEASULER, "deasther_boomerang"),
    NAMED(MODEL_EFFECT_SD_AURA, "shield_up"),
    NAMED(MODEL_WOLF_HEAD_EFFECT, "wolf_head_effect"),
    NAMED(MODEL_DOWN_ATTACK_DUMMY_L, "down_right_punch"),
    NAMED(MODEL_DOWN_ATTACK_DUMMY_R, "down_left_punch"),
    NAMED(MODEL_SHOCKWAVE01, "shockwave01"),
    NAMED(MODEL_SHOCKWAVE02, "shockwave02"),
    NAMED(MODEL_SHOCKWAVE_SPIN01, "shockwave_spin01"),
    NAMED(MODEL_WINDFOCE, "wind_foce"),
    NAMED(MODEL_STORM2, "boswind"),
    NAMED(MODEL_WINDFOCE_MIRROR, "wind_foce_mirror"),
    NAMED(MODEL_WOLF_HEAD_EFFECT2, "wolf_head_effect2"),
    NAMED(MODEL_SHOCKWAVE_GROUND01, "shockwave_ground01"),
    NAMED(MODEL_DRAGON_KICK_DUMMY, "dragon_kick_dummy"),
    NAMED(MODEL_DRAGON_LOWER_DUMMY, "knight_plancrack_dragon"),
    NAMED(MODEL_VOLCANO_OF_MONK, "volcano_of_monk"),
    NAMED(MODEL_VOLCANO_STONE, "volcano_stone"),
    NAMED(MODEL_SHOCKWAVE03, "shockwave03"),
    NAMED(MODEL_PHOENIX_SHOT_EFFECT, "phoenix_shot_effect"),
    NAMED(MODEL_SWORD_35_WING, "sword36wing"),
    NAMED(MODEL_CONDRA_STONE, "condra_7_stone"),
    NAMED(MODEL_NARCONDRA_STONE, "nar_condra_7_stone_1"),
};

// The file base name of every named NPC model.
const NamedFile kNpcModels[] = {
    NAMED(MODEL_SMITH, "Smith"),
    NAMED(MODEL_SCIENTIST, "Wizard"),
    NAMED(MODEL_SNOW_MERCHANT, "SnowMerchant"),
    NAMED(MODEL_SNOW_SMITH, "SnowSmith"),
    NAMED(MODEL_SNOW_WIZARD, "SnowWizard"),
    NAMED(MODEL_ELF_WIZARD, "ElfWizard"),
    NAMED(MODEL_ELF_MERCHANT, "ElfMerchant"),
    NAMED(MODEL_MASTER, "Master"),
    NAMED(MODEL_STORAGE, "Storage"),
    NAMED(MODEL_TOURNAMENT, "Tournament"),
    NAMED(MODEL_MIX_NPC, "MixNpc"),
    NAMED(MODEL_NPC_DEVILSQUARE, "DevilNpc"),
    NAMED(MODEL_NPC_SEVINA, "Sevina"),
    NAMED(MODEL_NPC_ARCHANGEL, "BloodCastle"),
    NAMED(MODEL_NPC_ARCHANGEL_MESSENGER, "BloodCastle"),
    NAMED(MODEL_FROSTMERE_TRADER, "FrostmereTrader"),
    NAMED(MODEL_NPC_BREEDER, "Breeder"),
    NAMED(MODEL_RUZORU_SHOP, "kalnpc"),
    NAMED(MODEL_NPC_CAPATULT_ATT, "Model_Npc_Catapult_Att"),
    NAMED(MODEL_NPC_CAPATULT_DEF, "Model_Npc_Catapult_Def"),
    NAMED(MODEL_NPC_SENATUS, "NpcSenatus"),
    NAMED(MODEL_NPC_GATE_SWITCH, "NpcGateSwitch"),
    NAMED(MODEL_NPC_CROWN, "NpcCrown"),
    NAMED(MODEL_NPC_CHECK_FLOOR, "NpcCheckFloor"),
    NAMED(MODEL_NPC_CLERK, "NpcClerk"),
    NAMED(MODEL_NPC_BARRIER, "NpcBarrier"),
    NAMED(MODEL_NPC_SERBIS, "npc_mulyak"),
    NAMED(MODEL_RERAVOR2ND_ENTER_NPC, "to3gate"),
    NAMED(MODEL_SMELTING_NPC, "Elpis"),
    NAMED(MODEL_REFINERY_NPC, "os"),
    NAMED(MODEL_RECOVERY_NPC, "je"),
    NAMED(MODEL_WEDDING_NPC, "Wedding"),
    NAMED(MODEL_NPC_DEVIN, "devin"),
    NAMED(MODEL_NPC_CASTEL_GATE, "cry2doorhead"),
    NAMED(MODEL_CURSEDTEMPLE_ENTER_NPC, "mirazu"),
    NAMED(MODEL_CURSEDTEMPLE_ALLIED_NPC, "allied"),
    NAMED(MODEL_CURSEDTEMPLE_ILLUSION_NPC, "illusion"),
    NAMED(MODEL_CURSEDTEMPLE_STATUE, "songsom"),
    NAMED(MODEL_CURSEDTEMPLE_ALLIED_BASKET, "songko"),
    NAMED(MODEL_CURSEDTEMPLE_ILLUSION__BASKET, "songk2"),
    NAMED(MODEL_GREENHOLLOW_SILVIA, "silvia"),
    NAMED(MODEL_GREENHOLLOW_RHEA, "rhea"),
    NAMED(MODEL_GREENHOLLOW_MARCE, "marce"),
    NAMED(MODEL_SEED_MASTER, "goblinmaster"),
    NAMED(MODEL_SEED_INVESTIGATOR, "seedgoblin"),
    NAMED(MODEL_XMAS2008_SNOWMAN_NPC, "snowman"),
    NAMED(MODEL_XMAS2008_SANTA_NPC, "npcsanta"),
    NAMED(MODEL_GAMBLE_NPC_MOSS, "gambler_moss"),
    NAMED(MODEL_UNITEDMARKETPLACE_CHRISTIN, "UnitedMarketPlace_christine"),
    NAMED(MODEL_UNITEDMARKETPLACE_RAUL, "UnitedMarkedPlace_raul"),
    NAMED(MODEL_UNITEDMARKETPLACE_JULIA, "UnitedMarkedPlace_julia"),
    NAMED(MODEL_TIME_LIMIT_QUEST_NPC_TERSIA, "tersia"),
    NAMED(MODEL_TIME_LIMIT_QUEST_NPC_BENA, "bena"),
    NAMED(MODEL_TIME_LIMIT_QUEST_NPC_ZAIRO, "gambler_moss"),
    NAMED(MODEL_VASHMIR_NPC_REINA, "UnitedMarketPlace_christine"),
    NAMED(MODEL_VASHMIR_NPC_VOLVO, "volvo"),
    NAMED(MODEL_BC_NPC1, "npcpharmercy1"),
    NAMED(MODEL_BC_NPC2, "npcpharmercy2"),
    NAMED(MODEL_NPC_QUARREL, "WereQuarrel"),
    NAMED(MODEL_NPC_CHERRYBLOSSOM, "cherry_blossom"),
    NAMED(MODEL_NPC_CHERRYBLOSSOMTREE, "sakuratree"),
    NAMED(MODEL_LUCKYITEM_NPC, "npc_burial"),
    NAMED(MODEL_DUEL_NPC_TITUS, "titus"),
    NAMED(MODEL_DOPPELGANGER_NPC_ALDREN, "Aldren"),
    NAMED(MODEL_MERCHANT_FEMALE, "Female"),
    NAMED(MODEL_MERCHANT_MAN, "Man"),
    NAMED(MODEL_MERCHANT_GIRL, "Girl"),
};

// The first file of every item group that has a named base.
const NamedFile kItemGroups[] = {
    NAMED(MODEL_ITEM, "Sword"),
    NAMED(MODEL_AXE, "Axe"),
    NAMED(MODEL_MACE, "Mace"),
    NAMED(MODEL_SPEAR, "Spear"),
    NAMED(MODEL_BOW, "Bow"),
    NAMED(MODEL_STAFF, "Staff"),
    NAMED(MODEL_SHIELD, "Shield"),
    NAMED(MODEL_WING, "Wing"),
    NAMED(MODEL_HELPER, "Helper"),
    NAMED(MODEL_POTION, "Potion"),
    NAMED(MODEL_ETC, "Book"),
};

#undef NAMED

// Tells whether a single row has both this number and this file. The two must meet in the same
// row: the number in one row and the path in another do not count. The number is tested first, so
// strcasecmp runs only on rows with the wanted index, and those rows need a non-null path because
// strcasecmp reads both strings. Ignoring case matters since the tables here mix spellings such as
// "Effect\\", "effect\\" and ".JPG".
bool LoadsFileAt(std::span<const TextureLoadRow> rows, int32_t index, const char* file) {
  // The search does not stop at the first row with the wanted index. If a number is listed twice
  // with different files, it goes on to the second row and can still succeed there. The order of
  // the rows has no influence on the result.
  for (const TextureLoadRow& row : rows)
    if (row.index == index && strcasecmp(row.path, file) == 0) return true;
  // Reached for an empty table, for a number that no row has, and for a number whose rows all name
  // other files. The caller gets the same answer in the three cases, so after a failure the load
  // table has to be looked at to tell them apart.
  return false;
}

// Checks in one direction only, from name to file. A start-up row that has no entry in
// kStartupTextures is not looked at, so a new named run is covered only once its first file is
// added there. Suppose BITMAP_LIGHT went up by one while the load rows stayed put: its entry would
// look for "Effect\\flare01.jpg" in the slot that holds "Object9\\Impack03.jpg", and the test
// would fail. Entries with an offset, such as `BITMAP_SHINY + 3`, pin further slots inside a run
// in the same way.
TEST(NamedIdTables, EveryNamedStartupTextureIsTheSlotOfItsFile) {
  // The body uses EXPECT rather than ASSERT, so the loop goes on after a mismatch and one run
  // reports each name that is off. That helps when a shifted base moves a whole series of names at
  // once.
  for (const NamedFile& named : kStartupTextures) {
    // A named texture may sit in either batch, and the table does not record which. The second
    // batch is searched only if the first has no match, and moving a row from one batch to the
    // other keeps the test passing as long as its index and path stay the same.
    EXPECT_TRUE(LoadsFileAt(StartupTextureBatch1(), named.number, named.file) ||
                LoadsFileAt(StartupTextureBatch2(), named.number, named.file))
        << named.name << " (" << named.number << ") does not load " << named.file;
  }
}

// The skill rows hold more than one kind of operation, so a matching number is not enough: the row
// must also be an opening one. Several names share a base name, for example MODEL_ICE and
// MODEL_ICE_SMALL with "Ice", or MODEL_UNICON and MODEL_PEGASUS with "Rider". For those the test
// shows that each number opens a file of that base; which numbered file of the base it is does not
// enter the comparison.
TEST(NamedIdTables, EveryNamedSkillModelOpensItsFile) {
  // Each entry triggers a full pass over the skill rows. The cost is the product of the two table
  // sizes, which buys independence from any sorting of the rows.
  for (const NamedFile& named : kSkillModels) {
    // Declared inside the outer loop so that it starts as false for each name. Kept outside, one
    // hit would carry over and let the names after it pass unchecked.
    bool opened = false;
    // The conditions run from left to right, so the name is read only for an opening row with the
    // right number. Turning it into a std::string makes `==` compare characters, not addresses,
    // and makes the match sensitive to case. The loop has no break and needs none: the flag is
    // only ever set to true, so later rows cannot undo a match.
    for (const SkillLoadRow& row : SkillLoadRows())
      if (row.op == kSkillOpen && row.number == named.number && std::string(row.name) == named.file) opened = true;
    // Checked after the inner loop, since only a full pass can show that no row matches. The
    // message gives name, number and expected base name, so a drifted MODEL_SAW is reported with
    // its current number next to "Saw".
    EXPECT_TRUE(opened) << named.name << " (" << named.number << ") does not open " << named.file;
  }
}

// NPC rows have no operation to filter on here, so a row counts as soon as model number and base
// name agree. Two numbers may rightly open the same file: MODEL_GAMBLE_NPC_MOSS and
// MODEL_TIME_LIMIT_QUEST_NPC_ZAIRO both expect "gambler_moss". The odd spellings in kNpcModels,
// such as "UnitedMarkedPlace_raul" beside "UnitedMarketPlace_christine", are part of the match, so
// tidying one up on this side alone breaks the test.
TEST(NamedIdTables, EveryNamedNpcModelOpensItsFile) {
  // Going through the names, not the rows, means that an NPC row without a named constant is never
  // a failure. Only the names listed in kNpcModels are held to the table.
  for (const NamedFile& named : kNpcModels) {
    // One flag per NPC name, cleared on each pass, so that a match for "Smith" says nothing about
    // "Wizard" after it.
    bool opened = false;
    // The whole table is searched because a number could have more than one row; any one with the
    // expected base name is enough. The comparison is exact, so "Elpis" and "elpis" would count as
    // different files.
    for (const NpcModelRow& row : NpcModelRows())
      if (row.model == named.number && std::string(row.baseName) == named.file) opened = true;
    // Non-fatal, so the remaining NPC names are still checked. When many neighbouring names fail
    // together, a shifted base number is more likely than many wrong file names.
    EXPECT_TRUE(opened) << named.name << " (" << named.number << ") does not open " << named.file;
  }
}

// Each item group starts at a named base and its items are numbered from there, so checking the
// first slot checks where the group begins. The base name alone would not be enough: a MODEL_AXE
// one too high could land on the row for the second axe, which is still called "Axe". Asking for
// file number 1 as well makes that case fail. The later items of a group are not checked here.
TEST(NamedIdTables, EveryNamedItemGroupStartsWithItsFirstFile) {
  // Only groups with a named base are in kItemGroups. The constant's name need not resemble the
  // file: MODEL_ITEM must open "Sword" and MODEL_ETC must open "Book".
  for (const NamedFile& named : kItemGroups) {
    // Cleared for each group, so that finding the first sword cannot stand in for the first axe.
    bool opened = false;
    // `row.model` is the slot that is filled and `row.number` is the number in the file name. For
    // MODEL_BOW the row must therefore combine that slot, the base "Bow" and the number 1; a row
    // with the right slot but number 2 is passed over.
    for (const ModelLoadRow& row : ItemModelRows())
      if (row.model == named.number && std::string(row.baseName) == named.file && row.number == 1) opened = true;
    // The row keeps base name and number apart, so "01" is added here to show the file as a reader
    // would look for it, for example "Shield01". It is only message text and takes no part in the
    // check.
    EXPECT_TRUE(opened) << named.name << " (" << named.number << ") does not open " << named.file << "01";
  }
}

// The drawing floor below the asset tables keeps its own copies of the
// numbers it draws with.
TEST(NamedIdTables, TheDrawingFloorsCopiesAgreeWithTheTable) {
  // The qualified name is the drawing code's own constant and the bare one comes from the asset
  // tables. They are separate definitions with the same spelling, so nothing but this comparison
  // ties them together: changing one alone still compiles, and text drawing would then use another
  // texture slot.
  EXPECT_EQ(client::graphics::BITMAP_FONT_POWER, BITMAP_FONT_POWER);
  // The copy has a name of its own and is defined by its distance from BITMAP_FONT: the slot right
  // after it. If BITMAP_FONT were moved to 40, this copy would have to become 41.
  EXPECT_EQ(client::graphics::kBitmapFontDigits, BITMAP_FONT + 1);
}

}  // namespace named_id_tables_test
}  // namespace qx::world
