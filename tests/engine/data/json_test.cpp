/*
 * Checks the JSON layer that turns text into records and back. A record names its members once in
 * JsonFields, and that one list serves both directions; an enum gives its names through EnumNames.
 * Reading either yields a whole record or yields nothing and logs an error that names the source
 * and the path of the bad member. Further tests cover the raw parsers, which refuse malformed text
 * and cut off overly deep nesting, and the printing of floats and of broken UTF-8.
 */
#include "engine/json.h"

#include "harness/log_recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

namespace {

using harness::LogRecorder;

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

enum class Kind { Bgm, Narration, Effect, UI };
// The unnamed argument only selects this overload by type, so the table must sit in the enum's own
// namespace to be found.
constexpr auto EnumNames(Kind) {
  using enum Kind;
  return std::array{engine::EnumName{Bgm, "Bgm"}, engine::EnumName{Narration, "Narration"},
                    engine::EnumName{Effect, "Effect"}, engine::EnumName{UI, "UI"}};
}

// Declared out of alphabetical order on purpose: the writer must keep this order.
struct Row {
  std::string key;
  Kind type = Kind::Effect;
  float volume = 1.0f;
  int repeat = 0;
  bool loop = false;
  std::vector<float> delays;
  // An empty optional is left out of the text altogether, while an empty vector is still written
  // as [].
  std::optional<std::string> note;
  // Both parameters are templated so that one list can serve reading and writing. The strings are
  // the exact, case-sensitive member names, and the order of the calls is the order in the text.
  static void JsonFields(auto& r, auto& f) {
    f("key", r.key);
    f("type", r.type);
    f("volume", r.volume);
    f("repeat", r.repeat);
    f("loop", r.loop);
    f("delays", r.delays);
    f("note", r.note);
  }
};

struct Sheet {
  std::string name = "untitled";
  uint16_t version = 1;
  std::vector<Row> rows;
  // The calls are chained here, so the visitor's call must return something that can be called
  // again.
  static void JsonFields(auto& r, auto& f) { f("name", r.name)("version", r.version)("rows", r.rows); }
};

TEST(JsonRecord, RoundTripWritesDeclarationOrderAndShortestFloats) {
  Sheet sheet;
  sheet.name = "병원";
  // Rows are filled by position, so moving a member of Row changes what these values mean.
  sheet.rows.push_back({"bgm_lobby", Kind::Bgm, 0.1f, 2, true, {0.5f, 60.0f}, std::string("loop \"forever\"")});
  sheet.rows.push_back({"ui_click", Kind::UI, 0.7f, 0, false, {}, std::nullopt});

  std::string text = engine::DumpJson(engine::WriteJson(sheet));
  EXPECT_EQ(text,
            R"({"name":"병원","version":1,"rows":[)"
            R"({"key":"bgm_lobby","type":"Bgm","volume":0.1,"repeat":2,"loop":true,"delays":[0.5,60.0],)"
            R"("note":"loop \"forever\""},)"
            R"({"key":"ui_click","type":"UI","volume":0.7,"repeat":0,"loop":false,"delays":[]}]})");

  LogRecorder log;
  auto back = engine::ParseJsonAs<Sheet>(text, "sheet");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->name, "병원");
  ASSERT_EQ(back->rows.size(), 2u);
  EXPECT_EQ(back->rows[0].volume, 0.1f);
  EXPECT_EQ(back->rows[0].type, Kind::Bgm);
  EXPECT_THAT(back->rows[0].delays, ElementsAre(0.5f, 60.0f));
  EXPECT_EQ(back->rows[0].note, "loop \"forever\"");
  EXPECT_EQ(back->rows[1].note, std::nullopt);
  // Writing the record read back must give the same text byte for byte, which also covers the
  // members not compared one by one above.
  EXPECT_EQ(engine::DumpJson(engine::WriteJson(*back)), text);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

// Unknown members, even nested ones, are skipped without an error, so text that carries more than
// the record knows still loads.
TEST(JsonRecord, MissingNullAndUnknownMembersKeepDefaults) {
  LogRecorder log;
  auto row = engine::ParseJsonAs<Row>(
      R"({"key":"a","volume":null,"note":null,"extra":{"deep":[1,2]},"Type":"Bgm","loop":true})", "row");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->key, "a");
  EXPECT_EQ(row->volume, 1.0f);       // null counts as missing
  EXPECT_EQ(row->type, Kind::Effect);  // "Type" is not "type"
  EXPECT_TRUE(row->loop);
  EXPECT_EQ(row->note, std::nullopt);
  EXPECT_THAT(log.Errors(), IsEmpty());

  auto empty = engine::ParseJsonAs<Sheet>("{}", "sheet");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->name, "untitled");
  EXPECT_EQ(empty->version, 1);
}

