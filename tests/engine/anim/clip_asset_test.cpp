/*
 * Parses clip JSON given as text and checks what the finished asset answers: the pose of each part
 * at a frame, the sprite path table, the sequences and the default frame rate. A pose is looked up
 * by frame first and then by part index, where parts keep the order of the JSON array. Broken
 * input is checked through a LogCapture, which has to exist before the parse so that it hears the
 * messages. A file unusable as a whole gives null and one error, while a bad piece inside a good
 * file is dropped and logged.
 */
#include "engine/anim/clip_asset.h"

#include "log_capture.h"

#include <gtest/gtest.h>

namespace {

using engine::ClipPartPose;
using engine::Color;
using engine::FrameClipAsset;
using engine::LogLevel;
using engine::Vec2;

// A bear whose body bounces in "happy" and whose mouth changes per sequence.
constexpr const char* kBear = R"({
  "frameCount": 30, "frameRate": 24,
  "sequences": { "idle": [0, 11], "happy": [12, 23], "sad": [24, 29] },
  "parts": [
    { "name": "body", "sprite": "test/body",
      "keys": [ { "frame": 5, "rotation": 10 },
                { "frame": 18, "offset": [0, 0.6], "scale": [0.9, 1.2], "rotation": 30, "tint": "#ff000080" },
                { "frame": 23, "offset": [0, 0], "scale": 1, "rotation": 0, "tint": [1, 1, 1] } ] },
    { "name": "mouth", "sprite": "test/smile", "offset": [0, -0.4],
      "keys": [ { "frame": 12, "sprite": "test/grin" },
                { "frame": 20, "visible": false },
                { "frame": 27, "sprite": "test/body" } ] }
  ]
})";

// Poses are blended linearly between neighbouring keys, but only inside one sequence. Frame 21
// lies 3/5 of the way from key 18 to key 23, so y is 0.6 * 0.4 = 0.24 and rotation is 30 * 0.4 =
// 12.
TEST(FrameClipAsset, KeyedPartBlendsBetweenKeysAndStartsEachSequenceFromItsBase) {
  auto clip = FrameClipAsset::Parse(kBear, "bear.clip.json");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->FrameCount(), 30);
  EXPECT_FLOAT_EQ(clip->FrameRate(), 24);
  ASSERT_EQ(clip->PartCount(), 2);

  // Frame 15 is halfway between frame 12, where "happy" starts from the white base, and the red
  // key at 18.
  const Color half_red = Color::Lerp(Color::White(), Color::FromBytes(255, 0, 0, 128), 0.5f);
  struct Case {
    int frame;
    float y, scale_x, scale_y, rotation;
    Color tint;
  };
  const Case cases[] = {
      {0, 0, 1, 1, 0, Color::White()},
      {3, 0, 1, 1, 6, Color::White()},     // idle: 0 -> 10 degrees over frames 0..5
      {11, 0, 1, 1, 10, Color::White()},   // the last idle key holds; no blend into "happy"
      {12, 0, 1, 1, 0, Color::White()},    // "happy" starts from the base pose
      {15, 0.3f, 0.95f, 1.1f, 15, half_red},
      {18, 0.6f, 0.9f, 1.2f, 30, Color::FromBytes(255, 0, 0, 128)},
      {21, 0.24f, 0.96f, 1.08f, 12, Color::Lerp(Color::FromBytes(255, 0, 0, 128), Color::White(), 0.6f)},
      {23, 0, 1, 1, 0, Color::White()},
      {24, 0, 1, 1, 0, Color::White()},    // "sad" has no keys of its own
  };
  for (const Case& c : cases) {
    const ClipPartPose& body = clip->Poses(c.frame)[0];
    SCOPED_TRACE(c.frame);
    EXPECT_NEAR(body.offset.x, 0, 1e-5);
    EXPECT_NEAR(body.offset.y, c.y, 1e-5);
    EXPECT_NEAR(body.scale.x, c.scale_x, 1e-5);
    EXPECT_NEAR(body.scale.y, c.scale_y, 1e-5);
    EXPECT_NEAR(body.rotation, c.rotation, 1e-4);
    // Red is 1 in every expected tint and blue equals green, so green and alpha carry all that
    // changes.
    EXPECT_NEAR(body.tint.g, c.tint.g, 1e-5);
    EXPECT_NEAR(body.tint.a, c.tint.a, 1e-5);
  }
}

TEST(FrameClipAsset, SpriteAndVisibilitySwitchAtTheirKeysAndResetPerSequence) {
  auto clip = FrameClipAsset::Parse(kBear, "bear.clip.json");
  ASSERT_TRUE(clip);
  const auto& paths = clip->SpritePaths();
  ASSERT_EQ(paths.size(), 3u);  // body, smile, grin: a path used twice is listed once
  // The return type is spelled out because the two branches yield a literal and a std::string.
  // Drawn() is asked before the index is used, so a hidden mouth needs no path.
  auto sprite_at = [&](int frame) -> std::string {
    const ClipPartPose& mouth = clip->Poses(frame)[1];
    if (!mouth.Drawn()) return "hidden";
    return paths[static_cast<size_t>(mouth.sprite)];
  };
  struct Case {
    int frame;
    const char* want;
  };
  // Sprite and visibility are held from their key on, never blended. The mouth hidden at 20 stays
  // hidden to the end of "happy" and is back with its base sprite at 24, where "sad" begins.
  const Case cases[] = {{0, "test/smile"},  {11, "test/smile"}, {12, "test/grin"}, {19, "test/grin"},
                        {20, "hidden"},     {23, "hidden"},     {24, "test/smile"}, {27, "test/body"},
                        {-5, "test/smile"}, {99, "test/body"}};  // out-of-range frames clamp
  for (const Case& c : cases) EXPECT_EQ(sprite_at(c.frame), c.want) << "frame " << c.frame;
  EXPECT_EQ(clip->Poses(13)[1].offset, Vec2(0, -0.4f));  // the base offset under a sprite swap
}

