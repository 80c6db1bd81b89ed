/*
 * Plays the spoken steps of the hospital story as coroutines. Each CSequence starts animations and
 * awaits its captions one after another, then marks itself done and hands over to the next step
 * or, at the end of Story10, to another scene. A tween that is awaited holds the story up, while
 * one that is merely started runs alongside whatever follows. Story0 and Story2 also wait on a
 * flag that a callback sets from outside the coroutine.
 */
#include "story/story_dialogue.h"

#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "scene/flash/flash_object.h"
#include "story/temperature.h"

using engine::Vec3;
using VEM = VorlinExtensionMethod;
using namespace story;

// ---------------------------------------------------------------- Story0: the opening

void Story0::OnStart() {
  VEM::PlaySound(this, "bgm_hospital");
  // Cleared before the interstitial is requested, so that even a callback arriving at once is not
  // overwritten.
  _opened = false;
  // The callback holds a Ref and checks it, so it does nothing if the step is gone by the time it
  // fires.
  engine::Ref<Story0> self(this);
  InterstitialWithFade([self] {
    if (Story0* step = self.Get()) step->_opened = true;
  });
  // This override does not call StoryStep's OnStart, so it has to start the sequence itself.
  StartRoutine(CSequence());
}

engine::Routine Story0::CSequence() {
  auto opened = [this] { return _opened; };
  // The routine is already running during the fade; this wait keeps the cough and the first
  // caption back until the callback has set _opened.
  co_await engine::WaitUntil(opened);
  VEM::PlaySound(this, "cough_wx");
  co_await engine::WaitSeconds(0.5f);
  co_await Line(0, "intro");
  VEM::PlaySound(this, "appear_tumbel");
  if (FlashObject* t = tumbel.Get()) {
    engine::Tween arrive = engine::tween::Move(t->transform(), tumbelShowPosition, 1);
    // Awaiting the move keeps Tumbel's first caption back until he has arrived. Without a tumbel
    // the story goes straight on to that caption.
    co_await arrive;
  }
  co_await Line(1, "tumbel_worry");
  co_await Line(2, "lets_go_tmb");
  Play(wexo.Get(), "noway");
  co_await Line(3, "yelled");
  co_await Line(4, "hate_hospital");
  co_await Line(5, "not_scary");
  co_await engine::WaitSeconds(1);
  // Set before the hand-over, so SequenceDone already reads true whatever NextGame does to this
  // step.
  MarkDone();
  NextGame(nullptr, 0);
}

void Story0::Reflect(engine::TypeBuilder<Story0>& t) {
  t.Base<StoryStep>()
      .Field("wexo", &Story0::wexo)
      .Field("tumbel", &Story0::tumbel)
      .Field("tumbelShowPosition", &Story0::tumbelShowPosition);
}

// ---------------------------------------------------------------- Story2: the reception

engine::Routine Story2::CSequence() {
  Play(bima.Get(), "intro");
  Play(tumbelAndWexo.Get(), "intro");
  co_await engine::WaitSeconds(0.5f);
  // The first argument is an index into textBoxes. This step uses 0 to 10, so it needs eleven
  // boxes for every line to be seen.
  co_await Line(0, "seems_scared");
  co_await Line(1, "dont_scared");

  VEM::PlaySound(this, "wx_answer");
  Play(tumbelAndWexo.Get(), "walk");
  // Not awaited: the pair and the background move together over the same WALK_TIME, and the
  // background's tween below is the one that times the step.
  if (FlashObject* pair = tumbelAndWexo.Get()) engine::tween::MoveX(pair->transform(), PAIR_END_X, WALK_TIME);
  if (engine::Transform* bg = root.Get()) {
    engine::Tween scroll = engine::tween::MoveX(bg, BG_ROOT_END_X, WALK_TIME);
    co_await scroll;
  }

  Play(bima.Get(), "hello");
  Play(tumbelAndWexo.Get(), "hello");
  co_await Line(2, "greeting");
  co_await Line(3, "hello0_bma");
  co_await Line(4, "hello0_tmb");
  const float answer = VEM::PlaySound(this, "hello0_wx");
  // This answer has no caption to wait for, so the value returned by PlaySound sets the pause: a
  // result of 1.2 waits 1.2 seconds plus TALK_INTERVAL.
  co_await engine::WaitSeconds(answer + TALK_INTERVAL);
  co_await Line(5, "tmb_explain");
  co_await Line(6, "this_moring");
  Play(bima.Get(), "temperature");
  co_await Line(7, "check_temp");

  SetShown(bima.Get(), false);
  SetShown(tumbelAndWexo.Get(), false);
  // Must be cleared before Open, because the popup's callback is what sets it again.
  _temperatureDone = false;
  if (Temperature* popup = temperature.Get()) {
    engine::Ref<Story2> self(this);
    popup->Open([self] {
      if (Story2* step = self.Get()) step->_temperatureDone = true;
    });
  } else {
    engine::LogError("{}: no thermometer popup; the reception goes on without it", gameObject()->Path());
    // Stands in for the callback that will never come, so the wait below ends at once instead of
    // blocking the story for good.
    _temperatureDone = true;
  }
  auto measured = [this] { return _temperatureDone; };
  co_await engine::WaitUntil(measured);

  SetShown(bima.Get(), true);
  Play(bima.Get(), "finish");
  SetShown(tumbelAndWexo.Get(), true);
  Play(tumbelAndWexo.Get(), "finish1");
  co_await Line(8, "slight_fever");
  Play(tumbelAndWexo.Get(), "finish2");
  co_await Line(9, "jumped");
  co_await Line(10, "doctor_scary");
  MarkDone();
  NextGame(nullptr, 1);
}

