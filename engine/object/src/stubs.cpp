// Temporary definitions so dependants link while the object model is being written.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/reflect.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/world.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace { int g_nextId = 1; }
// The handle's index is the slot count taken before push_back, so it names the entry about to be
// added: with three slots present the object gets {3, 1} and lands at index 3. Both the handle and
// the slot start at generation 1, and they have to agree for the handle to match.
Object::Object() {
  auto& slots = detail::Slots();
  handle_ = {uint32_t(slots.size()), 1};
  slots.push_back({this, 1, true});
  // Counts up from 1, so no object built here gets id 0.
  instanceId_ = g_nextId++;
}
// The slot is looked up again by index because the slot storage may have moved since construction.
// It stays in place so that other handles keep their indices, and the generation goes from 1 to 2,
// so an old handle no longer matches even though its index still exists.
Object::~Object() {
  auto& s = detail::Slots()[handle_.index];
  s.object = nullptr; s.live = false; s.generation++;
}
// Leaves the object alive and ignores the delay; the slot changes only when the destructor runs.
void Destroy(Object*, float) {}
void DontDestroyOnLoad(GameObject*) {}
void DontDestroyOnLoad(Component*) {}
Component::~Component() = default;
// Answers null for a component without a game object. The name and tag calls below make no such
// check, so they need an attached component.
Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
// Only the flag changes; no enable or disable hook runs from here.
void Component::SetEnabled(bool e) { enabled_ = e; }
const std::string& Component::Name() const { return gameObject_->Name(); }
void Component::SetName(std::string n) { gameObject_->SetName(std::move(n)); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }
std::string Component::TypeName() const { return "?"; }
GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;
// The parent argument is ignored: the object comes from a plain new and is linked to no hierarchy.
GameObject* GameObject::Create(std::string name, Transform*) { return new GameObject(std::move(name)); }
std::string GameObject::Path() const { return name_; }
void GameObject::SetActive(bool a) { activeSelf_ = a; }
bool GameObject::IsPersistent() const { return persistent_; }
// The raw pointer is taken before the move, since c is null afterwards. The game object owns the
// component from here on, and the pointer survives growth of components_ because only the
// unique_ptrs move.
Component* GameObject::Attach(std::unique_ptr<Component> c) { auto* p = c.get(); components_.push_back(std::move(c)); return p; }
GameObject* GameObject::ParentObject() const { return nullptr; }
void GameObject::SendMessage(const std::string&, const std::string&) {}
GameObject* GameObject::Find(std::string_view) { return nullptr; }
// Calls the visitor once, for this object alone, and passes its result back. The const_cast is
// there because the visitor takes a non-const object.
bool GameObject::VisitTree(bool, Visitor v, void* c) const { return v(const_cast<GameObject*>(this), c); }
// Returns false without calling the visitor, the same answer as a walk that found nothing to stop
// at.
bool GameObject::VisitAll(bool, Visitor, void*) { return false; }
Transform::~Transform() = default;
// World and local values share one field here, as if no transform had a parent, so what
// SetPosition stores is what both reads give. Rotation and scale follow the same rule.
Vec3 Transform::Position() const { return localPosition_; }
void Transform::SetPosition(Vec3 p) { localPosition_ = p; }
void Transform::SetLocalPosition(Vec3 p) { localPosition_ = p; }
void Transform::SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }
Vec3 Transform::EulerAngles() const { return localEuler_; }
void Transform::SetEulerAngles(Vec3 e) { localEuler_ = e; }
void Transform::SetLocalScale(Vec3 s) { localScale_ = s; }
Vec3 Transform::LossyScale() const { return localScale_; }
Vec3 Transform::Right() const { return {1, 0, 0}; }
Vec3 Transform::Up() const { return {0, 1, 0}; }
// Both point conversions return their input, so they remain inverses of each other: {2, 3, 0}
// comes back as {2, 3, 0} either way.
Vec3 Transform::TransformPoint(Vec3 p) const { return p; }
Vec3 Transform::InverseTransformPoint(Vec3 p) const { return p; }
Vec3 Transform::TransformDirection(Vec3 p) const { return p; }
// The setters above do not touch matrix2D_, so this keeps its initial value whatever position is
// set.
const Matrix2D& Transform::WorldMatrix() const { return matrix2D_; }
// Being its own root fits the rest of the hierarchy calls: SetParent links nothing, and IsChildOf
// is true only for the transform itself.
Transform* Transform::Root() const { return const_cast<Transform*>(this); }
void Transform::SetParent(Transform*, bool) {}
bool Transform::IsChildOf(const Transform* a) const { return a == this; }
Transform* Transform::GetChild(int) const { return nullptr; }
Transform* Transform::Find(std::string_view) const { return nullptr; }
int Transform::GetSiblingIndex() const { return 0; }
void Transform::SetSiblingIndex(int) {}
const char* PhaseName(Phase) { return "?"; }
void World::Step() {}
void World::Step(float) {}
// Each call gives the same id and drops the handler, so ids from here cannot tell two handlers
// apart.
PhaseHandlerId World::AddPhaseHandler(Phase, std::function<void()>) { return 1; }
void World::RemovePhaseHandler(PhaseHandlerId) {}
void World::Reset() {}
uint64_t World::Generation() { return 0; }
bool World::InFrame() { return false; }
Phase World::CurrentPhase() { return Phase::Input; }
void World::Roots(std::vector<GameObject*>&) {}
size_t World::ObjectCount() { return 0; }
float Time::DeltaTime() { return 0; }
float Time::UnscaledDeltaTime() { return 0; }
float Time::TimeScale() { return 1; }
void Time::SetTimeScale(float) {}
float Time::GameTime() { return 0; }
float Time::UnscaledTime() { return 0; }
double Time::GameTimePrecise() { return 0; }
int Time::FrameCount() { return 0; }
int Time::TargetFrameRate() { return 30; }
void Time::SetTargetFrameRate(int) {}
float Time::FixedStep() { return 1.0f / 30; }
float AsyncSceneLoad::Progress() const { return 0; }
// Done and failed are both true, so a loop waiting on IsDone ends at once and can then see from
// Failed that no scene came. Progress stays 0 even so.
bool AsyncSceneLoad::IsDone() const { return true; }
bool AsyncSceneLoad::Failed() const { return true; }
bool AsyncSceneLoad::Cancelled() const { return false; }
bool AsyncSceneLoad::AllowSceneActivation() const { return true; }
void AsyncSceneLoad::SetAllowSceneActivation(bool) {}
// Returns a reference, so the string has to be static; a local one would be gone by the time the
// caller read it.
const std::string& AsyncSceneLoad::SceneName() const { static std::string s; return s; }
void SceneManager::LoadScene(const std::string&) {}
AsyncSceneLoad SceneManager::LoadSceneAsync(const std::string&) { return {}; }
const std::string& SceneManager::ActiveSceneName() { static std::string s; return s; }
bool SceneManager::IsLoadPending() { return false; }
// Must be complete before RootName below can read data_->root.
struct Template::Data { std::string root; };
Template::~Template() = default;
std::shared_ptr<const Template> Template::Parse(std::string, std::string_view) { return nullptr; }
const std::string& Template::RootName() const { return data_->root; }
void Resources::SetContentRoots(std::vector<std::filesystem::path>) {}
const std::vector<std::filesystem::path>& Resources::ContentRoots() { static std::vector<std::filesystem::path> r; return r; }
// An empty optional means "not found", which differs from a file that exists but holds no text.
std::optional<std::filesystem::path> Resources::FindFile(std::string_view, std::initializer_list<std::string_view>) { return {}; }
std::optional<std::filesystem::path> Resources::FindScene(std::string_view) { return {}; }
std::optional<std::string> Resources::ReadText(const std::filesystem::path&) { return {}; }
std::shared_ptr<const Template> Resources::LoadTemplate(const std::string&) { return nullptr; }
void Resources::UnloadUnused() {}
void Resources::ClearCache() {}
void Resources::RegisterErased(std::type_index, ErasedLoader) {}
std::shared_ptr<const void> Resources::LoadErased(std::type_index, const std::string&, bool) { return nullptr; }
std::shared_ptr<const void> Resources::LoadDataErased(std::type_index, const std::string&) { return nullptr; }
// All four overloads return null, so a caller has to test the result before using it.
GameObject* Instantiate(const std::shared_ptr<const Template>&, Vec3, Transform*) { return nullptr; }
GameObject* Instantiate(const std::shared_ptr<const Template>&, Transform*) { return nullptr; }
GameObject* Instantiate(GameObject*, Vec3, Transform*) { return nullptr; }
GameObject* Instantiate(GameObject*, Transform*) { return nullptr; }
// Each node claims to be null and denies every other type, so code that branches on type takes its
// null path. Size is 0 to match, and loops over elements run zero times.
bool DataNode::IsNull() const { return true; }
bool DataNode::IsBool() const { return false; }
bool DataNode::IsNumber() const { return false; }
bool DataNode::IsInteger() const { return false; }
bool DataNode::IsString() const { return false; }
bool DataNode::IsArray() const { return false; }
bool DataNode::IsObject() const { return false; }
bool DataNode::AsBool() const { return false; }
double DataNode::AsNumber() const { return 0; }
long long DataNode::AsInteger() const { return 0; }
const std::string& DataNode::AsString() const { static std::string s; return s; }
size_t DataNode::Size() const { return 0; }
// Indexing and lookup give back another default node, so chained access needs no checks between
// steps: Get("a")[3].IsNull() is true.
DataNode DataNode::operator[](size_t) const { return {}; }
DataNode DataNode::Get(std::string_view) const { return {}; }
void DataNode::ForEachMember(const std::function<void(const std::string&, DataNode)>&) const {}
std::string DataNode::Describe() const { return {}; }
ReadContext::ReadContext(std::string f, bool o) : file_(std::move(f)), objectReferences_(o) {}
ReadContext::~ReadContext() = default;
// Counts the error and drops its text.
void ReadContext::Error(std::string_view) { ++errors_; }
void ReadContext::PushField(std::string_view) {}
void ReadContext::PushIndex(size_t) {}
void ReadContext::PopField() {}
void ReadContext::ResolveLater(const DataNode&, bool (*)(Object*), bool, std::function<void(Object*)>) {}
void CloneContext::Map(const Object*, Object*) {}
// Map records nothing, so a reference inside a copy keeps pointing at the original object.
Object* CloneContext::Remap(Object* o) const { return o; }
const TypeInfo* TypeInfo::Base() const { return nullptr; }
const FieldInfo* TypeInfo::FindField(std::string_view, void**) const { return nullptr; }
const MethodInfo* TypeInfo::FindMethod(std::string_view, void**) const { return nullptr; }
// True only for the very same TypeInfo; with Base returning null there is no chain to climb.
bool TypeInfo::IsA(const TypeInfo& o) const { return &o == this; }
const TypeInfo* Registry::Find(std::string_view) { return nullptr; }
const TypeInfo* Registry::Find(std::type_index) { return nullptr; }
const TypeInfo* Registry::TypeOf(const Object&) { return nullptr; }
void Registry::ReadFields(const TypeInfo&, void*, const DataNode&, ReadContext&, std::initializer_list<std::string_view>) {}
void Registry::CopyFields(const TypeInfo&, const void*, void*, CloneContext&) {}
// Reports failure but leaves the error string as the caller passed it.
bool Registry::Invoke(Object&, std::string_view, const Value&, std::string*) { return false; }
namespace detail {
// The increment comes first, so ids start at 1 and 0 is not handed out until the counter wraps.
ListenerId NextListenerId() { static ListenerId n = 0; return ++n; }
void InvokePersistent(const std::vector<PersistentCall>&, const Value&) {}
bool IsComponentType(const Object*) { return false; }
std::shared_ptr<const void> LoadAssetErased(std::type_index, const std::string&) { return nullptr; }
void ReadStruct(std::type_index, void*, const DataNode&, ReadContext&) {}
void CopyStruct(std::type_index, const void*, void*, CloneContext&) {}
void ReadPersistentCalls(std::vector<PersistentCall>&, const DataNode&, ReadContext&) {}
// Replaces whatever the target held with a plain copy. The clone context is not consulted, so
// targets inside the calls are not remapped.
void CopyPersistentCalls(const std::vector<PersistentCall>& f, std::vector<PersistentCall>& t, CloneContext&) { t = f; }
bool ReadEnumName(const std::vector<std::pair<std::string, long long>>&, const std::string&, long long&) { return false; }
const TypeInfo& RegisterType(std::type_index t, std::string_view n, const std::function<void(TypeInfo&)>& setup) {
  // Entries are held by unique_ptr so that references given out earlier stay valid when the vector
  // grows. Type and name are filled in before setup runs, so setup can rely on them. Registering
  // the same type twice adds a second entry.
  static std::vector<std::unique_ptr<TypeInfo>> all; all.push_back(std::make_unique<TypeInfo>()); all.back()->type = t; all.back()->name = std::string(n); setup(*all.back()); return *all.back(); }
// The readers write nothing, so a field keeps the default it had before reading.
void ReadValue(bool&, const DataNode&, ReadContext&) {}
void ReadValue(int&, const DataNode&, ReadContext&) {}
void ReadValue(float&, const DataNode&, ReadContext&) {}
void ReadValue(double&, const DataNode&, ReadContext&) {}
void ReadValue(std::string&, const DataNode&, ReadContext&) {}
void ReadValue(Vec2&, const DataNode&, ReadContext&) {}
void ReadValue(Vec3&, const DataNode&, ReadContext&) {}
void ReadValue(Color&, const DataNode&, ReadContext&) {}
void ReadValue(Rect&, const DataNode&, ReadContext&) {}
void ReadEnum(long long&, const std::string&, const std::vector<std::pair<std::string, long long>>&, const DataNode&, ReadContext&) {}
// The conversions return false and leave the output untouched, so it may only be used after a true
// result.
bool ValueToBool(const Value&, bool&) { return false; }
bool ValueToInt(const Value&, int&) { return false; }
bool ValueToFloat(const Value&, float&) { return false; }
bool ValueToString(const Value&, std::string&) { return false; }
bool ValueToVec2(const Value&, Vec2&) { return false; }
bool ValueToVec3(const Value&, Vec3&) { return false; }
Object* ValueToObject(const Value&) { return nullptr; }
std::string DescribeValue(const Value&) { return {}; }
}  // namespace detail
}  // namespace engine
