// Colours, alpha and fades of every renderer kind, and FadeChildren's one callback.
#include <functional>

#include "engine/anim/frame_clip.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "toolkit_fixture.h"

namespace toolkittest {
namespace {

using engine::Color;

// One drawn thing of each kind the toolkit knows, read back as the colour it shows.
struct Kind {
  const char* name;
  // Hands the new component back as the base type. The color and fade functions of the same entry
  // cast it down unchecked, so they must be given a component made by their own add.
  std::function<engine::Component*(engine::GameObject*)> add;
  std::function<Color(engine::Component*)> color;
  std::function<void(engine::Component*, float, float)> fade;
};

// The order is relied upon: the setter test lists its expected results by position and picks kinds
// by index, so a new kind or a new order means changing that test too.
const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      {"sprite", [](engine::GameObject* g) -> engine::Component* { return g->AddComponent<engine::SpriteRenderer>(); },
       [](engine::Component* c) { return static_cast<engine::SpriteRenderer*>(c)->color; },
       [](engine::Component* c, float a, float d) { VEM::Fade(static_cast<engine::SpriteRenderer*>(c), a, d); }},
      {"image", [](engine::GameObject* g) -> engine::Component* { return g->AddComponent<engine::ui::Image>(); },
       [](engine::Component* c) { return static_cast<engine::ui::Image*>(c)->color; },
       [](engine::Component* c, float a, float d) { VEM::Fade(static_cast<engine::ui::Image*>(c), a, d); }},
      {"text",
       [](engine::GameObject* g) -> engine::Component* {
         auto* text = g->AddComponent<engine::ui::Text>();
         // Sets a known start of full alpha and red 1, which the fade checks assume. The skeleton
         // and the clip get white for the same reason.
         text->color = Color::White();
         return text;
       },
       [](engine::Component* c) { return static_cast<engine::ui::Text*>(c)->color; },
       [](engine::Component* c, float a, float d) { VEM::Fade(static_cast<engine::ui::Text*>(c), a, d); }},
      {"skeleton",
       [](engine::GameObject* g) -> engine::Component* {
         auto* s = g->AddComponent<engine::SkeletonAnimation>();
         s->color = Color::White();
         return s;
       },
       [](engine::Component* c) { return static_cast<engine::SkeletonAnimation*>(c)->GetColor(); },
       [](engine::Component* c, float a, float d) { VEM::Fade(static_cast<engine::SkeletonAnimation*>(c), a, d); }},
      {"clip",
       [](engine::GameObject* g) -> engine::Component* {
         auto* clip = g->AddComponent<engine::FrameClip>();
         clip->SetTint(Color::White());
         return clip;
       },
       [](engine::Component* c) { return static_cast<engine::FrameClip*>(c)->tint; },
       [](engine::Component* c, float a, float d) { VEM::Fade(static_cast<engine::FrameClip*>(c), a, d); }},
      {"line", [](engine::GameObject* g) -> engine::Component* { return g->AddComponent<engine::LineRenderer>(); },
       [](engine::Component* c) { return static_cast<engine::LineRenderer*>(c)->endColor; },
       [](engine::Component* c, float a, float d) { VEM::Fade(static_cast<engine::LineRenderer*>(c), a, d); }},
  };
  return kinds;
}

TEST_F(ToolkitTest, EveryRendererKindFadesItsAlphaAndKeepsItsColour) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    engine::Component* c = kind.add(Make(kind.name));
    kind.fade(c, 0.2f, 1);
    // The fade lasts 1 s, or 30 frames. Halfway the alpha must lie strictly between 0.2 and 1,
    // which rules out a jump at either end; frame 31 is past the finish.
    Frames(15);
    EXPECT_GT(kind.color(c).a, 0.2f);
    EXPECT_LT(kind.color(c).a, 1.0f);
    Frames(16);
    EXPECT_NEAR(kind.color(c).a, 0.2f, 1e-5f);
    // Red stands in for the colour: it started at 1 and a fade may change the alpha alone.
    EXPECT_EQ(kind.color(c).r, 1.0f);
  }
}

TEST_F(ToolkitTest, AFadeOfNoLengthSetsTheAlphaAndStartsNoTween) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    engine::Component* c = kind.add(Make(kind.name));
    kind.fade(c, 0.3f, 0);
    // Checked without running a frame, so a length of 0 has to take effect inside the call itself.
    EXPECT_EQ(kind.color(c).a, 0.3f);
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
  }
}

