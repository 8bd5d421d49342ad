#include <filesystem>

#include "app/game_catalog.h"
#include "engine/scene/stage.h"
#include "engine/storage/files.h"
#include "fuzz/readers.h"
#include "support/engine_test.h"

// Every input that fuzzing has found or kept, in tests/fuzz/cases/<reader>/, is read again here: a reader must take
// it or refuse it with its own error.

namespace {

namespace fs = std::filesystem;

struct Reader {
  std::string_view folder;
  void (*read)(EngineTest& test, std::string_view bytes);
  friend std::ostream& operator<<(std::ostream& out, const Reader& reader) { return out << reader.folder; }
};

class FuzzCasesTest : public EngineTest, public testing::WithParamInterface<Reader> {
 public:
  using EngineTest::TakeErrors, EngineTest::WriteFile;

  // The app keeps what it has read by the file's name, so each input has an app of its own.
  // As in the fuzz targets, every component of the game is known.
  void Restart() {
    RestartApp();
    app::RegisterAllLayers(catalog());
    Stage::AddToList("fuzzed.yaml");
  }
};

const Reader kReaders[] = {
    {"preferences", [](EngineTest&, std::string_view bytes) { fuzzed::ReadPreferences(bytes); }},
    {"scene_file",
     [](EngineTest& test, std::string_view bytes) {
       fuzzed::ReadScene(bytes, [&](std::string_view path, std::string_view text) {
         static_cast<FuzzCasesTest&>(test).WriteFile(path, text);
       });
     }},
    {"text_table", [](EngineTest&, std::string_view bytes) { fuzzed::ReadTextTable(bytes); }},
    {"store_page", [](EngineTest&, std::string_view bytes) { fuzzed::ReadStorePage(bytes); }},
};

INSTANTIATE_TEST_SUITE_P(, FuzzCasesTest, testing::ValuesIn(kReaders),
                         [](const auto& info) { return std::string(info.param.folder); });

TEST_P(FuzzCasesTest, EachKeptInputIsReadOrRefused) {
  const fs::path folder = fs::path("tests/fuzz/cases") / GetParam().folder;
  ASSERT_TRUE(fs::is_directory(folder));
  int read = 0;
  for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
    SCOPED_TRACE(file.path().string());
    Restart();
    EXPECT_NO_THROW(GetParam().read(*this, Files::Read(file.path())));
    TakeErrors();
    ++read;
  }
  EXPECT_GT(read, 0);
}

}  // namespace
