/*
 * Keeps texts, font sizes, rect sizes and sprites in step with the chosen language.
 * ChangeByLanguage listens for language changes while enabled and passes each one to
 * UpdateByLanguage. The widgets look up their component in OnCreate, fetch their entry by key or
 * pick a sprite, and do nothing when the component is missing.
 */
#include "scene/ui/language_widgets.h"

#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "engine/game_object.h"

void ChangeByLanguage::OnEnable() {
  listener_ = GameManager::onLanguageChanged.AddListener([this](ELanguage l) { UpdateByLanguage(l); }, this);
  // A change made while this was disabled was not heard, so the current language is applied at
  // once.
  UpdateByLanguage(GameManager::Language());
}

void ChangeByLanguage::OnDisable() {
  GameManager::onLanguageChanged.RemoveListener(listener_);
  listener_ = 0;
}

void TextByLanguage::OnCreate() { text = GetComponent<engine::ui::Text>(); }

void TextByLanguage::UpdateByLanguage(ELanguage language) {
  if (auto* t = text.Get()) t->SetText(DataManager::GetWord(key, language));
}

void TextByLanguage::Reflect(engine::TypeBuilder<TextByLanguage>& t) { t.Field("key", &TextByLanguage::key); }

void FontSizeByLanguage::OnCreate() { text = GetComponent<engine::ui::Text>(); }

void FontSizeByLanguage::UpdateByLanguage(ELanguage language) {
  auto* t = text.Get();
  if (!t) return;
  // A size of 0 would make the text vanish: keep the authored size instead.
  const int size = DataManager::GetFontSize(key, language);
  if (size <= 0) return;
  // maxSize moves along with fontSize so that it does not keep the value of the previous language.
  t->fontSize = size;
  t->maxSize = size;
}

// Copies the key of the text widget on the same object, so that words and font size are looked up
// under one key; without such a widget the key stays.
void FontSizeByLanguage::Test() {
  if (auto* byText = GetComponent<TextByLanguage>()) key = byText->key;
}

void FontSizeByLanguage::Reflect(engine::TypeBuilder<FontSizeByLanguage>& t) {
  t.Field("key", &FontSizeByLanguage::key).Method("Test", &FontSizeByLanguage::Test);
}

void RectSizeByLanguage::OnCreate() {
  _rect = GetComponent<engine::ui::UIRect>();
  // This is the fallback for languages without a size of their own, so it must be read before the
  // first UpdateByLanguage overwrites it.
  if (auto* r = _rect.Get()) authoredSize_ = r->SizeDelta();
}

void RectSizeByLanguage::UpdateByLanguage(ELanguage language) {
  auto* r = _rect.Get();
  if (!r) return;
  const engine::Vec2 size = DataManager::GetRectSize(key, language);
  // A size of almost zero length counts as no entry; going back to the authored size also undoes
  // what an earlier language set.
  r->SetSizeDelta(size.Length() < engine::kEpsilon ? authoredSize_ : size);
}

void RectSizeByLanguage::Findkey() {
  for (auto* byText : GetComponentsInChildren<TextByLanguage>(true)) {
    key = byText->key;
    return;
  }
}

void RectSizeByLanguage::Reflect(engine::TypeBuilder<RectSizeByLanguage>& t) {
  t.Field("key", &RectSizeByLanguage::key).Method("Findkey", &RectSizeByLanguage::Findkey);
}

void UpdateSpriteByLanguage::OnCreate() {
  image = GetComponent<engine::ui::Image>();
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void UpdateSpriteByLanguage::UpdateByLanguage(ELanguage language) {
  // Every language other than Korean gets the English sprite.
  const auto& sprite = language == ELanguage::Korean ? korSprite : engSprite;
  if (auto* i = image.Get()) {
    i->sprite = sprite;
  } else if (auto* r = spriteRenderer.Get()) {
    r->sprite = sprite;
  }
}

void UpdateSpriteByLanguage::Reflect(engine::TypeBuilder<UpdateSpriteByLanguage>& t) {
  t.Field("key", &UpdateSpriteByLanguage::key)
      .Field("korSprite", &UpdateSpriteByLanguage::korSprite)
      .Field("engSprite", &UpdateSpriteByLanguage::engSprite);
}