void Story2::Reflect(engine::TypeBuilder<Story2>& t) {
  t.Base<StoryStep>()
      .Field("bima", &Story2::bima)
      .Field("tumbelAndWexo", &Story2::tumbelAndWexo)
      .Field("root", &Story2::root)
      .Field("temperature", &Story2::temperature);
}

// ---------------------------------------------------------------- Story3: the corridor

engine::Routine Story3::CSequence() {
  // The walk outlives the step if the lines end first.
  if (engine::Transform* pair = tumbelAndWexo.Get()) engine::tween::MoveX(pair, moveEndX, WALK_TIME);
  // The walk is not awaited, so both captions play while the pair is still moving.
  co_await engine::WaitSeconds(0.5f);
  co_await Line(0, "calm_down");
  co_await Line(1, "doctor_not_scary");
  MarkDone();
  NextGame(nullptr, 1);
}

void Story3::Reflect(engine::TypeBuilder<Story3>& t) {
  t.Base<StoryStep>().Field("tumbelAndWexo", &Story3::tumbelAndWexo);
}

// ---------------------------------------------------------------- Story5: the diagnosis

engine::Routine Story5::CSequence() {
  Play(zuna.Get(), "comfort");
  Play(wexo.Get(), "worry");
  co_await engine::WaitSeconds(0.5f);
  co_await Line(0, "zna_told");
  co_await Line(1, "have_a_cold");
  co_await Line(2, "take_medicine");
  Play(zuna.Get(), "happy");
  // For Wexo "happy" is a still image, hence Still, while Zuna's is an animation.
  Still(wexo.Get(), "happy");
  co_await Line(3, "worried");
  MarkDone();
  NextGame(nullptr, 1);
}

void Story5::Reflect(engine::TypeBuilder<Story5>& t) {
  t.Base<StoryStep>().Field("zuna", &Story5::zuna).Field("wexo", &Story5::wexo);
}

// ---------------------------------------------------------------- Story7: the pharmacy counter

engine::Routine Story7::CSequence() {
  // Both start positions are set here, so the walk does not depend on where the scene placed the
  // objects. The background is set and moved with the plain position calls, the pair with the
  // local ones; each start must stay in the same space as its end.
  if (engine::Transform* bg = root.Get()) bg->SetPosition(BG_ROOT_START_POSITION);
  if (FlashObject* pair = tumbelAndWexo.Get()) pair->transform()->SetLocalPosition(CHR_START_POSITION);
  Play(ruvo.Get(), "find");
  Play(tumbelAndWexo.Get(), "intro");
  co_await engine::WaitSeconds(0.5f);
  co_await Line(0, "wx_still_scary");
  co_await Line(1, "dont_worry");

  Play(tumbelAndWexo.Get(), "walk");
  // Runs beside the background scroll: in 2 seconds the pair goes from x 6.42 to 0.94 while the
  // background goes from -1.4 to 1.4, so they pass each other.
  if (FlashObject* pair = tumbelAndWexo.Get())
    engine::tween::MoveLocal(pair->transform(), CHR_END_POSITION, WALK_TIME);
  if (engine::Transform* bg = root.Get()) {
    engine::Tween scroll = engine::tween::Move(bg, BG_ROOT_END_POSITION, WALK_TIME);
    co_await scroll;
  }

  Play(ruvo.Get(), "hello");
  Play(tumbelAndWexo.Get(), "hello");
  co_await Line(2, "rvq_greeting");
  co_await Line(4, "rvq_hello");  // Ruvo's second line sits in box 4, Tumbel's answer in box 3
  co_await Line(3, "tmb_hello");
  co_await Line(5, "explain_to_rvq");
  Play(ruvo.Get(), "listen");
  co_await Line(6, "doctor_medicine");
  co_await Line(7, "prepare_medicine");
  MarkDone();
  NextGame(nullptr, 0.5f);
}

void Story7::Reflect(engine::TypeBuilder<Story7>& t) {
  t.Base<StoryStep>()
      .Field("ruvo", &Story7::ruvo)
      .Field("tumbelAndWexo", &Story7::tumbelAndWexo)
      .Field("root", &Story7::root);
}

// ---------------------------------------------------------------- Story9 and Story10

engine::Routine Story9::CSequence() {
  co_await engine::WaitSeconds(0.5f);
  co_await Line(0, "three_times");
  co_await Line(1, "thanks_wx");
  MarkDone();
  NextGame(nullptr, 0.5f);
}

void Story9::Reflect(engine::TypeBuilder<Story9>& t) { t.Base<StoryStep>(); }

// The last step has only captions to show, and it ends by leaving the scene with NextScene where
// the others call NextGame.
engine::Routine Story10::CSequence() {
  co_await engine::WaitSeconds(0.5f);
  co_await Line(0, "went_back_home");
  co_await Line(1, "how_was_that");
  co_await Line(2, "you_are_right");
  co_await Line(3, "promised");
  MarkDone();
  NextScene(EScene::Dentist, true);
}

void Story10::Reflect(engine::TypeBuilder<Story10>& t) { t.Base<StoryStep>(); }
