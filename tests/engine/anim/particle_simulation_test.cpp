/*
 * Steps a particle simulation by hand and checks how many particles live, where they move and what
 * colour they show. A test fills in the settings, calls Play, then advances time with Steps,
 * StepsUntilDead or a direct Update that also places the emitter. Emission and life are separate
 * here: emission ends with the cycle or with Stop, while the simulation stays alive until its last
 * particle is gone.
 */
#include "engine/anim/particle_simulation.h"

#include "engine/random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Color;
using engine::ParticleSettings;
using engine::ParticleSimulation;
using engine::Vec2;

constexpr float kFrame = 1.0f / 30;

// Steps of an eighth of a second add up exactly, so counts can be asserted exactly.
constexpr float kEighth = 0.125f;

struct Sim {
  ParticleSettings settings;
  ParticleSimulation sim;
  float dt = kFrame;
  // Runs `dt` steps; returns the number of steps it took until not alive, or -1.
  int StepsUntilDead(int max_steps) {
    // Counts from 1 and looks only after each update, so the result includes the step in which the
    // last particle died.
    for (int i = 1; i <= max_steps; ++i) {
      sim.Update(settings, dt, {});
      if (!sim.IsAlive()) return i;
    }
    return -1;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) sim.Update(settings, dt, {});
  }
};

TEST(ParticleSimulation, OneShotEmitterIsAliveUntilItsLastParticleDies) {
  Sim s;
  s.dt = kEighth;
  s.settings.duration = 1;
  s.settings.looping = false;
  s.settings.rate = 8;
  s.settings.lifetime = {0.5f, 0.5f};
  EXPECT_FALSE(s.sim.IsAlive());
  s.sim.Play();
  EXPECT_TRUE(s.sim.IsAlive());  // emitting, though nothing is out yet
  s.Steps(8);
  EXPECT_FALSE(s.sim.IsEmitting());
  EXPECT_TRUE(s.sim.IsAlive());
  // One particle leaves per step (8 per second, steps of 1/8 s) and lives 4 steps, so only those
  // of steps 5 to 8 remain.
  EXPECT_EQ(s.sim.Particles().size(), 4u);
  // The particle of the cycle's last step lives its half second more.
  EXPECT_EQ(s.StepsUntilDead(20), 4);
}

TEST(ParticleSimulation, BurstComesAtEachCycleStartAndDurationZeroIsTheBurstAlone) {
  Sim s;
  s.settings.duration = 0;
  s.settings.looping = true;  // no duration to loop: it ends after the burst
  s.settings.rate = 50;
  s.settings.burst = 12;
  s.settings.lifetime = {0.99f, 0.99f};
  s.sim.Play();
  s.Steps(1);
  EXPECT_EQ(s.sim.Particles().size(), 12u);
  EXPECT_FALSE(s.sim.IsEmitting());
  // The burst is not aged in the step that emits it: 29 further frames make 0.967 s, still under
  // 0.99, and the 30th passes it.
  EXPECT_EQ(s.StepsUntilDead(40), 30);

  Sim loop;
  loop.settings.duration = 0.5f;
  loop.settings.rate = 0;
  loop.settings.burst = 3;
  // Ten seconds outlast the run of 35 frames, so the final count is the sum of the bursts.
  loop.settings.lifetime = {10, 10};
  loop.sim.Play();
  loop.Steps(35);  // cycles begin at 0, 0.5 and 1.0 s
  EXPECT_EQ(loop.sim.Particles().size(), 9u);
  EXPECT_TRUE(loop.sim.IsEmitting());
}

TEST(ParticleSimulation, RateEmitsItsCountOverACycleAndNoMoreThanTheCap) {
  Sim s;
  s.settings.duration = 2;
  s.settings.looping = false;
  s.settings.rate = 8;
  s.settings.lifetime = {10, 10};
  s.sim.Play();
  s.dt = kEighth;
  // Three seconds, one past the cycle's end: 8 per second over 2 s gives 16, and the extra second
  // must add none.
  s.Steps(24);
  EXPECT_EQ(s.sim.Particles().size(), 16u);

  Sim capped;
  capped.settings.rate = 1000;
  capped.settings.maxParticles = 25;
  capped.settings.lifetime = {10, 10};
  capped.sim.Play();
  // A third of a second at this rate would emit about 333 without the cap.
  capped.Steps(10);
  EXPECT_EQ(capped.sim.Particles().size(), 25u);
}

