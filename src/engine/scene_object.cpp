// Transforms, parenting, copying and destruction of scene objects.
#include "engine/scene_object.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace lomberhal::engine {

// A point is scaled first, then rotated, then moved, because the matrices multiply as translation
// * rotation * scale.
glm::mat4 SceneObject::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
  m *= glm::mat4_cast(rotation);
  return glm::scale(m, scale);
}

glm::mat4 SceneObject::WorldMatrix() const {
  return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

void SceneObject::SetWorldPosition(const glm::vec3& p) {
  if (parent_ == nullptr) {
    position = p;
    return;
  }
  // Undoes the parent's world matrix: under an unrotated root parent at x = 10 with scale 2, world
  // x = 14 gives local x = 2. A parent scaled to zero on an axis has no inverse.
  position = glm::vec3(glm::inverse(parent_->WorldMatrix()) * glm::vec4(p, 1.0f));
}

void SceneObject::SetParent(SceneObject* parent) {
  if (parent == parent_ || parent == this) return;
  for (SceneObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a loop
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  components_.push_back(std::move(c));
  // Runs last, so the hook sees a component that is already stored and has its owner.
  if (scene_ && scene_->onAttach) scene_->onAttach(*components_.back());
}

SceneObject* Scene::Create(std::string name, SceneObject* parent) {
  objects_.push_back(std::make_unique<SceneObject>(this, std::move(name)));
  SceneObject* o = objects_.back().get();
  if (parent) o->SetParent(parent);
  return o;
}

SceneObject* Scene::Copy(const SceneObject& original) {
  SceneObject* o = Create(original.name_, original.parent_);
  o->position = original.position;
  o->rotation = original.rotation;
  o->scale = original.scale;
  o->active = original.active;
  for (const auto& c : original.components_)
    if (auto copy = c->Copy()) o->Attach(std::move(copy));
  // Copy() first puts each new child under the original, growing the list being walked, so the
  // loop needs a snapshot.
  const std::vector<SceneObject*> kids = original.children_;
  for (SceneObject* child : kids) Copy(*child)->SetParent(o);
  return o;
}

void Scene::Destroy(SceneObject* object) {
  if (object == nullptr) return;
  // Each nested call erases the child from children_, hence the snapshot. Children go before their
  // parent.
  const std::vector<SceneObject*> kids = object->children_;
  for (SceneObject* child : kids) Destroy(child);
  if (onDetach)
    for (auto& c : object->components_) onDetach(*c);
  if (object->parent_) std::erase(object->parent_->children_, object);
  // Frees the object and its components, so the hook and the parent's list must be dealt with
  // first.
  std::erase_if(objects_, [object](const auto& p) { return p.get() == object; });
}

SceneObject* Scene::Find(std::string_view name) const {
  // Among equal names the earliest created wins; inactive objects count too.
  for (const auto& o : objects_)
    if (o->Name() == name) return o.get();
  return nullptr;
}

}  // namespace lomberhal::engine
