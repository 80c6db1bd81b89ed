// CharacterMovement: arrival, frozen axes, turned walkers and fast ones, frame by frame.
#include "behaviours_fixture.h"
#include "scene/behaviours/character_movement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using behaviours_test::BehavioursTest;
using State = CharacterMovement::ECharacterMovementState;
using engine::Vec3;

TEST_F(BehavioursTest, WalkerReachesItsDestinationAndReportsMoveThenIdle) {
  struct Case {
    const char* what;
    Vec3 destination;
    float speed;
    ETransformConstraints constraints;
    Vec3 euler;  // the walker's own turn
    // Differs from destination on frozen axes, which keep their start value of 0: {3, 2, 0} with x
    // frozen ends at {0, 2, 0}.
    Vec3 expectedEnd;
    // Empty when the constraints leave no distance to cover: the walker must then stay Idle
    // without raising a change.
    std::vector<State> expectedStates;
    // A little over distance / speed: 2 units at 5 take 0.4 s of the 0.6. The diagonal case needs
    // the full speed along y, since the y share of a {3, 2} walk, about 2.8, would take 0.72 s.
    float maxSeconds;  // arrives (Idle reported) by then
  } cases[] = {
      {"one unit right at 5",
       {1, 0, 0},
       5,
       ETransformConstraints::None,
       {},
       {1, 0, 0},
       {State::Move, State::Idle},
       0.3f},
      {"straight above, y frozen",
       {0, 2, 0},
       5,
       ETransformConstraints::FreezePositionY,
       {},
       {0, 0, 0},
       {},
       0.5f},
      {"everything frozen", {3, 3, 0}, 5, ETransformConstraints::FreezeAll, {}, {0, 0, 0}, {}, 0.5f},
      {"diagonal, x frozen",
       {3, 2, 0},
       5,
       ETransformConstraints::FreezePositionX,
       {},
       {0, 2, 0},
       {State::Move, State::Idle},
       0.6f},
      {"mirrored walker",
       {2, 0, 0},
       5,
       ETransformConstraints::None,
       {0, 180, 0},
       {2, 0, 0},
       {State::Move, State::Idle},
       0.6f},
      {"turned a quarter",
       {0, -2, 0},
       5,
       ETransformConstraints::None,
       {0, 0, 90},
       {0, -2, 0},
       {State::Move, State::Idle},
       0.6f},
      {"fast enough to step past the goal",
       {1, 0, 0},
       7,
       ETransformConstraints::None,
       {},
       {1, 0, 0},
       {State::Move, State::Idle},
       0.3f},
  };
  for (const Case& c : cases) {
    auto* g = engine::GameObject::Create("Walker");
    // The goal is in world space whatever the turn. Steps along the walker's own axes would take
    // the mirrored one to x = -2 and the quarter-turned one to x = 2.
    g->transform()->SetLocalEulerAngles(c.euler);
    auto* walker = g->AddComponent<CharacterMovement>();
    walker->movementSpeed = c.speed;
    walker->constraints = c.constraints;
    walker->SetDestination(c.destination);
    std::vector<State> states;
    // Added after SetDestination, so the expected Move has to be raised during the frames that
    // follow.
    walker->onCharacterStateChanged.AddListener([&](State s) { states.push_back(s); });
    world_.RunSeconds(c.maxSeconds);
    EXPECT_EQ(states, c.expectedStates) << c.what;
    EXPECT_EQ(walker->curState(), State::Idle) << c.what;
    EXPECT_NEAR(Vec3::Distance(g->transform()->Position(), c.expectedEnd), 0, 0.1f) << c.what;
    // Catches a walker that keeps stepping back and forth over its goal, as each further change
    // would lengthen the list.
    world_.RunSeconds(0.5f);
    EXPECT_EQ(states.size(), c.expectedStates.size()) << c.what << ": no more changes once there";
    engine::Destroy(g);
  }
}

}  // namespace
