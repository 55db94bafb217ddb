/*
 * Holds monster data per type as constant tables: speeds, sound files with their slots, head
 * bones, extra textures and a short list of types. Callers read a table as a span, and for some
 * tables they can look up one type and get a pointer to its row, or null. The sound table is the
 * one that is assembled: on first use the hand-written rows are joined with rows expanded from a
 * naming pattern and sorted by type. The speed factor stands apart, as a switch with a default for
 * unlisted types.
 */
#include "world/MonsterModelTables.h"

#include <algorithm>

namespace qx::world {
namespace {

// Sixteen types register five sounds "m<name>1.wav", "m<name>2.wav",
// "m<name>Attack1.wav", "m<name>Attack2.wav", "m<name>Die.wav" under the ids
// firstId..firstId+4 and store them as their five slots.
struct PatternRow {
  // Several types may share one name and firstId, as types 0 and 30 do; each still gets a row of
  // its own after expansion.
  int16_t type;
  // Goes between the leading "m" and the fixed ending, so it must match the middle of the file
  // names exactly: "Bull" gives mBull1.wav to mBullDie.wav.
  const char* name;
  // Five ids in a row are taken from here, so the next block must start at least five higher. Bull
  // at 210 uses 210 to 214, and Hound follows at 215.
  int16_t firstId;
};

// Type 148 registers id 244 first under a file name that a text-encoding
// conversion destroyed; no data ships such a file, and registering it would
// take id 244 from type 8's death sound whenever type 148 is opened first,
// so that registration is left out.
// clang-format off
const std::vector<MonsterSpeedRow> kMonsterSpeedRows = {
    {2, {{2, 0.7f}}},
    {6, {{2, 0.6f}}},
    {8, {{2, 0.7f}}},
    {9, {{2, 1.2f}}},
    {10, {{2, 0.28f}}},
    {12, {{2, 0.3f}}},
    {13, {{2, 0.28f}}},
    {14, {{1, 0.35f}}},
    {17, {{2, 0.5f}}},
    {19, {{2, 0.6f}}},
    {20, {{2, 0.4f}}},
    {21, {{2, 0.5f}}},
    {28, {{2, 0.3f}}},
    {31, {{1, 0.8f}, {3, 0.5f}, {4, 0.7f}, {7, 0.8f}}},
    {32, {{7, 0.4f}, {8, 0.4f}, {9, 0.4f}, {10, 0.4f}}},
    {34, {{3, 0.5f}, {4, 0.5f}}},
    {37, {{3, 0.15f}, {4, 0.15f}, {6, 0.2f}}},
    {39, {{2, 0.22f}}},
    {41, {{2, 0.18f}}},
    {42, {{3, 0.35f}, {4, 0.35f}}},
    {44, {{6, 0.3f}}},
    {49, {{6, 0.22f}}},
    {50, {{6, 0.22f}}},
    {51, {{6, 0.22f}}},
    {52, {{6, 0.22f}}},
    {53, {{6, 0.22f}}},
    {54, {{6, 0.22f}}},
    {55, {{6, 0.22f}}},
    {56, {{6, 0.22f}}},
    {63, {{6, 0.1f}}},
    {64, {{3, 0.3f}, {4, 0.25f}, {5, 0.15f}, {6, 0.25f}}},
    {66, {{6, 0.1f}}},
    {67, {{3, 0.2f}, {4, 0.3f}}},
    {69, {{6, 0.1f}}},
    {70, {{2, 0.3f}, {3, 0.5f}, {4, 0.5f}}},
    {71, {{2, 0.3f}, {3, 0.5f}, {4, 0.5f}}},
    {72, {{2, 0.3f}, {3, 0.4f}, {4, 0.4f}}},
    {86, {{0, 0.05f}, {1, 0.05f}, {2, 0.1f}}},
    {89, {{7, 0.33f}, {8, 0.33f}, {9, 0.33f}}},
    {92, {{7, 0.33f}, {8, 0.33f}}},
    {94, {{2, 0.2f}}},
    {99, {{3, 0.37f}, {4, 0.37f}, {6, 0.15f}}},
    {100, {{6, 0.2f}}},
    {101, {{0, 0.15f}, {1, 0.15f}, {2, 0.3f}, {3, 0.23f}, {4, 0.23f}, {6, 0.15f}}},
    {102, {{0, 0.15f}, {1, 0.15f}, {2, 0.3f}, {3, 0.23f}, {4, 0.23f}, {6, 0.15f}}},
    {104, {{6, 0.2f}}},
    {105, {{2, 0.15f}}},
    {106, {{1, 0.25f}, {2, 0.23f}, {3, 0.28f}, {4, 0.28f}, {6, 0.19f}}},
    {107, {{1, 0.25f}, {2, 0.27f}, {3, 0.3f}, {4, 0.3f}, {6, 0.3f}}},
    {108, {{1, 0.25f}, {2, 0.27f}, {3, 0.25f}, {4, 0.25f}, {6, 0.25f}}},
    {109, {{1, 0.25f}, {2, 0.27f}, {3, 0.3f}, {4, 0.3f}, {6, 0.3f}}},
    {110, {{3, 0.23f}, {4, 0.23f}, {6, 0.2f}}},
    {111, {{1, 0.25f}, {2, 0.27f}, {3, 0.27f}, {4, 0.27f}, {6, 0.25f}}},
    {112, {{3, 0.26f}, {4, 0.26f}, {6, 0.21f}}},
    {113, {{1, 0.25f}, {2, 0.25f}, {3, 0.3f}, {4, 0.3f}, {6, 0.3f}}},
    {114, {{1, 0.25f}, {6, 0.23f}}},
    {115, {{1, 0.25f}, {3, 0.23f}, {4, 0.23f}, {6, 0.23f}}},
    {116, {{1, 0.25f}, {3, 0.25f}, {4, 0.25f}, {6, 0.25f}}},
    {118, {{6, 0.12f}, {7, 0.12f}}},
    {119, {{6, 0.12f}, {7, 0.12f}}},
    {121, {{0, 0.22f}, {1, 0.22f}, {2, 0.25f}, {3, 0.25f}, {4, 0.25f}, {6, 0.12f}, {7, 0.22f}, {8, 0.25f}, {9, 0.25f}}},
    {122, {{5, 0.3f}, {6, 0.22f}}},
    {127, {{0, 0.4f}, {1, 0.4f}, {2, 0.4f}, {5, 0.4f}, {6, 0.5f}}},
    {128, {{1, 0.28f}, {2, 0.25f}, {3, 0.25f}, {4, 0.25f}, {5, 0.25f}, {6, 0.25f}}},
    {129, {{0, 0.2f}, {2, 0.25f}, {3, 0.3f}, {4, 0.3f}, {5, 0.25f}, {6, 0.23f}}},
    {130, {{1, 0.25f}, {2, 0.25f}, {3, 0.5f}, {4, 0.5f}, {5, 0.25f}, {6, 0.3f}}},
    {131, {{0, 0.45f}, {1, 0.45f}, {2, 0.45f}, {3, 0.45f}, {4, 0.45f}, {5, 0.45f}, {6, 0.45f}}},
    {132, {{0, 0.2f}, {2, 0.25f}, {3, 0.35f}, {4, 0.35f}, {5, 0.25f}, {6, 0.3f}}},
    {133, {{1, 0.25f}, {2, 0.2f}, {3, 0.35f}, {4, 0.35f}, {5, 0.25f}, {6, 0.2f}}},
    {134, {{1, 0.25f}, {2, 0.25f}, {5, 0.25f}, {6, 0.22f}}},
    {135, {{1, 0.25f}, {2, 0.25f}, {3, 0.3f}, {4, 0.3f}, {5, 0.25f}, {6, 0.28f}}},
    {136, {{6, 0.25f}}},
    {137, {{6, 0.25f}}},
    {138, {{6, 0.25f}}},
    {139, {{3, 0.4f}, {4, 0.4f}, {6, 0.25f}}},
    {140, {{3, 0.45f}, {4, 0.45f}, {6, 0.25f}}},
    {141, {{6, 0.25f}}},
    {142, {{2, 0.25f}, {6, 0.2f}}},
    {143, {{2, 0.25f}, {6, 0.2f}}},
    {144, {{2, 0.25f}, {6, 0.2f}}},
    {145, {{2, 0.6f}, {3, 0.4f}, {6, 0.35f}}},
    {147, {{6, 0.13f}}},
    {148, {{2, 0.46f}}},
    {149, {{2, 0.25f}, {3, 0.21f}, {6, 0.23f}}},
    {150, {{2, 0.2f}, {3, 0.25f}, {4, 0.25f}, {5, 0.35f}, {6, 0.18f}, {7, 0.25f}, {8, 0.25f}, {9, 0.25f}}},
    {154, {{0, 0.3f}, {1, 0.3f}, {2, 0.6f}, {6, 0.5f}}},
    {155, {{1, 0.3f}, {2, 0.29f}, {6, 0.4f}}},
    {157, {{0, 0.28f}, {2, 0.3f}, {3, 0.17f}, {5, 0.25f}, {6, 0.2f}}},
    {158, {{2, 0.3f}, {3, 0.28f}, {5, 0.2f}, {6, 0.18f}}},
    {159, {{0, 0.2f}, {2, 0.4f}, {3, 0.17f}, {5, 0.25f}, {6, 0.2f}}},
    {160, {{0, 0.28f}, {2, 0.5f}, {3, 0.17f}, {5, 0.25f}, {6, 0.4f}}},
    {161, {{0, 0.28f}, {2, 0.5f}, {3, 0.17f}, {5, 0.25f}, {6, 0.4f}}},
    {162, {{0, 0.28f}, {2, 0.3f}, {3, 0.25f}, {4, 0.25f}, {5, 0.25f}, {6, 0.25f}}},
    {163, {{0, 0.28f}, {2, 0.3f}, {3, 0.25f}, {4, 0.25f}, {5, 0.25f}, {6, 0.25f}}},
    {164, {{0, 0.3f}, {1, 0.3f}, {2, 0.4f}, {3, 0.38f}, {4, 0.4f}, {6, 0.2f}, {7, 0.4f}, {8, 0.38f}, {9, 0.38f}}},
    {165, {{0, 0.3f}, {1, 0.3f}, {2, 0.5f}, {3, 0.86f}, {4, 0.86f}, {6, 0.4f}, {7, 0.4f}, {8, 0.76f}}},
    {166, {{0, 0.6f}, {1, 0.6f}, {2, 0.55f}, {3, 0.75f}, {4, 0.5f}, {6, 0.3f}, {7, 0.8f}, {8, 0.5f}}},
    {167, {{0, 0.6f}, {1, 0.6f}, {2, 0.5f}, {3, 0.71f}, {4, 0.4f}, {6, 0.3f}, {7, 0.8f}, {8, 0.4f}}},
    {168, {{0, 0.3f}, {1, 0.3f}, {2, 0.4f}, {4, 0.38f}, {6, 0.3f}, {8, 0.4f}, {9, 0.45f}}},
    {169, {{0, 0.3f}, {1, 0.3f}, {2, 0.35f}, {3, 0.4f}, {4, 0.45f}, {6, 0.4f}, {7, 0.45f}, {8, 0.45f}}},
    {170, {{0, 0.3f}, {1, 0.3f}, {2, 0.35f}, {3, 0.4f}, {4, 0.35f}, {6, 0.35f}, {8, 0.4f}}},
    {171, {{0, 0.3f}, {1, 0.3f}, {2, 0.4f}, {3, 0.45f}, {4, 0.5f}, {6, 0.3f}, {8, 0.45f}}},
    {172, {{2, 0.5f}, {3, 0.66f}}},
    {173, {{2, 0.4f}, {4, 0.36f}, {6, 0.3f}, {7, 0.4f}}},
    {174, {{0, 0.3f}, {1, 0.3f}, {2, 0.65f}, {3, 0.86f}, {4, 0.86f}, {6, 0.3f}, {7, 0.86f}}},
    {175, {{0, 0.6f}, {1, 0.6f}, {2, 0.8f}, {3, 0.96f}, {4, 0.96f}, {5, 1.0f}, {6, 0.3f}}},
    {176, {{2, 0.2f}, {3, 0.4f}, {4, 0.38f}, {6, 0.4f}, {8, 0.38f}}},
    {177, {{0, 0.3f}, {1, 0.3f}, {2, 0.37f}, {6, 0.3f}}},
    {178, {{0, 0.4f}, {1, 0.4f}, {2, 0.4f}, {3, 0.4f}, {4, 0.4f}, {5, 0.4f}, {6, 0.45f}, {7, 0.4f}}},
    {180, {{2, 0.55f}, {3, 0.66f}, {4, 0.66f}}},
    {181, {{0, 0.3f}, {1, 0.3f}, {2, 0.35f}, {6, 0.3f}}},
    {189, {{5, 0.25f}, {6, 0.3f}}},
    {190, {{5, 0.25f}, {6, 0.3f}}},
    {191, {{0, 0.5f}, {1, 0.4f}, {2, 0.68f}, {3, 0.5f}, {4, 0.5f}, {5, 1.0f}, {6, 1.1f}, {7, 0.99f}}},
    {192, {{0, 0.3f}, {1, 0.3f}, {2, 0.3f}, {3, 0.3f}, {4, 0.3f}, {5, 0.3f}, {6, 0.3f}, {7, 0.3f}, {8, 0.3f}}},
    {194, {{0, 0.15f}, {1, 0.15f}, {2, 0.3f}, {3, 0.23f}, {4, 0.23f}, {6, 0.15f}}},
    {195, {{6, 0.2f}}},
    {196, {{6, 0.2f}}},
    {197, {{1, 0.25f}, {2, 0.23f}, {3, 0.28f}, {4, 0.28f}, {6, 0.19f}}},
    {198, {{1, 0.25f}, {2, 0.27f}, {3, 0.27f}, {4, 0.27f}, {6, 0.25f}}},
    {199, {{3, 0.26f}, {4, 0.26f}, {6, 0.21f}}},
    {200, {{1, 0.25f}, {2, 0.25f}, {3, 0.3f}, {4, 0.3f}, {6, 0.3f}}},
    {201, {{6, 0.25f}}},
    {202, {{2, 0.25f}, {6, 0.2f}}},
    {203, {{6, 0.25f}}},
    {206, {{6, 0.13f}}},
    {207, {{2, 0.46f}}},
    {208, {{2, 0.25f}, {3, 0.21f}, {6, 0.23f}}},
    {209, {{2, 0.95f}}},
    {210, {{2, 1.0f}, {3, 0.4f}, {4, 0.4f}, {6, 0.2f}}},
    {211, {{0, 0.7f}, {1, 0.7f}, {2, 0.6f}, {3, 0.8f}, {4, 0.8f}, {5, 0.25f}, {6, 0.3f}}},
    {212, {{3, 0.4f}, {6, 0.3f}}},
    {213, {{2, 0.9f}, {3, 0.37f}, {4, 0.37f}, {6, 0.25f}}},
    {214, {{2, 0.9f}, {3, 0.37f}, {4, 0.37f}, {6, 0.25f}}},
    {215, {{3, 0.8f}, {4, 0.8f}}},
    {216, {{3, 0.75f}, {4, 0.75f}}},
};
// Twenty types draw on sixteen names here. Types 3, 29 and 39 all expand to the DarkKnight ids 225
// to 229, with the same file under the same id each time. None of these types also stands in
// kListedSoundRows. The order is free, since BuildSoundRows sorts by type. Listed rows borrow from
// these blocks too: type 46 uses id 214 with mBullDie.wav, so moving Bull to another firstId means
// changing such rows as well.
const std::vector<PatternRow> kPatternRows = {
    {0, "Bull", 210},
    {30, "Bull", 210},
    {1, "Hound", 215},
    {3, "DarkKnight", 225},
    {29, "DarkKnight", 225},
    {39, "DarkKnight", 225},
    {4, "Wizard", 230},
    {5, "Giant", 235},
    {7, "Ghost", 245},
    {10, "Ogre", 250},
    {11, "Gorgon", 255},
    {18, "IceQueen", 270},
    {19, "Goblin", 282},
    {156, "Goblin", 282},
    {20, "Scorpion", 287},
    {22, "Hunter", 295},
    {23, "WoodMon", 300},
    {24, "Argon", 305},
    {25, "Golem", 310},
    {28, "Shadow", 323},
};
// A slot holds the sound id less a fixed base, so id 220 goes with 10, and -1 marks a slot without
// a sound. The first five slots follow the order of the pattern endings, death last; type 9
// repeats its one sound in all five. Only types 67 and 69 fill all ten. Rows whose flag is false
// take kNoSoundSlots and just list files. Types 12 and 13 name each other and end with the other's
// slots, so a change to the slots of one has to be made in both rows.
const std::vector<MonsterSoundRow> kListedSoundRows = {
    {2, {{220, "mBudge1.wav"}, {221, "mBudgeAttack1.wav"}, {222, "mBudgeDie.wav"}}, 2, 1, true, {10, 11, 11, 11, 12, -1, -1, -1, -1, -1}},
    {6, {{240, "mLarva1.wav"}, {241, "mLarva2.wav"}}, 2, 1, true, {30, 31, 30, 31, 31, -1, -1, -1, -1, -1}},
    {8, {{242, "mHellSpider1.wav"}, {243, "mHellSpiderAttack1.wav"}, {244, "mHellSpiderDie.wav"}}, 2, 1, true, {32, 33, 33, 33, 34, -1, -1, -1, -1, -1}},
    {9, {{223, "mSpider1.wav"}}, 2, 1, true, {13, 13, 13, 13, 13, -1, -1, -1, -1, -1}},
    {12, {{278, "mYeti1.wav"}, {279, "mYeti2.wav"}, {280, "mYetiAttack1.wav"}, {281, "mYetiDie.wav"}}, 2, 1, true, {68, 68, 70, 70, 71, -1, -1, -1, -1, -1}, 13, {68, 69, 70, 70, 71, -1, -1, -1, -1, -1}},
    {13, {{278, "mYeti1.wav"}, {279, "mYeti2.wav"}, {280, "mYetiAttack1.wav"}, {281, "mYetiDie.wav"}}, 2, 1, true, {68, 69, 70, 70, 71, -1, -1, -1, -1, -1}, 12, {68, 68, 70, 70, 71, -1, -1, -1, -1, -1}},
    {14, {{275, "mAssassinAttack1.wav"}, {276, "mAssassinAttack2.wav"}, {277, "mAssassinDie.wav"}}, 2, 1, true, {-1, -1, 65, 66, 67, -1, -1, -1, -1, -1}},
    {15, {{260, "mIceMonster1.wav"}, {261, "mIceMonster2.wav"}, {262, "mIceMonsterDie.wav"}}, 2, 1, true, {50, 51, 50, 50, 52, -1, -1, -1, -1, -1}},
    {16, {{266, "mHomord1.wav"}, {267, "mHomord2.wav"}, {268, "mHomordAttack1.wav"}, {269, "mHomordDie.wav"}}, 2, 1, true, {56, 57, 58, 58, 59, -1, -1, -1, -1, -1}},
    {17, {{263, "mWorm1.wav"}, {264, "mWorm2.wav"}, {265, "mWormDie.wav"}}, 2, 1, true, {53, 53, 55, 55, 55, -1, -1, -1, -1, -1}},
    {21, {{292, "mBeetle1.wav"}, {293, "mBeetleAttack1.wav"}, {294, "mBeetleDie.wav"}}, 2, 1, true, {82, 82, 83, 83, 84, -1, -1, -1, -1, -1}},
    {26, {{315, "mYeti1.wav"}, {316, "mSatanAttack1.wav"}, {317, "mYetiDie.wav"}}, 2, 1, true, {105, 105, 106, 106, 107, -1, -1, -1, -1, -1}},
    {27, {{318, "mBalrog1.wav"}, {319, "mBalrog2.wav"}, {320, "mWizardAttack2.wav"}, {321, "mGorgonAttack2.wav"}, {322, "mBalrogDie.wav"}}, 2, 1, true, {108, 109, 110, 111, 112, -1, -1, -1, -1, -1}},
    {31, {{333, "mYeti1.wav"}, {334, "mBullAttack1.wav"}, {335, "mYetiDie.wav"}}, 2, 1, true, {123, 123, 124, 124, 125, -1, -1, -1, -1, -1}},
    {32, {{336, "mBali1.wav"}, {337, "mBali2.wav"}, {338, "mBaliAttack1.wav"}, {339, "mBaliAttack2.wav"}}, 2, 1, true, {126, 127, 128, 129, 127, -1, -1, -1, -1, -1}},
    {33, {{340, "mBahamut1.wav"}, {341, "mYeti1.wav"}}, 2, 1, true, {130, 130, 131, 131, 130, -1, -1, -1, -1, -1}},
    {34, {{342, "mBepar1.wav"}, {343, "mBepar2.wav"}, {344, "mBalrog1.wav"}}, 2, 1, true, {132, 133, 104, 104, 133, -1, -1, -1, -1, -1}},
    {35, {{345, "mValkyrie1.wav"}, {346, "mBaliAttack2.wav"}, {347, "mValkyrieDie.wav"}}, 2, 1, true, {135, 135, 136, 136, 137, -1, -1, -1, -1, -1}},
    {36, {{348, "mLizardKing1.wav"}, {349, "mLizardKing2.wav"}, {350, "mGorgonDie.wav"}}, 2, 1, true, {138, 139, 138, 139, 140, -1, -1, -1, -1, -1}},
    {37, {{351, "mHydra1.wav"}, {352, "mHydraAttack1.wav"}}, 2, 1, true, {141, 141, 142, 142, 141, -1, -1, -1, -1, -1}},
    {40, {{348, "mLizardKing1.wav"}, {349, "mLizardKing2.wav"}, {350, "mGorgonDie.wav"}}, 2, 1, true, {138, 139, 138, 139, 140, -1, -1, -1, -1, -1}},
    {41, {{353, "iron1.wav"}, {354, "iron_attack1.wav"}}, 2, 1, true, {143, 143, 144, 144, 144, -1, -1, -1, -1, -1}},
    {42, {{355, "jaikan1.wav"}, {356, "jaikan2.wav"}, {357, "jaikan_attack1.wav"}, {358, "jaikan_attack2.wav"}, {359, "jaikan_die.wav"}}, 2, 1, true, {145, 146, 147, 148, 149, -1, -1, -1, -1, -1}},
    {43, {{360, "blood1.wav"}, {361, "blood_attack1.wav"}, {362, "blood_attack2.wav"}, {363, "blood_die.wav"}}, 2, 1, true, {150, 150, 151, 152, 153, -1, -1, -1, -1, -1}},
    {44, {{364, "death1.wav"}, {365, "death_attack1.wav"}, {366, "death_die.wav"}}, 2, 1, true, {154, 154, 155, 155, 156, -1, -1, -1, -1, -1}},
    {45, {{367, "mutant1.wav"}, {368, "mutant2.wav"}, {369, "mutant_attack1.wav"}}, 2, 1, true, {157, 158, 159, 159, 159, -1, -1, -1, -1, -1}},
    {46, {{372, "mOrcArcherAttack1.wav"}, {214, "mBullDie.wav"}}, 2, 1, true, {-1, -1, 162, 162, 4, -1, -1, -1, -1, -1}},
    {47, {{296, "mHunter2.wav"}, {214, "mBullDie.wav"}, {371, "mOrcCapAttack1.wav"}}, 2, 1, true, {86, 86, 161, 161, 4, -1, -1, -1, -1, -1}},
    {48, {{370, "mCursedKing1.wav"}, {374, "mCursedKing2.wav"}, {373, "mCursedKingDie1.wav"}}, 2, 1, true, {160, 164, -1, -1, 163, -1, -1, -1, -1, -1}},
    {49, {{387, "mMolt1.wav"}, {388, "mMoltAttack1.wav"}, {389, "mMoltDie.wav"}}, 2, 1, true, {177, 177, 178, 178, 179, -1, -1, -1, -1, -1}},
    {50, {{385, "mAlquamosAttack1.wav"}, {386, "mAlquamosDie.wav"}}, 2, 1, true, {175, 175, 175, 175, 176, -1, -1, -1, -1, -1}},
    {51, {{381, "mRainner1.wav"}, {382, "mRainnerAttack1.wav"}, {383, "mRainnerDie.wav"}}, 2, 1, true, {171, -1, 172, 172, 173, -1, -1, -1, -1, -1}},
    {52, {{390, "mMegaCrust1.wav"}, {391, "mMegaCrustAttack1.wav"}, {392, "mMegaCrustDie.wav"}}, 2, 1, true, {180, 180, 181, 181, 182, -1, -1, -1, -1, -1}},
    {53, {{378, "mPhantom1.wav"}, {379, "mPhantomAttack1.wav"}, {380, "mPhantomDie.wav"}}, 2, 1, true, {168, 168, 169, 169, 170, -1, -1, -1, -1, -1}},
    {54, {{375, "mDrakan1.wav"}, {376, "mDrakanAttack1.wav"}, {377, "mDrakanDie.wav"}}, 2, 1, true, {165, 165, 166, 166, 167, -1, -1, -1, -1, -1}},
    {55, {{393, "mPhoenix1.wav"}, {394, "mPhoenix1.wav"}, {395, "mPhoenixAttack1.wav"}}, 2, 1, true, {183, 184, 185, 185, -1, -1, -1, -1, -1, -1}},
    {57, {{402, "mRedSkull.wav"}, {403, "mRedSkullDie.wav"}, {404, "mRedSkullAttack.wav"}}, 2, 1, true, {192, -1, 194, -1, 193, -1, -1, -1, -1, -1}},
    {58, {{398, "mHunter2.wav"}, {401, "mGhaintOrgerDie.wav"}}, 2, 1, true, {188, -1, 190, -1, 191, -1, -1, -1, -1, -1}},
    {59, {{214, "mBullDie.wav"}, {398, "mHunter2.wav"}, {399, "mBlackSkullDie.wav"}, {400, "mBlackSkullAttack.wav"}}, 2, 1, true, {188, -1, 190, -1, 189, -1, -1, -1, -1, -1}},
    {62, {{396, "mMagicSkull.wav"}, {397, "mMagicSkull.wav"}}, 2, 1, true, {186, -1, -1, -1, 187, -1, -1, -1, -1, -1}},
    {63, {{405, "mDAngelIdle.wav"}, {406, "mDAngelAttack.wav"}, {407, "mDAngelDeath.wav"}}, 2, 1, true, {195, 195, 196, 196, 197, -1, -1, -1, -1, -1}},
    {64, {{442, "mVoradoIdle.wav"}, {443, "mVoradoAttack1.wav"}, {444, "mVoradoAttack2.wav"}}, 2, 1, true, {232, 232, 233, 234, -1, -1, -1, -1, -1, -1}},
    {65, {{408, "mBSoldierIdle1.wav"}, {409, "mBSoldierIdle2.wav"}, {410, "mBSoldierAttack1.wav"}, {411, "mBSoldierAttack2.wav"}, {412, "mBSoldierDeath.wav"}}, 2, 1, true, {198, 199, 200, 201, 202, -1, -1, -1, -1, -1}},
    {66, {{413, "mEsisIdle.wav"}, {414, "mEsisAttack1.wav"}, {415, "mEsisAttack2.wav"}, {416, "mEsisDeath.wav"}}, 2, 1, true, {203, 203, 204, 205, 206, -1, -1, -1, -1, -1}},
    {67, {{417, "mDsIdle1.wav"}, {418, "mDsIdle2.wav"}, {419, "mDsAttack1.wav"}, {420, "mDsAttack2.wav"}, {421, "mDsDeath.wav"}, {422, "mLsIdle1.wav"}, {423, "mLsIdle2.wav"}, {424, "mLsAttack1.wav"}, {425, "mLsAttack2.wav"}, {426, "mLsDeath.wav"}}, 2, 1, true, {207, 208, 209, 210, 211, 212, 213, 214, 215, 216}},
    {68, {{427, "mNecronIdle1.wav"}, {428, "mNecronIdle2.wav"}, {429, "mNecronAttack1.wav"}, {430, "mNecronAttack2.wav"}, {431, "mNecronDeath.wav"}}, 2, 1, true, {217, 218, 219, 220, 221, -1, -1, -1, -1, -1}},
    {69, {{432, "mSvIdle1.wav"}, {433, "mSvIdle2.wav"}, {434, "mSvAttack1.wav"}, {435, "mSvAttack2.wav"}, {436, "mSvDeath.wav"}, {437, "mLvIdle1.wav"}, {438, "mLvIdle2.wav"}, {439, "mLvAttack1.wav"}, {440, "mLvAttack2.wav"}, {441, "mLvDeath.wav"}}, 2, 1, true, {222, 223, 224, 225, 226, 227, 228, 229, 230, 231}},
    {70, {{371, "mOrcCapAttack1.wav"}}, 2, 1, true, {-1, -1, 161, 161, -1, -1, -1, -1, -1, -1}},
    {71, {{371, "mOrcCapAttack1.wav"}}, 2, 1, true, {-1, -1, 161, 161, -1, -1, -1, -1, -1, -1}},
    {72, {{372, "mOrcArcherAttack1.wav"}}, 2, 1, true, {-1, -1, 162, 162, -1, -1, -1, -1, -1, -1}},
    {73, {{442, "BattleCastle\\oCDoorDis.wav"}}, 2, 1, true, {-1, -1, -1, -1, 232, -1, -1, -1, -1, -1}},
    {76, {{443, "BattleCastle\\m_BowMercAttack.wav"}, {444, "BattleCastle\\m_BowMercDeath.wav"}}, 2, 1, true, {-1, -1, 233, 233, 234, -1, -1, -1, -1, -1}},
    {77, {{445, "BattleCastle\\m_SpearMercAttack.wav"}, {446, "BattleCastle\\m_SpearMercDeath.wav"}}, 2, 1, true, {-1, -1, 235, 235, 236, -1, -1, -1, -1, -1}},
    {86, {}, 2, 1, true, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {128, {{758, "w52\\SE_Mon_rabbitstrange_attack01.wav"}, {759, "w52\\SE_Mon_rabbitstrange_death01.wav"}}, 1, 0, false, kNoSoundSlots},
    {129, {{760, "w52\\SE_Mon_rabbitugly_breath01.wav"}, {761, "w52\\SE_Mon_rabbitugly_attack01.wav"}, {762, "w52\\SE_Mon_rabbitugly_death01.wav"}}, 1, 0, false, kNoSoundSlots},
    {130, {{763, "w52\\SE_Mon_wolfhuman_move02.wav"}, {764, "w52\\SE_Mon_wolfhuman_attack01.wav"}, {765, "w52\\SE_Mon_wolfhuman_death01.wav"}}, 1, 0, false, kNoSoundSlots},
    {131, {{766, "w52\\SE_Mon_butterflypollution_move01.wav"}, {767, "w52\\SE_Mon_butterflypollution_death01.wav"}}, 1, 0, false, kNoSoundSlots},
    {132, {{768, "w52\\SE_Mon_curserich_move01.wav"}, {769, "w52\\SE_Mon_curserich_attack01.wav"}, {770, "w52\\SE_Mon_curserich_death01.wav"}}, 1, 0, false, kNoSoundSlots},
    {133, {{771, "w52\\SE_Mon_totemgolem_move01.wav"}, {772, "w52\\SE_Mon_totemgolem_move02.wav"}, {773, "w52\\SE_Mon_totemgolem_attack01.wav"}, {774, "w52\\SE_Mon_totemgolem_attack02.wav"}, {775, "w52\\SE_Mon_totemgolem_death01.wav"}}, 1, 0, false, kNoSoundSlots},
    {134, {{776, "w52\\SE_Mon_beastwoo_move01.wav"}, {777, "w52\\SE_Mon_beastwoo_attack01.wav"}, {778, "w52\\SE_Mon_beastwoo_death01.wav"}}, 1, 0, false, kNoSoundSlots},
    {135, {{779, "w52\\SE_Mon_beastwooleader_move01.wav"}, {780, "w52\\SE_Mon_beastwooleader_attack01.wav"}, {778, "w52\\SE_Mon_beastwoo_death01.wav"}}, 1, 0, false, kNoSoundSlots},
    {136, {{788, "w57\\Sapi-Attack.wav"}, {789, "w57\\Sapi-Death.wav"}}, 1, 0, false, kNoSoundSlots},
    {137, {{788, "w57\\Sapi-Attack.wav"}, {789, "w57\\Sapi-Death.wav"}}, 1, 0, false, kNoSoundSlots},
    {138, {{790, "w57\\Sapi-Attack1.wav"}, {789, "w57\\Sapi-Death.wav"}}, 1, 0, false, kNoSoundSlots},
    {139, {{791, "w57\\ShadowPawn-Attack.wav"}, {794, "w57\\Shadow-Death.wav"}}, 1, 0, false, kNoSoundSlots},
    {140, {{792, "w57\\ShadowKnight-Attack.wav"}, {794, "w57\\Shadow-Death.wav"}}, 1, 0, false, kNoSoundSlots},
    {141, {{793, "w57\\ShadowRook-Attack.wav"}, {794, "w57\\Shadow-Death.wav"}}, 1, 0, false, kNoSoundSlots},
    {142, {{795, "w57\\Naipin-Thunder.wav"}, {798, "w57\\Naipin-Attack.wav"}, {799, "w57\\Naipin-Death.wav"}}, 1, 0, false, kNoSoundSlots},
    {143, {{796, "w57\\Naipin-Ghost.wav"}, {798, "w57\\Naipin-Attack.wav"}, {799, "w57\\Naipin-Death.wav"}}, 1, 0, false, kNoSoundSlots},
    {144, {{797, "w57\\Naipin-Blaze.wav"}, {798, "w57\\Naipin-Attack.wav"}, {799, "w57\\Naipin-Death.wav"}}, 1, 0, false, kNoSoundSlots},
    {145, {{765, "w52\\SE_Mon_wolfhuman_death01.wav"}, {817, "w58w59\\IceWalker_attack.wav"}, {818, "w58w59\\IceWalker_move.wav"}}, 1, 0, false, kNoSoundSlots},
    {147, {{819, "w58w59\\IceGiant_move.wav"}, {820, "w58w59\\IceGiant_death.wav"}}, 1, 0, false, kNoSoundSlots},
    {148, {{821, "w58w59\\Coolertin_attack.wav"}, {822, "w58w59\\Coolertin_move.wav"}}, 1, 0, false, kNoSoundSlots},  // its damaged first file name is left out, see above
    {149, {{823, "w58w59\\IronKnight_move.wav"}, {824, "w58w59\\IronKnight_attack.wav"}, {364, "death1.wav"}}, 1, 0, false, kNoSoundSlots},
    {150, {{828, "w58w59\\Vizavuz_attack1.wav"}, {829, "w58w59\\Vizavuz_attack2.wav"}, {830, "w58w59\\Vizavuz_cure.wav"}, {831, "w58w59\\Vizavuz_rage.wav"}, {832, "w58w59\\Vizavuz_word1.wav"}, {833, "w58w59\\Vizavuz_word2.wav"}, {834, "w58w59\\Vizavuz_word3.wav"}, {835, "w58w59\\Vizavuz_word4.wav"}}, 1, 0, false, kNoSoundSlots},
    {155, {{845, "xmas\\DarkSanta_Idle01.wav"}, {846, "xmas\\DarkSanta_Idle02.wav"}, {847, "xmas\\DarkSanta_Walk01.wav"}, {848, "xmas\\DarkSanta_Walk02.wav"}, {849, "xmas\\DarkSanta_Attack01.wav"}, {850, "xmas\\DarkSanta_Damage01.wav"}, {851, "xmas\\DarkSanta_Damage02.wav"}, {852, "xmas\\DarkSanta_Death01.wav"}}, 4, 0, false, kNoSoundSlots},
    {157, {{859, "w64\\ZombieWarrior_attack.wav"}, {860, "w64\\ZombieWarrior_damage01.wav"}, {861, "w64\\ZombieWarrior_damage02.wav"}, {864, "w64\\ZombieWarrior_death.wav"}, {862, "w64\\ZombieWarrior_move01.wav"}, {863, "w64\\ZombieWarrior_move02.wav"}}, 4, 0, false, kNoSoundSlots},
    {158, {{865, "w64\\RaisedGladiator_attack.wav"}, {866, "w64\\RaisedGladiator_damage01.wav"}, {867, "w64\\RaisedGladiator_damage02.wav"}, {868, "w64\\RaisedGladiator_death.wav"}, {869, "w64\\RaisedGladiator_move01.wav"}, {870, "w64\\RaisedGladiator_move02.wav"}}, 4, 0, false, kNoSoundSlots},
    {159, {{871, "w64\\AshesButcher_attack.wav"}, {872, "w64\\AshesButcher_damage01.wav"}, {873, "w64\\AshesButcher_damage02.wav"}, {874, "w64\\AshesButcher_death.wav"}, {875, "w64\\AshesButcher_move01.wav"}, {876, "w64\\AshesButcher_move02.wav"}}, 4, 0, false, kNoSoundSlots},
    {160, {{877, "w64\\BloodAssassin_attack.wav"}, {878, "w64\\BloodAssassin_damage01.wav"}, {879, "w64\\BloodAssassin_damage02.wav"}, {880, "w64\\BloodAssassin_death.wav"}, {881, "w64\\BloodAssassin_move01.wav"}, {882, "w64\\BloodAssassin_move02.wav"}}, 4, 0, false, kNoSoundSlots},
    {162, {{883, "w64\\BurningLavaGolem_attack01.wav"}, {884, "w64\\BurningLavaGolem_attack02.wav"}, {885, "w64\\BurningLavaGolem_damage01.wav"}, {886, "w64\\BurningLavaGolem_damage02.wav"}, {887, "w64\\BurningLavaGolem_death.wav"}, {888, "w64\\BurningLavaGolem_move01.wav"}, {889, "w64\\BurningLavaGolem_move02.wav"}}, 4, 0, false, kNoSoundSlots},
    {189, {{896, "Doppelganger\\Butcher_attack.wav"}, {897, "Doppelganger\\Butcher_death.wav"}}, 4, 0, false, kNoSoundSlots},
    {190, {{898, "Doppelganger\\Angerbutcher_attack.wav"}, {899, "Doppelganger\\Angerbutcher_death.wav"}}, 4, 0, false, kNoSoundSlots},
    {191, {{894, "Doppelganger\\Doppelganger_attack.wav"}, {895, "Doppelganger\\Doppelganger_death.wav"}}, 4, 0, false, kNoSoundSlots},
    {209, {{952, "Vashmir\\ToxyChainScorpion_attack.wav"}, {953, "Vashmir\\ToxyChainScorpion_death.wav"}, {954, "Vashmir\\ToxyChainScorpion_hit.wav"}}, 4, 0, false, kNoSoundSlots},
    {210, {{955, "Vashmir\\BoneScorpion_attack.wav"}, {956, "Vashmir\\BoneScorpion_death.wav"}, {957, "Vashmir\\BoneScorpion_hit.wav"}}, 4, 0, false, kNoSoundSlots},
    {211, {{958, "Vashmir\\Orcus_move1.wav"}, {959, "Vashmir\\Orcus_move2.wav"}, {960, "Vashmir\\Orcus_attack_1.wav"}, {961, "Vashmir\\Orcus_attack_2.wav"}, {962, "Vashmir\\Orcus_death.wav"}}, 4, 0, false, kNoSoundSlots},
    {212, {{963, "Vashmir\\Goloch_move1.wav"}, {964, "Vashmir\\Goloch_move2.wav"}, {965, "Vashmir\\Goloch_attack.wav"}, {966, "Vashmir\\Goloch_death.wav"}}, 4, 0, false, kNoSoundSlots},
    {213, {{967, "Vashmir\\Crypta_move1.wav"}, {968, "Vashmir\\Crypta_move2.wav"}, {969, "Vashmir\\Crypta_attack.wav"}, {970, "Vashmir\\Crypta_death.wav"}}, 4, 0, false, kNoSoundSlots},
    {214, {{971, "Vashmir\\Crypos_move1.wav"}, {972, "Vashmir\\Crypos_move2.wav"}, {973, "Vashmir\\Crypos_attack_1.wav"}, {974, "Vashmir\\Crypos_attack_2.wav"}}, 4, 0, false, kNoSoundSlots},
    {215, {{975, "Vashmir\\Condra_move1.wav"}, {976, "Vashmir\\Condra_move2.wav"}, {977, "Vashmir\\Condra_attack.wav"}, {978, "Vashmir\\Condra_death.wav"}}, 4, 0, false, kNoSoundSlots},
    {216, {{975, "Vashmir\\Condra_move1.wav"}, {976, "Vashmir\\Condra_move2.wav"}, {979, "Vashmir\\NarCondra_attack.wav"}, {978, "Vashmir\\Condra_death.wav"}}, 4, 0, false, kNoSoundSlots},
};
// Pairs a type with a bone number; type 2 has bone 7. Type 6 is not listed, and its lookup gives
// null, not bone 0. Types that share sounds need not share a bone: 3 has 16, 29 has 20 and 39 has
// 19, so the number cannot be copied from a related type.
const std::vector<MonsterHeadBoneRow> kHeadBoneRows = {
    {0, 20}, {1, 5}, {2, 7}, {3, 16}, {4, 20}, {5, 20},
    {7, 20}, {8, 16}, {10, 20}, {11, 20}, {12, 20}, {13, 20},
    {14, 20}, {15, 19}, {18, 16}, {19, 6}, {21, 5}, {22, 6},
    {23, 6}, {24, 16}, {25, 5}, {26, 6}, {27, 6}, {28, 5},
    {29, 20}, {30, 20}, {32, 6}, {34, 20}, {35, 19}, {36, 19},
    {39, 19}, {40, 6}, {41, 3}, {42, 20}, {43, 7}, {44, 6},
    {45, 6}, {46, 7}, {47, 20}, {48, 20}, {70, 20}, {71, 20},
    {72, 20},
};
// clang-format on

const std::vector<int16_t> kStopOnActionOne = {14, 31, 39, 40};

// A type may own more than one row, as 42 and 52 do, so a reader has to walk the table to the end;
// stopping at the first match would lose a texture. The ids are written out, not counted up: type
// 52 uses 30870 and 30872. The .jpg rows blend neighbouring texels and tile, while the .tga rows
// take the nearest texel and hold the edge, so coordinates outside 0 to 1 look different for the
// two types.
const std::vector<MonsterExtraTexture> kExtraTextures = {
    {42, false, "Monster\\bv01_2.jpg", 32172, kGlLinear, kGlRepeat},
    {42, false, "Monster\\bv02_2.jpg", 32173, kGlLinear, kGlRepeat},
    {52, true, "Monster\\iui02.tga", 30870, kGlNearest, kGlClampToEdge},
    {52, true, "Monster\\iui03.tga", 30872, kGlNearest, kGlClampToEdge},
};

// Turns one short entry into the same kind of row as the hand-written ones. For Hound with firstId
// 215 the files run from 215 mHound1.wav to 219 mHoundDie.wav, and with the offset of 210 that the
// listed rows show, slots 0 to 4 get 5 to 9.
MonsterSoundRow ExpandPattern(const PatternRow& p) {
  const std::string stem = std::string("m") + p.name;
  // Uses the same 2, 1, true as the listed rows that bring their own slots. Slots 5 to 9 are not
  // written below and keep what kNoSoundSlots holds.
  MonsterSoundRow row{p.type, {}, 2, 1, true, kNoSoundSlots};
  // Position k decides both the id, firstId + k, and the slot. Swapping two endings would move a
  // file to another id, and rows such as type 46, which name id 214 as mBullDie.wav, would no
  // longer agree.
  const char* const endings[] = {"1.wav", "2.wav", "Attack1.wav", "Attack2.wav", "Die.wav"};
  // The count must equal the number of endings; a larger one would read past the array.
  for (int k = 0; k < 5; ++k) {
    // The sum is an int and is narrowed back to int16_t; the highest id from the table is 323 + 4
    // = 327, far inside that range.
    const int16_t id = static_cast<int16_t>(p.firstId + k);
    row.files.push_back({id, stem + endings[k]});
    // Taking the slot from the same id keeps it tied to the file pushed above. For Bull, ids 210
    // to 214 become 0 to 4, so 0 is a real sound and must not be read as an empty slot.
    row.slots[static_cast<size_t>(k)] = static_cast<int16_t>(id - kMonsterSoundBase);
  }
  return row;
}

std::vector<MonsterSoundRow> BuildSoundRows() {
  std::vector<MonsterSoundRow> rows = kListedSoundRows;
  // The expanded rows go behind the listed ones, and the stable sort below relies on that for
  // equal types.
  for (const PatternRow& p : kPatternRows) rows.push_back(ExpandPattern(p));
  // Stable sorting would keep a listed row ahead of an expanded row of the same type, and since
  // FindByType returns the first match, the hand-written row would win. Plain std::sort would
  // leave that open. The lookup itself does not need sorted rows; the order shows when the span is
  // walked, where types 0 and 1 from the pattern come before type 2 from the list.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const MonsterSoundRow& a, const MonsterSoundRow& b) { return a.type < b.type; });
  return rows;
}

// Shared by the three lookups; Row needs only a type member. Row is deduced from the span, so a
// vector passed directly would not compile; the accessor functions give the right argument. The
// result points into the table itself and must not be deleted by the caller.
template <typename Row>
const Row* FindByType(std::span<const Row> rows, int type) {
  // Walks the rows from the front, so it works in any order and returns the first of several equal
  // types. The wanted type stays an int and is not narrowed, so a negative or very large number
  // matches nothing instead of wrapping onto a real type.
  const auto it = std::find_if(rows.begin(), rows.end(), [type](const Row& r) { return r.type == type; });
  return it == rows.end() ? nullptr : &*it;
}

}  // namespace

// A row pairs indexes with speeds and may list just some of them: type 14 has only index 1 with
// 0.35, type 31 has 1, 3, 4 and 7. A reader has to go by the stored index, not by the position in
// the list. The table is filled during static initialization, so this must not be called from
// another file's static initializer, whose order against this one is not fixed.
std::span<const MonsterSpeedRow> MonsterSpeedRows() { return kMonsterSpeedRows; }
// A plain set of types without further data: 14, 31, 39 and 40 are in it. There is no finder for
// it here, so a caller searches the span.
std::span<const int16_t> MonsterStopOnActionOneTypes() { return kStopOnActionOne; }
// Several types between 0 and 72 are left out, so a type cannot serve as an index into this span.
std::span<const MonsterHeadBoneRow> MonsterHeadBoneRows() { return kHeadBoneRows; }
// Gives the merged table, not the hand-written one; reading kListedSoundRows directly would miss
// types such as 0 or 30.
std::span<const MonsterSoundRow> MonsterSoundRows() {
  // Built on the first call and kept for the rest of the program; the language makes sure that
  // threads calling at the same time build it only once. The first call has to come after static
  // initialization, because whatever is built from kListedSoundRows and kPatternRows at that point
  // stays for good.
  static const std::vector<MonsterSoundRow> rows = BuildSoundRows();
  // The static vector outlives the returned span; with an ordinary local vector the span would
  // point at freed rows.
  return rows;
}
// Handed out whole; a lookup through FindByType would return just the first of a type's two
// textures.
std::span<const MonsterExtraTexture> MonsterExtraTextures() { return kExtraTextures; }

// Types without a case get 1.0, which changes nothing when multiplied. The function does not look
// at the speed rows, and the two overlap only partly: 37 and 42 appear in both, while 3, 5 and 25
// have no speed row. Whoever adjusts the speed of a type should therefore look in both places.
float MonsterSpeedFactor(int type) {
  switch (type) {
    case 3:
      return 1.2f;
    // Types 5 and 25 share one return, so changing the number changes both; a separate value needs
    // a return of its own.
    case 5:
    case 25:
      return 0.7f;
    case 37:
    case 42:
      return 0.4f;
    default:
      return 1.0f;
  }
}

// Null means that the type has no row, as for type 3. That is a normal answer, so the caller has
// to check before reading the pairs, and a row that is found may still lack the index the caller
// wants.
const MonsterSpeedRow* FindMonsterSpeedRow(int type) { return FindByType(MonsterSpeedRows(), type); }
// Returns the row and not the bare number, so a missing entry cannot be mistaken for a bone: type
// 0 gives the row with bone 20, type 6 gives null.
const MonsterHeadBoneRow* FindMonsterHeadBone(int type) { return FindByType(MonsterHeadBoneRows(), type); }
// The first call may also build the merged table. Null and an empty row are different answers:
// type 38 has no row at all, while type 86 has one with no files and -1 in all its slots. Type 30
// comes back with the expanded Bull row.
const MonsterSoundRow* FindMonsterSoundRow(int type) { return FindByType(MonsterSoundRows(), type); }

}  // namespace qx::world
