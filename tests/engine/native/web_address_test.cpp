// Which addresses may reach the system's handler, and that they reach it unchanged.
#include "engine/native/web_address.h"
#include "native_fixture.h"

#include <string>
#include <vector>

using namespace engine::native;

namespace {

TEST(WebAddressTest, OnlyHttpAndHttpsAddressesWithAHostAreWebAddresses) {
  struct Case {
    // A std::string because one row has a NUL inside. Its 20 characters of address, the NUL and
    // the x make the 22 given to the constructor; a plain C string would end at the NUL and look
    // like a good address.
    std::string url;
    bool web;
  };
  const Case cases[] = {
      {"http://example.com", true},
      {"https://example.com/path?q=1#top", true},
      {"HTTPS://Example.com", true},
      {"https://user@example.com:8080/", true},
      {"https://example.com/%ED%95%9C", true},
      {"https://example.com/\xED\x95\x9C\xEA\xB8\x80", true},  // UTF-8 in the path
      {"https://example.com/?a=1;b|c&d=$(id)`id`'x'\"y\"<z>", true},  // legal in a URL; no shell sees it
      {"javascript:alert(1)", false},
      {"JavaScript://example.com/%0Aalert(1)", false},
      {"file:///etc/passwd", false},
      {"ftp://example.com", false},
      {"intent://scan#Intent;end", false},
      {"mailto:someone@example.com", false},
      {"", false},
      {"http:/example.com", false},
      {"http://", false},
      {"https:///path", false},
      {"https://?q=1", false},
      {"https://user@/", false},
      {"https://:80/", false},
      {" https://example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/a\nb", false},
      {"https://example.com/\tb", false},
      {std::string("https://example.com/\0x", 22), false},
      {"https://example.com/\x7f", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsWebAddress(c.url), c.web) << "\"" << c.url << "\"";
}

TEST(WebAddressTest, TheOpenerGetsTheAddressVerbatimOrNotAtAll) {
  harness::LogRecorder log{engine::LogLevel::Info, false};
  std::vector<std::string> opened;
  // Stands in for the system's handler and notes each address it is given, so a refused address
  // can be told from one that was passed on.
  UrlOpener recorder = [&](const std::string& url) {
    opened.push_back(url);
    return true;
  };
  // Shell syntax is legal inside a URL, so the address must arrive byte for byte, neither escaped
  // nor cut short.
  const std::string smuggled = "https://example.com/?q=1;touch${IFS}/tmp/x&&$(reboot)|`id`";
  EXPECT_TRUE(OpenWebAddress(smuggled, recorder));
  EXPECT_FALSE(OpenWebAddress("file:///etc/passwd", recorder));
  EXPECT_FALSE(OpenWebAddress("javascript:alert(1)", recorder));
  EXPECT_FALSE(OpenWebAddress("https://example.com/;\nrm -rf ~", recorder));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], smuggled);
  // One line for each of the three refusals; the address that was opened adds none.
  EXPECT_EQ(log.Count("only http and https addresses are opened"), 3) << log.All();

  // An opener that fails, or none at all, is a false answer, not a fault.
  EXPECT_FALSE(OpenWebAddress("https://example.com", [](const std::string&) { return false; }));
  // UrlOpener() holds no function, so it has to be checked before it is called.
  EXPECT_FALSE(OpenWebAddress("https://example.com", UrlOpener()));
}

// At least two parts joined by single dots, each beginning with a letter. Characters such as '&',
// '/' and '#' are refused because they would change the meaning of an address built around the
// identifier. The last two rows pin the length: 2 + 253 = 255 passes, 2 + 254 = 256 does not.
TEST(WebAddressTest, StoreIdentifiersAreDottedNamesOnly) {
  struct Case {
    std::string id;
    bool valid;
  };
  const Case cases[] = {
      {"com.maker.app", true},
      {"com.maker.app_2", true},
      {"a.b", true},
      {"com", false},
      {"com.", false},
      {".com.maker", false},
      {"com..maker", false},
      {"1com.maker", false},
      {"com.2maker", false},
      {"com.maker.app&hl=en", false},
      {"com.maker/../app", false},
      {"com.maker.app#x", false},
      {"com.maker app", false},
      {"", false},
      {"a." + std::string(253, 'b'), true},  // 255 characters
      {"a." + std::string(254, 'b'), false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsStoreIdentifier(c.id), c.valid) << "\"" << c.id << "\"";
}

// Works on bytes, not characters: each Korean syllable is three bytes in UTF-8 and becomes three
// escapes. A space turns into %20, not '+', and the hex digits are upper case.
TEST(WebAddressTest, PercentEncodingKeepsOnlyUnreservedCharacters) {
  EXPECT_EQ(PercentEncode("Kids TV&x=1/#?"), "Kids%20TV%26x%3D1%2F%23%3F");
  EXPECT_EQ(PercentEncode("a-b.c_d~e09"), "a-b.c_d~e09");
  EXPECT_EQ(PercentEncode("\xEB\xB3\x91\xEC\x9B\x90"), "%EB%B3%91%EC%9B%90");  // "병원"
  EXPECT_EQ(PercentEncode(""), "");
}

}  // namespace