TEST_F(ToolkitTest, AlphaAndColourSettersReachTheirKindsOnly) {
  // Per kind in Kinds() order (sprite, image, text, skeleton, clip, line): whether it changes.
  struct Case {
    const char* what;
    std::function<void(engine::GameObject*)> apply;
    std::vector<bool> changed;
    // Whether the setter also reaches descendants, or stops at the components of the object it is
    // given.
    bool wholeTree;
  };
  // All three apply an alpha of 0.5, a value no component starts with, so one comparison serves to
  // detect a change in each case.
  const Case cases[] = {
      {"SetAlpha", [](engine::GameObject* g) { VEM::SetAlpha(g, 0.5f); }, {1, 1, 0, 0, 1, 0}, false},
      {"SetChildrenAlpha", [](engine::GameObject* g) { VEM::SetChildrenAlpha(g, 0.5f); }, {1, 1, 0, 1, 1, 0}, true},
      {"ColorChildren", [](engine::GameObject* g) { VEM::ColorChildren(g, Color{1, 0, 0, 0.5f}); },
       {1, 1, 1, 0, 1, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One of each kind on the object itself, and one of each under an inactive child.
    engine::GameObject* root = Make("Root");
    engine::GameObject* child = Make("Child", root);
    // The nested set hangs under an inactive object: the two setters for the whole tree must reach
    // components there as well.
    child->SetActive(false);
    std::vector<engine::Component*> own, nested;
    for (const Kind& kind : Kinds()) {
      own.push_back(kind.add(Make(kind.name, root)));
      nested.push_back(kind.add(Make(kind.name, child)));
    }
    // SetAlpha looks at the object's own components: move its kinds onto the root.
    if (!c.wholeTree) {
      // 0, 1 and 4 are sprite, image and clip, the kinds SetAlpha is expected to change. The
      // replaced entries point to new components on the root; the other three stay on its
      // children.
      for (size_t k : {0u, 1u, 4u}) own[k] = Kinds()[k].add(root);
    }
    c.apply(root);
    for (size_t k = 0; k < Kinds().size(); ++k) {
      SCOPED_TRACE(Kinds()[k].name);
      EXPECT_EQ(Kinds()[k].color(own[k]).a == 0.5f, bool(c.changed[k]));
      // A nested component changes only if its kind is covered and the setter walks the whole
      // tree.
      EXPECT_EQ(Kinds()[k].color(nested[k]).a == 0.5f, c.changed[k] && c.wholeTree);
    }
    // Clears the tree before the next case builds another under the same names.
    engine::Destroy(root);
  }
}

TEST_F(ToolkitTest, FadeChildrenCallsBackOnceWhenTheWholeTreeHasFaded) {
  engine::GameObject* root = Make("Character");
  std::vector<engine::SpriteRenderer*> sprites;
  // Five sprites and a caption make six things to fade, which must still add up to a single
  // callback.
  for (int i = 0; i < 5; ++i) sprites.push_back(Make("Part" + std::to_string(i), root)->AddComponent<engine::SpriteRenderer>());
  auto* caption = Make("Caption", root)->AddComponent<engine::ui::Text>();
  int calls = 0;
  RunInFrame([&] { VEM::FadeChildren(root, 0, 1, [&] { ++calls; }); });
  // 28 frames end just before the fade of 1 s does, and two more complete it, so the callback
  // can't come early.
  Frames(28);
  EXPECT_EQ(calls, 0);
  Frames(2);
  EXPECT_EQ(calls, 1);
  // Another full fade length, to catch a second callback from one of the other parts.
  Frames(30);
  EXPECT_EQ(calls, 1);
  for (auto* s : sprites) EXPECT_EQ(s->color.a, 0.0f);
  EXPECT_EQ(caption->color.a, 0.0f);
}

TEST_F(ToolkitTest, ALaterFadeChildrenDropsTheEarlierCallbackButNotItsLineFades) {
  engine::GameObject* root = Make("Prop");
  auto* sprite = root->AddComponent<engine::SpriteRenderer>();
  auto* line = Make("Rope", root)->AddComponent<engine::LineRenderer>();
  int calls = 0;
  VEM::FadeChildren(root, 0, 1, [&] { ++calls; });
  Frames(10);
  // Takes over the sprite and cancels the first callback along with the first call's tagged
  // tweens. The line's fade has no tag and can't be cancelled this way: it runs to frame 30,
  // whereas the second call ends at 10 + 15 = 25, so the earlier fade writes last and leaves the
  // line at 0.
  VEM::FadeChildren(root, 1, 0.5f);
  Frames(60);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(sprite->color.a, 1.0f);
  EXPECT_EQ(line->startColor.a, 0.0f);  // the untagged line fade of the first call ran on
  EXPECT_EQ(line->endColor.a, 0.0f);
}

TEST_F(ToolkitTest, WithNothingToTweenTheCallbackStillComesAFrameLater) {
  struct Case {
    const char* what;
    bool sprite;
    float fadeTime;
    bool inFrame;
    // Runs right after the fade starts, or is null for no interruption. A plain function pointer
    // is enough, since the lambdas in the table capture nothing.
    void (*interrupt)(engine::GameObject*);
    int calls;
  };
  const Case cases[] = {
      {"an empty tree, called in a frame", false, 1, true, nullptr, 1},
      {"an empty tree, called between frames", false, 1, false, nullptr, 1},
      {"a fade of no length", true, 0, true, nullptr, 1},
      {"killed before it came", false, 1, true, [](engine::GameObject* g) { VEM::Kill(g); }, 0},
      {"object destroyed before it came", false, 1, true, [](engine::GameObject* g) { engine::Destroy(g); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject* root = Make("Empty");
    engine::SpriteRenderer* sprite = c.sprite ? root->AddComponent<engine::SpriteRenderer>() : nullptr;
    int calls = 0;
    auto fade = [&] {
      VEM::FadeChildren(root, 0, c.fadeTime, [&] { ++calls; });
      // The callback must not run inside FadeChildren, even with nothing to wait for, so callers
      // can finish their own set-up first.
      EXPECT_EQ(calls, 0);
      // Happens before the callback is due, so a kill or a destroyed object must cancel the
      // pending call.
      if (c.interrupt) c.interrupt(root);
    };
    // The call is made both from inside a frame and between frames, because the delay of one frame
    // must be the same for both.
    if (c.inFrame) {
      RunInFrame(fade);
    } else {
      fade();
    }
    EXPECT_EQ(calls, 0);
    if (sprite) {
      // With a length of 0 the alpha is already at its target here, one frame ahead of the
      // callback.
      EXPECT_EQ(sprite->color.a, 0.0f);
    }
    // One frame is enough for the callback to arrive; the five after it rule out a repeat, or a
    // late call in the cancelled cases.
    Frames(1);
    EXPECT_EQ(calls, c.calls);
    Frames(5);
    EXPECT_EQ(calls, c.calls);
  }
}

}  // namespace
}  // namespace toolkittest