TEST(JsonRecord, WrongTypeOrRangeFailsWithOneLineNamingThePath) {
  struct Case {
    const char* text;
    const char* logged;
  };
  // Several numbers sit just past a limit: 2147483648 is one more than a 32-bit int holds and
  // 65536 one more than uint16_t, while 1e300 fits a double but not a float. 1.5 is refused for an
  // integer, not cut to 1. In the first case rows[0] is fine, so the path has to point at rows[1].
  const Case cases[] = {
      {R"({"rows":[{"key":"a"},{"key":"b","volume":"loud"}]})", "'rows[1].volume' should be a number, not string"},
      {R"({"rows":[{"type":"bgm"}]})", "'rows[0].type' names no known value: \"bgm\""},
      {R"({"rows":[{"type":0}]})", "'rows[0].type' should be a name, not number"},
      {R"({"rows":[{"repeat":2147483648}]})", "'rows[0].repeat' is out of range"},
      {R"({"rows":[{"repeat":1.5}]})", "'rows[0].repeat' should be an integer, not number"},
      {R"({"version":-1})", "'version' is out of range"},
      {R"({"version":65536})", "'version' is out of range"},
      {R"({"rows":[{"volume":1e300}]})", "'rows[0].volume' is out of range"},
      {R"({"rows":[{"loop":1}]})", "'rows[0].loop' should be true or false, not number"},
      {R"({"rows":[{"delays":[0.5,"x"]}]})", "'rows[0].delays[1]' should be a number, not string"},
      {R"({"rows":[{"note":5}]})", "'rows[0].note' should be a string, not number"},
      {R"({"rows":{}})", "'rows' should be an array, not object"},
      {R"({"rows":[7]})", "'rows[0]' should be an object, not number"},
      {R"([1,2])", "the value should be an object, not array"},
  };
  for (const auto& c : cases) {
    // A recorder for each case keeps the count below to that case alone.
    LogRecorder log;
    // One bad member discards the whole sheet; no half-filled record comes back.
    EXPECT_EQ(engine::ParseJsonAs<Sheet>(c.text, "sound sheet"), std::nullopt) << c.text;
    auto errors = log.Errors();
    ASSERT_EQ(errors.size(), 1u) << c.text;
    EXPECT_THAT(errors[0], HasSubstr("sound sheet: ")) << c.text;
    EXPECT_THAT(errors[0], HasSubstr(c.logged)) << c.text;
  }
}