TEST(FrameClipAsset, FindsSequencesByExactName) {
  auto clip = FrameClipAsset::Parse(kBear, "bear.clip.json");
  ASSERT_TRUE(clip);
  const auto* happy = clip->FindSequence("happy");
  ASSERT_TRUE(happy);
  EXPECT_EQ(happy->first, 12);
  // Both ends of a range belong to it: 23 - 12 + 1 = 12 frames.
  EXPECT_EQ(happy->Length(), 12);
  EXPECT_EQ(clip->FindSequence("Happy"), nullptr);
  EXPECT_EQ(clip->Sequences().front().name, "idle");  // authored order is kept
}

TEST(FrameClipAsset, MalformedFileLogsAnErrorAndYieldsNull) {
  // In order: no text, cut-off JSON, a top level that is not an object, and then a frameCount that
  // is absent, zero, a string, a fraction and too large.
  const char* cases[] = {
      "",
      "{ \"frameCount\": 3",
      "[1, 2]",
      "{}",
      R"({"frameCount": 0})",
      R"({"frameCount": "ten"})",
      R"({"frameCount": 2.5})",
      R"({"frameCount": 20000})",
  };
  for (const char* text : cases) {
    // A fresh capture for each text starts the count at zero, so exactly one error per file can be
    // asked for.
    anim_test::LogCapture log;
    EXPECT_EQ(FrameClipAsset::Parse(text, "broken.clip.json"), nullptr) << text;
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << text << "\n" << log.All();
    EXPECT_TRUE(log.Has("broken.clip.json")) << text;
  }
}

TEST(FrameClipAsset, BadPiecesAreSkippedWithAWarningNamingTheirPlace) {
  anim_test::LogCapture log;
  // The clip has frames 0 to 3, so sequence "a" and the key at frame 7 reach outside it. The other
  // faults are a misspelt field, wrong types, a key with no frame, an offset with one number and
  // an unknown field.
  auto clip = FrameClipAsset::Parse(R"({
    "frameCount": 4, "frameRat": 30,
    "sequences": { "a": [0, 9], "b": [1, 2], "c": "x" },
    "parts": [
      { "sprite": 5 },
      "nope",
      { "name": "ok", "sprite": "s",
        "keys": [ { "frame": 7, "offset": [1, 1] }, { "offset": [1, 1] },
                  { "frame": 2, "offset": [1], "rotation": 45, "wobble": 1 } ] }
    ]
  })", "partly.clip.json");
  ASSERT_TRUE(clip);
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.All();
  // Places are numbered as in the file, so the third part is parts[2] even though the second one
  // is dropped.
  for (const char* place : {"frameRat", "sequences.a", "sequences.c", "parts[0]", "parts[1]", "parts[2].keys[0]",
                            "parts[2].keys[1]", "parts[2].keys[2]: \"offset\"", "wobble"}) {
    EXPECT_TRUE(log.Has(place)) << place << "\n" << log.All();
  }
  ASSERT_EQ(clip->Sequences().size(), 1u);
  EXPECT_EQ(clip->Sequences()[0].name, "b");
  // The part with the bad sprite keeps its slot with sprite -1, and only the entry that is no
  // object at all disappears. That puts "ok" at index 1.
  ASSERT_EQ(clip->PartCount(), 2);
  EXPECT_EQ(clip->Poses(0)[0].sprite, -1);
  // What was valid in the bad key still counts; frame 1 starts sequence "b" from the base.
  const float rotations[] = {0, 0, 45, 45};
  for (int f = 0; f < 4; ++f) EXPECT_FLOAT_EQ(clip->Poses(f)[1].rotation, rotations[f]) << f;
}

TEST(FrameClipAsset, MissingFileLogsAndYieldsNull) {
  anim_test::LogCapture log;
  EXPECT_EQ(FrameClipAsset::LoadFile("/nonexistent/dir/none.clip.json"), nullptr);
  EXPECT_TRUE(log.Has("none.clip.json"));
}

TEST(FrameClipAsset, ClipWithoutPartsHasNoPoses) {
  auto clip = FrameClipAsset::Parse(R"({"frameCount": 8})", "bare.clip.json");
  ASSERT_TRUE(clip);
  // With no frameRate in the file the clip runs at 24.
  EXPECT_FLOAT_EQ(clip->FrameRate(), 24);
  EXPECT_TRUE(clip->Poses(3).empty());
}

}  // namespace
