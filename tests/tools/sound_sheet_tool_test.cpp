// The sound-sheet program: it takes its settings from an authoring scene, downloads the sheet into
// the table file and uploads the table, and exits non-zero on every failure, leaving the table as
// it was.
#include "core/sound/google_sheet_manager.h"
#include "harness/http_fixture.h"
#include "harness/scratch_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using harness::FixtureReply;

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Truncating matters when a scene is rewritten with shorter text, since no tail of the old one may
// remain. The stream closes on return, so the tool started next reads the whole file.
void WriteAll(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

// The table every test starts from: one row, which the failure tests expect to find unchanged and
// the upload test expects to be sent.
const char* kTable = R"({
  "datas": [
    {
      "category1": "Dentist",
      "category2": "Voice",
      "type": "Narration",
      "localize": true,
      "file_name": "hello",
      "ext": "wav",
      "delay": 0,
      "loop": false,
      "interval": 0,
      "volume": 1,
      "overlap": 1,
      "key": "hello"
    }
  ]
}
)";

// Each test gets its own scratch directory, HTTP server, scene and table, and runs the real
// program as a child process. Tests steer it by changing the server's reply or rewriting the
// scene, then look at the exit code, the recorded requests and the table file.
class SoundSheetTool : public ::testing::Test {
 protected:
  SoundSheetTool() {
    scene = dir.Path() / "SheetAuthoring.json";
    table = dir.Path() / "Dentist.json";
    // The sheet name and category2 hold a space, an ampersand and an equals sign, which would
    // break the query string if they were sent unescaped.
    nlohmann::json settings = {{"GOOGLE_SHEET_URL", "https://sheets.example/spreadsheets/d/SHEET123/edit#gid=0"},
                               {"GOOGLE_SCRIPT_APP_URL", server.Url("/macros/exec")},
                               {"sheetName", "Dentist & Co"},
                               {"category1", "Dentist"},
                               {"category2", "a=b"},
                               {"data", "Dentist"}};
    WriteAll(scene, nlohmann::json{{"objects", {{{"name", "Sheet"}, {"components", {{{"GoogleSheetManager", settings}}}}}}}}.dump(2));
    WriteAll(table, kTable);
  }

  // Returns the program's exit code, or -1 if it did not exit normally, so a crash cannot be taken
  // for a reported failure.
  int Run(const std::string& mode) {
    // Proxy settings are removed and the local address exempted, so that requests reach the
    // fixture whatever the machine's environment says. The paths stand in single quotes and so
    // must not contain one.
    const std::string command = "env -u http_proxy -u HTTP_PROXY -u https_proxy -u HTTPS_PROXY -u all_proxy "
                                "NO_PROXY=127.0.0.1 no_proxy=127.0.0.1 '" SOUND_SHEET_TOOL "' " + mode + " '" +
                                scene.string() + "' --table '" + table.string() + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  harness::ScratchDir dir{"hp-soundsheet"};
  harness::HttpFixture server;
  std::filesystem::path scene, table;
};

// Four rows go in and two come out: the second has an empty key, and the third has the type
// "effect", which does not match "Effect" in its letter case.
TEST_F(SoundSheetTool, DownloadWritesTheSheetsRowsIntoTheTable) {
  server.Reply("/macros/exec", FixtureReply::Json(R"({"datas":[
    {"category1":"A","category2":"B","type":"Effect","localize":false,"file_name":"knock1~3","ext":"wav",
     "delay":0,"loop":false,"interval":0,"volume":0.5,"overlap":2,"key":"knock"},
    {"category1":"A","category2":"B","type":"Effect","file_name":"x","key":""},
    {"category1":"A","category2":"B","type":"effect","file_name":"x","key":"lowercase"},
    {"category1":"A","category2":"B","type":"Bgm","localize":false,"file_name":"theme","ext":"wav",
     "delay":0,"loop":true,"interval":0,"volume":0.4,"overlap":-1,"key":"theme"}]})"));
  ASSERT_EQ(Run("download"), 0);

  ASSERT_EQ(server.Requests().size(), 1u);
  const auto request = server.Requests().front();
  EXPECT_EQ(request.method, "GET");
  // Escaped, the space becomes %20, the ampersand %26 and the equals sign %3D. SHEET123 is the
  // part of the sheet address between /d/ and the next slash.
  EXPECT_EQ(request.query, "sheetName=Dentist%20%26%20Co&category1=Dentist&category2=a%3Db&sheetId=SHEET123");

  const auto written = nlohmann::json::parse(ReadAll(table));
  ASSERT_EQ(written["datas"].size(), 2u) << "the row without a key and the one with no channel are dropped";
  EXPECT_EQ(written["datas"][0]["key"], "knock");
  EXPECT_EQ(written["datas"][0]["file_name"], "knock1~3");
  EXPECT_EQ(written["datas"][0]["overlap"], 2);
  EXPECT_EQ(written["datas"][1]["key"], "theme");
  // No partial file may be left beside the table after a successful download.
  EXPECT_FALSE(std::filesystem::exists(table.string() + ".part"));
}

