#include "assets/DeviceReaderRegistration.h"

#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "graphics/Screenshots.h"

namespace qx::assets {

void RegisterDeviceReaders() {
  // The model manager loads catalogued item models on demand.
  client::graphics::SetIconModelReader([](int modelNumber) {
    const BMD* model = CGMModelManager::GetInstance().AcquireModel(modelNumber);
    return model != nullptr && model->Loaded;
  });
}

}  // namespace qx::assets
