// Scene objects: a named node with a transform, a parent, children and any
// number of components (behaviours, meshes, lights, movers). The scene owns
// its objects; objects own their components.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace lomberhal::engine {

class SceneObject;
class Scene;

// Anything attached to a scene object. Copy() makes the same component for a
// copied object; a component that cannot be copied returns nullptr.
class Component {
 public:
  virtual ~Component() = default;
  SceneObject* Owner() const { return owner_; }
  virtual std::unique_ptr<Component> Copy() const { return nullptr; }

 private:
  friend class SceneObject;
  SceneObject* owner_ = nullptr;
};

class SceneObject {
 public:
  explicit SceneObject(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {}
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& Name() const { return name_; }
  // Renames the object (a copy starts with its original's name).
  void SetName(std::string name) { name_ = std::move(name); }
  Scene* OwnerScene() const { return scene_; }

  // Local transform, relative to the parent.
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};

  // Hidden objects (and their children) are neither drawn nor updated.
  bool active = true;
  bool ActiveInHierarchy() const { return active && (parent_ == nullptr || parent_->ActiveInHierarchy()); }

  glm::mat4 LocalMatrix() const;
  glm::mat4 WorldMatrix() const;
  glm::vec3 WorldPosition() const { return glm::vec3(WorldMatrix()[3]); }
  void SetWorldPosition(const glm::vec3& p);

  SceneObject* Parent() const { return parent_; }
  const std::vector<SceneObject*>& Children() const { return children_; }
  // Re-parents, keeping the local transform as it is.
  void SetParent(SceneObject* parent);

  template <class T, class... Args>
  T* Add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* Get() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  void Attach(std::unique_ptr<Component> c);

 private:
  friend class Scene;
  Scene* scene_;
  std::string name_;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// The objects of the loaded scene, in creation order.
class Scene {
 public:
  Scene() = default;
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  SceneObject* Create(std::string name, SceneObject* parent = nullptr);
  // Copies an object with its components and children (under the same parent).
  SceneObject* Copy(const SceneObject& original);
  // Destroys an object and its children; callers are told through the hook.
  void Destroy(SceneObject* object);
  SceneObject* Find(std::string_view name) const;
  const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects_; }

  // Called for every component of a new object (or a component added later)
  // and before one is destroyed; the frame loop uses it to start behaviours.
  std::function<void(Component&)> onAttach;
  std::function<void(Component&)> onDetach;

 private:
  friend class SceneObject;
  std::vector<std::unique_ptr<SceneObject>> objects_;
};

}  // namespace lomberhal::engine
