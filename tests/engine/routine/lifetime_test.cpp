// Objects that live in a co_await expression are built and destroyed exactly once, whether the
// routine runs to its end or is stopped at the wait. g++ 12 miscompiles owning aggregate and lambda
// temporaries there (destroys them twice); these are the forms our waits and game code use. Run
// under the sanitizer build too, where a double free aborts.
#include "frame_driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using engine::Routine;
using engine::WaitSeconds;
using engine::WaitUntil;
using routine_test::FrameDriver;

struct Census {
  int made = 0;
  int destroyed = 0;
};
Census census;

struct Counted {
  Counted() { ++census.made; }
  Counted(const Counted&) { ++census.made; }
  Counted(Counted&&) noexcept { ++census.made; }
  Counted& operator=(const Counted&) = default;
  ~Counted() { ++census.destroyed; }
};

// An awaitable as other modules write them: owning members, a constructor, and Done().
class LabelledGate {
 public:
  LabelledGate(std::string label, std::function<bool()> open) : label_(std::move(label)), open_(std::move(open)) {}
  bool Done() const { return !label_.empty() && open_(); }

 private:
  std::string label_;
  std::function<bool()> open_;
  Counted counted_;
};

struct CountedCondition {
  const bool* open;
  Counted counted;
  bool operator()() const { return *open; }
};

Routine TakesValues(Counted counted, std::string text, std::shared_ptr<int> shared, const bool* open) {
  co_await WaitUntil([open] { return *open; });
  if (text.empty() || *shared != 3) ADD_FAILURE() << "arguments lost across the wait";
}

enum class Form { GateFromLiteral, GateFromTemporaryString, NamedGate, NamedFunctor, CapturingPointer,
                  ChildByValue, NamedWait };

Routine Await(Form form, const bool* open, std::weak_ptr<int>* observed) {
  std::function<bool()> gate = [open] { return *open; };
  switch (form) {
    case Form::GateFromLiteral:
      co_await LabelledGate("a label well past the small-string buffer of std::string", gate);
      break;
    case Form::GateFromTemporaryString:
      co_await LabelledGate(std::string(48, 'x'), gate);
      break;
    case Form::NamedGate: {
      LabelledGate named("named", gate);
      co_await named;
      break;
    }
    case Form::NamedFunctor: {
      CountedCondition condition{open, {}};
      co_await WaitUntil(condition);
      break;
    }
    case Form::CapturingPointer:
      co_await WaitUntil([open] { return *open; });
      break;
    case Form::ChildByValue: {
      auto shared = std::make_shared<int>(3);
      *observed = shared;
      co_await TakesValues(Counted(), std::string(40, 'y'), shared, open);
      break;
    }
    case Form::NamedWait: {
      WaitUntil wait(gate);
      co_await wait;
      co_await WaitSeconds(0);
      break;
    }
  }
}

TEST(AwaitTemporaryDoubleDestruction, EveryObjectInACoAwaitIsDestroyedOnce) {
  for (Form form : {Form::GateFromLiteral, Form::GateFromTemporaryString, Form::NamedGate, Form::NamedFunctor,
                    Form::CapturingPointer, Form::ChildByValue, Form::NamedWait}) {
    for (bool stopAtTheWait : {false, true}) {
      SCOPED_TRACE(testing::Message() << "form " << static_cast<int>(form) << (stopAtTheWait ? ", stopped" : ""));
      census = {};
      std::weak_ptr<int> observed;
      {
        FrameDriver d;
        bool open = false;
        engine::RoutineHandle h = d.scheduler.Start(1, Await(form, &open, &observed));
        d.EndFrames(2);
        ASSERT_TRUE(h);
        if (form == Form::ChildByValue) {
          EXPECT_EQ(observed.use_count(), 2) << "the local and the child's copy";
        }
        if (stopAtTheWait) {
          d.scheduler.Stop(h);
        } else {
          open = true;
          d.EndFrames(2);
        }
        EXPECT_FALSE(h);
      }
      EXPECT_EQ(census.made, census.destroyed);
      EXPECT_TRUE(observed.expired());
    }
  }
}

// WaitUntil and WaitWhile refuse, at compile time, a condition that would be an owning temporary
// inside the co_await; a named one, or one that owns nothing, is accepted.
struct OwningCondition {
  std::shared_ptr<int> p;
  bool operator()() const { return true; }
};
struct PlainCondition {
  const bool* open;
  bool operator()() const { return *open; }
};
static_assert(!engine::detail::kSafeInAwait<OwningCondition>);
static_assert(!engine::detail::kSafeInAwait<std::function<bool()>>);
static_assert(engine::detail::kSafeInAwait<OwningCondition&>);
static_assert(engine::detail::kSafeInAwait<const std::function<bool()>&>);
static_assert(engine::detail::kSafeInAwait<PlainCondition>);
static_assert(engine::detail::kSafeInAwait<bool (*)()>);

}  // namespace
