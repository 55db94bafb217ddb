#include "tests/support/SampleTexts.h"

#include "tests/support/GameFolderWriter.h"
#include "tests/support/SlideTipWriter.h"

namespace qx::test {

std::vector<TextTableRecord> SampleLoginRoadTexts() {
  return {
      {3, "A conexão com o servidor foi perdida.", {}},
      {4, "Não foi possível ativar o contexto gráfico.", {}},
      {470, "Conectando ao servidor...", {}},
      {471, "Aguarde, por favor.", {}},
      {472, "Entrando na conta...", {}},
      {473, "Aguarde a resposta do servidor.", {}},
      {481, "Conectando a %s:%d", {}},
      {484, "Você entrou em", {}},
  };
}

void WriteSampleTextTables(const std::filesystem::path& root) {
  TextTableFile main;
  main.records = SampleLoginRoadTexts();
  main.records.push_back({459, "Imagem salva em %s", {}});  // the screenshot notice
  WriteFileUnder(root, "Data/Local/Por/Text.bmd", WriteTextTable(main, TestXorMask3()));
  // The global table holds no text the login road shows yet.
  WriteFileUnder(root, "Data/Local/Por/GlobalText.bmd", WriteTextTable(TextTableFile{}, TestXorMask3()));
  WriteFileUnder(root, "Data/Local/Por/Slide.bmd", WriteSlideTipFile(SampleSlideTips(), TestXorMask3()));
}

}  // namespace qx::test