TEST(ParticleSimulation, StopLetsParticlesPlayOutAndClearRemovesThemAtOnce) {
  Sim s;
  s.dt = kEighth;
  s.settings.rate = 8;
  s.settings.lifetime = {0.5f, 0.5f};
  s.sim.Play();
  s.Steps(12);
  EXPECT_TRUE(s.sim.IsAlive());
  s.sim.Stop();
  EXPECT_TRUE(s.sim.IsAlive());
  EXPECT_EQ(s.sim.Particles().size(), 4u);
  EXPECT_EQ(s.StepsUntilDead(30), 4);

  s.sim.Play();
  s.Steps(5);
  s.sim.Stop();
  // Stop alone would leave the particles just emitted, and IsAlive would stay true.
  s.sim.Clear();
  EXPECT_FALSE(s.sim.IsAlive());
}

TEST(ParticleSimulation, ParticlesLeaveAlongTheConeFallUnderGravityAndFade) {
  Sim s;
  s.settings.burst = 1;
  s.settings.rate = 0;
  s.settings.looping = false;
  s.settings.direction = 90;
  s.settings.spread = 0;
  s.settings.speed = {2, 2};
  s.settings.gravity = 3;
  s.settings.lifetime = {1, 1};
  // Equal ends of the colour range take the random pick out of the result.
  s.settings.startColor = s.settings.startColor2 = Color(1, 0.5f, 0, 0.8f);
  s.sim.Play();
  s.sim.Update(s.settings, kFrame, {{1, 1}, 0});
  ASSERT_EQ(s.sim.Particles().size(), 1u);
  EXPECT_EQ(s.sim.Particles()[0].position, Vec2(1, 1));
  EXPECT_NEAR(s.sim.Particles()[0].velocity.x, 0, 1e-5);
  EXPECT_NEAR(s.sim.Particles()[0].velocity.y, 2, 1e-5);

  s.sim.Update(s.settings, 0.5f, {{5, 5}, 0});  // a moved emitter does not move its particles
  const auto& p = s.sim.Particles()[0];
  // Speed is updated before position: 2 - 3 * 0.5 = 0.5, then 1 + 0.5 * 0.5 = 1.25. Moving with
  // the old speed would give 2.
  EXPECT_NEAR(p.velocity.y, 0.5f, 1e-5);
  EXPECT_NEAR(p.position.x, 1, 1e-5);
  EXPECT_NEAR(p.position.y, 1.25f, 1e-5);
  Color c = ParticleSimulation::ColorOf(s.settings, p);
  EXPECT_FLOAT_EQ(c.g, 0.5f);
  // Half of the one-second life is over, so alpha is 0.8 * 0.5.
  EXPECT_NEAR(c.a, 0.4f, 1e-5);

  s.settings.fadeOut = false;
  EXPECT_FLOAT_EQ(ParticleSimulation::ColorOf(s.settings, p).a, 0.8f);
}

TEST(ParticleSimulation, EmitterRotationTurnsTheConeAndStartColourStaysInItsRange) {
  engine::random::Seed(3);
  Sim s;
  s.settings.burst = 40;
  s.settings.rate = 0;
  s.settings.direction = 0;
  s.settings.spread = 60;
  s.settings.speed = {1, 1};
  s.settings.startColor = Color(1, 0, 0, 1);
  s.settings.startColor2 = Color(0, 0, 1, 1);
  s.sim.Play();
  s.sim.Update(s.settings, kFrame, {{0, 0}, 90});
  ASSERT_EQ(s.sim.Particles().size(), 40u);
  for (const auto& p : s.sim.Particles()) {
    // Within 30 degrees of straight up.
    EXPECT_GE(p.velocity.y, std::cos(30 * engine::kDeg2Rad) - 1e-4f);
    // One blend factor serves both channels: at t the colour is (1 - t, 0, t). Separate picks for
    // red and blue would break the sum.
    EXPECT_NEAR(p.color.r + p.color.b, 1, 1e-5);
    EXPECT_FLOAT_EQ(p.color.g, 0);
  }
}

}  // namespace
