/*
 * Enters the UI components, their helper struct and their enums into the type registry, each under
 * a fixed string. Scene data refers to types by these strings, so changing one breaks data that
 * uses the old name.
 */
#include "scene/ui/ui_types.h"

#include "engine/reflect.h"
#include "scene/ui/hud.h"
#include "scene/ui/language_widgets.h"
#include "scene/ui/loop_scroll_view.h"
#include "scene/ui/sign.h"
#include "scene/ui/small_widgets.h"
#include "scene/ui/smooth_slider.h"

void RegisterSceneUiTypes() {
  using engine::Registry;
  Registry::Register<SmoothSlider>("SmoothSlider");

  Registry::Register<OnOffSwitch>("OnOffSwitch");
  // Not a component but the element type of OnOffPanel's two icon lists.
  Registry::Register<SpriteTag>("SpriteTag");
  Registry::Register<OnOffPanel>("OnOffPanel");
  Registry::Register<NumberTag>("NumberTag");
  // Gives the values of Sign's type field their names; a new enumerator needs its own entry here.
  Registry::RegisterEnum<Sign::SIGN_TYPE>("Sign.SIGN_TYPE",
                                          {{"Correct", Sign::SIGN_TYPE::Correct}, {"Wrong", Sign::SIGN_TYPE::Wrong}});
  Registry::Register<Sign>("Sign");
  Registry::Register<AppearMoveUI>("AppearMoveUI");
  Registry::Register<FadeImage>("FadeImage");
  Registry::Register<CopyRectTransformSize>("CopyRectTransformSize");
  Registry::Register<ConvertImageToSpriteRenderer>("ConvertImageToSpriteRenderer");

  Registry::Register<ReadyGo>("ReadyGo");
  Registry::Register<ScoreTextUI>("ScoreTextUI");

  // ChangeByLanguage has no entry of its own; the concrete language widgets are the ones to place.
  Registry::Register<TextByLanguage>("TextByLanguage");
  Registry::Register<FontSizeByLanguage>("FontSizeByLanguage");
  Registry::Register<RectSizeByLanguage>("RectSizeByLanguage");
  Registry::Register<UpdateSpriteByLanguage>("UpdateSpriteByLanguage");

  // Names the values of LoopScrollItem's state field.
  Registry::RegisterEnum<LoopScrollItem::EState>("LoopScrollItem.EState", {{"NONE", LoopScrollItem::EState::NONE},
                                                                          {"CENTER", LoopScrollItem::EState::CENTER},
                                                                          {"SIDE", LoopScrollItem::EState::SIDE}});
  Registry::Register<LoopScrollItem>("LoopScrollItem");
  Registry::Register<LoopScrollView>("LoopScrollView");
  Registry::Register<LoopScrollSelect>("LoopScrollSelect");
}
