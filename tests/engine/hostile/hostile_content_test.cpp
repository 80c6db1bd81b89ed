// Hostile content: files made to exhaust the stack, the memory or the frame. Every case must end
// with its error line naming the file, the rest of the scene loaded (the "Sentinel" object
// beside the bad one), and no crash or hang. The files are made in memory, not committed.
#include "engine/content_limits.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/xml.h"
#include "harness/headless_world.h"
#include "harness/scratch_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

harness::HeadlessWorldOptions Roots(std::vector<fs::path> roots) {
  harness::HeadlessWorldOptions options;
  options.contentRoots = std::move(roots);
  return options;
}

struct Files {
  std::string scene;                                   // scenes/Hostile.json, without the sentinel
  std::vector<std::pair<std::string, std::string>> resources;  // path under resources/ -> text
};

// Wraps leaf in depth objects, each the sole child of the one outside it. Nested(2, X) gives two
// openers, X, then two closers. It builds the text in a loop, so a depth of 10,000 costs the test
// itself no stack.
std::string Nested(int depth, const std::string& leaf) {
  std::string open, close;
  open.reserve(size_t(depth) * 40);
  for (int i = 0; i < depth; ++i) {
    open += R"({"name": "n", "children": [)";
    close += "]}";
  }
  return open + leaf + close;
}

// Joins count copies with ", ", so Repeat("a", 3) gives "a, a, a" and a count of 0 gives an empty
// string. The reserve allows two extra characters per item for the separator, which avoids
// repeated growth with large counts.
std::string Repeat(const std::string& item, size_t count) {
  std::string out;
  out.reserve(count * (item.size() + 2));
  for (size_t i = 0; i < count; ++i) out += (i ? ", " : "") + item;
  return out;
}

// The sentinel comes after the given objects, so finding it shows that loading went on past the
// bad one. The objects text must not be empty, or the array would start with a comma.
std::string Scene(const std::string& objects) {
  return R"({"objects": [)" + objects + R"(, {"name": "Sentinel"}]})";
}

std::string Shape(const std::string& shapes) {
  return R"({"size": [64, 64], "shapes": [)" + shapes + "]}";
}

std::string WithSprite(const std::string& path) {
  return R"({"name": "Bad", "components": [{"SpriteRenderer": {"sprite": ")" + path + R"("}}]})";
}

// The path is given without its ending: "h/seq" is served by resources/h/seq.clip.json, just as
// sprite paths leave out ".shape.json".
std::string WithClip(const std::string& path) {
  return R"({"name": "Bad", "components": [{"MeshRenderer": {}}, {"FrameClip": {"clip": ")" + path + R"("}}]})";
}

// Sequences get distinct names, "s0", "s1" and so on, because repeated names in one object could
// collapse into a single member and miss the limit being tested.
std::string Clip(int frames, size_t parts, size_t sequences) {
  std::string seq;
  for (size_t i = 0; i < sequences; ++i) seq += (i ? ", " : "") + ("\"s" + std::to_string(i) + "\": [0, 0]");
  return R"({"frameCount": )" + std::to_string(frames) + R"(, "sequences": {)" + seq + R"(}, "parts": [)" +
         Repeat(R"({"offset": [0, 0]})", parts) + "]}";
}

struct Case {
  const char* name;
  // A function rather than ready-made text, so the large strings are built when their own case
  // runs and not all at start-up.
  std::function<Files()> make;
  const char* line;       // what the error line says
  bool restLoads = true;  // false where the limit is on the whole scene
};

