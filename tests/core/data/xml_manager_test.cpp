// Reading XML tables: rows in document order, a fresh container per read, and where a faulty
// table stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <unordered_map>
#include <vector>

#include "core/data/word_data.h"
#include "core/data/xml_manager.h"
#include "data_fixture.h"

namespace {

using datatest::Row;
using Words = std::unordered_map<std::string, WordData>;

// WriteTable, Row and errors_ come from the base fixture. The tests here write a table under a
// name and then read it back under that same name, so the two names must match.
class XmlManagerTest : public datatest::TableTest {
 protected:
  // A table the caller held before the read.
  Words Previous() {
    // Indexing creates the entry with a default row. Its key field is then set, so the map key and
    // the row's own key agree, as they do for a row that was read.
    Words before;
    before["old"].key = "old";
    return before;
  }
};

TEST_F(XmlManagerTest, ReadsEveryAttributeOfARow) {
  // The values are distinct, so two attributes swapped by the reader would fail. Other tests pass
  // Row fewer arguments and leave the rest to its defaults.
  WriteTable("words", "<data>" + Row("hello", "안녕", "Hello", "32", "30", "312.25", "48") + "</data>");
  Words words;
  EXPECT_TRUE(XmlManager::ReadXmlToDic("words", words));
  ASSERT_EQ(words.size(), 1u);
  const WordData& w = words.at("hello");
  EXPECT_EQ(w.key, "hello");
  EXPECT_EQ(w.kor, "안녕");
  EXPECT_EQ(w.eng, "Hello");
  EXPECT_EQ(w.korSize, 32);
  EXPECT_EQ(w.engSize, 30);
  EXPECT_FLOAT_EQ(w.engWidth, 312.25f);
  EXPECT_FLOAT_EQ(w.engHeight, 48.0f);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(XmlManagerTest, ReadingAgainReplacesTheTable) {
  Words words;
  WriteTable("words", "<data>" + Row("a") + Row("b") + "</data>");
  XmlManager::ReadXmlToDic("words", words);
  // The second write reuses the name, so a reader that kept its first result or merged into the
  // map would still hold a and b.
  WriteTable("words", "<data>" + Row("c") + "</data>");
  XmlManager::ReadXmlToDic("words", words);
  EXPECT_EQ(words.size(), 1u);
  EXPECT_TRUE(words.contains("c"));
}

TEST_F(XmlManagerTest, ListKeepsDocumentOrderAndSkipsNonElementNodes) {
  // The keys are deliberately not in alphabetical order: sorted rows would come out as a, m, z.
  WriteTable("rows", "<data>" + Row("z") + "<!-- a note -->" + Row("a") + "text" + Row("m") + "</data>");
  // Appending would give six rows, three blank ones before the three that were read.
  std::vector<WordData> rows(3);  // replaced, not appended to
  EXPECT_TRUE(XmlManager::ReadXmlToList("rows", rows));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].key, "z");
  EXPECT_EQ(rows[1].key, "a");
  EXPECT_EQ(rows[2].key, "m");
}

struct FaultCase {
  const char* name;
  std::string xml;                // empty: no resource at all
  // Must be listed in ascending order, because the test sorts the keys it finds before comparing.
  std::vector<std::string> kept;  // keys in the table afterwards
};

class XmlFaultTest : public XmlManagerTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(XmlFaultTest, StopsAtTheFaultWithAnErrorAndKeepsWhatCameBefore) {
  const FaultCase& c = GetParam();
  if (!c.xml.empty()) WriteTable("words", c.xml);
  // Starting with a row in the table tells the outcomes apart: "old" remains if the table was
  // never touched, and is gone once reading rows has begun.
  Words words = Previous();
  EXPECT_FALSE(XmlManager::ReadXmlToDic("words", words));
  std::vector<std::string> keys;
  for (auto& [key, row] : words) keys.push_back(key);
  // An unordered_map has no fixed iteration order.
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, c.kept);
  EXPECT_FALSE(errors_.empty());
}

// A malformed document loses even the good row before the fault, since "old" survives instead of
// "a". A bad row in a well-formed document keeps the rows before it, drops itself and ends the
// read, so "c" never appears.
INSTANTIATE_TEST_SUITE_P(
    Tables, XmlFaultTest,
    ::testing::Values(
        FaultCase{"MissingResourceKeepsThePreviousTable", "", {"old"}},
        FaultCase{"MalformedDocumentKeepsThePreviousTable", "<data>" + Row("a") + "<oops></data>", {"old"}},
        FaultCase{"WrongRootGivesAnEmptyTable", "<table>" + Row("a") + "</table>", {}},
        FaultCase{
            "RowWithoutAnAttribute",
            "<data>" + Row("a") + "<word key=\"b\" korWord=\"x\" engWord=\"y\"/>" + Row("c") + "</data>",
            {"a"}},
        FaultCase{"RowWithoutAKey", "<data>" + Row("a") + "<word korWord=\"x\"/>" + "</data>", {"a"}},
        FaultCase{"SizeThatIsNotANumber",
                  "<data>" + Row("a") + Row("b", "나", "b", "big") + Row("c") + "</data>",
                  {"a"}},
        FaultCase{"WidthThatIsNotANumber", "<data>" + Row("a", "가", "a", "1", "2", "wide") + "</data>", {}},
        FaultCase{"RepeatedKeyKeepsTheFirstRow",
                  "<data>" + Row("a", "첫") + Row("b") + Row("a", "둘") + Row("c") + "</data>",
                  {"a", "b"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameterised case compares only keys, which would be the same whichever of the two rows
// won. This one looks at the text.
TEST_F(XmlManagerTest, RepeatedKeyKeepsTheFirstRowsText) {
  WriteTable("words", "<data>" + Row("a", "첫") + Row("a", "둘") + "</data>");
  Words words;
  XmlManager::ReadXmlToDic("words", words);
  EXPECT_EQ(words.at("a").kor, "첫");
}

TEST_F(XmlManagerTest, NumbersIgnoreTheProcessLocale) {
  // German writes decimals with a comma, so a parser that follows the locale would stop at the
  // point and read 12.5 as 12 and 0.75 as 0.
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // harmless when the locale is not installed
  WriteTable("words", "<data>" + Row("a", "가", "a", "1", "2", "12.5", "0.75") + "</data>");
  Words words;
  EXPECT_TRUE(XmlManager::ReadXmlToDic("words", words));
  // The locale belongs to the whole process, so it is put back before at() can throw on a missing
  // row.
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_FLOAT_EQ(words.at("a").engWidth, 12.5f);
  EXPECT_FLOAT_EQ(words.at("a").engHeight, 0.75f);
}

}  // namespace
