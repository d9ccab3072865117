#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/component_cast.h"
#include "platform/scene/ui_rect.h"

namespace zorvers {

/// One bit for each layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return (... | (LayerMask{1} << layers));
}

/// Holds back the callbacks of new components until it ends, so that a tree can be built and wired first.
/// Scenes and templates are built inside one already.
class BuildScope {
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    ~BuildScope();
};

/// A node of the scene tree: a name, a pose, components and children.
class Object final : public Entity {
public:
    std::string name;
    std::string tag;
    int layer = 0;

    /// A new object at the top of the scene.
    static Object& Create(std::string name);
    /// A new last child on this object's layer.
    Object& AddChild(std::string childName, Vec3 position = {});
    /// A copy of this tree, with the same local pose, as the last child of `newParent` (none: at the top).
    Object& Clone(Ref<Object> newParent = {}) const;
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    /// Lets the tree that this object is in outlive scene loads.
    void KeepAcrossScenes();

    bool Active() const { return active; }
    bool ActiveInTree() const { return activeInTree; }
    void SetActive(bool value);
    void SetLayerOfTree(int value);

    Ref<Object> Parent() const { return parent; }
    Object& Root();
    /// Keeps the world pose, unless told to keep the local one (and the anchored place of a rectangle).
    void SetParent(Ref<Object> newParent, bool keepWorldPose = true);
    /// Also true of the object itself.
    bool IsInside(const Object& ancestor) const;
    /// How many objects lie above it: none at the top of the scene.
    int Depth() const;
    /// These two count a destroyed child until the frame ends.
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(index); }
    /// A snapshot of the living children.
    std::vector<Ref<Object>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFirst() { SetSiblingIndex(0); }
    void MoveToLast();

    /// A child by name, or a deeper one by a path such as "Panel/Title".
    Ref<Object> Find(std::string_view path) const;
    /// The first of that name at any depth.
    Ref<Object> FindDeep(std::string_view descendantName) const;
    std::string Path() const;
    /// These search the active objects of the whole scene.
    static Ref<Object> FindInScene(std::string_view objectName);
    static std::vector<Ref<Object>> FindTagged(std::string_view wantedTag);
    static std::vector<Ref<Object>> Roots();

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        if constexpr (std::is_copy_constructible_v<T>) {
            static_cast<Component&>(added).copier = [](const Component& original) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        }
        Attach(std::move(component));
        return added;
    }
    /// A plain pointer, so that T may also be an interface. Game code prefers Get.
    template <class T>
    T* Peek() const {
        for (const auto& component : components) {
            if (auto* match = CastComponent<T>(component.get()); match && !component->IsDestroyed()) return match;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> Get() const {
        return Peek<T>();
    }
    template <class T>
    T& GetOrAdd() {
        T* present = Peek<T>();
        return present ? *present : Add<T>();
    }
    /// Itself first, then depth first, inactive ones included.
    template <class T>
    Ref<T> GetInChildren() const {
        return CastComponent<T>(FirstBelow(&Is<T>, true));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> found;
        for (Component* component : ComponentsOfTree()) {
            if (auto* match = CastComponent<T>(component)) found.push_back(match);
        }
        return found;
    }
    /// Itself first, then upwards.
    template <class T>
    Ref<T> GetInParent() const {
        T* own = Peek<T>();
        return own || !parent ? own : parent->GetInParent<T>();
    }
    /// The first one on an active object of the whole scene.
    template <class T>
    static Ref<T> FindByType() {
        for (const Ref<Object>& root : Roots()) {
            if (Component* found = root->FirstBelow(&Is<T>, false)) return CastComponent<T>(found);
        }
        return {};
    }
    /// These two count a destroyed component until the frame ends.
    int ComponentCount() const { return static_cast<int>(components.size()); }
    Component& ComponentAt(int index) const { return *components.at(index); }

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Vec3 LocalEuler() const { return EulerAngles(localRotation); }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float value) { SetLocalScale(Vec3{value}); }
    void SetLocalEuler(Vec3 angles) { SetLocalRotation(Euler(angles)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    Vec3 WorldEuler() const { return EulerAngles(Rotation()); }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetWorldEuler(Vec3 angles) { SetRotation(Euler(angles)); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 angles) { SetLocalRotation(localRotation * Euler(angles)); }
    void LookAt(Vec3 target) { SetRotation(LookRotation(target - Position())); }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4{localPoint, 1}; }
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Changes whenever the world pose may have, so that a follower can skip an object that stood still.
    std::uint32_t PoseVersion() const {
        WorldMatrix();
        return poseVersion;
    }

    bool HasRect() const { return rect != nullptr; }
    /// Gives the object a rectangle if it has none.
    UiRect& Ui();

    explicit Object(std::string name) : name(std::move(name)) {}
    Object(const Object& original);

private:
    friend class Lifecycle;
    friend class Scenes;
    friend class UiRect;
    using Siblings = std::vector<std::unique_ptr<Object>>;

    template <class T>
    static bool Is(const Component& component) {
        return CastComponent<T>(&component) != nullptr;
    }
    Component* FirstBelow(bool (*matches)(const Component&), bool inactiveToo) const;
    std::vector<Component*> ComponentsOfTree() const;
    template <class F>
    void ForTree(const F& visit) const;

    static Siblings& ChildrenOf(Object* parent);
    static Object& Insert(std::unique_ptr<Object> object, Object* parent);
    std::unique_ptr<Object> Detach();
    void Attach(std::unique_ptr<Component> component);
    void Free(const Component& component);
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void Moved();

    Object* parent = nullptr;
    Siblings children;
    std::vector<std::unique_ptr<Component>> components;
    std::unique_ptr<UiRect> rect;
    Vec3 localPosition{0}, localScale{1};
    Quat localRotation;
    mutable Mat4 worldMatrix;
    mutable std::uint32_t poseVersion = 0;
    mutable bool moved = true;
    bool active = true, activeInTree = false, kept = false;
};

}  // namespace zorvers
