/*
 * Keeps at most one loading overlay, held up by a list of ids: the first id creates it and
 * removing the last destroys it. Show raises it without an id, and Hide drops all ids at once.
 */
#include "scene/flow/loading.h"

#include <algorithm>

#include "engine/object.h"

std::shared_ptr<const engine::Template> Loading::Template() {
  if (!_template) _template = engine::Resources::LoadTemplate(TEMPLATE_PATH);
  return _template;
}

void Loading::Show() {
  if (!currentLoadingObject) CreateNewLoadingImg();
}

void Loading::Hide() {
  loading_ids.clear();
  DestroyCurrentLoadingImg();
}

void Loading::AddLoadingId(const std::string& id) {
  // A repeated id is held once, so a single RemoveLoadingId releases it.
  if (std::find(loading_ids.begin(), loading_ids.end(), id) != loading_ids.end()) return;
  loading_ids.push_back(id);
  if (!currentLoadingObject) CreateNewLoadingImg();
}

void Loading::RemoveLoadingId(const std::string& id) {
  std::erase(loading_ids, id);
  // Also takes down an overlay raised by Show alone, even when the id was never added.
  if (loading_ids.empty()) DestroyCurrentLoadingImg();
}

void Loading::CreateNewLoadingImg() {
  // A missing template is one log line from the loader and no overlay.
  currentLoadingObject = engine::Instantiate(Template());
}

void Loading::DestroyCurrentLoadingImg() {
  engine::Destroy(currentLoadingObject.Get());
  currentLoadingObject.Reset();
}
