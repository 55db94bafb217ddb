/*
 * Maps a server type number to the fixed data a monster or NPC is built from. The rows sit in one
 * constant table, and an index from type to row is built from it on the first lookup. A caller
 * passes a type to FindMonsterTypeRow and, if a row comes back, hands the row and the same type to
 * MonsterRowModel to get the model number. Golden variants live in a separate small table with its
 * own search. All tables are constant and static, so the pointers handed out stay valid for the
 * whole run and are not to be freed.
 */
#include "world/character/MonsterTypeTable.h"

namespace qx::world {

namespace {

// Part number -1 with the second value left at kRowKeep. Rows name it per hand: type 224 sets both
// hands to it, while type 258 sets only the right one and leaves the left at its default.
constexpr MonsterRowPart kNone{-1, kRowKeep};
// Same part number as kNone, but with an explicit 0 as the second value instead of kRowKeep, so
// the two are not interchangeable. Types 152 to 158 use it for the right hand, and the group
// starting at type 163 uses it for the left.
constexpr MonsterRowPart kNoneLevel0{-1, 0};
constexpr int16_t kBodySet4897[5] = {4897, 5409, 5921, 6433, 6945};
// Shared fallback text for rows that name it. A row without a name keeps the field's default
// instead, so leaving the name out is not the same as writing kUnknown. Types 2 and 10 carry their
// own numbered texts.
constexpr const char* kUnknown = "Unknown";

// Short aliases of the row flags, used to keep the table readable. Flags are bits and are joined
// with |, as in kFixed | kNoDas for types 131 to 134. kRowUnlit and kRowHidden are used in the
// rows under their full names.
constexpr uint32_t kTrail = kRowTrailPair;
// Goes with rows that combine model 1296 with five body numbers, such as types 34, 229 and 249.
// Body numbers alone do not imply it: the rows of models 1178 to 1180 list them without this flag.
// Rows of model 1296 that give a subType and no body leave it out too, while type 375 has a body,
// a subType and the flag.
constexpr uint32_t kLook = kRowPlayerLook;
// This follows the type, not the model or subType: types 15 and 236 both use model 1296 with
// subType 363, yet only 15 has the flag. A new row copied from a similar one therefore needs its
// flags checked separately.
constexpr uint32_t kDed = kRowDeathEffectDone;
constexpr uint32_t kFixed = kRowFixed;
constexpr uint32_t kNoCast = kRowNoCastShadow;
// Independent of kNoCast, so a row that needs both must name both. Types 368 and 408 do, while
// types 70, 379 and 451 set only kNoCast and type 232 sets only this one.
constexpr uint32_t kNoDas = kRowNoDrawAsShadow;

// In the order of the rows of the creation table; a type appears once. Rows
// name only the fields they write; the rest keep their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
constexpr MonsterTypeRow kRows[] = {
    {.types = {0}, .model = 777, .scale = 0.8f, .right = {1822}, .hiddenMesh = 0},
    {.types = {1}, .model = 778, .scale = 0.85f, .right = {1308}, .hiddenMesh = 0},
    {.types = {5}, .model = 778, .scale = 1.1f, .right = {1311}, .left = {4385}, .lookVariant = 1, .hiddenMesh = 1},
    {.types = {2}, .model = 779, .scale = 0.5f, .name = "Unknown2"},
    {.types = {3}, .model = 786, .scale = 0.4f},
    {.types = {4}, .model = 777, .scale = 1.15f, .right = {2847}, .lookVariant = 1},
    {.types = {6}, .model = 781, .scale = 0.85f, .right = {3866}},
    {.types = {9}, .model = 781, .scale = 1.1f, .right = {3867}, .lookVariant = 1},
    {.types = {7}, .model = 782, .scale = 1.6f, .right = {1818}, .left = {1818}},
    {.types = {8}, .model = 777, .scale = 1.0f, .right = {2848}, .lookVariant = 2},
    {.types = {10}, .model = 780, .scale = 0.8f, .right = {1317}, .name = "Unknown10", .lookVariant = 1},
    {.types = {11}, .model = 784, .flags = kDed},
    {.types = {12}, .model = 783, .scale = 0.6f},
    {.types = {13}, .model = 785, .scale = 1.1f, .right = {3866}},
    {.types = {14}, .model = 1296, .scale = 0.95f, .right = {1310}, .left = {4380}, .subType = 362, .flags = kDed},
    {.types = {55}, .model = 1296, .scale = 1.4f, .right = {2849}, .lookVariant = 1, .subType = 362, .flags = kDed},
    {.types = {56}, .model = 1296, .scale = 0.8f, .right = {2848}, .subType = 362, .flags = kDed},
    {.types = {15}, .model = 1296, .scale = 1.1f, .right = {3354}, .lookVariant = 1, .subType = 363, .flags = kDed},
    {.types = {16}, .model = 1296, .scale = 1.2f, .right = {1819}, .left = {4382}, .lookVariant = 1, .subType = 364,
     .flags = kDed},
    {.types = {17}, .model = 787, .right = {1824}},
    {.types = {18}, .model = 788, .scale = 1.5f, .right = {3868}, .blendMesh = 1, .blendMeshLight = 1.0f},
    {.types = {19}, .model = 789, .scale = 1.1f},
    {.types = {20}, .model = 790, .scale = 1.4f},
    {.types = {21}, .model = 791, .scale = 0.95f},
    {.types = {22}, .model = 792, .blendMesh = 0, .blendMeshLight = 1.0f},
    {.types = {23}, .model = 793, .scale = 1.15f, .right = {1823}, .left = {4386}},
    {.types = {24}, .model = 794},
    {.types = {25}, .model = 795, .scale = 1.1f, .right = {3865}, .lookVariant = 3, .blendMesh = 2,
     .blendMeshLight = 1.0f, .flags = kRowUnlit},
    {.types = {26}, .model = 796, .scale = 0.8f, .right = {1816}},
    {.types = {27}, .model = 797, .scale = 1.1f},
    {.types = {28}, .model = 798, .scale = 0.8f, .right = {2841}, .blendMesh = 1},
    {.types = {29}, .model = 799, .scale = 0.95f, .right = {3362}},
    {.types = {30}, .model = 800, .scale = 0.75f},
    {.types = {31}, .model = 801, .scale = 1.3f, .right = {1312}, .left = {1312}},
    {.types = {32}, .model = 802},
    {.types = {33}, .model = 796, .scale = 1.2f, .right = {2329}, .left = {4377}, .lookVariant = 1},
    // The scale of 1.0 in the Rarav Overar world is the creation code's.
    {.types = {34}, .model = 1296, .right = {3869}, .left = {4390}, .body = {4891, 5403, 5915, 6427, 6939},
     .bodyLevel = 9, .pkLevel = 6, .flags = kLook},
    {.types = {35}, .model = 788, .scale = 1.3f, .right = {1824}, .left = {1824}, .lookVariant = 2, .blendMesh = 1,
     .blendMeshLight = 1.0f},
    {.types = {36}, .model = 805, .scale = 1.2f},
    {.types = {37}, .model = 803, .scale = 1.1f},
    {.types = {38, 67}, .model = 804, .scale = 1.6f, .right = {2849, 9}},
    {.types = {39}, .model = 805, .scale = 1.2f, .lookVariant = 1},
    {.types = {40}, .model = 806, .scale = 1.3f, .right = {1318}},
    {.types = {41}, .model = 807, .scale = 1.1f, .right = {2331}},
    {.types = {42}, .model = 808, .scale = 1.3f},
    {.types = {43}, .model = 779, .scale = 0.7f},
    {.types = {44, 79}, .model = 808, .scale = 0.9f},
    {.types = {45}, .model = 810, .scale = 0.6f},
    {.types = {46, 81}, .model = 811, .scale = 1.0f},
    {.types = {47}, .model = 812, .scale = 1.1f, .right = {3365}, .blendMesh = 0, .blendMeshLight = 1.0f},
    {.types = {48}, .model = 813, .scale = 1.4f, .right = {3870}},
    {.types = {49}, .model = 814, .scale = 1.0f, .blendMesh = 5, .blendMeshLight = 0.0f},
    {.types = {50}, .model = 815, .scale = 1.8f},
    {.types = {51}, .model = 810, .scale = 1.0f, .lookVariant = 1},
    {.types = {52}, .model = 812, .scale = 1.4f, .right = {3365}},
    {.types = {53}, .model = 816, .scale = 1.8f, .blendMesh = 2, .blendMeshLight = 1.0f, .flags = kTrail},
    {.types = {54}, .model = 817, .scale = 1.1f, .left = {3366}},
    {.types = {151}, .model = 817, .scale = 1.3f, .left = {3366}},
    {.types = {57}, .model = 818, .scale = 1.4f, .right = {3366}, .flags = kTrail},
    {.types = {58}, .model = 819, .scale = 1.8f, .right = {1320}, .blendMesh = 2, .blendMeshLight = 1.0f,
     .flags = kTrail},
    {.types = {59}, .model = 819, .scale = 2.1f, .right = {3872}, .blendMesh = 2, .blendMeshLight = 1.0f,
     .subType = 1, .flags = kTrail},
    {.types = {60}, .model = 820, .scale = 2.2f, .flags = kTrail},
    {.types = {61}, .model = 821, .scale = 1.5f, .flags = kTrail},
    {.types = {63}, .model = 821, .scale = 1.9f, .blendMesh = -2, .blendMeshLight = 1.0f, .flags = kTrail},
    {.types = {62, 300}, .model = 822, .scale = 1.5f, .flags = kTrail},
    {.types = {64}, .model = 823, .scale = 1.2f, .left = {3355, 3}, .hiddenMesh = 1},
    {.types = {137}, .model = 823, .scale = 1.2f, .left = {3355, 5}, .hiddenMesh = 1},
    {.types = {65, 136}, .model = 824, .scale = 1.3f, .hiddenMesh = 2},
    {.types = {66, 135}, .model = 825, .scale = 1.7f},
    {.types = {68}, .model = 826, .scale = 1.4f},
    {.types = {69}, .model = 827, .scale = 1.0f, .blendMesh = 0},
    {.types = {70}, .model = 828, .scale = 1.3f, .blendMesh = -2, .blendMeshLight = 1.0f, .flags = kNoCast},
    {.types = {71}, .model = 829, .scale = 1.1f, .right = {1322, 5}, .left = {4390, 0}, .blendMesh = 1,
     .blendMeshLight = 1.0f},
    {.types = {74, 301}, .model = 829, .scale = 1.3f, .right = {1322, 9}, .left = {4390, 9}, .blendMesh = 1,
     .blendMeshLight = 1.0f},
    {.types = {496}, .model = 829, .scale = 1.1f, .right = {1322, 5}, .left = {4390, 0}, .blendMesh = 1,
     .blendMeshLight = 1.0f},
    {.types = {72, 276}, .model = 830, .scale = 1.45f, .right = {1321, 5}},
    {.types = {73}, .model = 831, .scale = 0.8f, .flags = kFixed},
    {.types = {75}, .model = 831, .scale = 1.0f, .flags = kFixed},
    {.types = {77}, .model = 832, .scale = 1.0f, .flags = kFixed},
    {.types = {78}, .model = 796, .scale = 0.8f, .right = {1816, 9}},
    {.types = {80}, .model = 813, .scale = 1.4f, .right = {3871, kRowKeep, 63}},
    {.types = {82}, .model = 819, .scale = 1.8f, .right = {1320, kRowKeep, 63}, .blendMesh = 2,
     .blendMeshLight = 1.0f, .flags = kTrail},
    {.types = {83}, .model = 818, .scale = 1.4f, .right = {3366, kRowKeep, 63}, .flags = kTrail},
    {.types = {84, 90, 96, 113, 119, 125, 138, 428}, .model = 824, .scale = 1.1f},
    {.types = {85, 91, 97, 114, 120, 126, 139, 429}, .model = 823, .scale = 1.1f, .left = {3355, 1}},
    {.types = {86, 92, 98, 115, 121, 127, 140, 430}, .model = 836, .scale = 1.0f, .right = {1824, 0},
     .left = {1824, 0}},
    {.types = {87, 93, 99, 116, 122, 128, 141, 431}, .model = 835, .scale = 0.8f},
    // The weapon level hangs on the world: the creation code's.
    {.types = {88, 94, 111, 117, 123, 129, 142, 432}, .model = 834, .scale = 1.19f, .right = {2334}},
    {.types = {89, 95, 112, 118, 124, 130, 143, 433}, .model = 839, .scale = 1.2f, .right = {3864, 11}},
    {.types = {100}, .model = 39},
    {.types = {101}, .model = 40},
    {.types = {102, 106}, .model = 51},
    {.types = {103}, .model = 25},
    {.types = {131}, .model = 838, .scale = 0.8f, .flags = kFixed | kNoDas},
    {.types = {132, 133, 134}, .model = 837, .scale = 0.8f, .flags = kFixed | kNoDas},
    {.types = {150}, .model = 809, .scale = 0.12f},
    {.types = {152}, .last = 158, .model = 350, .scale = 1.0f, .right = kNoneLevel0, .name = "", .blendMesh = -1,
     .flags = kFixed},
    {.types = {162, 164, 166, 168, 170, 172, 426}, .model = 847, .scale = 0.9f, .right = {1320, 0},
     .left = {1320, 0}},
    // Model 848 or 849 at random, with the weapon of the one picked.
    {.types = {163, 165, 167, 169, 171, 173, 427}, .model = 848, .scale = 0.9f, .left = kNoneLevel0},
    {.types = {200}, .model = 406, .scale = 1.8f, .lookVariant = 1, .blendMesh = 2},
    {.types = {204}, .model = 1238},
    {.types = {205}, .last = 209, .modelOffset = 1034, .hiddenMesh = -2, .flags = kNoDas | kRowHidden,
     .height = MonsterRowHeight::kOffset, .zValue = -10.0f},
    {.types = {224}, .model = 1233, .scale = 1.0f, .right = kNone, .left = kNone, .flags = kFixed},
    {.types = {226}, .model = 1221},
    {.types = {229}, .model = 1296, .right = {2847, 8}, .left = kNone, .body = {4897, 5409, 5921, 6433, 6945},
     .bodyLevel = 7, .flags = kLook},
    {.types = {230}, .model = 1179, .body = {1203, 1206, 0, 1208, 1209}},
    {.types = {231}, .model = 1220},
    {.types = {232}, .model = 1218, .scale = 1.0f, .kind = 4, .flags = kNoDas},
    {.types = {233}, .model = 1219, .scale = 1.0f, .kind = 4},
    {.types = {234}, .model = 796, .scale = 1.5f, .right = {3864, 4}, .kind = 4},
    {.types = {235}, .model = 1217, .scale = 1.0f, .kind = 4},
    {.types = {236}, .model = 1296, .scale = 1.0f, .lookVariant = 8, .subType = 363, .kind = 4},
    {.types = {237}, .model = 1192},
    {.types = {238}, .model = 1191, .blendMesh = 1},
    {.types = {239}, .model = 1190},
    {.types = {240}, .model = 1189},
    {.types = {241}, .model = 1188},
    {.types = {242}, .model = 1186, .blendMesh = 1, .height = MonsterRowHeight::kTerrainPlus, .zValue = 140.0f},
    {.types = {243}, .model = 1187},
    {.types = {244}, .model = 1183},
    {.types = {245}, .model = 1185},
    {.types = {246}, .model = 1184},
    {.types = {247}, .model = 1296, .right = {3363}, .left = {3359}, .body = {4897, 5409, 5921, 6433, 6945},
     .flags = kLook},
    {.types = {248}, .model = 1179, .body = {1204, 1206, 0, 1208, 1210}},
    {.types = {249}, .model = 1296, .right = {2847}, .body = {4897, 5409, 5921, 6433, 6945}, .flags = kLook},
    {.types = {250}, .model = 1179, .body = {1203, 1205, 0, 1207, 1209}},
    {.types = {251}, .model = 1181, .scale = 0.95f},
    {.types = {253}, .model = 1180, .body = {1211, 1213, 1215, 0, 0}},
    {.types = {254}, .model = 1182},
    {.types = {255}, .model = 1178, .body = {1194, 1196, 1198, 0, 1202}},
    {.types = {256}, .model = 1235},
    // Dressed by DressSpecialNpc.
    {.types = {257}, .model = 1296, .scale = 1.0f},
    {.types = {258, 371, 414}, .model = 1296, .right = kNone, .body = {4897, 5409, 5921, 6433, 6945},
     .name = "HelperName", .flags = kLook},
    {.types = {259}, .model = 1223, .name = "RuzoruShop", .height = MonsterRowHeight::kOffset, .zValue = 140.0f},
    {.types = {368}, .model = 1246, .scale = 2.5f, .flags = kNoCast | kNoDas},
    {.types = {369}, .model = 1247},
    {.types = {370}, .model = 1248},
    {.types = {372}, .model = 1296, .scale = 0.95f, .subType = 365},
    {.types = {373}, .model = 1296, .scale = 0.95f, .subType = 366},
    {.types = {374}, .model = 1296, .scale = 0.85f, .subType = 316},
    {.types = {375}, .model = 1296, .right = kNone, .body = {4918, 5430, 5942, 6454, 6966}, .bodyLevel = 9,
     .wing = 7449, .name = "ChaosCard", .subType = 375, .flags = kLook},
    {.types = {376}, .model = 1224, .scale = 1.0f},
    {.types = {377}, .model = 1225, .scale = 1.0f},
    {.types = {378}, .model = 1296, .scale = 1.0f, .name = "GameMaster", .subType = 312},
    {.types = {379}, .model = 1249, .scale = 1.1f, .name = "WeddingNPC", .flags = kNoCast},
    {.types = {406}, .model = 1250},
    {.types = {407}, .model = 1251, .scale = 1.9f},
    {.types = {408}, .model = 1252, .scale = 1.2f, .outlineScale = 1.1f, .flags = kNoCast | kNoDas,
     .height = MonsterRowHeight::kTerrainPlus, .zValue = 240.0f},
    {.types = {413}, .model = 904, .scale = 0.8f, .right = kNone, .left = kNone},
    {.types = {450}, .model = 1262, .scale = 0.65f, .outlineScale = 1.08f, .height = MonsterRowHeight::kTerrainPlus,
     .zValue = 170.0f},
    {.types = {451}, .model = 1263, .scale = 1.0f, .outlineScale = 0.0f, .flags = kNoCast},
    {.types = {452}, .model = 1264, .scale = 1.1f, .outlineScale = 1.2f},
    {.types = {577}, .model = 1292, .scale = 1.1f, .outlineScale = 1.2f},
    {.types = {453}, .model = 1265, .scale = 0.9f, .outlineScale = 1.15f},
    {.types = {464}, .model = 1296, .right = {3363}, .left = {3359}, .body = {4897, 5409, 5921, 6433, 6945},
     .outlineScale = 1.15f, .flags = kLook},
    {.types = {466}, .model = 933, .scale = 0.9f},
    {.types = {468}, .last = 475, .modelOffset = 798, .scale = 0.43f, .name = "little santa"},
    {.types = {476}, .model = 932, .scale = 1.7f},
    {.types = {477}, .model = 1274, .scale = 1.3f, .name = kUnknown},
    {.types = {478}, .model = 1235, .name = kUnknown},
    {.types = {479}, .model = 1279, .scale = 1.1f, .name = kUnknown, .outlineScale = 1.2f},
    {.types = {540}, .model = 1281, .scale = 1.1f, .name = kUnknown, .outlineScale = 1.2f},
    {.types = {545}, .model = 1286, .scale = 1.1f, .name = kUnknown, .outlineScale = 1.2f},
    {.types = {492}, .model = 1280, .scale = 0.8f, .name = kUnknown, .outlineScale = 1.1f},
    {.types = {568}, .model = 1291, .scale = 0.8f, .outlineScale = 1.1f},
    {.types = {493}, .model = 780, .scale = 0.8f, .right = {1317}, .name = kUnknown, .lookVariant = 1},
    {.types = {494}, .model = 803, .scale = 1.1f, .name = kUnknown},
    {.types = {495}, .model = 878, .scale = 1.35f, .right = kNone, .left = kNone},
    {.types = {497}, .model = 886, .scale = 1.3f, .right = kNone, .left = kNone, .name = kUnknown},
    {.types = {498}, .model = 892, .scale = 1.3f, .right = kNone, .left = kNone},
    {.types = {499}, .model = 926, .scale = 1.5f, .right = kNone, .left = kNone, .name = kUnknown},
    {.types = {500}, .model = 919, .scale = 0.95f, .right = kNone, .left = kNone, .name = kUnknown},
    {.types = {501}, .model = 808, .scale = 0.88f, .right = kNone, .left = kNone, .name = kUnknown},
    {.types = {502}, .model = 905, .scale = 0.95f, .right = kNone, .left = kNone, .name = kUnknown},
    {.types = {503}, .model = 1296, .name = kUnknown, .subType = 655},
    {.types = {541}, .model = 1282, .scale = 2.3f, .name = kUnknown, .outlineScale = 1.1f},
    {.types = {542}, .model = 1283, .scale = 3.3f, .name = kUnknown, .outlineScale = 1.1f},
    {.types = {543}, .last = 544, .modelOffset = 741, .scale = 1.0f, .name = kUnknown},
    {.types = {546}, .model = 1287, .scale = 1.0f, .name = kUnknown, .outlineScale = 1.15f},
    {.types = {547}, .model = 1288, .scale = 1.0f, .name = kUnknown, .outlineScale = 1.1f},
    {.types = {548}, .model = 1296, .name = kUnknown, .subType = 673},
    {.types = {566}, .model = 1289, .scale = 0.93f},
    {.types = {567}, .model = 1290, .height = MonsterRowHeight::kOffset, .zValue = 145.0f},
    {.types = {578}, .model = 1293, .scale = 0.9f},
    {.types = {579}, .model = 1294, .scale = 0.95f, .outlineScale = 1.2f},
};
#pragma GCC diagnostic pop

// Sixteen entries searched by FindGoldenMonster on their type field. They are not part of kRows,
// so neither MonsterTypeRows nor FindMonsterTypeRow returns them.
constexpr GoldenMonster kGolden[] = {
    {900, 7, "Golden Giant"},         {901, 32, "Golden Golem"},         {902, 424, "Golden Grizzly"},
    {903, 20, "Golden Elite Yeti"},   {904, 18, "Golden Gorgon"},        {905, 47, "Golden Valkyrie"},
    {906, 38, "Golden Balrog"},       {907, 62, "Golden Mutant"},        {908, 61, "Golden Beam Knight"},
    {909, 304, "Golden Witch Queen"}, {910, 72, "Golden Phantom Knight"}, {911, 354, "Golden Blade Hunter"},
    {912, 350, "Golden Berserker"},   {913, 355, "Golden Kentauros"},    {914, 356, "Golden Gigantis"},
    {915, 357, "Golden Genocider"},
};

// Tells whether a row covers a type, in one of two forms. A row with last set is a closed range
// starting at its first type; otherwise its types array is a list padded with zeros. RowIndex uses
// this test to fill its slots.
bool RowHolds(const MonsterTypeRow& row, int type) {
  // Both ends belong to the range: the row with first type 152 and last 158 covers seven types,
  // 152 through 158. The other slots of types are not looked at here, so a range row cannot add
  // extra single types. A last of 0 always means a list.
  if (row.last != 0) return type >= row.types[0] && type <= row.last;
  // The first slot is compared without a zero test because 0 is a real type, the one in the
  // table's first row.
  if (row.types[0] == type) return true;
  // From the second slot on, 0 means unused. Without that test, type 0 would match every list row
  // that has spare slots: {38, 67} would claim 0 as well as its own two types. It also means type
  // 0 can only be listed in the first slot.
  for (size_t i = 1; i < sizeof row.types / sizeof row.types[0]; ++i)
    if (row.types[i] != 0 && row.types[i] == type) return true;
  return false;
}

// Filled on first use: the row of every type 0..579.
struct RowIndex {
  // One slot per type, starting as null, so a type that no row covers stays null; 252 is one such
  // type. The size 580 is repeated in the loop below and in the range test of FindMonsterTypeRow.
  // A row for type 580 or above is not found until all three are raised together.
  const MonsterTypeRow* rows[580] = {};
  // Scans the table from the top for every type, which costs up to 580 passes over the rows but
  // happens only once. Afterwards a lookup is a single array read.
  RowIndex() {
    for (int t = 0; t < 580; ++t)
      for (const MonsterTypeRow& row : kRows)
        if (RowHolds(row, t)) {
          // Stores the address of the table's own row, not a copy. This works because kRows has
          // static storage and outlives the index.
          rows[t] = &row;
          // Stopping at the first hit means the earlier row wins if two rows cover the same type.
          // A duplicate added further down would compile and have no effect on lookups.
          break;
        }
  }
};

}  // namespace

// Gives the whole table for walking: a pointer to the first row, with the number of rows written
// to count. It does not touch the index.
const MonsterTypeRow* MonsterTypeRows(size_t& count) {
  // Counts rows, not types. The row that starts with type 84 counts once although it covers eight
  // types, so count must not be used as a bound for type numbers.
  count = sizeof kRows / sizeof kRows[0];
  return kRows;
}

// Returns the row of a type in constant time, or null both for a number outside 0..579 and for one
// inside it that has no row. Callers have to test the result before reading it or passing it on to
// MonsterRowModel.
const MonsterTypeRow* FindMonsterTypeRow(int type) {
  // Built by the first call, whatever type that call asks for, and shared by later ones. The
  // language guarantees that a local static is initialised once, even when several threads arrive
  // together.
  static const RowIndex index;
  // Must come before the array read, since a negative or large type would index outside the 580
  // slots.
  if (type < 0 || type >= 580) return nullptr;
  return index.rows[type];
}

// A model of 0 marks a row whose model runs along with the type. Types 205 to 209 with offset 1034
// give 1239 to 1243, and type 543 with offset 741 gives 1284. The type is not checked against the
// row, so pass the one the row was found with; for a row with a fixed model it is ignored. For the
// group starting at type 163 the answer is always 848, and the random choice of 849 is not made
// here.
int MonsterRowModel(const MonsterTypeRow& row, int type) { return row.model != 0 ? row.model : type + row.modelOffset; }

// Compares the type with each golden entry in turn and returns the entry itself, not a copy.
const GoldenMonster* FindGoldenMonster(int type) {
  for (const GoldenMonster& g : kGolden)
    if (g.type == type) return &g;
  // Null is the normal answer for a type that has no golden entry, not an error.
  return nullptr;
}

}  // namespace qx::world
