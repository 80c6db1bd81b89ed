/*
 * Parses small XML texts and checks three things: which elements a document yields, how typed
 * attribute reads succeed or fail, and what a parse failure logs. A shared text with fixed line
 * positions feeds the first two tests, which go from parsed document to root to elements to
 * attributes. The last test uses short broken texts. Failures come back as empty results plus one
 * logged error that names the document and line, so most checks pair a return value with the
 * recorded log.
 */
#include "engine/xml.h"

#include "harness/log_recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using harness::LogRecorder;

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* kWords =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<data>\n"
    "  <!-- greetings -->\n"
    "  <row key=\"hello\" ko=\"안녕\" en=\"Hello\" width=\"1.5\" size=\"40\"/>\n"
    "  stray text\n"
    "  <note/>\n"
    "  <row ko=\"병원\" width=\"12px\" size=\"4.0\"/>\n"
    "  <?tool ignore?>\n"
    "  <row key=\"bye\" ko=\"\" width=\" 2 \" size=\"-3\"/>\n"
    "</data>\n";

std::vector<std::string> Names(engine::XmlElements elements) {
  std::vector<std::string> names;
  for (pugi::xml_node e : elements) names.push_back(e.name());
  return names;
}

TEST(Xml, RootNameIsCheckedAndElementsComeInDocumentOrder) {
  LogRecorder log;
  auto doc = engine::XmlDocument::Parse(kWords, "Xml/words");
  ASSERT_TRUE(doc);
  pugi::xml_node root = doc->Root("data");
  ASSERT_TRUE(root);
  // The comment, the stray text and the processing instruction between the rows are skipped; only
  // elements are listed.
  EXPECT_THAT(Names(engine::XmlElements(root)), ElementsAre("row", "note", "row", "row"));
  EXPECT_THAT(Names(engine::XmlElements(root, "row")), ElementsAre("row", "row", "row"));
  EXPECT_THAT(Names(engine::XmlElements(root, "missing")), IsEmpty());
  EXPECT_THAT(log.Errors(), IsEmpty());

  EXPECT_FALSE(doc->Root("popups"));
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_THAT(log.Errors()[0], HasSubstr("Xml/words:2: the root element is <data>, expected <popups>"));
}

TEST(Xml, RequiredAttributesAndNumbersReportDocumentLineAndName) {
  auto doc = engine::XmlDocument::Parse(kWords, "Xml/words");
  ASSERT_TRUE(doc);
  std::vector<pugi::xml_node> rows;
  for (pugi::xml_node row : engine::XmlElements(doc->Root("data"), "row")) rows.push_back(row);
  ASSERT_EQ(rows.size(), 3u);

  LogRecorder log;
  EXPECT_EQ(doc->Required(rows[0], "ko"), "안녕");
  EXPECT_EQ(doc->RequiredFloat(rows[0], "width"), 1.5f);
  EXPECT_EQ(doc->RequiredInt(rows[0], "size"), 40);
  EXPECT_EQ(doc->Required(rows[2], "ko"), "");  // present but empty is not missing
  // Spaces around a number are accepted, so " 2 " reads as 2, while the trailing letters of "12px"
  // make the read fail below.
  EXPECT_EQ(doc->RequiredFloat(rows[2], "width"), 2.0f);
  EXPECT_EQ(doc->RequiredInt(rows[2], "size"), -3);
  EXPECT_THAT(log.Errors(), IsEmpty());

  EXPECT_EQ(engine::XmlDocument::Attribute(rows[1], "key"), std::nullopt);  // the quiet form
  EXPECT_THAT(log.Errors(), IsEmpty());
  EXPECT_EQ(doc->Required(rows[1], "key"), std::nullopt);
  EXPECT_EQ(doc->RequiredFloat(rows[1], "width"), std::nullopt);
  EXPECT_EQ(doc->RequiredInt(rows[1], "size"), std::nullopt);
  EXPECT_EQ(doc->RequiredInt(rows[1], "absent"), std::nullopt);
  // The entries follow the order of the four failing calls. "4.0" is refused as a whole number
  // although its value has no fraction.
  EXPECT_THAT(log.Errors(), ElementsAre("Xml/words:7: <row> has no attribute \"key\"",
                                        "Xml/words:7: <row> attribute \"width\" is not a number: \"12px\"",
                                        "Xml/words:7: <row> attribute \"size\" is not a whole number: \"4.0\"",
                                        "Xml/words:7: <row> has no attribute \"absent\""));
}

TEST(Xml, MalformedTextLogsItsLineAndGivesNothing) {
  struct Case {
    const char* text;
    const char* logged;
  };
  // Each expected text stops at the opening bracket, so the parser's own reason is not pinned. An
  // element left open is reported on the last line of the text, here 2.
  const Case cases[] = {
      {"<data>\n<row key=\"a\">\n</data>", "Xml/popups:3: not valid XML ("},
      {"<data>\n<row key=\"a\"/>", "Xml/popups:2: not valid XML ("},
      {"", "Xml/popups:1: not valid XML ("},
      {"just text", "Xml/popups:1: not valid XML ("},
  };
  for (const auto& c : cases) {
    LogRecorder log;
    EXPECT_FALSE(engine::XmlDocument::Parse(c.text, "Xml/popups")) << c.text;
    ASSERT_EQ(log.Errors().size(), 1u) << c.text;
    EXPECT_THAT(log.Errors()[0], HasSubstr(c.logged)) << c.text;
  }
}

}  // namespace
