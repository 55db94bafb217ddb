// The named model numbers the effects own (their drawing passes, hits,
// debris, auras and boss pieces). A run of consecutive models is the named
// number and the ones after it.
#pragma once

#include <cstdint>

namespace qx::assets {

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

}  // namespace qx::assets
