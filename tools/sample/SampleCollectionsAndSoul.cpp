#include "tools/sample/SampleCollectionsAndSoul.h"

#include "tools/sample/SampleClientFeatures.h"
#include "tools/writers/CollectionsAndSoulPictureWriter.h"

namespace qx::sample {

void WriteSampleCollectionsAndSoul(const std::filesystem::path& root) {
  test::WriteCollectionsAndSoulPictures(root);
  // The switch joins the features file the character sheet's writer made.
  SetSampleClientFeature(root, "SoulSystem", "1");
}

}  // namespace qx::sample
