// The named numbers of the model table, grouped by the loader or subsystem
// that owns them. A run of consecutive models is the named number and the
// ones after it: write the others as MODEL_SKILL_FURY_STRIKE + 3. Item models
// are MODEL_ITEM + the item type. The first numbers of the item kinds, the
// player's body and part slots and the faces are assets/ModelIdsBases.h.
#pragma once

#include <cstdint>

#include "assets/ModelIdsBases.h"

namespace qx::assets {

// ==== Asset loading and game data tables ======================================

// ---- Character and login scene art
inline constexpr int32_t MODEL_CARD = 274;

// ---- Item models
inline constexpr int32_t MODEL_15GRADE_ARMOR_OBJ_ARMLEFT = 674;
inline constexpr int32_t MODEL_EVENT = 9522;

// ---- Monster models on demand
inline constexpr int32_t MODEL_ICE_GIANT_PART1 = 597;
inline constexpr int32_t MODEL_ICE_GIANT_PART2 = 598;
inline constexpr int32_t MODEL_ICE_GIANT_PART3 = 599;
inline constexpr int32_t MODEL_ICE_GIANT_PART4 = 600;
inline constexpr int32_t MODEL_ICE_GIANT_PART5 = 601;
inline constexpr int32_t MODEL_ICE_GIANT_PART6 = 602;

// ---- NPC models on demand
inline constexpr int32_t MODEL_MERCHANT_FEMALE = 1178;
inline constexpr int32_t MODEL_MERCHANT_MAN = 1179;
inline constexpr int32_t MODEL_MERCHANT_GIRL = 1180;
inline constexpr int32_t MODEL_SMITH = 1181;
inline constexpr int32_t MODEL_SCIENTIST = 1182;
inline constexpr int32_t MODEL_SNOW_MERCHANT = 1183;
inline constexpr int32_t MODEL_SNOW_SMITH = 1184;
inline constexpr int32_t MODEL_SNOW_WIZARD = 1185;
inline constexpr int32_t MODEL_ELF_WIZARD = 1186;
inline constexpr int32_t MODEL_ELF_MERCHANT = 1187;
inline constexpr int32_t MODEL_MASTER = 1188;
inline constexpr int32_t MODEL_STORAGE = 1189;
inline constexpr int32_t MODEL_TOURNAMENT = 1190;
inline constexpr int32_t MODEL_MIX_NPC = 1191;
inline constexpr int32_t MODEL_NPC_DEVILSQUARE = 1192;
inline constexpr int32_t MODEL_MERCHANT_FEMALE_HEAD = 1193;
inline constexpr int32_t MODEL_MERCHANT_FEMALE_UPPER = 1195;
inline constexpr int32_t MODEL_MERCHANT_FEMALE_LOWER = 1197;
inline constexpr int32_t MODEL_MERCHANT_FEMALE_GLOVES = 1199;
inline constexpr int32_t MODEL_MERCHANT_FEMALE_BOOTS = 1201;
inline constexpr int32_t MODEL_MERCHANT_MAN_HEAD = 1203;
inline constexpr int32_t MODEL_MERCHANT_MAN_UPPER = 1205;
inline constexpr int32_t MODEL_MERCHANT_MAN_GLOVES = 1207;
inline constexpr int32_t MODEL_MERCHANT_MAN_BOOTS = 1209;
inline constexpr int32_t MODEL_MERCHANT_GIRL_HEAD = 1211;
inline constexpr int32_t MODEL_MERCHANT_GIRL_UPPER = 1213;
inline constexpr int32_t MODEL_MERCHANT_GIRL_LOWER = 1215;
inline constexpr int32_t MODEL_NPC_SEVINA = 1217;
inline constexpr int32_t MODEL_NPC_ARCHANGEL = 1218;
inline constexpr int32_t MODEL_NPC_ARCHANGEL_MESSENGER = 1219;
inline constexpr int32_t MODEL_FROSTMERE_TRADER = 1220;
inline constexpr int32_t MODEL_NPC_BREEDER = 1221;
inline constexpr int32_t MODEL_ANGEL = 1222;
inline constexpr int32_t MODEL_RUZORU_SHOP = 1223;
inline constexpr int32_t MODEL_BC_NPC1 = 1224;
inline constexpr int32_t MODEL_BC_NPC2 = 1225;
inline constexpr int32_t MODEL_BC_BOX = 1226;
inline constexpr int32_t MODEL_NPC_CAPATULT_ATT = 1227;
inline constexpr int32_t MODEL_NPC_CAPATULT_DEF = 1228;
inline constexpr int32_t MODEL_NPC_SENATUS = 1229;
inline constexpr int32_t MODEL_NPC_GATE_SWITCH = 1230;
inline constexpr int32_t MODEL_NPC_CROWN = 1231;
inline constexpr int32_t MODEL_NPC_CHECK_FLOOR = 1232;
inline constexpr int32_t MODEL_NPC_CLERK = 1233;
inline constexpr int32_t MODEL_NPC_BARRIER = 1234;
inline constexpr int32_t MODEL_NPC_SERBIS = 1235;
inline constexpr int32_t MODEL_NPC_SERBIS_DONKEY = 1236;
inline constexpr int32_t MODEL_NPC_SERBIS_FLAG = 1237;
inline constexpr int32_t MODEL_RIRURAZ_STATUE = 1238;
inline constexpr int32_t MODEL_RIRURAZ_ALTAR1 = 1239;
inline constexpr int32_t MODEL_RIRURAZ_ALTAR5 = 1243;
inline constexpr int32_t MODEL_RERAVOR2ND_ENTER_NPC = 1244;
inline constexpr int32_t MODEL_TRAP_CANON = 1245;
inline constexpr int32_t MODEL_SMELTING_NPC = 1246;
inline constexpr int32_t MODEL_REFINERY_NPC = 1247;
inline constexpr int32_t MODEL_RECOVERY_NPC = 1248;
inline constexpr int32_t MODEL_WEDDING_NPC = 1249;
inline constexpr int32_t MODEL_NPC_DEVIN = 1250;
inline constexpr int32_t MODEL_NPC_QUARREL = 1251;
inline constexpr int32_t MODEL_NPC_CASTEL_GATE = 1252;
inline constexpr int32_t MODEL_CURSEDTEMPLE_ENTER_NPC = 1253;
inline constexpr int32_t MODEL_CURSEDTEMPLE_ALLIED_NPC = 1254;
inline constexpr int32_t MODEL_CURSEDTEMPLE_ILLUSION_NPC = 1255;
inline constexpr int32_t MODEL_CURSEDTEMPLE_STATUE = 1256;
inline constexpr int32_t MODEL_CURSEDTEMPLE_ALLIED_BASKET = 1257;
inline constexpr int32_t MODEL_CURSEDTEMPLE_ILLUSION__BASKET = 1258;
inline constexpr int32_t MODEL_GREENHOLLOW_SILVIA = 1259;
inline constexpr int32_t MODEL_GREENHOLLOW_RHEA = 1260;
inline constexpr int32_t MODEL_GREENHOLLOW_MARCE = 1261;
inline constexpr int32_t MODEL_NPC_CHERRYBLOSSOM = 1262;
inline constexpr int32_t MODEL_NPC_CHERRYBLOSSOMTREE = 1263;
inline constexpr int32_t MODEL_SEED_MASTER = 1264;
inline constexpr int32_t MODEL_SEED_INVESTIGATOR = 1265;
inline constexpr int32_t MODEL_XMAS2008_SNOWMAN = 1274;
inline constexpr int32_t MODEL_XMAS2008_SNOWMAN_HEAD = 1275;
inline constexpr int32_t MODEL_XMAS2008_SNOWMAN_BODY = 1276;
inline constexpr int32_t MODEL_XMAS2008_SNOWMAN_NPC = 1277;
inline constexpr int32_t MODEL_XMAS2008_SANTA_NPC = 1278;
inline constexpr int32_t MODEL_DUEL_NPC_TITUS = 1279;
inline constexpr int32_t MODEL_GAMBLE_NPC_MOSS = 1280;
inline constexpr int32_t MODEL_DOPPELGANGER_NPC_ALDREN = 1281;
inline constexpr int32_t MODEL_DOPPELGANGER_NPC_BOX = 1282;
inline constexpr int32_t MODEL_DOPPELGANGER_NPC_GOLDENBOX = 1283;
inline constexpr int32_t MODEL_UNITEDMARKETPLACE_CHRISTIN = 1286;
inline constexpr int32_t MODEL_UNITEDMARKETPLACE_RAUL = 1287;
inline constexpr int32_t MODEL_UNITEDMARKETPLACE_JULIA = 1288;
inline constexpr int32_t MODEL_TIME_LIMIT_QUEST_NPC_TERSIA = 1289;
inline constexpr int32_t MODEL_TIME_LIMIT_QUEST_NPC_BENA = 1290;
inline constexpr int32_t MODEL_TIME_LIMIT_QUEST_NPC_ZAIRO = 1291;
inline constexpr int32_t MODEL_VASHMIR_NPC_REINA = 1292;
inline constexpr int32_t MODEL_VASHMIR_NPC_VOLVO = 1293;
inline constexpr int32_t MODEL_LUCKYITEM_NPC = 1294;

// ---- Player body and part models
inline constexpr int32_t MODEL_GM_CHARACTER = 312;
inline constexpr int32_t MODEL_SHADOW_BODY = 1297;
inline constexpr int32_t MODEL_HELM2 = 9496;
inline constexpr int32_t MODEL_ARMOR2 = 9498;
inline constexpr int32_t MODEL_PANTS2 = 9500;
inline constexpr int32_t MODEL_GLOVES2 = 9502;
inline constexpr int32_t MODEL_BOOTS2 = 9504;
inline constexpr int32_t MODEL_HELM_MONK = 9506;
inline constexpr int32_t MODEL_ARMOR_MONK = 9510;
inline constexpr int32_t MODEL_PANTS_MONK = 9514;
inline constexpr int32_t MODEL_BOOTS_MONK = 9518;
inline constexpr int32_t MODEL_MASK_HELM = 9624;

// ---- Skill, effect, mount and pet models
inline constexpr int32_t MODEL_MOONHARVEST_GAM = 330;
inline constexpr int32_t MODEL_MOONHARVEST_SONGPUEN1 = 331;
inline constexpr int32_t MODEL_MOONHARVEST_SONGPUEN2 = 332;
inline constexpr int32_t MODEL_MOONHARVEST_MOON = 333;
inline constexpr int32_t MODEL_ALICE_BUFFSKILL_EFFECT = 336;
inline constexpr int32_t MODEL_ALICE_BUFFSKILL_EFFECT2 = 337;
inline constexpr int32_t MODEL_THORNVALE_BOSS_CRACKEFFECT = 339;
inline constexpr int32_t MODEL_THORNVALE_BOSS_MAGIC = 340;
inline constexpr int32_t MODEL_MOVE_TARGETPOSITION_EFFECT = 342;
inline constexpr int32_t MODEL_DARK_HORSE = 344;
inline constexpr int32_t MODEL_DARK_SPIRIT = 345;
inline constexpr int32_t MODEL_ICE = 346;
inline constexpr int32_t MODEL_FIRE = 347;
inline constexpr int32_t MODEL_POISON = 348;
inline constexpr int32_t MODEL_WARCRAFT = 350;
inline constexpr int32_t MODEL_UNICON = 351;
inline constexpr int32_t MODEL_STONE1 = 353;
inline constexpr int32_t MODEL_STONE2 = 354;
inline constexpr int32_t MODEL_ICE_SMALL = 355;
inline constexpr int32_t MODEL_CIRCLE = 356;
inline constexpr int32_t MODEL_CIRCLE_LIGHT = 357;
inline constexpr int32_t MODEL_MAGIC1 = 358;
inline constexpr int32_t MODEL_MAGIC2 = 359;
inline constexpr int32_t MODEL_STORM = 360;
inline constexpr int32_t MODEL_LASER = 361;
inline constexpr int32_t MODEL_SKELETON1 = 362;
inline constexpr int32_t MODEL_SKELETON3 = 364;
inline constexpr int32_t MODEL_SKELETON_PCBANG = 365;
inline constexpr int32_t MODEL_HALLOWEEN = 366;
inline constexpr int32_t MODEL_HALLOWEEN_CANDY_BLUE = 368;
inline constexpr int32_t MODEL_HALLOWEEN_CANDY_ORANGE = 369;
inline constexpr int32_t MODEL_HALLOWEEN_CANDY_RED = 370;
inline constexpr int32_t MODEL_HALLOWEEN_CANDY_YELLOW = 371;
inline constexpr int32_t MODEL_HALLOWEEN_CANDY_HOBAK = 372;
inline constexpr int32_t MODEL_HALLOWEEN_CANDY_STAR = 373;
inline constexpr int32_t MODEL_CURSEDTEMPLE_ALLIED_PLAYER = 374;
inline constexpr int32_t MODEL_CURSEDTEMPLE_ILLUSION_PLAYER = 375;
inline constexpr int32_t MODEL_WOOSISTONE = 376;
inline constexpr int32_t MODEL_SAW = 377;
inline constexpr int32_t MODEL_SNOW1 = 380;
inline constexpr int32_t MODEL_SNOW2 = 381;
inline constexpr int32_t MODEL_SNOW3 = 382;
inline constexpr int32_t MODEL_ARROW = 384;
inline constexpr int32_t MODEL_ARROW_STEEL = 385;
inline constexpr int32_t MODEL_ARROW_THUNDER = 386;
inline constexpr int32_t MODEL_ARROW_LASER = 387;
inline constexpr int32_t MODEL_ARROW_V = 388;
inline constexpr int32_t MODEL_ARROW_SAW = 389;
inline constexpr int32_t MODEL_ARROW_NATURE = 390;
inline constexpr int32_t MODEL_ARROW_BOMB = 391;
inline constexpr int32_t MODEL_ARROW_WING = 392;
inline constexpr int32_t MODEL_PROTECT = 393;
inline constexpr int32_t MODEL_MAGIC_CIRCLE1 = 401;
inline constexpr int32_t MODEL_BALL = 406;
inline constexpr int32_t MODEL_SKILL_BLAST = 410;
inline constexpr int32_t MODEL_SKILL_INFERNO = 411;
inline constexpr int32_t MODEL_ARROW_DOUBLE = 412;
inline constexpr int32_t MODEL_ARROW_SPARK = 414;
inline constexpr int32_t MODEL_ARROW_RING = 415;
inline constexpr int32_t MODEL_ARROW_DARKSTINGER = 416;
inline constexpr int32_t MODEL_FEATHER = 417;
inline constexpr int32_t MODEL_FEATHER_FOREIGN = 418;
inline constexpr int32_t MODEL_SKILL_FURY_STRIKE = 419;
inline constexpr int32_t MODEL_WAVE = 428;
inline constexpr int32_t MODEL_TAIL = 429;
inline constexpr int32_t MODEL_PIERCING = 430;
inline constexpr int32_t MODEL_WAVE_FORCE = 432;
inline constexpr int32_t MODEL_BLIZZARD = 433;
inline constexpr int32_t MODEL_MAGIC_CAPSULE2 = 434;
inline constexpr int32_t MODEL_STONE_COFFIN = 435;
inline constexpr int32_t MODEL_GATE = 437;
inline constexpr int32_t MODEL_ARROW_BEST_CROSSBOW = 439;
inline constexpr int32_t MODEL_SPEARSKILL = 440;
inline constexpr int32_t MODEL_PEGASUS = 441;
inline constexpr int32_t MODEL_ARROW_DRILL = 442;
inline constexpr int32_t MODEL_COMBO = 443;
inline constexpr int32_t MODEL_AIR_FORCE = 444;
inline constexpr int32_t MODEL_WAVES = 445;
inline constexpr int32_t MODEL_PIERCING2 = 446;
inline constexpr int32_t MODEL_PIER_PART = 447;
inline constexpr int32_t MODEL_DARKLORD_SKILL = 448;
inline constexpr int32_t MODEL_GROUND_STONE = 449;
inline constexpr int32_t MODEL_GROUND_STONE2 = 450;
inline constexpr int32_t MODEL_WATER_WAVE = 451;
inline constexpr int32_t MODEL_SKULL = 452;
inline constexpr int32_t MODEL_LACEARROW = 453;
inline constexpr int32_t MODEL_MANY_FLAG = 466;
inline constexpr int32_t MODEL_HALVOR_MARK = 467;
inline constexpr int32_t MODEL_FLY_BIG_STONE1 = 468;
inline constexpr int32_t MODEL_FLY_BIG_STONE2 = 469;
inline constexpr int32_t MODEL_BIG_STONE_PART1 = 470;
inline constexpr int32_t MODEL_BIG_STONE_PART2 = 471;
inline constexpr int32_t MODEL_WALL_PART1 = 472;
inline constexpr int32_t MODEL_WALL_PART2 = 473;
inline constexpr int32_t MODEL_GATE_PART1 = 474;
inline constexpr int32_t MODEL_GATE_PART2 = 475;
inline constexpr int32_t MODEL_GATE_PART3 = 476;
inline constexpr int32_t MODEL_AURORA = 477;
inline constexpr int32_t MODEL_TOWER_GATE_PLANE = 478;
inline constexpr int32_t MODEL_STUN_STONE = 479;
inline constexpr int32_t MODEL_SKIN_SHELL = 480;
inline constexpr int32_t MODEL_MANA_RUNE = 481;
inline constexpr int32_t MODEL_SKILL_JAVELIN = 482;
inline constexpr int32_t MODEL_ARROW_IMPACT = 483;
inline constexpr int32_t MODEL_SWORD_FORCE = 484;
inline constexpr int32_t MODEL_GOLEM_STONE = 485;
inline constexpr int32_t MODEL_FISSURE = 486;
inline constexpr int32_t MODEL_FISSURE_LIGHT = 487;
inline constexpr int32_t MODEL_PROTECTGUILD = 489;
inline constexpr int32_t MODEL_DARK_ELF_SKILL = 497;
inline constexpr int32_t MODEL_BALGAS_SKILL = 498;
inline constexpr int32_t MODEL_DEATH_SPI_SKILL = 499;
inline constexpr int32_t MODEL_FENRIR_BLACK = 502;
inline constexpr int32_t MODEL_FENRIR_RED = 503;
inline constexpr int32_t MODEL_FENRIR_BLUE = 504;
inline constexpr int32_t MODEL_FENRIR_GOLD = 505;
inline constexpr int32_t MODEL_FENRIR_THUNDER = 506;
inline constexpr int32_t MODEL_ARROW_AUTOLOAD = 510;
inline constexpr int32_t MODEL_SHIELD_CRASH = 511;
inline constexpr int32_t MODEL_SHIELD_CRASH2 = 512;
inline constexpr int32_t MODEL_IRON_RIDER_ARROW = 518;
inline constexpr int32_t MODEL_KENTAUROS_ARROW = 519;
inline constexpr int32_t MODEL_BLADE_SKILL = 520;
inline constexpr int32_t MODEL_STORM2 = 522;
inline constexpr int32_t MODEL_SUMMON = 523;
inline constexpr int32_t MODEL_DARK_SCREAM = 533;
inline constexpr int32_t MODEL_DARK_SCREAM_FIRE = 534;
inline constexpr int32_t MODEL_CURSEDTEMPLE_HOLYITEM = 535;
inline constexpr int32_t MODEL_CURSEDTEMPLE_PRODECTION_SKILL = 536;
inline constexpr int32_t MODEL_CURSEDTEMPLE_RESTRAINT_SKILL = 537;
inline constexpr int32_t MODEL_CURSEDTEMPLE_STATUE_PART1 = 539;
inline constexpr int32_t MODEL_CURSEDTEMPLE_STATUE_PART2 = 540;
inline constexpr int32_t MODEL_CHANGE_UP_EFF = 541;
inline constexpr int32_t MODEL_CHANGE_UP_NASA = 542;
inline constexpr int32_t MODEL_CHANGE_UP_CYLINDER = 543;
inline constexpr int32_t MODEL_SUMMONER_WRISTRING_EFFECT = 550;
inline constexpr int32_t MODEL_SUMMONER_EQUIP_HEAD_SAHAMUTT = 551;
inline constexpr int32_t MODEL_SUMMONER_EQUIP_HEAD_NEIL = 552;
inline constexpr int32_t MODEL_SUMMONER_EQUIP_HEAD_LAGUL = 553;
inline constexpr int32_t MODEL_SUMMONER_CASTING_EFFECT1 = 554;
inline constexpr int32_t MODEL_SUMMONER_CASTING_EFFECT11 = 555;
inline constexpr int32_t MODEL_SUMMONER_CASTING_EFFECT111 = 556;
inline constexpr int32_t MODEL_SUMMONER_CASTING_EFFECT2 = 557;
inline constexpr int32_t MODEL_SUMMONER_CASTING_EFFECT22 = 558;
inline constexpr int32_t MODEL_SUMMONER_CASTING_EFFECT222 = 559;
inline constexpr int32_t MODEL_SUMMONER_CASTING_EFFECT4 = 560;
inline constexpr int32_t MODEL_SUMMONER_SUMMON_SAHAMUTT = 561;
inline constexpr int32_t MODEL_SUMMONER_SUMMON_NEIL = 562;
inline constexpr int32_t MODEL_SUMMONER_SUMMON_LAGUL = 563;
inline constexpr int32_t MODEL_SUMMONER_SUMMON_NEIL_NIFE1 = 564;
inline constexpr int32_t MODEL_SUMMONER_SUMMON_NEIL_NIFE2 = 565;
inline constexpr int32_t MODEL_SUMMONER_SUMMON_NEIL_NIFE3 = 566;
inline constexpr int32_t MODEL_SUMMONER_SUMMON_NEIL_GROUND1 = 567;
inline constexpr int32_t MODEL_SUMMONER_SUMMON_NEIL_GROUND3 = 569;
inline constexpr int32_t MODEL_EFFECT_SAPITRES_ATTACK_1 = 604;
inline constexpr int32_t MODEL_EFFECT_SAPITRES_ATTACK_2 = 605;
inline constexpr int32_t MODEL_EFFECT_SKURA_ITEM = 607;
inline constexpr int32_t MODEL_EFFECT_BROKEN_ICE0 = 608;
inline constexpr int32_t MODEL_EFFECT_BROKEN_ICE1 = 609;
inline constexpr int32_t MODEL_EFFECT_BROKEN_ICE2 = 610;
inline constexpr int32_t MODEL_EFFECT_BROKEN_ICE3 = 611;
inline constexpr int32_t MODEL_DESAIR = 613;
inline constexpr int32_t MODEL_NIGHTWATER_01 = 617;
inline constexpr int32_t MODEL_KNIGHT_PLANCRACK_A = 618;
inline constexpr int32_t MODEL_KNIGHT_PLANCRACK_B = 619;
inline constexpr int32_t MODEL_SWELL_OF_MAGICPOWER = 620;
inline constexpr int32_t MODEL_ARROWSRE06 = 622;
inline constexpr int32_t MODEL_EFFECT_FLAME_STRIKE = 624;
inline constexpr int32_t MODEL_ARROW_GAMBLE = 627;
inline constexpr int32_t MODEL_PANDA = 655;
inline constexpr int32_t MODEL_EFFECT_UMBRELLA_GOLD = 667;
inline constexpr int32_t MODEL_DOPPELGANGER_SLIME_CHIP = 668;
inline constexpr int32_t MODEL_EMPIREGUARDIANBOSS_FRAMESTRIKE = 669;
inline constexpr int32_t MODEL_DEASULER = 670;
inline constexpr int32_t MODEL_EFFECT_SD_AURA = 672;
inline constexpr int32_t MODEL_SKELETON_CHANGED = 673;
inline constexpr int32_t MODEL_CONDRA_STONE = 702;
inline constexpr int32_t MODEL_CONDRA_STONE1 = 703;
inline constexpr int32_t MODEL_CONDRA_STONE5 = 707;
inline constexpr int32_t MODEL_NARCONDRA_STONE = 724;
inline constexpr int32_t MODEL_NARCONDRA_STONE1 = 725;
inline constexpr int32_t MODEL_NARCONDRA_STONE3 = 727;
inline constexpr int32_t MODEL_SWORD_35_WING = 736;
inline constexpr int32_t MODEL_WOLF_HEAD_EFFECT = 737;
inline constexpr int32_t MODEL_DOWN_ATTACK_DUMMY_L = 741;
inline constexpr int32_t MODEL_DOWN_ATTACK_DUMMY_R = 742;
inline constexpr int32_t MODEL_SHOCKWAVE01 = 743;
inline constexpr int32_t MODEL_SHOCKWAVE02 = 744;
inline constexpr int32_t MODEL_SHOCKWAVE_SPIN01 = 745;
inline constexpr int32_t MODEL_WINDFOCE = 746;
inline constexpr int32_t MODEL_WINDFOCE_MIRROR = 747;
inline constexpr int32_t MODEL_WOLF_HEAD_EFFECT2 = 748;
inline constexpr int32_t MODEL_SHOCKWAVE_GROUND01 = 749;
inline constexpr int32_t MODEL_DRAGON_KICK_DUMMY = 750;
inline constexpr int32_t MODEL_DRAGON_LOWER_DUMMY = 751;
inline constexpr int32_t MODEL_SHOCKWAVE03 = 753;
inline constexpr int32_t MODEL_VOLCANO_OF_MONK = 754;
inline constexpr int32_t MODEL_VOLCANO_STONE = 755;
inline constexpr int32_t MODEL_PHOENIX_SHOT_EFFECT = 756;
inline constexpr int32_t MODEL_WIND_SPIN01 = 757;
inline constexpr int32_t MODEL_WIND_SPIN02 = 758;
inline constexpr int32_t MODEL_WIND_SPIN03 = 759;
inline constexpr int32_t MODEL_TV21ARROW_BLOODANGEL = 761;
inline constexpr int32_t MODEL_TV21ARROW_CROSSBOW = 762;
inline constexpr int32_t MODEL_TV21ARROW_DARKANGEL = 763;
inline constexpr int32_t MODEL_TV21ARROW_HOLYANGEL = 764;
inline constexpr int32_t MODEL_TV21ARROW_SOUL = 765;
inline constexpr int32_t MODEL_TV21ARROW_BLUEEYE = 766;
inline constexpr int32_t MODEL_TV21ARROW_SILVERHEART = 767;
inline constexpr int32_t MODEL_TV21ARROW_MANTICORE = 768;
inline constexpr int32_t MODEL_TV21ARROW_BRILLIANT = 769;
inline constexpr int32_t MODEL_TV21ARROW_APOCALYPSE = 770;
inline constexpr int32_t MODEL_TV21ARROW_LIGHTNING = 771;
inline constexpr int32_t MODEL_TV21ARROW_TEMPLEGUARD = 772;
inline constexpr int32_t MODEL_TV21ARROW_IMPERIAL = 773;
inline constexpr int32_t MODEL_TV21_DARKANGEL_FX = 774;
inline constexpr int32_t MODEL_TV21_RINGOFPOWER = 775;
inline constexpr int32_t MODEL_MULTI_SHOT1 = 9558;
inline constexpr int32_t MODEL_MULTI_SHOT2 = 9559;
inline constexpr int32_t MODEL_MULTI_SHOT3 = 9560;

// ---- Release of scene and world assets on leaving a scene
inline constexpr int32_t MODEL_MONSTER_DUMY_BENGI = 9984;
inline constexpr int32_t MODEL_MONSTER_DUMY = 9985;

// ==== Terrain and world objects ===============================================

// ---- Map-object spawn and spawn rules
inline constexpr int32_t MODEL_WARP = 491;
inline constexpr int32_t MODEL_WARP2 = 492;
inline constexpr int32_t MODEL_WARP3 = 493;

// ==== Characters and animation ================================================

// ---- Monster and NPC creation by type
inline constexpr int32_t MODEL_LITTLESANTA = 1266;

// ==== Effects =================================================================

// ---- Effect drawing: main pass, blend-mesh pass and late pass
inline constexpr int32_t MODEL_STORM3 = 524;
inline constexpr int32_t MODEL_MAYASTAR = 525;
inline constexpr int32_t MODEL_MAYAHANDSKILL = 532;

// ---- Effect ground glows
inline constexpr int32_t MODEL_BLOW_OF_DESTRUCTION = 616;

// ---- Ambient creature and sky effects
inline constexpr int32_t MODEL_BUTTERFLY01 = 294;
inline constexpr int32_t MODEL_GHOST = 299;
inline constexpr int32_t MODEL_DRAGON = 300;
inline constexpr int32_t MODEL_CLOUD = 307;
inline constexpr int32_t MODEL_SHINE = 309;
inline constexpr int32_t MODEL_XMAS_EVENT_ICEHEART = 318;

// ---- Festival item bursts
inline constexpr int32_t MODEL_XMAS_EVENT_BOX = 319;
inline constexpr int32_t MODEL_XMAS_EVENT_CANDY = 320;
inline constexpr int32_t MODEL_XMAS_EVENT_TREE = 321;
inline constexpr int32_t MODEL_XMAS_EVENT_SOCKS = 322;
inline constexpr int32_t MODEL_NEWYEARSDAY_EVENT_BEKSULKI = 323;
inline constexpr int32_t MODEL_NEWYEARSDAY_EVENT_CANDY = 324;
inline constexpr int32_t MODEL_NEWYEARSDAY_EVENT_HOTPEPPER_GREEN = 325;
inline constexpr int32_t MODEL_NEWYEARSDAY_EVENT_HOTPEPPER_RED = 326;
inline constexpr int32_t MODEL_NEWYEARSDAY_EVENT_PIG = 327;
inline constexpr int32_t MODEL_NEWYEARSDAY_EVENT_YUT = 328;
inline constexpr int32_t MODEL_NEWYEARSDAY_EVENT_MONEY = 329;
inline constexpr int32_t MODEL_HALLOWEEN_EX = 367;

// ---- Debris fragments and falling rocks
inline constexpr int32_t MODEL_BONE1 = 378;
inline constexpr int32_t MODEL_BONE2 = 379;
inline constexpr int32_t MODEL_DUNGEON_STONE01 = 383;
inline constexpr int32_t MODEL_BIG_STONE1 = 394;
inline constexpr int32_t MODEL_BIG_STONE2 = 395;
inline constexpr int32_t MODEL_BIG_METEO1 = 396;
inline constexpr int32_t MODEL_BIG_METEO2 = 397;
inline constexpr int32_t MODEL_BIG_METEO3 = 398;
inline constexpr int32_t MODEL_METEO1 = 399;
inline constexpr int32_t MODEL_METEO2 = 400;
inline constexpr int32_t MODEL_BOSS_ATTACK = 407;

// ---- Fire, ice, poison and blood hits
inline constexpr int32_t MODEL_BLOOD = 352;

// ---- Arrows, bolts and the protection aura
inline constexpr int32_t MODEL_ARROW_TANKER = 402;
inline constexpr int32_t MODEL_ARROW_TANKER_HIT = 403;

// ---- Lightning orbs, chain lightning, buff auras and drain effects
inline constexpr int32_t MODEL_LIGHTNING_ORB = 334;
inline constexpr int32_t MODEL_CHAIN_LIGHTNING = 335;
inline constexpr int32_t MODEL_ALICE_DRAIN_LIFE = 338;
inline constexpr int32_t MODEL_LIGHTNING_SHOCK = 341;

// ---- Boss marks, move marker, whirling wheel and blast
inline constexpr int32_t MODEL_SKILL_WHEEL1 = 408;
inline constexpr int32_t MODEL_SKILL_WHEEL2 = 409;

// ---- Boss body pieces and boss skill effects
inline constexpr int32_t MODEL_CUNDUN_DRAGON_HEAD = 462;
inline constexpr int32_t MODEL_CUNDUN_PHOENIX = 463;
inline constexpr int32_t MODEL_CUNDUN_GHOST = 464;
inline constexpr int32_t MODEL_CUNDUN_SKILL = 465;

// ---- Debris pieces and falling stones
inline constexpr int32_t MODEL_FALL_STONE_EFFECT = 538;
inline constexpr int32_t MODEL_TOTEMGOLEM_PART1 = 544;
inline constexpr int32_t MODEL_TOTEMGOLEM_PART6 = 549;

// ---- Fissures, guild guard aura, tree attack and warp portals
inline constexpr int32_t MODEL_SKILL_FISSURE = 488;
inline constexpr int32_t MODEL_TREE_ATTACK = 490;
inline constexpr int32_t MODEL_WARP6 = 496;

// ---- Monster skill beams, the homing spirit and mount lightning
inline constexpr int32_t MODEL_SCOLPION = 500;
inline constexpr int32_t MODEL_BUG_CRY1ST = 501;
inline constexpr int32_t MODEL_FENRIR_FOOT_THUNDER = 507;
inline constexpr int32_t MODEL_FENRIR_SKILL_THUNDER = 508;
inline constexpr int32_t MODEL_FENRIR_SKILL_DAMAGE = 509;

// ---- Bow auras, shield crash, ranged monster shots, blade skill and water rings
inline constexpr int32_t MODEL_INFINITY_ARROW = 513;
inline constexpr int32_t MODEL_INFINITY_ARROW1 = 514;
inline constexpr int32_t MODEL_INFINITY_ARROW4 = 517;
inline constexpr int32_t MODEL_TWINTAIL_EFFECT = 521;

// ---- Storms, the summoning circle, the boss's stones and hand, and the dark scream
inline constexpr int32_t MODEL_MAYASTONE1 = 526;
inline constexpr int32_t MODEL_MAYASTONE2 = 527;
inline constexpr int32_t MODEL_MAYASTONE3 = 528;
inline constexpr int32_t MODEL_MAYASTONEFIRE = 531;

// ---- Falling debris pieces
inline constexpr int32_t MODEL_SHADOW_PAWN_ANKLE_LEFT = 570;
inline constexpr int32_t MODEL_SHADOW_PAWN_WRIST_RIGHT = 578;
inline constexpr int32_t MODEL_SHADOW_KNIGHT_ANKLE_LEFT = 579;
inline constexpr int32_t MODEL_SHADOW_KNIGHT_WRIST_RIGHT = 587;
inline constexpr int32_t MODEL_SHADOW_ROOK_ANKLE_LEFT = 588;
inline constexpr int32_t MODEL_SHADOW_ROOK_WRIST_RIGHT = 596;
inline constexpr int32_t MODEL_PKFIELD_ASSASSIN_EFFECT_GREEN_HEAD = 628;
inline constexpr int32_t MODEL_PKFIELD_ASSASSIN_EFFECT_RED_HEAD = 629;
inline constexpr int32_t MODEL_PKFIELD_ASSASSIN_EFFECT_GREEN_BODY = 630;
inline constexpr int32_t MODEL_PKFIELD_ASSASSIN_EFFECT_RED_BODY = 631;
inline constexpr int32_t MODEL_DOOR_CRUSH_EFFECT = 636;
inline constexpr int32_t MODEL_DOOR_CRUSH_EFFECT_PIECE01 = 637;
inline constexpr int32_t MODEL_DOOR_CRUSH_EFFECT_PIECE08 = 644;
inline constexpr int32_t MODEL_DOOR_CRUSH_EFFECT_PIECE09 = 645;
inline constexpr int32_t MODEL_DOOR_CRUSH_EFFECT_PIECE10 = 646;
inline constexpr int32_t MODEL_DOOR_CRUSH_EFFECT_PIECE11 = 647;
inline constexpr int32_t MODEL_DOOR_CRUSH_EFFECT_PIECE13 = 649;
inline constexpr int32_t MODEL_STATUE_CRUSH_EFFECT = 650;
inline constexpr int32_t MODEL_STATUE_CRUSH_EFFECT_PIECE01 = 651;
inline constexpr int32_t MODEL_STATUE_CRUSH_EFFECT_PIECE03 = 653;
inline constexpr int32_t MODEL_STATUE_CRUSH_EFFECT_PIECE04 = 654;

// ---- Destructive blow and its ground cracks
inline constexpr int32_t MODEL_EMPIREGUARDIAN_BLOW_OF_DESTRUCTION = 665;

// ---- Magic power aura, flame strike, star shine, trace and gamble arrow
inline constexpr int32_t MODEL_EFFECT_TRACE = 614;
inline constexpr int32_t MODEL_STAR_SHINE = 615;
inline constexpr int32_t MODEL_SWELL_OF_MAGICPOWER_GUIDE = 621;
inline constexpr int32_t MODEL_SWELL_OF_MAGICPOWER_BUFF_EFF = 623;

// ---- Monster and summon attack effects
inline constexpr int32_t MODEL_EFFECT_SAPITRES_ATTACK = 603;
inline constexpr int32_t MODEL_EFFECT_THUNDER_NAPIN_ATTACK_1 = 606;
inline constexpr int32_t MODEL_EFFECT_UMBRELLA_LIGHT = 612;
inline constexpr int32_t MODEL_STREAMOFICEBREATH = 625;
inline constexpr int32_t MODEL_1_STREAMBREATHFIRE = 626;
inline constexpr int32_t MODEL_LAVAGIANT_FOOTPRINT_R = 632;
inline constexpr int32_t MODEL_LAVAGIANT_FOOTPRINT_V = 633;
inline constexpr int32_t MODEL_EFFECT_FIRE_HIK3_MONO = 634;
inline constexpr int32_t MODEL_PROJECTILE = 635;
inline constexpr int32_t MODEL_EMPIREGUARDIANBOSS_SKILLEFF01_GENERALATTACK = 656;
inline constexpr int32_t MODEL_EMPIREGUARDIANBOSS_SKILLEFF02_BLOODATTACK = 657;
inline constexpr int32_t MODEL_EMPIREGUARDIANBOSS_SKILLEFF03_GIGANTIC = 658;
inline constexpr int32_t MODEL_EMPIREGUARDIANBOSS_SKILLEFF04_FRAMESTRIKE = 659;
inline constexpr int32_t MODEL_EFFECT_UMBRELLA_DIE = 666;

// ---- Boss swords and their flame stroke
inline constexpr int32_t MODEL_SWORDLEFT01_EMPIREGUARDIAN_BOSS_VARKON_ = 660;
inline constexpr int32_t MODEL_SWORDLEFT02_EMPIREGUARDIAN_BOSS_VARKON_ = 661;
inline constexpr int32_t MODEL_SWORDRIGHT01_EMPIREGUARDIAN_BOSS_VARKON_ = 662;
inline constexpr int32_t MODEL_SWORDRIGHT02_EMPIREGUARDIAN_BOSS_VARKON_ = 663;
inline constexpr int32_t MODEL_SWORDMAIN01_EMPIREGUARDIAN_BOSS_VARKON_ = 664;

// ---- Missile hit and return-to-owner helpers
inline constexpr int32_t MODEL_ARROW_HOLY = 413;

// ---- Monk aura and ranged effects: wind force, target mark, volcano, phoenix shot, multi shot and cloud
inline constexpr int32_t MODEL_TARGETMON_EFFECT = 752;

// ---- Rock monster debris
inline constexpr int32_t MODEL_CONDRA_ARM_L = 692;
inline constexpr int32_t MODEL_CONDRA_ARM_L2 = 693;
inline constexpr int32_t MODEL_CONDRA_SHOULDER = 694;
inline constexpr int32_t MODEL_CONDRA_ARM_R = 695;
inline constexpr int32_t MODEL_CONDRA_ARM_R2 = 696;
inline constexpr int32_t MODEL_CONDRA_CONE_L = 697;
inline constexpr int32_t MODEL_CONDRA_CONE_R = 698;
inline constexpr int32_t MODEL_CONDRA_PELVIS = 699;
inline constexpr int32_t MODEL_CONDRA_STOMACH = 700;
inline constexpr int32_t MODEL_CONDRA_NECK = 701;
inline constexpr int32_t MODEL_NARCONDRA_ARM_L = 708;
inline constexpr int32_t MODEL_NARCONDRA_ARM_L2 = 709;
inline constexpr int32_t MODEL_NARCONDRA_SHOULDER_L = 710;
inline constexpr int32_t MODEL_NARCONDRA_SHOULDER_R = 711;
inline constexpr int32_t MODEL_NARCONDRA_ARM_R = 712;
inline constexpr int32_t MODEL_NARCONDRA_ARM_R2 = 713;
inline constexpr int32_t MODEL_NARCONDRA_ARM_R3 = 714;
inline constexpr int32_t MODEL_NARCONDRA_CONE_1 = 715;
inline constexpr int32_t MODEL_NARCONDRA_CONE_2 = 716;
inline constexpr int32_t MODEL_NARCONDRA_CONE_3 = 717;
inline constexpr int32_t MODEL_NARCONDRA_CONE_4 = 718;
inline constexpr int32_t MODEL_NARCONDRA_CONE_5 = 719;
inline constexpr int32_t MODEL_NARCONDRA_CONE_6 = 720;
inline constexpr int32_t MODEL_NARCONDRA_PELVIS = 721;
inline constexpr int32_t MODEL_NARCONDRA_STOMACH = 722;
inline constexpr int32_t MODEL_NARCONDRA_NECK = 723;

// ---- Single monster, event and buff effects
inline constexpr int32_t MODEL_EFFECT_EG_GUARDIANDEFENDER_ATTACK2 = 671;

// ==== World maps and world dispatch ===========================================

// ---- Seasonal event modules
inline constexpr int32_t MODEL_XMAS_EVENT_CHA_SSANTA = 313;
inline constexpr int32_t MODEL_XMAS_EVENT_CHA_SNOWMAN = 314;
inline constexpr int32_t MODEL_XMAS_EVENT_CHA_DEER = 315;
inline constexpr int32_t MODEL_XMAS_EVENT_CHANGE_GIRL = 316;
inline constexpr int32_t MODEL_XMAS_EVENT_EARRING = 317;

// ---- Per-world asset loading
inline constexpr int32_t MODEL_BIRD01 = 293;
inline constexpr int32_t MODEL_BAT01 = 295;
inline constexpr int32_t MODEL_RAT01 = 296;
inline constexpr int32_t MODEL_BUG01 = 297;
inline constexpr int32_t MODEL_FISH01 = 298;
inline constexpr int32_t MODEL_CROW = 308;
inline constexpr int32_t MODEL_EAGLE = 310;
inline constexpr int32_t MODEL_MAP_TORNADO = 311;
inline constexpr int32_t MODEL_BOSS_HEAD = 404;
inline constexpr int32_t MODEL_PRINCESS = 405;
inline constexpr int32_t MODEL_CUNDUN_PART1 = 454;
inline constexpr int32_t MODEL_CUNDUN_PART2 = 455;
inline constexpr int32_t MODEL_CUNDUN_PART3 = 456;
inline constexpr int32_t MODEL_CUNDUN_PART4 = 457;
inline constexpr int32_t MODEL_CUNDUN_PART5 = 458;
inline constexpr int32_t MODEL_CUNDUN_PART6 = 459;
inline constexpr int32_t MODEL_CUNDUN_PART7 = 460;
inline constexpr int32_t MODEL_CUNDUN_PART8 = 461;
inline constexpr int32_t MODEL_MAYASTONE4 = 529;
inline constexpr int32_t MODEL_MAYASTONE5 = 530;
inline constexpr int32_t MODEL_EX01_SHADOW_MASTER_ANKLE_LEFT = 683;

// ==== Event and special maps ==================================================

// ---- Thornvale event state and map
inline constexpr int32_t MODEL_WARP4 = 494;
inline constexpr int32_t MODEL_WARP5 = 495;

// ---- Swamp of Quiet map module
inline constexpr int32_t MODEL_EX01_SHADOW_MASTER_WRIST_RIGHT = 691;

}  // namespace qx::assets
