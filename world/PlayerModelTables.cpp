// The player's part models, the play speeds and stop flags of the body
// model's actions and the skin, robe and item images, one row per load.
#include "world/StartupLoadTables.h"

namespace qx::world {

namespace {

// Each row is model id, folder, base name and file number. In the main block a set has one offset,
// added to 4888 for helm, 5400 for armor, 5912 for pants, 6424 for gloves and 6936 for boots, 512
// apart. ArmorMale 10 is 5400 + 9 = 5409. The file number is not always the offset plus one:
// HelmElf 1 has offset 10, HDK_HelmMale 1 has 29 and CW_HelmMale 1 has 34. Some sets have no row
// for a part: ArmorMale 16 has no helm beside it, and sets 60 to 62 have no gloves.
const ModelLoadRow kPlayerEquipmentRows[] = {
    {4888, "Data\\Player\\", "HelmMale", 1},
    {5400, "Data\\Player\\", "ArmorMale", 1},
    {5912, "Data\\Player\\", "PantMale", 1},
    {6424, "Data\\Player\\", "GloveMale", 1},
    {6936, "Data\\Player\\", "BootMale", 1},
    {4889, "Data\\Player\\", "HelmMale", 2},
    {5401, "Data\\Player\\", "ArmorMale", 2},
    {5913, "Data\\Player\\", "PantMale", 2},
    {6425, "Data\\Player\\", "GloveMale", 2},
    {6937, "Data\\Player\\", "BootMale", 2},
    {4890, "Data\\Player\\", "HelmMale", 3},
    {5402, "Data\\Player\\", "ArmorMale", 3},
    {5914, "Data\\Player\\", "PantMale", 3},
    {6426, "Data\\Player\\", "GloveMale", 3},
    {6938, "Data\\Player\\", "BootMale", 3},
    {4891, "Data\\Player\\", "HelmMale", 4},
    {5403, "Data\\Player\\", "ArmorMale", 4},
    {5915, "Data\\Player\\", "PantMale", 4},
    {6427, "Data\\Player\\", "GloveMale", 4},
    {6939, "Data\\Player\\", "BootMale", 4},
    {4892, "Data\\Player\\", "HelmMale", 5},
    {5404, "Data\\Player\\", "ArmorMale", 5},
    {5916, "Data\\Player\\", "PantMale", 5},
    {6428, "Data\\Player\\", "GloveMale", 5},
    {6940, "Data\\Player\\", "BootMale", 5},
    {4893, "Data\\Player\\", "HelmMale", 6},
    {5405, "Data\\Player\\", "ArmorMale", 6},
    {5917, "Data\\Player\\", "PantMale", 6},
    {6429, "Data\\Player\\", "GloveMale", 6},
    {6941, "Data\\Player\\", "BootMale", 6},
    {4894, "Data\\Player\\", "HelmMale", 7},
    {5406, "Data\\Player\\", "ArmorMale", 7},
    {5918, "Data\\Player\\", "PantMale", 7},
    {6430, "Data\\Player\\", "GloveMale", 7},
    {6942, "Data\\Player\\", "BootMale", 7},
    {4895, "Data\\Player\\", "HelmMale", 8},
    {5407, "Data\\Player\\", "ArmorMale", 8},
    {5919, "Data\\Player\\", "PantMale", 8},
    {6431, "Data\\Player\\", "GloveMale", 8},
    {6943, "Data\\Player\\", "BootMale", 8},
    {4896, "Data\\Player\\", "HelmMale", 9},
    {5408, "Data\\Player\\", "ArmorMale", 9},
    {5920, "Data\\Player\\", "PantMale", 9},
    {6432, "Data\\Player\\", "GloveMale", 9},
    {6944, "Data\\Player\\", "BootMale", 9},
    {4897, "Data\\Player\\", "HelmMale", 10},
    {5409, "Data\\Player\\", "ArmorMale", 10},
    {5921, "Data\\Player\\", "PantMale", 10},
    {6433, "Data\\Player\\", "GloveMale", 10},
    {6945, "Data\\Player\\", "BootMale", 10},
    {4898, "Data\\Player\\", "HelmElf", 1},
    {5410, "Data\\Player\\", "ArmorElf", 1},
    {5922, "Data\\Player\\", "PantElf", 1},
    {6434, "Data\\Player\\", "GloveElf", 1},
    {6946, "Data\\Player\\", "BootElf", 1},
    {4899, "Data\\Player\\", "HelmElf", 2},
    {5411, "Data\\Player\\", "ArmorElf", 2},
    {5923, "Data\\Player\\", "PantElf", 2},
    {6435, "Data\\Player\\", "GloveElf", 2},
    {6947, "Data\\Player\\", "BootElf", 2},
    {4900, "Data\\Player\\", "HelmElf", 3},
    {5412, "Data\\Player\\", "ArmorElf", 3},
    {5924, "Data\\Player\\", "PantElf", 3},
    {6436, "Data\\Player\\", "GloveElf", 3},
    {6948, "Data\\Player\\", "BootElf", 3},
    {4901, "Data\\Player\\", "HelmElf", 4},
    {5413, "Data\\Player\\", "ArmorElf", 4},
    {5925, "Data\\Player\\", "PantElf", 4},
    {6437, "Data\\Player\\", "GloveElf", 4},
    {6949, "Data\\Player\\", "BootElf", 4},
    {4902, "Data\\Player\\", "HelmElf", 5},
    {5414, "Data\\Player\\", "ArmorElf", 5},
    {5926, "Data\\Player\\", "PantElf", 5},
    {6438, "Data\\Player\\", "GloveElf", 5},
    {6950, "Data\\Player\\", "BootElf", 5},
    {5415, "Data\\Player\\", "ArmorMale", 16},
    {5927, "Data\\Player\\", "PantMale", 16},
    {6439, "Data\\Player\\", "GloveMale", 16},
    {6951, "Data\\Player\\", "BootMale", 16},
    {4904, "Data\\Player\\", "HelmMale", 17},
    {5416, "Data\\Player\\", "ArmorMale", 17},
    {5928, "Data\\Player\\", "PantMale", 17},
    {6440, "Data\\Player\\", "GloveMale", 17},
    {6952, "Data\\Player\\", "BootMale", 17},
    {4905, "Data\\Player\\", "HelmMale", 18},
    {5417, "Data\\Player\\", "ArmorMale", 18},
    {5929, "Data\\Player\\", "PantMale", 18},
    {6441, "Data\\Player\\", "GloveMale", 18},
    {6953, "Data\\Player\\", "BootMale", 18},
    {4906, "Data\\Player\\", "HelmMale", 19},
    {5418, "Data\\Player\\", "ArmorMale", 19},
    {5930, "Data\\Player\\", "t_PantMale", 19},
    {6442, "Data\\Player\\", "GloveMale", 19},
    {6954, "Data\\Player\\", "BootMale", 19},
    {4907, "Data\\Player\\", "HelmMaleTest", 20},
    {5419, "Data\\Player\\", "ArmorMaleTest", 20},
    {5931, "Data\\Player\\", "PantMaleTest", 20},
    {6443, "Data\\Player\\", "GloveMaleTest", 20},
    {6955, "Data\\Player\\", "BootMaleTest", 20},
    {5420, "Data\\Player\\", "ArmorMale", 21},
    {5932, "Data\\Player\\", "PantMale", 21},
    {6444, "Data\\Player\\", "GloveMale", 21},
    {6956, "Data\\Player\\", "BootMale", 21},
    {4909, "Data\\Player\\", "HelmMale", 22},
    {5421, "Data\\Player\\", "ArmorMale", 22},
    {5933, "Data\\Player\\", "PantMale", 22},
    {6445, "Data\\Player\\", "GloveMale", 22},
    {6957, "Data\\Player\\", "BootMale", 22},
    {4910, "Data\\Player\\", "HelmMale", 23},
    {5422, "Data\\Player\\", "ArmorMale", 23},
    {5934, "Data\\Player\\", "PantMale", 23},
    {6446, "Data\\Player\\", "GloveMale", 23},
    {6958, "Data\\Player\\", "BootMale", 23},
    {5423, "Data\\Player\\", "ArmorMale", 24},
    {5935, "Data\\Player\\", "PantMale", 24},
    {6447, "Data\\Player\\", "GloveMale", 24},
    {6959, "Data\\Player\\", "BootMale", 24},
    {4912, "Data\\Player\\", "HelmMale", 25},
    {5424, "Data\\Player\\", "ArmorMale", 25},
    {5936, "Data\\Player\\", "PantMale", 25},
    {6448, "Data\\Player\\", "GloveMale", 25},
    {6960, "Data\\Player\\", "BootMale", 25},
    {4913, "Data\\Player\\", "HelmMale", 26},
    {5425, "Data\\Player\\", "ArmorMale", 26},
    {5937, "Data\\Player\\", "PantMale", 26},
    {6449, "Data\\Player\\", "GloveMale", 26},
    {6961, "Data\\Player\\", "BootMale", 26},
    {4914, "Data\\Player\\", "HelmMale", 27},
    {5426, "Data\\Player\\", "ArmorMale", 27},
    {5938, "Data\\Player\\", "PantMale", 27},
    {6450, "Data\\Player\\", "GloveMale", 27},
    {6962, "Data\\Player\\", "BootMale", 27},
    {4915, "Data\\Player\\", "HelmMale", 28},
    {5427, "Data\\Player\\", "ArmorMale", 28},
    {5939, "Data\\Player\\", "PantMale", 28},
    {6451, "Data\\Player\\", "GloveMale", 28},
    {6963, "Data\\Player\\", "BootMale", 28},
    {4916, "Data\\Player\\", "HelmMale", 29},
    {5428, "Data\\Player\\", "ArmorMale", 29},
    {5940, "Data\\Player\\", "PantMale", 29},
    {6452, "Data\\Player\\", "GloveMale", 29},
    {6964, "Data\\Player\\", "BootMale", 29},
    {4917, "Data\\Player\\", "HDK_HelmMale", 1},
    {5429, "Data\\Player\\", "HDK_ArmorMale", 1},
    {5941, "Data\\Player\\", "HDK_PantMale", 1},
    {6453, "Data\\Player\\", "HDK_GloveMale", 1},
    {6965, "Data\\Player\\", "HDK_BootMale", 1},
    {4918, "Data\\Player\\", "HDK_HelmMale", 2},
    {5430, "Data\\Player\\", "HDK_ArmorMale", 2},
    {5942, "Data\\Player\\", "HDK_PantMale", 2},
    {6454, "Data\\Player\\", "HDK_GloveMale", 2},
    {6966, "Data\\Player\\", "HDK_BootMale", 2},
    {4919, "Data\\Player\\", "HDK_HelmMale", 3},
    {5431, "Data\\Player\\", "HDK_ArmorMale", 3},
    {5943, "Data\\Player\\", "HDK_PantMale", 3},
    {6455, "Data\\Player\\", "HDK_GloveMale", 3},
    {6967, "Data\\Player\\", "HDK_BootMale", 3},
    {5432, "Data\\Player\\", "HDK_ArmorMale", 4},
    {5944, "Data\\Player\\", "HDK_PantMale", 4},
    {6456, "Data\\Player\\", "HDK_GloveMale", 4},
    {6968, "Data\\Player\\", "HDK_BootMale", 4},
    {4921, "Data\\Player\\", "HDK_HelmMale", 5},
    {5433, "Data\\Player\\", "HDK_ArmorMale", 5},
    {5945, "Data\\Player\\", "HDK_PantMale", 5},
    {6457, "Data\\Player\\", "HDK_GloveMale", 5},
    {6969, "Data\\Player\\", "HDK_BootMale", 5},
    {4922, "Data\\Player\\", "CW_HelmMale", 1},
    {5434, "Data\\Player\\", "CW_ArmorMale", 1},
    {5946, "Data\\Player\\", "CW_PantMale", 1},
    {6458, "Data\\Player\\", "CW_GloveMale", 1},
    {6970, "Data\\Player\\", "CW_BootMale", 1},
    {4923, "Data\\Player\\", "CW_HelmMale", 2},
    {5435, "Data\\Player\\", "CW_ArmorMale", 2},
    {5947, "Data\\Player\\", "CW_PantMale", 2},
    {6459, "Data\\Player\\", "CW_GloveMale", 2},
    {6971, "Data\\Player\\", "CW_BootMale", 2},
    {4924, "Data\\Player\\", "CW_HelmMale", 3},
    {5436, "Data\\Player\\", "CW_ArmorMale", 3},
    {5948, "Data\\Player\\", "CW_PantMale", 3},
    {6460, "Data\\Player\\", "CW_GloveMale", 3},
    {6972, "Data\\Player\\", "CW_BootMale", 3},
    {5437, "Data\\Player\\", "CW_ArmorMale", 4},
    {5949, "Data\\Player\\", "CW_PantMale", 4},
    {6461, "Data\\Player\\", "CW_GloveMale", 4},
    {6973, "Data\\Player\\", "CW_BootMale", 4},
    {4926, "Data\\Player\\", "CW_HelmMale", 5},
    {5438, "Data\\Player\\", "CW_ArmorMale", 5},
    {5950, "Data\\Player\\", "CW_PantMale", 5},
    {6462, "Data\\Player\\", "CW_GloveMale", 5},
    {6974, "Data\\Player\\", "CW_BootMale", 5},
    {4927, "Data\\Player\\", "HelmMale", 40},
    {5439, "Data\\Player\\", "ArmorMale", 40},
    {5951, "Data\\Player\\", "PantMale", 40},
    {6463, "Data\\Player\\", "GloveMale", 40},
    {6975, "Data\\Player\\", "BootMale", 40},
    {4928, "Data\\Player\\", "HelmMale", 41},
    {5440, "Data\\Player\\", "ArmorMale", 41},
    {5952, "Data\\Player\\", "PantMale", 41},
    {6464, "Data\\Player\\", "GloveMale", 41},
    {6976, "Data\\Player\\", "BootMale", 41},
    {4929, "Data\\Player\\", "HelmMale", 42},
    {5441, "Data\\Player\\", "ArmorMale", 42},
    {5953, "Data\\Player\\", "PantMale", 42},
    {6465, "Data\\Player\\", "GloveMale", 42},
    {6977, "Data\\Player\\", "BootMale", 42},
    {4930, "Data\\Player\\", "HelmMale", 43},
    {5442, "Data\\Player\\", "ArmorMale", 43},
    {5954, "Data\\Player\\", "PantMale", 43},
    {6466, "Data\\Player\\", "GloveMale", 43},
    {6978, "Data\\Player\\", "BootMale", 43},
    {4931, "Data\\Player\\", "HelmMale", 44},
    {5443, "Data\\Player\\", "ArmorMale", 44},
    {5955, "Data\\Player\\", "PantMale", 44},
    {6467, "Data\\Player\\", "GloveMale", 44},
    {6979, "Data\\Player\\", "BootMale", 44},
    {4932, "Data\\Player\\", "HelmMale", 45},
    {5444, "Data\\Player\\", "ArmorMale", 45},
    {5956, "Data\\Player\\", "PantMale", 45},
    {6468, "Data\\Player\\", "GloveMale", 45},
    {6980, "Data\\Player\\", "BootMale", 45},
    {4933, "Data\\Player\\", "HelmMale", 46},
    {5445, "Data\\Player\\", "ArmorMale", 46},
    {5957, "Data\\Player\\", "PantMale", 46},
    {6469, "Data\\Player\\", "GloveMale", 46},
    {6981, "Data\\Player\\", "BootMale", 46},
    {4934, "Data\\Player\\", "HelmMale", 47},
    {5446, "Data\\Player\\", "ArmorMale", 47},
    {5958, "Data\\Player\\", "PantMale", 47},
    {6470, "Data\\Player\\", "GloveMale", 47},
    {6982, "Data\\Player\\", "BootMale", 47},
    {5447, "Data\\Player\\", "ArmorMale", 48},
    {5959, "Data\\Player\\", "PantMale", 48},
    {6471, "Data\\Player\\", "GloveMale", 48},
    {6983, "Data\\Player\\", "BootMale", 48},
    {5448, "Data\\Player\\", "ArmorMale", 49},
    {5960, "Data\\Player\\", "PantMale", 49},
    {6472, "Data\\Player\\", "GloveMale", 49},
    {6984, "Data\\Player\\", "BootMale", 49},
    {4937, "Data\\Player\\", "HelmMale", 50},
    {5449, "Data\\Player\\", "ArmorMale", 50},
    {5961, "Data\\Player\\", "PantMale", 50},
    {6473, "Data\\Player\\", "GloveMale", 50},
    {6985, "Data\\Player\\", "BootMale", 50},
    {4938, "Data\\Player\\", "HelmMale", 51},
    {5450, "Data\\Player\\", "ArmorMale", 51},
    {5962, "Data\\Player\\", "PantMale", 51},
    {6474, "Data\\Player\\", "GloveMale", 51},
    {6986, "Data\\Player\\", "BootMale", 51},
    {4939, "Data\\Player\\", "HelmMale", 52},
    {5451, "Data\\Player\\", "ArmorMale", 52},
    {5963, "Data\\Player\\", "PantMale", 52},
    {6475, "Data\\Player\\", "GloveMale", 52},
    {6987, "Data\\Player\\", "BootMale", 52},
    {4940, "Data\\Player\\", "HelmMale", 53},
    {5452, "Data\\Player\\", "ArmorMale", 53},
    {5964, "Data\\Player\\", "PantMale", 53},
    {6476, "Data\\Player\\", "GloveMale", 53},
    {6988, "Data\\Player\\", "BootMale", 53},
    {4941, "Data\\Player\\", "HelmMale", 54},
    {5453, "Data\\Player\\", "ArmorMale", 54},
    {5965, "Data\\Player\\", "PantMale", 54},
    {6477, "Data\\Player\\", "GloveMale", 54},
    {6989, "Data\\Player\\", "BootMale", 54},
    {4947, "Data\\Player\\", "HelmMale", 60},
    {5459, "Data\\Player\\", "ArmorMale", 60},
    {5971, "Data\\Player\\", "PantMale", 60},
    {6995, "Data\\Player\\", "BootMale", 60},
    {4948, "Data\\Player\\", "HelmMale", 61},
    {5460, "Data\\Player\\", "ArmorMale", 61},
    {5972, "Data\\Player\\", "PantMale", 61},
    {6996, "Data\\Player\\", "BootMale", 61},
    {4949, "Data\\Player\\", "HelmMale", 62},
    {5461, "Data\\Player\\", "ArmorMale", 62},
    {5973, "Data\\Player\\", "PantMale", 62},
    {6997, "Data\\Player\\", "BootMale", 62},
    {4961, "Data\\Player\\", "HelmMale74", -1},
    {5473, "Data\\Player\\", "ArmorMale74", -1},
    {5985, "Data\\Player\\", "PantMale74", -1},
    {7009, "Data\\Player\\", "BootMale74", -1},
    {4966, "Data\\Player\\", "HelmMale", 2},
    {5478, "Data\\Player\\", "ArmorMale", 2},
    {5990, "Data\\Player\\", "PantMale", 2},
    {6502, "Data\\Player\\", "GloveMale", 2},
    {7014, "Data\\Player\\", "BootMale", 2},
    {4967, "Data\\Player\\", "HelmMale", 4},
    {5479, "Data\\Player\\", "ArmorMale", 4},
    {5991, "Data\\Player\\", "PantMale", 4},
    {6503, "Data\\Player\\", "GloveMale", 4},
    {7015, "Data\\Player\\", "BootMale", 4},
    {4968, "Data\\Player\\", "HelmElf", 5},
    {5480, "Data\\Player\\", "ArmorElf", 5},
    {5992, "Data\\Player\\", "PantElf", 5},
    {6504, "Data\\Player\\", "GloveElf", 5},
    {7016, "Data\\Player\\", "BootElf", 5},
    {4969, "Data\\Player\\", "HelmMale", 26},
    {5481, "Data\\Player\\", "ArmorMale", 26},
    {5993, "Data\\Player\\", "PantMale", 26},
    {6505, "Data\\Player\\", "GloveMale", 26},
    {7017, "Data\\Player\\", "BootMale", 26},
    {4970, "Data\\Player\\", "HelmMale", 41},
    {5482, "Data\\Player\\", "ArmorMale", 41},
    {5994, "Data\\Player\\", "PantMale", 41},
    {6506, "Data\\Player\\", "GloveMale", 41},
    {7018, "Data\\Player\\", "BootMale", 41},
    {4971, "Data\\Player\\", "HelmMale", 60},
    {5483, "Data\\Player\\", "ArmorMale", 60},
    {5995, "Data\\Player\\", "PantMale", 60},
    {7019, "Data\\Player\\", "BootMale", 60},
    {9624, "Data\\Player\\", "MaskHelmMale", 1},
    {9629, "Data\\Player\\", "MaskHelmMale", 6},
    {9630, "Data\\Player\\", "MaskHelmMale", 7},
    {9632, "Data\\Player\\", "MaskHelmMale", 9},
    {9633, "Data\\Player\\", "MaskHelmMale", 10},
    {9496, "Data\\Player\\", "HelmElfC", 1},
    {9498, "Data\\Player\\", "ArmorElfC", 1},
    {9500, "Data\\Player\\", "PantElfC", 1},
    {9502, "Data\\Player\\", "GloveElfC", 1},
    {9504, "Data\\Player\\", "BootElfC", 1},
    {9497, "Data\\Player\\", "HelmElfC", 2},
    {9499, "Data\\Player\\", "ArmorElfC", 2},
    {9501, "Data\\Player\\", "PantElfC", 2},
    {9503, "Data\\Player\\", "GloveElfC", 2},
    {9505, "Data\\Player\\", "BootElfC", 2},
    {9506, "Data\\Player\\", "HelmMonk", 1},
    {9510, "Data\\Player\\", "ArmorMonk", 1},
    {9514, "Data\\Player\\", "PantMonk", 1},
    {9518, "Data\\Player\\", "BootMonk", 1},
    {9507, "Data\\Player\\", "HelmMonk", 2},
    {9511, "Data\\Player\\", "ArmorMonk", 2},
    {9515, "Data\\Player\\", "PantMonk", 2},
    {9519, "Data\\Player\\", "BootMonk", 2},
    {9508, "Data\\Player\\", "HelmMonk", 3},
    {9512, "Data\\Player\\", "ArmorMonk", 3},
    {9516, "Data\\Player\\", "PantMonk", 3},
    {9520, "Data\\Player\\", "BootMonk", 3},
    {9509, "Data\\Player\\", "HelmMonk", 4},
    {9513, "Data\\Player\\", "ArmorMonk", 4},
    {9517, "Data\\Player\\", "PantMonk", 4},
    {9521, "Data\\Player\\", "BootMonk", 4},
};

// Armor and pants images come in pairs for sets 40 to 45, with the two halves in separate id runs.
// The armor id is 30869 plus the set number and the pants id is 30878 plus it, so set 43 has 30912
// and 30921, always 9 apart. A set 46 in the same scheme would take 30915 and 30924, which no
// image row in these tables uses. The rows sample with nearest filtering and clamp at the edge.
const TextureLoadRow kPlayerInventoryImageRows[] = {
    {30909, "Player\\InvenArmorMale40.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30918, "Player\\InvenPantsMale40.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30910, "Player\\InvenArmorMale41.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30919, "Player\\InvenPantsMale41.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30911, "Player\\InvenArmorMale42.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30920, "Player\\InvenPantsMale42.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30912, "Player\\InvenArmorMale43.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30921, "Player\\InvenPantsMale43.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30913, "Player\\InvenArmorMale44.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30922, "Player\\InvenPantsMale44.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30914, "Player\\InvenArmorMale45.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30923, "Player\\InvenPantsMale45.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
};

// Each row pairs an action index of the body model with the value written to its PlaySpeed. The
// value replaces the old speed and is not a factor on it. Values run from 0.16 for action 283 to
// 1.0 for actions 88 and 89. The indices rise but leave gaps: 38 to 67, 70, 72 to 75, 130 to 140
// and 146 to 185 have no row, so the table pass leaves the speed of those actions alone. Rows are
// applied in order, so if an index were listed twice the later row would win.
const ActionSpeedRow kPlayerActionSpeedRows[] = {

    {1, 0.28f},

    {2, 0.28f},

    {3, 0.24f},

    {4, 0.26f},

    {5, 0.24f},

    {6, 0.24f},

    {7, 0.28f},

    {8, 0.22f},

    {9, 0.22f},

    {10, 0.3f},

    {11, 0.28f},

    {12, 0.28f},

    {13, 0.28f},

    {14, 0.28f},

    {15, 0.3f},

    {16, 0.3f},

    {17, 0.3f},

    {18, 0.3f},

    {19, 0.3f},

    {20, 0.3f},

    {21, 0.3f},

    {22, 0.3f},

    {23, 0.44f},

    {24, 0.35f},

    {25, 0.3f},

    {26, 0.3f},

    {27, 0.3f},

    {28, 0.3f},

    {29, 0.3f},

    {30, 0.3f},

    {31, 0.3f},

    {32, 0.76f},

    {33, 0.35f},

    {34, 0.3f},

    {35, 0.3f},

    {36, 0.3f},

    {37, 0.3f},

    {68, 0.2f},

    {69, 0.2f},

    {71, 0.45f},

    {76, 0.3f},

    {77, 0.3f},

    {78, 0.3f},

    {79, 0.3f},

    {80, 0.2f},

    {81, 0.28f},

    {82, 0.3f},

    {83, 0.3f},

    {84, 0.28f},

    {85, 0.3f},

    {86, 0.3f},

    {87, 0.2f},

    {88, 1.0f},

    {89, 1.0f},

    {90, 0.45f},

    {91, 0.45f},

    {92, 0.3f},

    {93, 0.28f},

    {94, 0.3f},

    {95, 0.3f},

    {96, 0.45f},

    {97, 0.3f},

    {98, 0.45f},

    {99, 0.45f},

    {100, 0.45f},

    {101, 0.45f},

    {102, 0.45f},

    {103, 0.45f},

    {104, 0.45f},

    {105, 0.45f},

    {106, 0.45f},

    {107, 0.45f},

    {108, 0.45f},

    {109, 0.45f},

    {110, 0.71f},

    {111, 0.71f},

    {112, 0.71f},

    {113, 0.71f},

    {114, 0.71f},

    {115, 0.71f},

    {116, 0.71f},

    {117, 0.71f},

    {118, 0.71f},

    {119, 0.71f},

    {120, 0.71f},

    {121, 0.71f},

    {122, 0.4f},

    {123, 0.4f},

    {124, 0.4f},

    {125, 0.4f},

    {126, 0.45f},

    {127, 0.45f},

    {128, 0.45f},

    {129, 0.45f},

    {141, 0.3f},

    {142, 0.24f},

    {143, 0.3f},

    {144, 0.3f},

    {145, 0.24f},

    {186, 0.32f},

    {187, 0.32f},

    {188, 0.32f},

    {189, 0.32f},

    {190, 0.32f},

    {191, 0.32f},

    {192, 0.32f},

    {193, 0.32f},

    {194, 0.32f},

    {195, 0.32f},

    {196, 0.32f},

    {197, 0.32f},

    {198, 0.32f},

    {199, 0.32f},

    {200, 0.32f},

    {201, 0.32f},

    {202, 0.32f},

    {203, 0.32f},

    {204, 0.32f},

    {205, 0.28f},

    {206, 0.28f},

    {207, 0.32f},

    {208, 0.32f},

    {209, 0.32f},

    {210, 0.32f},

    {211, 0.32f},

    {212, 0.32f},

    {213, 0.32f},

    {214, 0.32f},

    {215, 0.32f},

    {216, 0.32f},

    {217, 0.32f},

    {218, 0.32f},

    {219, 0.32f},

    {220, 0.32f},

    {221, 0.32f},

    {222, 0.32f},

    {223, 0.32f},

    {224, 0.32f},

    {225, 0.32f},

    {226, 0.32f},

    {227, 0.32f},

    {228, 0.32f},

    {229, 0.32f},

    {230, 0.4f},

    {231, 0.45f},

    {232, 0.45f},

    {233, 0.4f},

    {234, 0.4f},

    {235, 0.4f},

    {236, 0.4f},

    {237, 0.2f},

    {238, 0.2f},

    {239, 0.4f},

    {240, 0.4f},

    {241, 0.38f},

    {242, 0.38f},

    {243, 0.34f},

    {244, 0.3f},

    {245, 0.4f},

    {246, 0.4f},

    {247, 0.4f},

    {248, 0.4f},

    {249, 0.4f},

    {250, 0.4f},

    {251, 0.4f},

    {252, 0.4f},

    {253, 0.4f},

    {254, 0.4f},

    {255, 0.4f},

    {256, 0.4f},

    {257, 0.4f},

    {258, 0.4f},

    {259, 0.3f},

    {260, 0.4f},

    {261, 0.18f},

    {262, 0.45f},

    {263, 0.225f},

    {264, 0.225f},

    {265, 0.225f},

    {266, 0.45f},

    {267, 0.45f},

    {268, 0.45f},

    {269, 0.45f},

    {270, 0.355f},

    {271, 0.355f},

    {272, 0.355f},

    {273, 0.355f},

    {274, 0.21f},

    {275, 0.2f},

    {276, 0.2f},

    {277, 0.2f},

    {278, 0.45f},

    {279, 0.45f},

    {280, 0.45f},

    {281, 0.45f},

    {282, 0.45f},

    {283, 0.16f},

    {284, 0.4f},

    {285, 0.28f},

};

// Skin and hair images, each bound to a fixed texture id. Ids and not file names are the key, so
// one file may fill several ids: skin_Class603.jpg serves 30506, 30521, 30536 and 30551, and
// HQhair_R.jpg serves five. A change to such a file shows under each of its ids, while a change to
// one row affects that id alone. Some runs follow the number in the name: the 401 to 415 images
// take 30668 to 30682, so 408 is 30668 + 7 = 30675. Other runs do not, so look an id up in its row
// instead of computing it.
const TextureLoadRow kPlayerSkinRows[] = {
    {30501, "Player\\skin_barbarian_01.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30502, "Player\\skin_wizard_01.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30503, "Player\\skin_archer_01.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30504, "Player\\skin_special_01.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30505, "Player\\level_man02.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30506, "Player\\skin_Class603.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30507, "Player\\skin_Class107.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30508, "Player\\skin_Class108.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30516, "Player\\level_man022.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30517, "Player\\level_man01.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30518, "Player\\level_man033.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30519, "Player\\LevelClass207_1.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30520, "Player\\skin_Class305.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30521, "Player\\skin_Class603.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30522, "Player\\skin_Class207.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30531, "Player\\skinClass301.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30532, "Player\\SkinClass302.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30533, "Player\\SkinClass303.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30534, "Player\\SkinClass304.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30535, "Player\\skin_Class305.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30536, "Player\\skin_Class603.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30537, "Player\\skin_Class207.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30538, "Player\\skin_Class308.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30546, "Player\\SkinClass301.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30547, "Player\\SkinClass302.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30548, "Player\\SkinClass303_4thColor.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30549, "Player\\SkinClass304.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30550, "Player\\skin_Class305.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30551, "Player\\skin_Class603.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30552, "Player\\skin_Class207.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30553, "Player\\HQSkinClass408.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30554, "Player\\HQSkinClass409.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30559, "Player\\HQSkinClass414.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30566, "Player\\hair_r.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30567, "Player\\hair_Class603.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30568, "Player\\hair_Class207.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30569, "Player\\hair_Class108.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30581, "Player\\hair_r.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30582, "Player\\hair_Class603.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30583, "Player\\hair_Class207.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30596, "Player\\hair_r.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30597, "Player\\hair_Class603.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30598, "Player\\hair_Class207.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30599, "Player\\hair_Class108.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30611, "Player\\HQhair_R.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30612, "Player\\SkinClass406_hair.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30613, "Player\\TKnight_Hair.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30614, "Player\\hair_Class108.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30623, "Player\\HQSkinClass101.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30624, "Player\\HQSkinClass102.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30625, "Player\\HQSkinClass103.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30626, "Player\\HQSkin_special_01.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30627, "Player\\HQlevel_man02.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30628, "Player\\HQSkinClass406.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30629, "Player\\HQSkinClass407.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30630, "Player\\HQSkinClass408.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30631, "Player\\HQSkinClass109.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30632, "Player\\HQSkinClass110.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30633, "Player\\HQSkinClass111.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30634, "Player\\HQSkinClass112.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30635, "Player\\HQSkinClass113.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30636, "Player\\HQSkinClass114.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30637, "Player\\HQSkinClass115.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30638, "Player\\HQlevel_man022.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30639, "Player\\HQSkinClass202.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30640, "Player\\HQlevel_man033.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30641, "Player\\HQskin_Class304.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30642, "Player\\HQskin_Class305.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30643, "Player\\HQSkinClass406.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30644, "Player\\HQSkinClass407.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30645, "Player\\HQSkinClass109.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30646, "Player\\HQSkinClass110.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30647, "Player\\HQSkinClass111.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30648, "Player\\HQSkinClass112.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30649, "Player\\HQSkinClass113.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30650, "Player\\HQSkinClass114.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30652, "Player\\HQSkinClass115.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30653, "Player\\HQskin_Class301.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30654, "Player\\HQskin_Class302.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30655, "Player\\HQskin_Class303.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30656, "Player\\HQskin_Class304.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30657, "Player\\HQskin_Class305.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30658, "Player\\HQSkinClass406.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30659, "Player\\HQSkinClass407.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30660, "Player\\HQSkinClass408.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30661, "Player\\HQSkinClass309.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30662, "Player\\HQSkinClass310.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30663, "Player\\HQSkinClass311.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30664, "Player\\HQSkinClass312.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30665, "Player\\HQSkinClass313.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30666, "Player\\HQSkinClass314.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30667, "Player\\HQSkinClass315.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30668, "Player\\HQskinClass401.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30669, "Player\\HQskinClass402.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30670, "Player\\HQskinClass403.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30671, "Player\\HQskinClass404.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30672, "Player\\HQskinClass405.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30673, "Player\\HQskinClass406.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30674, "Player\\HQskinClass407.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30675, "Player\\HQskinClass408.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30676, "Player\\HQskinClass409.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30677, "Player\\HQskinClass410.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30678, "Player\\HQskinClass411.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30679, "Player\\HQSkinClass412.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30680, "Player\\HQSkinClass413.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30681, "Player\\HQSkinClass414.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30682, "Player\\HQSkinClass415.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30697, "Player\\HQSkin2Class114.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30711, "Player\\HQSkin2Class114.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30727, "Player\\HQSkin2Class314.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30742, "Player\\HQSkin2Class414.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30810, "Player\\HQhair_R.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30811, "Player\\HQhair406.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30825, "Player\\HQhair_R.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30826, "Player\\HQhair406.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30827, "Player\\HQhair407.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30838, "Player\\HQhair_R.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30841, "Player\\HQhair406.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30855, "Player\\HQhair_R.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30856, "Player\\HQhair406.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30857, "Player\\HQhair407.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30858, "Player\\HQhair108.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30883, "Player\\HQlevel_man021.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30884, "Player\\HQlevel_man022_2.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30885, "Player\\HQskin_Class305_2.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30886, "Player\\skin_Class405_2.TGA", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30887, "Player\\HQSkinClass109_1.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30888, "Player\\HQskinClass309_1.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30889, "Player\\HQskinClass409_1.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
};

// Robe images with ids 30867 to 30869 and 30874 to 30877. These lie inside the span of the skin
// table, in its gap between 30858 and 30883, so the two tables do not collide. A new robe id has
// to be checked against the skin rows as well as these. The last three images come from the Item
// folder and not from Player, which is why each row carries its folder in the path.
const TextureLoadRow kPlayerRobeRows[] = {
    {30867, "Player\\Robe01.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30868, "Player\\Robe02.jpg", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30869, "Player\\Robe03.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30874, "Player\\DarklordRobe.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30875, "Item\\msword03.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30876, "Item\\dl_redwings02.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30877, "Item\\dl_redwings03.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
};

// Four images in two pairs, an armor or upper image followed by its pants or lower one: 30926 with
// 30927, and 30928 with 30929. The ids start after the inventory rows, whose highest is 30923, so
// both tables can be loaded in one pass without sharing an id.
const TextureLoadRow kPlayerItemImageRows[] = {
    {30926, "Player\\Item312_Armoritem.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30927, "Player\\Item312_Pantitem.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30928, "Player\\SkinClass706_upperitem.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
    {30929, "Player\\SkinClass706_loweritem.tga", kGlNearest, kGlClampToEdge, true, kPlainLoad},
};

// Actions whose HoldLastKey is set to 1 by LoadPlayerModels. A plain list of indices is enough
// because each entry gets the same value; an action not listed is left as it was, not cleared. The
// list is independent of the speed table: 229, 231 and 232 also have a speed row, 72 has none.
const int kPlayerStopActionList[] = {72, 229, 231, 232};

}  // namespace

// Read twice, once to open the models and once to load their textures, so one new row here serves
// both passes. The texture pass uses only the model id and looks in "Player\\" whatever folder the
// row names, so a part kept in another folder would need a change there too. The row for 5930 has
// a second user: LoadPlayerModels makes cloth from mesh 2 of that model, so changing its id or
// file affects the cloth. Ids 4966 to 4971 and their matching parts open files already listed
// under lower ids, which gives the same file two separate model ids.
std::span<const ModelLoadRow> PlayerPartModelRows() { return kPlayerEquipmentRows; }
// The span takes its length from the array, so a new row needs no count changed anywhere.
// LoadPlayerModels uses the first field to look up an action of the body model, so the body has to
// be opened before these rows are applied, and an index must be one that the body model has.
// SetHeroAttackSpeed runs after the rows.
std::span<const ActionSpeedRow> PlayerActionSpeedRows() { return kPlayerActionSpeedRows; }
// Applied right after the speeds in LoadPlayerModels. The two passes write different fields of an
// action, so neither undoes the other. Taking an index out of the list only means that the flag is
// no longer set here.
std::span<const int> PlayerStopActions() { return kPlayerStopActionList; }
// The first images that LoadPlayerTextures loads, ahead of the textures of the part models. The
// span points into an array that lives as long as the program, so a caller may keep it, and its
// elements are const, so a caller cannot alter a row through it.
std::span<const TextureLoadRow> PlayerSkinImageRows() { return kPlayerSkinRows; }
// Loaded once the part and shadow textures are done. Kept apart from the skin rows although the
// ids lie among theirs, so a search for a free id has to cover both lists.
std::span<const TextureLoadRow> PlayerRobeImageRows() { return kPlayerRobeRows; }
// The last of the four image lists to be loaded; only the GM model's textures follow it.
std::span<const TextureLoadRow> PlayerItemImageRows() { return kPlayerItemImageRows; }
// Loaded between the robe and the item images. The four image lists have no id in common, so their
// order does not decide which image an id ends up with; a new row should keep it that way.
std::span<const TextureLoadRow> PlayerInventoryImageRows() { return kPlayerInventoryImageRows; }

}  // namespace qx::world
