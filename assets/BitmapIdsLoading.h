// The named texture numbers of the family "Asset loading and game data tables" (see assets/BitmapIds.h).
#pragma once

#include <cstdint>

namespace qx::assets {

// ---- Start-up asset load
inline constexpr int32_t BITMAP_CURSOR2 = 30011;
// BITMAP_CURSOR2 lies one below this number, not above it: BITMAP_CURSOR + 1 is 30013 and does not
// reach it.
inline constexpr int32_t BITMAP_CURSOR = 30012;
// Bounds the run that starts at BITMAP_HIDE (30882) further down: its last usable number is 30906,
// so an offset of 25 would land here.
inline constexpr int32_t BITMAP_DARKLOAD_SKIRT_3RD = 30907;
// A run from here ends at 31135 (+ 4) at the latest, because 31136 is BITMAP_MESSAGE_WIN, whose
// own run has to stop at 31138 before BITMAP_SYS_WIN.
inline constexpr int32_t BITMAP_BUTTON = 31131;
inline constexpr int32_t BITMAP_MESSAGE_WIN = 31136;
inline constexpr int32_t BITMAP_SYS_WIN = 31139;
inline constexpr int32_t BITMAP_INTERFACE_MAP = 31196;
inline constexpr int32_t BITMAP_IGS_CHECK_BUTTON = 31686;
inline constexpr int32_t BITMAP_CURSEDTEMPLE_NPC_MESH_EFFECT = 31757;
inline constexpr int32_t BITMAP_CURSEDTEMPLE_HOLYITEM_MESH_EFFECT = 31758;
inline constexpr int32_t BITMAP_CURSEDTEMPLE_ALLIED_PHYSICSCLOTH = 31759;
inline constexpr int32_t BITMAP_CURSEDTEMPLE_EFFECT_MASKER = 31761;
inline constexpr int32_t BITMAP_EVENT_CLOUD = 31766;
inline constexpr int32_t BITMAP_TEXT_BTN = 31769;
inline constexpr int32_t BITMAP_GENS_MARK_DUPRIAN = 31775;
inline constexpr int32_t BITMAP_AUTO_AREA01_R = 31795;
// The compiler accepts two names with the same number, and both would then mean one table entry,
// so compare a new or changed number with the other families' headers as well.
inline constexpr int32_t BITMAP_LIGHT = 32002;
inline constexpr int32_t BITMAP_BLUR = 32018;
// The numbered chrome names are not offsets from this one: BITMAP_CHROME + 1 is 32043, while
// BITMAP_CHROME2 is 32216. A run from here must stop before BITMAP_SPARK, at + 5.
inline constexpr int32_t BITMAP_CHROME = 32042;
inline constexpr int32_t BITMAP_SPARK = 32048;
inline constexpr int32_t BITMAP_ENERGY = 32054;
inline constexpr int32_t BITMAP_LIGHTNING = 32065;
inline constexpr int32_t BITMAP_FIRE = 32071;
inline constexpr int32_t BITMAP_FLAME = 32077;
inline constexpr int32_t BITMAP_BLOOD = 32083;
inline constexpr int32_t BITMAP_EXPLOTION = 32095;
inline constexpr int32_t BITMAP_SMOKE = 32101;
inline constexpr int32_t BITMAP_SHINY = 32113;
inline constexpr int32_t BITMAP_FLARE = 32131;
inline constexpr int32_t BITMAP_JOINT_THUNDER = 32134;
inline constexpr int32_t BITMAP_JOINT_LASER = 32137;
// Only offsets 0 to 2 are free for a run here, since + 3 is 32143, BITMAP_OUR_INFLUENCE_GROUND of
// the effects family.
inline constexpr int32_t BITMAP_MAGIC = 32140;
inline constexpr int32_t BITMAP_CLOUD = 32146;
inline constexpr int32_t BITMAP_SPOT_WATER = 32153;
inline constexpr int32_t BITMAP_SLIDER = 32207;
// Stands alone: the next number, 32212, is BITMAP_FIRECRACKERRISE, and the numbered firecracker
// names start elsewhere, at 32406.
inline constexpr int32_t BITMAP_FIRECRACKER = 32211;
inline constexpr int32_t BITMAP_JOINT_FORCE = 32215;
inline constexpr int32_t BITMAP_CHROME2 = 32216;
// BITMAP_JOINT_SPIRIT2 is 32285 and not the next number; + 2 from here is already
// BITMAP_JOINT_SPARK.
inline constexpr int32_t BITMAP_JOINT_SPIRIT = 32220;
inline constexpr int32_t BITMAP_JOINT_SPARK = 32222;
inline constexpr int32_t BITMAP_JANUSEXT = 32225;
inline constexpr int32_t BITMAP_SKULL = 32226;
inline constexpr int32_t BITMAP_PHO_R_HAIR = 32227;
inline constexpr int32_t BITMAP_PANTS_G_SOUL = 32228;
inline constexpr int32_t BITMAP_FLARE_BLUE = 32229;
inline constexpr int32_t BITMAP_WHITE_WIZARD = 32232;
inline constexpr int32_t BITMAP_FLASH = 32236;
inline constexpr int32_t BITMAP_CRATER = 32240;
inline constexpr int32_t BITMAP_FENRIR_THUNDER = 32250;
inline constexpr int32_t BITMAP_SCOLPION_TAIL = 32256;
inline constexpr int32_t BITMAP_CLUD64 = 32260;
inline constexpr int32_t BITMAP_BLUE_BLUR = 32261;
inline constexpr int32_t BITMAP_ADV_SMOKE = 32263;
inline constexpr int32_t BITMAP_HOLE = 32266;
// The digit in the name gives no offset: BITMAP_CHROME7 is 2 above this number, not 4, so a run
// from here holds at most 32267 and 32268.
inline constexpr int32_t BITMAP_CHROME3 = 32267;
inline constexpr int32_t BITMAP_CHROME7 = 32269;
inline constexpr int32_t BITMAP_CHROME_ENERGY2 = 32271;
inline constexpr int32_t BITMAP_2LINE = 32274;
inline constexpr int32_t BITMAP_BLUECHROME = 32275;
inline constexpr int32_t BITMAP_PIERCING = 32276;
inline constexpr int32_t BITMAP_MAGIC_EMBLEM = 32277;
inline constexpr int32_t BITMAP_DARK_LOAD_SKIRT = 32278;
inline constexpr int32_t BITMAP_SHOCK_WAVE = 32279;
inline constexpr int32_t BITMAP_PINK_WAVE = 32286;
// Here the digit does follow the numbers, counted from 1: BITMAP_WATERFALL_3, _4 and _5 of the
// effects family are + 2, + 3 and + 4 (32289 to 32291). Moving this base alone would break that
// match.
inline constexpr int32_t BITMAP_WATERFALL_1 = 32287;
inline constexpr int32_t BITMAP_BERSERK_EFFECT = 32296;
inline constexpr int32_t BITMAP_TWINTAIL_WATER = 32301;
inline constexpr int32_t BITMAP_RERAVOR_2ND_EFFECT1 = 32302;
inline constexpr int32_t BITMAP_BLADEHUNTER_EFFECT = 32306;
inline constexpr int32_t BITMAP_SNOW_EFFECT_1 = 32309;
inline constexpr int32_t BITMAP_GM_HAIR_1 = 32311;
inline constexpr int32_t BITMAP_GM_AURORA = 32313;
inline constexpr int32_t BITMAP_FREETICKET_R = 32314;
inline constexpr int32_t BITMAP_LUCKY_SEAL_EFFECT = 32325;
inline constexpr int32_t BITMAP_CHARACTERCARD_R = 32326;
inline constexpr int32_t BITMAP_CHARACTERCARD_R_MA = 32327;
inline constexpr int32_t BITMAP_NEWCHAOSCARD_GOLD_R = 32352;
inline constexpr int32_t BITMAP_CHERRYBLOSSOM_EVENT_PETAL = 32355;
inline constexpr int32_t BITMAP_EXPLOTION_MONO = 32358;
// The matching BITMAP_RERAVOR_FAILED is the next number, 32361, but is declared with the event
// maps, so the two have to be moved together to stay neighbours.
inline constexpr int32_t BITMAP_RERAVOR_SUCCESS = 32360;
inline constexpr int32_t BITMAP_ITEM_EFFECT_DBSTONE_R = 32365;
inline constexpr int32_t BITMAP_FIRE_CURSEDLICH = 32371;
inline constexpr int32_t BITMAP_LEAF_TOTEMGOLEM = 32372;
inline constexpr int32_t BITMAP_SUMMON_IMPACT = 32373;
inline constexpr int32_t BITMAP_PIN_LIGHT = 32376;
inline constexpr int32_t BITMAP_SMOKELINE1 = 32386;
// Adding 1 does not give a second frame of the same series: 32393 is BITMAP_FIRE_HIK3. The MONO
// names that follow do run in order, 32394 to 32396 for 1 to 3.
inline constexpr int32_t BITMAP_FIRE_HIK1 = 32392;
inline constexpr int32_t BITMAP_SERUFAN_WAND_R = 32397;
inline constexpr int32_t BITMAP_THORNVALE_CLOUDS = 32399;
inline constexpr int32_t BITMAP_IRONKNIGHT_BODY_BRIGHT = 32400;
inline constexpr int32_t BITMAP_SOCKETSTAFF = 32401;
// Not the same texture number as BITMAP_LIGHT_MARKS of the effects family, which is 32380; the
// names differ only by an underscore.
inline constexpr int32_t BITMAP_LIGHTMARKS = 32402;
inline constexpr int32_t BITMAP_TWLIGHT = 32404;
// Frame n is this number + n - 1: BITMAP_FIRECRACKER0007 is 32406 + 6 = 32412. Frame 8 would be
// 32413, which is BITMAP_GOOD_SANTA, so the series cannot grow past 7 in place.
inline constexpr int32_t BITMAP_FIRECRACKER0001 = 32406;
inline constexpr int32_t BITMAP_GOOD_SANTA = 32413;
inline constexpr int32_t BITMAP_PANDABODY_R = 32424;
// Counts from 0, so BITMAP_DOPPELGANGER_ICEWALKER1 is + 1 (32426); + 2 is already
// BITMAP_DOPPELGANGER_SNAKE01.
inline constexpr int32_t BITMAP_DOPPELGANGER_ICEWALKER0 = 32425;
inline constexpr int32_t BITMAP_DOPPELGANGER_GOLDENBOX1 = 32428;
inline constexpr int32_t BITMAP_DEASULER_CLOTH = 32430;
inline constexpr int32_t BITMAP_LIGHT_RED = 32431;
inline constexpr int32_t BITMAP_ASSASSIN_EFFECT1 = 32435;
inline constexpr int32_t BITMAP_RAREITEM7 = 32459;
inline constexpr int32_t BITMAP_ORK_CHAM_LAYER_R = 32468;
inline constexpr int32_t BITMAP_GOLDEN_ORK_CHAM_LAYER_R = 32470;
// This number and BITMAP_VOLO_SKIN_EFFECT (32492) enclose six skin effect numbers of the event
// maps family, 32486 to 32491, so neither can be the base of a longer run.
inline constexpr int32_t BITMAP_BONE_SCORPION_SKIN_EFFECT = 32485;
inline constexpr int32_t BITMAP_VOLO_SKIN_EFFECT = 32492;
inline constexpr int32_t BITMAP_FLAME_CHROME1 = 34002;
inline constexpr int32_t BITMAP_TEXTURE_GRA3 = 34004;
inline constexpr int32_t BITMAP_0120 = 34052;
inline constexpr int32_t BITMAP_HELPER_RING = 35503;
inline constexpr int32_t BITMAP_CHAT_GEAR = 35505;

// ---- Character and login scene art
inline constexpr int32_t BITMAP_LOG_IN = 31002;
inline constexpr int32_t BITMAP_EFFECT = 32293;

// ---- Damage-number and font textures
inline constexpr int32_t BITMAP_FONT = 30002;
// This and the next two names take 31772 to 31774, with BITMAP_GENS_MARK_DUPRIAN right behind at
// 31775, so each of the three is a single texture.
inline constexpr int32_t BITMAP_FONT_HIT = 31772;
inline constexpr int32_t BITMAP_FONT_POWER = 31773;
inline constexpr int32_t BITMAP_TEXT_POWER = 31774;
// The highest number in this header, 12 below 35576, where the run-time numbers begin. The next
// one, 35565, is BITMAP_DAMAGE_MISS, so it has no room for a run.
inline constexpr int32_t BITMAP_FONT_DAMAGE = 35564;

// ---- In-game window textures
inline constexpr int32_t BITMAP_INTERFACE = 31023;
// A run from here may use offsets 0 to 19, because + 20 is BITMAP_INVENTORY_BUTTON; that one may
// use 0 to 20 before it meets BITMAP_SKILL_INTERFACE at 31095.
inline constexpr int32_t BITMAP_INVENTORY = 31054;
inline constexpr int32_t BITMAP_INVENTORY_BUTTON = 31074;
inline constexpr int32_t BITMAP_GUILD = 31768;
inline constexpr int32_t BITMAP_INVASION_BOSS_BACK = 35482;

// ---- Item model textures
inline constexpr int32_t BITMAP_3RDWING_LAYER = 32272;
inline constexpr int32_t BITMAP_ROOLOFPAPER_EFFECT_R = 32375;
inline constexpr int32_t BITMAP_PACKAGEBOX_BLUE = 32437;
inline constexpr int32_t BITMAP_INGAMESHOP_PRIMIUM6 = 32443;
inline constexpr int32_t BITMAP_INGAMESHOP_COMMUTERTICKET4 = 32444;
inline constexpr int32_t BITMAP_INGAMESHOP_SIZECOMMUTERTICKET3 = 32445;
inline constexpr int32_t BITMAP_RGB_MIX = 32458;
inline constexpr int32_t BITMAP_ARCHANGELUSWEAPON_RENDER = 32500;
inline constexpr int32_t BITMAP_PIN_STAR = 32501;
inline constexpr int32_t BITMAP_PHOENIXSOUL_RENDER = 32502;

// ---- Item models
inline constexpr int32_t BITMAP_NCCAPE = 32480;
inline constexpr int32_t BITMAP_MANTO01 = 32481;
inline constexpr int32_t BITMAP_MANTOE = 32482;

// ---- Monster models on demand
inline constexpr int32_t BITMAP_MONSTER_SKIN = 32172;

// ---- Player textures and skin images
inline constexpr int32_t BITMAP_SKIN = 30501;
// The bases from BITMAP_SKIN to BITMAP_ROBE lie 61 apart (30501, 30562, 30623 and so on to 30867),
// so an offset into one of the first six must stay within 0 to 60. An offset of 61 from
// BITMAP_SKIN already gives the first hair number.
inline constexpr int32_t BITMAP_HAIR = 30562;
inline constexpr int32_t BITMAP_HQSKIN = 30623;
inline constexpr int32_t BITMAP_HQSKIN2 = 30684;
inline constexpr int32_t BITMAP_HQSKIN3 = 30745;
inline constexpr int32_t BITMAP_HQHAIR = 30806;
inline constexpr int32_t BITMAP_ROBE = 30867;
inline constexpr int32_t BITMAP_HIDE = 30882;
// The armor and pants runs differ in room: armor has nine numbers up to 30917, pants only eight up
// to 30925. An index used with both bases must therefore stop at 7, since BITMAP_INVEN_PANTS + 8
// is BITMAP_SKIN_ARMOR_DEVINE.
inline constexpr int32_t BITMAP_INVEN_ARMOR = 30909;
inline constexpr int32_t BITMAP_INVEN_PANTS = 30918;
// Armor and pants alternate in these four numbers: + 1 gives the pants of the same set, + 2 the
// armor of the other set.
inline constexpr int32_t BITMAP_SKIN_ARMOR_DEVINE = 30926;
inline constexpr int32_t BITMAP_SKIN_PANTS_DEVINE = 30927;
inline constexpr int32_t BITMAP_SKIN_ARMOR_SUCCUBUS = 30928;
inline constexpr int32_t BITMAP_SKIN_PANTS_SUCCUBUS = 30929;

// ---- Skill, effect, mount and pet models
inline constexpr int32_t BITMAP_FLOWER01 = 32126;
inline constexpr int32_t BITMAP_HGBOSS_PATTERN = 32244;
inline constexpr int32_t BITMAP_HGBOSS_WING = 32245;
inline constexpr int32_t BITMAP_FISSURE_FIRE = 32246;
inline constexpr int32_t BITMAP_JACK_1 = 32307;
inline constexpr int32_t BITMAP_JACK_2 = 32308;
// Six numbers in a row, counted from 1: number n is this base + n - 1, so 6 gives 32420. One step
// further is BITMAP_LAVAGIANT_FOOTPRINT_R.
inline constexpr int32_t BITMAP_PKMON01 = 32415;
inline constexpr int32_t BITMAP_PKMON02 = 32416;
inline constexpr int32_t BITMAP_PKMON03 = 32417;
inline constexpr int32_t BITMAP_PKMON04 = 32418;
inline constexpr int32_t BITMAP_PKMON05 = 32419;
inline constexpr int32_t BITMAP_PKMON06 = 32420;
inline constexpr int32_t BITMAP_LAVAGIANT_FOOTPRINT_R = 32421;
inline constexpr int32_t BITMAP_LAVAGIANT_FOOTPRINT_V = 32422;
inline constexpr int32_t BITMAP_BUGBEAR_R = 32423;
inline constexpr int32_t BITMAP_RAYMOND_SWORD = 32434;
inline constexpr int32_t BITMAP_AG_ADDITION_EFFECT = 32436;
inline constexpr int32_t BITMAP_SBUMB = 32472;
inline constexpr int32_t BITMAP_FORCEPILLAR = 32473;
inline constexpr int32_t BITMAP_SWORDEFF = 32474;
// BITMAP_DAMAGE2 is 3 above this number, not 1; + 1 is BITMAP_GROUND_WIND.
inline constexpr int32_t BITMAP_DAMAGE1 = 32475;
inline constexpr int32_t BITMAP_GROUND_WIND = 32476;
inline constexpr int32_t BITMAP_KWAVE2 = 32477;
inline constexpr int32_t BITMAP_DAMAGE2 = 32478;
inline constexpr int32_t BITMAP_VOLCANO_CORE = 32479;
inline constexpr int32_t BITMAP_GROUND_SMOKE = 32483;
inline constexpr int32_t BITMAP_KNIGHTST_BLUE = 32484;
// A run from here has six numbers at most, 32493 to 32498, before BITMAP_SWORDEFFOR2_BLUR. The
// three after that, 32500 to 32502, belong to the item model textures.
inline constexpr int32_t BITMAP_SUPER0001 = 32493;
inline constexpr int32_t BITMAP_SWORDEFFOR2_BLUR = 32499;

// ---- Release of scene and world assets on leaving a scene
inline constexpr int32_t BITMAP_TEMP = 32176;

}  // namespace qx::assets
