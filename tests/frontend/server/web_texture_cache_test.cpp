// The remote picture caches against the fixture server: answers from memory, failures not kept,
// and the limits on what a picture may be.
#include "engine/render/texture.h"
#include "frontend/server/web_texture_cache.h"
#include "online_world.h"

namespace online_test {
namespace {

// What one request came back with. The callback sets all three fields together, so a null texture
// with done true means answered without a picture, not still waiting.
struct Answer {
  bool done = false;
  bool usedCache = false;
  std::shared_ptr<engine::Texture> texture;
};

class CacheTest : public OnlineTest {
 protected:
  // maxCacheBytes is static and outlives each test, so the small limit set by the size test would
  // otherwise carry over into later ones. The destructor runs even when an ASSERT ends a test
  // early.
  ~CacheTest() override { frontend_detail::TextureStore::maxCacheBytes = 64u << 20; }

  // Runs no frame, so the caller can tell a callback made inside GetTexture from a later one. The
  // callback writes through a reference, so the Answer has to outlive the request.
  void Ask(const std::string& url, Answer& a) {
    WebTextureCacheV2::Instance()->GetTexture(url, [&a](bool used, std::shared_ptr<engine::Texture> t) {
      a = {true, used, std::move(t)};
    });
  }
  Answer Fetch(const std::string& url) {
    Answer a;
    Ask(url, a);
    // EXPECT, because gtest's ASSERT macros do not compile in a function that returns a value.
    EXPECT_TRUE(world->PumpUntil([&] { return a.done; }, 5s, url));
    return a;
  }
};

TEST_F(CacheTest, ASecondRequestIsAnsweredFromMemoryInTheSameFrame) {
  const std::string url = promo.Server().Url("/img/ev1.png");
  const Answer first = Fetch(url);
  ASSERT_TRUE(first.texture);
  EXPECT_FALSE(first.usedCache);
  EXPECT_EQ(first.texture->Width(), 480);

  Answer second;
  Ask(url, second);
  ASSERT_TRUE(second.done) << "no frame passed";
  EXPECT_TRUE(second.usedCache);
  EXPECT_EQ(second.texture, first.texture);
  EXPECT_EQ(promo.Server().HitCount("/img/ev1.png"), 1u);

  Answer empty;
  Ask("", empty);
  ASSERT_TRUE(empty.done);
  EXPECT_TRUE(empty.usedCache);
  EXPECT_FALSE(empty.texture);
}

TEST_F(CacheTest, AFailedDownloadIsNotKeptSoALaterRequestTriesAgain) {
  const std::string url = promo.Server().Url("/img/late.png");
  const Answer missing = Fetch(url);
  EXPECT_FALSE(missing.texture);
  EXPECT_FALSE(missing.usedCache);
  EXPECT_TRUE(world->Log().Has(url + " : "));

  // The picture is put in place only after the first request has failed. The hit count of 2 below
  // shows that the failure was not replayed from memory.
  promo.Server().Reply("/img/late.png", harness::FixtureReply::Bytes(harness::PlaceholderPng(64, 64, 0x336699), "image/png"));
  const Answer later = Fetch(url);
  ASSERT_TRUE(later.texture);
  EXPECT_EQ(promo.Server().HitCount("/img/late.png"), 2u);
}

TEST_F(CacheTest, PicturesOutsideTheLimitsAreRefused) {
  // A JPEG-sized lie, a picture of another format, a body over 4 MiB and a header claiming 8192 px.
  promo.Server().Reply("/img/text.png", harness::FixtureReply::Bytes("<html>not a picture</html>", "image/png"));
  // 5u << 20 is 5,242,880 bytes, above the limit of 4,194,304.
  promo.Server().Reply("/img/big.png", harness::FixtureReply::Bytes(std::string(5u << 20, 'x'), "image/png"));
  promo.Server().Reply("/img/pic.bmp", harness::FixtureReply::Bytes(std::string("BM") + std::string(200, '\0'), "image/bmp"));
  struct Case {
    const char* what;
    std::string url;
  };
  const Case cases[] = {{"html", promo.Server().Url("/img/text.png")},
                        {"over 4 MiB", promo.Server().Url("/img/big.png")},
                        {"bmp", promo.Server().Url("/img/pic.bmp")},
                        {"8192 x 8192", promo.Server().Url(std::string(harness::PromoFixture::kHugePicture))},
                        {"file", "file:///etc/passwd"},
                        {"javascript", "javascript:alert(1)"},
                        {"no host", "http:///img/ev1.png"}};
  // A refusal still has to call back: Fetch fails the case when no answer comes within 5 s.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Answer a = Fetch(c.url);
    EXPECT_FALSE(a.texture);
  }
  EXPECT_EQ(WebTextureCacheV2::Instance()->Store().Count(), 0u);
}

// One picture takes 480 * 320 * 4 = 614,400 bytes and the limit is 614,500, while two would need
// 1,228,800. The newcomer is left out and the first picture stays, so nothing is evicted to make
// room.
TEST_F(CacheTest, TheCacheStopsGrowingAtItsSize) {
  // Room for one 480 x 320 picture.
  frontend_detail::TextureStore::maxCacheBytes = 480 * 320 * 4 + 100;
  const Answer first = Fetch(promo.Server().Url("/img/a.png"));
  const Answer second = Fetch(promo.Server().Url("/img/b.png"));
  ASSERT_TRUE(first.texture && second.texture) << "the caller still gets the picture";
  auto& store = WebTextureCacheV2::Instance()->Store();
  EXPECT_EQ(store.Count(), 1u);
  EXPECT_LE(store.CachedBytes(), frontend_detail::TextureStore::maxCacheBytes);
  EXPECT_FALSE(store.Cached(promo.Server().Url("/img/b.png")));
}

TEST_F(CacheTest, TheOlderCachesAnswerAndLogTheirOwnWay) {
  std::shared_ptr<engine::Texture> plain;
  bool plainDone = false;
  WebTextureCache::Instance()->GetTexture(promo.Server().Url("/img/icon.png"), [&](std::shared_ptr<engine::Texture> t) {
    plain = std::move(t);
    plainDone = true;
  });
  ASSERT_TRUE(world->PumpUntil([&] { return plainDone; }, 5s, "the older cache"));
  EXPECT_TRUE(plain);

  bool moduleDone = false;
  // moduleDone turns true only for a null texture, so a picture arriving here would run into the
  // timeout and fail the test.
  Vorlin::Module::Server::WebTextureCache::Instance()->GetTexture(
      promo.Server().Url("/img/none.png"), [&](bool, std::shared_ptr<engine::Texture> t) { moduleDone = !t; });
  ASSERT_TRUE(world->PumpUntil([&] { return moduleDone; }, 5s, "the module cache"));
  EXPECT_TRUE(world->Log().Contains(promo.Server().Url("/img/none.png") + " : ", engine::LogLevel::Error));
}

}  // namespace
}  // namespace online_test