// The replies fail at different levels: the wrong kind of content, an error status around valid
// JSON, a valid object without rows, broken JSON, and a connection that gives no reply.
TEST_F(SoundSheetTool, EveryFailedDownloadLeavesTheTableAsItWas) {
  const std::string before = ReadAll(table);
  struct Case {
    const char* what;
    FixtureReply reply;
  };
  const Case cases[] = {
      {"html error page", FixtureReply::Bytes("<html><body>Error 404 (Not Found)</body></html>", "text/html")},
      {"500", FixtureReply::Status(500, R"({"error":"script failed"})")},
      {"an error object", FixtureReply::Json(R"({"error":"no such sheet"})")},
      {"malformed between braces", FixtureReply::Json(R"({"datas":[{"key": }])")},
      {"dropped", FixtureReply::Dropped()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This replaces the previous case's reply. The table is never restored between cases, so each
    // one also relies on the earlier ones having left it alone.
    server.Reply("/macros/exec", c.reply);
    EXPECT_EQ(Run("download"), 1);
    EXPECT_EQ(ReadAll(table), before);
  }
}

TEST_F(SoundSheetTool, UploadPostsTheTableInTheExchangeForm) {
  server.Reply("/macros/exec", FixtureReply::Json(R"({"result":"ok"})"));
  ASSERT_EQ(Run("upload"), 0);
  ASSERT_EQ(server.Requests().size(), 1u);
  const auto request = server.Requests().front();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.Header("Content-Type"), "application/json");
  // The settings travel in the query, as they do for a download, and only the table is in the
  // body.
  EXPECT_EQ(request.query, "sheetName=Dentist%20%26%20Co&category1=Dentist&category2=a%3Db&sheetId=SHEET123");
  // Both sides are parsed, so spacing and key order do not count, but every value does.
  EXPECT_EQ(nlohmann::json::parse(request.body), nlohmann::json::parse(kTable));
}

TEST_F(SoundSheetTool, FailuresExitNonZero) {
  server.Reply("/macros/exec", FixtureReply::Bytes("<html>Sign in</html>", "text/html"));
  EXPECT_EQ(Run("upload"), 1) << "an HTML reply is not a success";
  server.Reply("/macros/exec", FixtureReply::Status(500, "{}"));
  EXPECT_EQ(Run("upload"), 1) << "an error status is not a success";

  // Nothing listens at the script's address.
  auto settings = nlohmann::json::parse(ReadAll(scene));
  // Only the script address changes, so the remaining settings stay valid and the refused
  // connection is what makes both modes fail. Each run is a new process and reads the rewritten
  // scene afresh.
  settings["objects"][0]["components"][0]["GoogleSheetManager"]["GOOGLE_SCRIPT_APP_URL"] =
      "http://127.0.0.1:" + std::to_string(harness::HttpFixture::RefusingPort()) + "/exec";
  WriteAll(scene, settings.dump());
  EXPECT_EQ(Run("download"), 1);
  EXPECT_EQ(Run("upload"), 1);

  // From here the runs fail on the scene itself: first valid JSON with no settings in it, then
  // text that is not JSON.
  WriteAll(scene, R"({"objects":[{"name":"Empty","components":[]}]})");
  EXPECT_EQ(Run("download"), 1) << "a scene without the settings";
  WriteAll(scene, "<not json>");
  EXPECT_EQ(Run("download"), 1);
}

// Calls the component directly, without a scene, a server or a child process.
TEST(GoogleSheetManager, TheRequestAddressAndTheReplyCheck) {
  Vorlin::Module::Sound::GoogleSheetManager m;
  m.GOOGLE_SHEET_URL = "https://sheets.example/spreadsheets/d/abc-DEF_1/edit";
  m.GOOGLE_SCRIPT_APP_URL = "https://script.example/exec";
  m.sheetName = "Eye";
  m.category1 = "c1";
  // Left unescaped, the # would start a fragment and cut the sheetId off the query.
  m.category2 = "#frag?";
  EXPECT_EQ(m.MakeURL(), "https://script.example/exec?sheetName=Eye&category1=c1&category2=%23frag%3F&sheetId=abc-DEF_1");
  // Braces somewhere in the text are not enough: a page around {} and an array around it are both
  // refused, while an empty object passes.
  for (const char* body : {"", "{", "<html>{}</html>", "[{}]"}) EXPECT_FALSE(m.ValidJson(body)) << body;
  EXPECT_TRUE(m.ValidJson("{}"));
}

}  // namespace
