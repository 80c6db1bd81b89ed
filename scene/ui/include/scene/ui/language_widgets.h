#pragma once
// Widgets that make a text, a font size, a rectangle size or a picture follow the game language.
// While enabled each listens to GameManager::onLanguageChanged; enabling applies the current
// language at once, so a widget on a page that was hidden during a switch catches up when the
// page opens. Values come from the word table by `key` (DataManager).
//
// TextByLanguage          the UI text on its object shows the word (a key without a row shows
//                         the key).
// FontSizeByLanguage      the text's font size and best-fit maximum take the table's size; a
//                         size of 0 (no size for that language) keeps the authored one.
// RectSizeByLanguage      the rectangle's size takes the table's size for English; for Korean,
//                         where the table gives none, it goes back to the size authored in scene
//                         data (also after an English size was shown).
// UpdateSpriteByLanguage  korSprite for Korean, engSprite otherwise, on its UI image, else on its
//                         sprite renderer.
#include "core/core_types.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

#include <memory>
#include <string>

class ChangeByLanguage : public engine::Component {
 public:
  std::string key;

  virtual void UpdateByLanguage(ELanguage language) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::ListenerId listener_ = 0;
};

class TextByLanguage : public ChangeByLanguage {
 public:
  void UpdateByLanguage(ELanguage language) override;
  static void Reflect(engine::TypeBuilder<TextByLanguage>& t);

 protected:
  void OnCreate() override;

 private:
  engine::Ref<engine::ui::Text> text;
};

class FontSizeByLanguage : public ChangeByLanguage {
 public:
  void UpdateByLanguage(ELanguage language) override;
  // Authoring: takes the key of the TextByLanguage on the same object.
  void Test();
  static void Reflect(engine::TypeBuilder<FontSizeByLanguage>& t);

 protected:
  void OnCreate() override;

 private:
  engine::Ref<engine::ui::Text> text;
};

class RectSizeByLanguage : public ChangeByLanguage {
 public:
  void UpdateByLanguage(ELanguage language) override;
  // Authoring: takes the key of the first TextByLanguage among the children.
  void Findkey();
  static void Reflect(engine::TypeBuilder<RectSizeByLanguage>& t);

 protected:
  void OnCreate() override;

 private:
  engine::Ref<engine::ui::UIRect> _rect;
  engine::Vec2 authoredSize_;
};

class UpdateSpriteByLanguage : public ChangeByLanguage {
 public:
  std::shared_ptr<const engine::Sprite> korSprite;
  std::shared_ptr<const engine::Sprite> engSprite;

  void UpdateByLanguage(ELanguage language) override;
  static void Reflect(engine::TypeBuilder<UpdateSpriteByLanguage>& t);

 protected:
  void OnCreate() override;

 private:
  engine::Ref<engine::ui::Image> image;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
};
