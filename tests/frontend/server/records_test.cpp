// Reply records read from the server's JSON: what counts as absent, what fails as a whole.
#include "frontend/server/records.h"
#include "harness/log_recorder.h"

#include <gtest/gtest.h>

namespace {

using Vorlin::Module::Server::InitResponse;
using Vorlin::Module::Server::LogResponse;

// Sets each group of the reply once with valid values, so that a renamed or mistyped field shows
// up here.
TEST(ReplyRecords, AFullReplyIsReadByFieldName) {
  const auto r = InitResponse::Parse(R"({"os":"android",
    "status_info":{"use_banner":1,"use_interstitial":0,"language":"korean","version":"1.2.3","version_code":42,"active":1},
    "youtube_info":{"link":"http://h/c","img":"http://h/y.png"},
    "more_info":{"view_order":2,"package":"com.a.b","apple_id":"9","icon":"http://h/i.png"},
    "event_info":[{"tbl_key":"k","event_name":"n","interval":9000000000,"event_link":"http://h/e",
                   "img_url":"http://h/e.png","btn_text":"Go","fix_date":1700000000000}],
    "popup_list":[{"view_order":3,"package":"com.c.d","apple_id":"","img_text":"T","img_url":"http://h/","img":"p.png","fix_date":5}],
    "popup_period":24,"review_preiod":3,"time":1700000000123})");
  ASSERT_TRUE(r);
  // These groups are optional, so their presence is asserted before any of them is dereferenced.
  ASSERT_TRUE(r->status_info && r->youtube_info && r->more_info && r->event_info && r->popup_list);
  EXPECT_EQ(r->status_info->version, "1.2.3");
  EXPECT_EQ(r->status_info->version_code, 42);
  EXPECT_EQ(r->youtube_info->img, "http://h/y.png");
  EXPECT_EQ(r->more_info->package, "com.a.b");
  ASSERT_EQ(r->event_info->size(), 1u);
  // Nine billion does not fit in 32 bits, so a narrower field would give another number.
  EXPECT_EQ(r->event_info->at(0).interval, 9'000'000'000) << "64-bit";
  EXPECT_EQ(r->event_info->at(0).fix_date, 1'700'000'000'000);
  ASSERT_EQ(r->popup_list->size(), 1u);
  EXPECT_EQ(r->popup_list->at(0).img, "p.png");
  EXPECT_EQ(r->popup_period, 24);
  EXPECT_EQ(r->time, 1'700'000'000'123);
}

TEST(ReplyRecords, AMemberOfTheWrongTypeCountsAsAbsentAndTheRestIsUsed) {
  // One bad member must not cost the whole reply: it falls back to empty or 0 and its neighbours
  // are still read.
  harness::LogRecorder log;
  const auto r = InitResponse::Parse(R"({"status_info":"new","youtube_info":{"link":7,"img":"http://h/y.png"},
    "more_info":null,"event_info":{"tbl_key":"x"},
    "popup_list":[1,"two",{"view_order":"first","package":"com.a.b","fix_date":1.5}],
    "popup_period":99999999999,"time":"soon"})");
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->status_info);
  EXPECT_FALSE(r->more_info);
  // An object where a list is expected is not taken as a list of one.
  EXPECT_FALSE(r->event_info);
  ASSERT_TRUE(r->youtube_info);
  EXPECT_EQ(r->youtube_info->link, "");
  EXPECT_EQ(r->youtube_info->img, "http://h/y.png");
  ASSERT_TRUE(r->popup_list);
  ASSERT_EQ(r->popup_list->size(), 1u) << "elements that are not objects are skipped";
  // The element is kept with its good package, while the text in view_order is read as 0.
  EXPECT_EQ(r->popup_list->at(0).view_order, 0);
  EXPECT_EQ(r->popup_list->at(0).package, "com.a.b");
  EXPECT_EQ(r->popup_list->at(0).fix_date, 0) << "a fraction is not an integer";
  // 99999999999 is above 2147483647 and gives 0, not a truncated number.
  EXPECT_EQ(r->popup_period, 0) << "out of int range";
  EXPECT_EQ(r->time, 0);
  // The log names the rejected field by its path, including fields inside list elements.
  EXPECT_TRUE(log.Has("reply.status_info"));
  EXPECT_TRUE(log.Has("\"popup_list.view_order\""));
}

TEST(ReplyRecords, ABodyThatIsNotAJsonObjectGivesNoRecord) {
  harness::LogRecorder log;
  // Some of these are valid JSON, such as 42, null and the array, but a record needs an object at
  // the top.
  for (const char* body : {"", "<html><body>502</body></html>", "[{}]", "\"text\"", "42", "{\"os\":\"andr", "null"}) {
    SCOPED_TRACE(body);
    EXPECT_FALSE(InitResponse::Parse(body));
    EXPECT_FALSE(LogResponse::Parse(body));
  }
  // An empty object is still a reply, just one with everything absent.
  EXPECT_TRUE(InitResponse::Parse("{}"));
  const auto log_reply = LogResponse::Parse(R"({"success":"true","data":"ok"})");
  ASSERT_TRUE(log_reply);
  EXPECT_EQ(log_reply->success, "true");
  EXPECT_EQ(log_reply->data, "ok");
}

TEST(ReplyRecords, LongListsAreCut) {
  harness::LogRecorder log;
  std::string events = "[";
  // Builds a hundred events with the keys k0 to k99, with a comma before each but the first.
  for (int i = 0; i < 100; ++i) events += std::string(i ? "," : "") + R"({"tbl_key":"k)" + std::to_string(i) + "\"}";
  events += "]";
  const auto r = InitResponse::Parse(R"({"event_info":)" + events + "}");
  ASSERT_TRUE(r && r->event_info);
  EXPECT_EQ(r->event_info->size(), Vorlin::Module::Server::kMaxReplyEntries);
  // The cut takes entries off the end, so k0 is still in front.
  EXPECT_EQ(r->event_info->front().tbl_key, "k0");
  EXPECT_TRUE(log.Has("more than"));
}

}  // namespace
