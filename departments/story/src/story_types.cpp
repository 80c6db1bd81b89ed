/*
 * Registers the story classes with the engine under string names and exposes the tuning values of
 * StoryData to reflection.
 */
#include "story/story_types.h"

#include "story/story_data.h"
#include "story/story_dialogue.h"
#include "story/story_shelf.h"
#include "story/story_stethoscope.h"
#include "story/story_step.h"
#include "story/story_walk.h"
#include "story/temperature.h"

using engine::Registry;
using engine::TypeBuilder;

// StoryWalk reads the two walk values and Story4 the stethoscope one. walkToHospitalDuration is
// how many seconds of walking one tap buys, not the length of the whole walk.
void StoryData::Reflect(TypeBuilder<StoryData>& t) {
  t.Field("walkToHospitalDuration", &StoryData::walkToHospitalDuration)
      .Field("walkToHospitalSpeed", &StoryData::walkToHospitalSpeed)
      .Field("stethoscopeDuration", &StoryData::stethoscopeDuration);
}

// A new step class needs its own line here to be registered.
void RegisterStoryTypes() {
  Registry::Register<StoryData>("StoryData");
  Registry::Register<StoryStep>("StoryStep");
  Registry::Register<StoryWalk>("StoryWalk");
  Registry::Register<Story0>("Story0");
  Registry::Register<Story1>("Story1");
  Registry::Register<Story2>("Story2");
  Registry::Register<Story3>("Story3");
  Registry::Register<Story4>("Story4");
  Registry::Register<Story5>("Story5");
  Registry::Register<Story6>("Story6");
  Registry::Register<Story7>("Story7");
  Registry::Register<Story8>("Story8");
  Registry::Register<Story9>("Story9");
  Registry::Register<Story10>("Story10");
  Registry::Register<Temperature>("Temperature");
}