TEST(JsonRecord, EnumsGoByExactNameAndUnlistedValuesWriteAsNumbers) {
  struct Case {
    const char* name;
    std::optional<Kind> want;
  };
  const Case cases[] = {{"Bgm", Kind::Bgm}, {"UI", Kind::UI}, {"ui", std::nullopt}, {"Bgm ", std::nullopt},
                        {"", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(engine::EnumFromName<Kind>(c.name), c.want) << '"' << c.name << '"';
  EXPECT_EQ(engine::EnumToName(Kind::Narration), "Narration");
  // A value without a name is written as its number, but reading an enum accepts names only, so
  // such a value does not survive a round trip.
  EXPECT_EQ(engine::DumpJson(engine::WriteJson(static_cast<Kind>(9))), "9");
}

TEST(JsonFloat, SinglePrecisionValuesPrintAsTheirShortestDecimal) {
  struct Case {
    float value;
    const char* text;
  };
  // 1/3 needs eight digits to be told from its neighbouring floats. 16777216 is 2^24, and the last
  // two are the largest float and the smallest normal one, which must read back without a range
  // error.
  const Case cases[] = {
      {0.1f, "0.1"},          {60.0f, "60.0"},       {0.0f, "0.0"},
      {-2.5f, "-2.5"},        {1.0f / 3, "0.33333334"}, {16777216.0f, "16777216.0"},
      {1e-7f, "1e-07"},       {3.4028235e38f, "3.4028235e+38"}, {1.17549435e-38f, "1.1754944e-38"},
  };
  for (const auto& c : cases) {
    std::string text = engine::DumpJson(engine::WriteJson(c.value));
    EXPECT_EQ(text, c.text) << c.value;
    auto back = engine::ParseJsonAs<float>(text, "float");
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(*back, c.value) << text;  // the short form still reads back to the same float
  }
  // A double is written at its own precision.
  EXPECT_EQ(engine::DumpJson(engine::WriteJson(double(0.1f))), "0.10000000149011612");
}

TEST(JsonParse, BadTextLogsOneLineNamingTheSourceAndNeverThrows) {
  // In turn: empty text, an unclosed object, text after the end, a trailing comma, a byte that is
  // not UTF-8, a key without a value and a cut-off literal.
  const std::string cases[] = {"", "{", R"({"a":1} trailing)", "[1,]", "\"\xff\"", "{\"a\":1,\"a\"}", "nul"};
  for (const auto& text : cases) {
    LogRecorder log;
    EXPECT_EQ(engine::ParseJson(text, "Xml/reply"), std::nullopt) << text;
    EXPECT_EQ(engine::ParseOrderedJson(text, "Xml/reply"), std::nullopt) << text;
    auto errors = log.Errors();
    // Two parsers ran on the text and each logs one line.
    ASSERT_EQ(errors.size(), 2u) << text;
    EXPECT_THAT(errors[0], HasSubstr("Xml/reply: not valid JSON (")) << text;
    // The JSON library starts its exception messages with this tag, which must not reach the log.
    EXPECT_THAT(errors[0], ::testing::Not(HasSubstr("[json.exception"))) << text;
  }
}

TEST(JsonParse, OrderedParseKeepsTextOrder) {
  auto tree = engine::ParseOrderedJson(R"({"zeta":1,"alpha":{"y":2,"b":3}})", "t");
  ASSERT_TRUE(tree);
  EXPECT_EQ(engine::DumpJson(*tree), R"({"zeta":1,"alpha":{"y":2,"b":3}})");
  // The plain parser sorts the members by name, so it does not suit text whose order has to be
  // kept.
  auto sorted = engine::ParseJson(R"({"zeta":1,"alpha":2})", "t");
  ASSERT_TRUE(sorted);
  EXPECT_EQ(engine::DumpJson(*sorted), R"({"alpha":2,"zeta":1})");
}

TEST(JsonParse, DeepNestingIsReadWithoutExhaustingTheStack) {
  constexpr int kDepth = 100000;
  std::string text(kDepth, '[');
  text.append(kDepth, ']');
  LogRecorder log;
  auto tree = engine::ParseJson(text, "deep");
  ASSERT_TRUE(tree);
  // Nesting beyond the limit is not a failure: a tree still comes back, cut off at 512 levels,
  // with a single error for the whole text.
  EXPECT_TRUE(log.Has("deep: values nest deeper than 512 levels; the deeper ones are left out")) << log.Dump();
  // The outermost value is an array where Sheet needs an object, which adds the second error
  // counted below.
  EXPECT_EQ(engine::ReadJson<Sheet>(*tree, "deep"), std::nullopt);
  EXPECT_EQ(log.Errors().size(), 2u);
}

// The parser has to read past the 2000 brackets it drops and find its place again, or "after"
// would be lost.
TEST(JsonParse, TooDeepAValueIsLeftOutAndTheRestKept) {
  std::string deep(2000, '[');
  deep.append(2000, ']');
  LogRecorder log;
  auto tree = engine::ParseJson(R"({"keep": 1, "deep": )" + deep + R"(, "after": "yes"})", "mixed");
  ASSERT_TRUE(tree);
  EXPECT_EQ((*tree)["keep"], 1);
  EXPECT_EQ((*tree)["after"], "yes");
  EXPECT_EQ(log.Errors().size(), 1u) << log.Dump();
}

TEST(JsonDump, BytesThatAreNotUtf8BecomeReplacementCharacters) {
  // The literal is split because a hex escape takes in every hex digit that follows, and "b" is
  // one. The byte 0xFF never occurs in UTF-8; it is written as U+FFFD, the bytes EF BF BD, and the
  // text around it stays.
  nlohmann::ordered_json tree = {{"name", std::string("a\xff" "b")}};
  EXPECT_EQ(engine::DumpJson(tree), "{\"name\":\"a\xEF\xBF\xBD" "b\"}");
}

}  // namespace