// Each case is meant to reach one particular limit, and its line is matched as part of a logged
// line. Where two limits lie close, the size picks between them: 200,000 sequences break the
// 10,000-member limit of any object, while 5,000 pass that and break the limit of 1,000 sequences.
// The clip of 10,000 frames and 20,000 parts is about the product, 200,000,000 part poses from a
// small file.
const Case kCases[] = {
    {"a chain of 10,000 children in a scene",
     [] { return Files{Scene(Nested(10000, R"({"name": "leaf"})")), {}}; },
     "objects nest deeper than 100 levels"},
    {"100,000 nested arrays in a field",
     [] {
       // The arrays are closed properly, so the text is well-formed JSON and depth is its fault.
       // At 100,000 levels, a parser that recursed per level without a limit could run out of
       // stack.
       return Files{Scene(R"({"name": "Bad", "components": [{"SpriteRenderer": {"sortingOrder": )" +
                          std::string(100000, '[') + std::string(100000, ']') + "}}]}"),
                    {}};
     },
     "values nest deeper than 512 levels"},
    {"a chain of 10,000 children in a template",
     [] {
       return Files{Scene(R"({"template": "Deep"})"),
                    {{"Deep.json", R"({"objects": [)" + Nested(10000, R"({"name": "leaf"})") + "]}"}}};
     },
     "objects nest deeper than 100 levels"},
    {"a template that contains itself twice",
     [] {
       // Two self-references double the work at each level, so a depth limit alone would come too
       // late: 30 levels would already mean about a billion instances.
       return Files{Scene(R"({"template": "Twice"})"),
                    {{"Twice.json", R"({"objects": [{"name": "T", "children": [{"template": "Twice"},
                                       {"template": "Twice"}]}]})"}}};
     },
     "template \"Twice\" contains itself"},
    {"two templates that contain each other four times over",
     [] {
       // Neither file names itself, so the loop shows only along the chain being expanded: A, then
       // B, then A again. With four references each way, unchecked expansion would grow fourfold
       // per level.
       const std::string four = Repeat(R"({"template": "B"})", 4), back = Repeat(R"({"template": "A"})", 4);
       return Files{Scene(R"({"template": "A"})"),
                    {{"A.json", R"({"objects": [{"name": "A", "children": [)" + four + "]}]}"},
                     {"B.json", R"({"objects": [{"name": "B", "children": [)" + back + "]}]}"}}};
     },
     "contains itself (A.json > B.json > A.json)"},
    {"200,000 children in a scene",
     [] { return Files{Scene(R"({"name": "Many", "children": [)" + Repeat(R"({"name": "c"})", 200000) + "]}"), {}}; },
     "200000 children, more than 10000"},
    {"60,000 objects in a scene",
     [] {
       // Six parents with 9,999 children each make 60,000 objects. Each parent stays under the
       // 10,000-child limit, so the limit of 50,000 for the whole scene is the one reached. That
       // is why this case does not expect the sentinel.
       const std::string parent = R"({"name": "P", "children": [)" + Repeat(R"({"name": "c"})", 9999) + "]}";
       return Files{Scene(Repeat(parent, 6)), {}};
     },
     "more than 50000 objects", false},
    {"200,000 children in a template",
     [] {
       return Files{Scene(R"({"template": "Wide"})"),
                    {{"Wide.json", R"({"objects": [{"name": "W", "children": [)" +
                                       Repeat(R"({"name": "c"})", 200000) + "]}]}"}}};
     },
     "200000 children, more than 10000"},
    {"a shape sprite of 400,000 circles",
     [] {
       return Files{Scene(WithSprite("h/circles")),
                    {{"h/circles.shape.json",
                      Shape(Repeat(R"({"type": "circle", "center": [0, 0], "radius": 2, "fill": "#ff0000"})", 400000))}}};
     },
     "circles.shape.json: "},  // too big a file, or too many shapes: either way named
    {"a shape sprite of 3,000 circles",
     [] {
       return Files{Scene(WithSprite("h/circles")),
                    {{"h/circles.shape.json",
                      Shape(Repeat(R"({"type": "circle", "center": [0, 0], "radius": 2, "fill": "#ff0000"})", 3000))}}};
     },
     "3000 shapes, more than 2000"},
    {"a polygon of 1,000,000 points",
     [] {
       return Files{Scene(WithSprite("h/poly")),
                    {{"h/poly.shape.json",
                      Shape(R"({"type": "polygon", "fill": "#ff0000", "points": [)" + Repeat("[1, 2]", 1000000) +
                            "]}")}}};
     },
     "1000000 points, more than 10000"},
    {"shape numbers out of range",
     [] {
       // Five shapes hold numbers far outside the range, including 1e39, which is too large for a
       // float. The expected line checks the range message, and the run as a whole shows that no
       // value causes a crash or a hang.
       return Files{Scene(WithSprite("h/huge")),
                    {{"h/huge.shape.json",
                      Shape(R"({"type": "circle", "radius": 3, "outline": "#000000", "outlineWidth": 4294967296},
                               {"type": "circle", "center": [1e20, 0], "radius": 3},
                               {"type": "circle", "radius": 1e30},
                               {"type": "roundedRect", "size": [1e39, 1e39]},
                               {"type": "star", "outerRadius": 3, "points": 1e30})")}}};
     },
     "must be a number from -8192 to 8192"},
    {"a clip of 200,000 sequences",
     [] { return Files{Scene(WithClip("h/seq")), {{"h/seq.clip.json", Clip(2, 1, 200000)}}}; },
     "seq.clip.json: an object of 200000 members, more than the 10000 one may hold"},
    {"a clip of 5,000 sequences",
     [] { return Files{Scene(WithClip("h/seq")), {{"h/seq.clip.json", Clip(2, 1, 5000)}}}; },
     "5000 sequences, more than 1000"},
    {"a clip of 10,000 frames and 20,000 parts",
     [] { return Files{Scene(WithClip("h/poses")), {{"h/poses.clip.json", Clip(10000, 20000, 0)}}}; },
     "20000 parts over 10000 frames"},
    {"a clip whose sprite is missing",
     [] {
       return Files{Scene(WithClip("h/lost")),
                    {{"h/lost.clip.json", R"({"frameCount": 1, "parts": [{"sprite": "h/nowhere"}]})"}}};
     },
     "lost.clip.json: sprite \"h/nowhere\" is missing"},
};

class HostileContent : public ::testing::TestWithParam<Case> {};

// Writes the case's files to a scratch directory, loads the scene, runs two frames, then checks
// the sentinel, the expected error and the length of each error line. Last, it loads the scene
// again so that freeing the first copy is timed too.
TEST_P(HostileContent, EndsWithItsErrorAndTheRestLoads) {
  const Case& c = GetParam();
  harness::ScratchDir dir("hp-hostile");
  Files files = c.make();
  auto write = [&](const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  };
  write(dir / "scenes" / "Hostile.json", files.scene);
  for (auto& [path, text] : files.resources) write(dir / "resources" / path, text);

  harness::HeadlessWorld world(Roots({dir.Path(), fs::path(HP_CONTENT_DIR)}));
  // The clock starts after the files are written, so generating them is not counted against the
  // limit.
  const auto start = std::chrono::steady_clock::now();
  // Loading must report success even for a scene with bad content, including one over the
  // whole-scene limit.
  ASSERT_TRUE(world.LoadScene("Hostile"));
  world.RunFrames(2);
  if (c.restLoads) {
    EXPECT_NE(engine::GameObject::Find("Sentinel"), nullptr) << c.name;
  }
  if (*c.line) {
    // The dump is cut to 4,000 characters because a hostile case may log a great deal.
    EXPECT_TRUE(world.Log().Has(c.line)) << c.name << "\n" << world.Log().Dump().substr(0, 4000);
  }
  for (const std::string& line : world.Log().Errors())
    EXPECT_LT(line.size(), 2000u) << c.name << ": an error line quotes too much";
  // Unloading is part of the case: freeing must not take longer than building.
  engine::SceneManager::LoadScene("Hostile");
  world.RunFrames(1);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // A generous bound, meant to catch runaway growth and not to measure speed.
  EXPECT_LT(seconds, 30.0) << c.name;
}

// GoogleTest accepts only letters, digits and underscores in parameter names, so other characters
// become underscores: "60,000 objects in a scene" becomes "60_000_objects_in_a_scene". The results
// must also be unique, so two case names may not differ in punctuation alone. The cast matters
// because isalnum is undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Cases, HostileContent, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
});

TEST(HostileContentLines, AHugeNameIsQuotedShort) {
  harness::ScratchDir dir("hp-hostile");
  const std::string huge(50u << 20, 'x');
  fs::create_directories(dir / "scenes");
  std::ofstream(dir / "scenes" / "Hostile.json", std::ios::binary)
      << Scene(R"({"name": "Bad", "components": [{")" + huge.substr(0, 8u << 20) + R"(": {}}]})");
  harness::HeadlessWorld world(Roots({dir.Path()}));
  ASSERT_TRUE(world.LoadScene("Hostile"));
  ASSERT_EQ(world.Log().Errors().size(), 1u);
  EXPECT_LT(world.Log().Errors()[0].size(), 1000u);
  EXPECT_NE(engine::GameObject::Find("Sentinel"), nullptr);
}

TEST(HostileContentLines, ABadTemplateIsToldOnceForAllItsInstances) {
  harness::ScratchDir dir("hp-hostile");
  fs::create_directories(dir / "scenes");
  fs::create_directories(dir / "resources");
  std::ofstream(dir / "resources" / "Odd.json") << R"({"objects": [{"name": "O", "components": [{"NoSuchThing": {}}]}]})";
  // Five instances share one template whose component type is unknown. The fault lies in the
  // template file, so it is reported once and not once per instance.
  std::ofstream(dir / "scenes" / "Hostile.json") << Scene(Repeat(R"({"template": "Odd"})", 5));
  harness::HeadlessWorld world(Roots({dir.Path()}));
  ASSERT_TRUE(world.LoadScene("Hostile"));
  EXPECT_EQ(world.Log().Count("component \"NoSuchThing\" is unknown"), 1) << world.Log().Dump();
}

TEST(HostileContentLines, XmlNestedPastTheLimitIsRefused) {
  const int depth = 100000;
  std::string text;
  // Each level adds seven characters, "<a>" and "</a>", so eight per level is enough to avoid
  // regrowth.
  text.reserve(size_t(depth) * 8);
  for (int i = 0; i < depth; ++i) text += "<a>";
  for (int i = 0; i < depth; ++i) text += "</a>";
  harness::LogRecorder log;
  // Elements are balanced, so depth is the reason for refusal. Parse gives a false result and logs
  // the file name it was passed.
  EXPECT_FALSE(engine::XmlDocument::Parse(text, "words.xml"));
  EXPECT_TRUE(log.Has("words.xml: elements nest deeper than 512 levels")) << log.Dump();
}

}  // namespace

namespace {

// Uses the steady clock, which a change of system time does not affect.
double SecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Freeing n siblings used to search each from the front of the list: minutes for a million.
TEST(HostileContentFreeing, ManySiblingsAndManyRootsAreFreedInLinearTime) {
  harness::ScratchDir dir("hp-hostile");
  fs::create_directories(dir / "scenes");
  std::ofstream(dir / "scenes" / "Empty.json") << R"({"objects": [{"name": "Sentinel"}]})";
  harness::HeadlessWorld world(Roots({dir.Path()}));
  // At this count a front-to-back search per sibling would take about 45 billion steps (300,000
  // squared, halved), far beyond the ten-second bound, while linear work fits easily.
  constexpr int kCount = 300000;
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  for (int i = 0; i < kCount; ++i) engine::GameObject::Create("child")->transform()->SetParent(parent->transform());
  // The frame after Destroy is inside the timed block, so destruction carried out during the frame
  // is counted as well.
  EXPECT_LT(SecondsOf([&] {
              engine::Destroy(parent);
              world.RunFrames(1);
            }),
            10.0);
  for (int i = 0; i < kCount; ++i) engine::GameObject::Create("root");
  // The roots have no common parent, so replacing the scene is what frees them. ASSERT_TRUE works
  // here because the lambda returns void; on failure it leaves the lambda alone, and the test goes
  // on.
  EXPECT_LT(SecondsOf([&] { ASSERT_TRUE(world.LoadScene("Empty")); }), 10.0);
  EXPECT_EQ(engine::GameObject::Find("root"), nullptr);
}

}  // namespace
