/*
 * Keeps the object tree, in which each parent owns its children and a static list owns the roots.
 * Insert and Detach make the structural changes, while changes of activity first settle the flags
 * of a whole subtree and then hand its components to Lifecycle as one batch. Destroying only marks
 * and buries: the objects stay in their lists until Lifecycle::FreeDestroyed, so searches have to
 * skip them.
 */
#include "platform/scene/object.h"

#include "platform/scene/guard.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scheduler.h"

namespace zorvers {

// Scopes nest by counting. Components touched meanwhile are held back until the outermost scope
// ends, so their callbacks see a finished tree.
BuildScope::BuildScope() { Lifecycle::Hold(); }
BuildScope::~BuildScope() { Lifecycle::Release(); }

// Visits parents before children and passes over a destroyed object with everything below it. It
// walks the live child lists, so `visit` must not restructure the tree.
template <class F>
void Object::ForTree(const F& visit) const {
    if (IsDestroyed()) return;
    visit(const_cast<Object&>(*this));
    for (const auto& child : children) child->ForTree(visit);
}

// A null parent stands for the list of roots.
Object::Siblings& Object::ChildrenOf(Object* parent) {
    static Siblings roots;
    return parent ? parent->children : roots;
}

Object& Object::Insert(std::unique_ptr<Object> object, Object* parent) {
    object->parent = parent;
    Object& inserted = *ChildrenOf(parent).emplace_back(std::move(object));
    inserted.Moved();
    // Nothing may outlive a dying parent, so an object put under one is destroyed at once.
    if (parent && parent->IsDestroyed()) inserted.Destroy();
    return inserted;
}

// Hands ownership to the caller; dropping the result frees the whole subtree, which is how
// Lifecycle::FreeDestroyed ends an object. `parent` keeps its old value.
std::unique_ptr<Object> Object::Detach() {
    Siblings& siblings = ChildrenOf(parent);
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

Object& Object::Create(std::string name) {
    Object& object = Insert(std::make_unique<Object>(std::move(name)), nullptr);
    object.activeInTree = true;
    return object;
}

Object& Object::AddChild(std::string childName, Vec3 position) {
    Object& child = Insert(std::make_unique<Object>(std::move(childName)), this);
    child.layer = layer;
    child.localPosition = position;
    // Set directly, without Reconcile, because a new child has no components yet.
    child.activeInTree = activeInTree;
    return child;
}

// Copies the living parts of the subtree recursively. activeInTree is not copied; Clone settles it
// once the copy is in its place.
Object::Object(const Object& original)
    : Entity(original),
      name(original.name),
      tag(original.tag),
      layer(original.layer),
      localPosition(original.localPosition),
      localScale(original.localScale),
      localRotation(original.localRotation),
      active(original.active) {
    if (original.rect) {
        rect = std::make_unique<UiRect>(*original.rect);
        rect->owner = this;
    }
    for (const auto& component : original.components) {
        // The owner is set only after the copy is made, so a component's copy constructor must not
        // call Owner().
        if (!component->IsDestroyed()) components.emplace_back(component->copier(*component))->owner = this;
    }
    for (const auto& child : original.children) {
        if (!child->IsDestroyed()) children.emplace_back(std::make_unique<Object>(*child))->parent = this;
    }
}

Object& Object::Clone(Ref<Object> newParent) const {
    if (IsDestroyed()) throw DeadRefError{"cloned the destroyed " + Path()};
    std::unordered_map<std::uint32_t, EntityId> ids;
    for (const Component* component : ComponentsOfTree()) {
        // Checked for the whole tree before the first part is copied.
        if (!component->copier) throw std::logic_error{TypeName(typeid(*component)) + " cannot be cloned"};
        ids[component->id.slot] = Reserve();
    }
    ForTree([&](const Object& object) { ids[object.id.slot] = Reserve(); });

    // Each part has its new id before copying begins, so a Ref can be re-aimed even at a part that
    // is copied later.
    copies = &ids;
    auto copy = std::make_unique<Object>(*this);
    copies = nullptr;

    Object& clone = Insert(std::move(copy), newParent.Get());
    if (clone.rect) clone.rect->Refresh();
    // Activates the clone only now that it is whole and has its parent, since this may run
    // OnCreate and OnEnable.
    clone.RefreshActive();
    return clone;
}

// Marks the whole subtree and buries each component, so that each can get its final callbacks. Of
// the objects only the top one is buried here, because freeing it frees those it owns.
void Object::Destroy() {
    if (IsDestroyed()) return;
    std::vector<Object*> tree;
    ForTree([&](Object& object) { tree.push_back(&object); });
    for (Object* object : tree) {
        object->destroyed = true;
        for (const auto& component : object->components) component->DestroyComponent();
    }
    Lifecycle::Bury(*this);
}

void Object::DestroyAfter(float seconds) {
    Scheduler::Call(this, {}, seconds, 0, [this] { Destroy(); });
}

void Object::DestroyChildren() {
    // Destroy leaves the children in the list for now, so the loop can walk it directly.
    for (const auto& child : children) child->Destroy();
}

// The mark sits on the root, so a request from any descendant keeps the entire tree.
void Object::KeepAcrossScenes() { Root().kept = true; }

void Object::SetActive(bool value) {
    if (std::exchange(active, value) != value) RefreshActive();
}

void Object::RefreshActive() {
    std::vector<Component*> affected;
    // All flags below are settled before the first callback runs.
    SpreadActive(affected);
    Lifecycle::Reconcile(std::move(affected));
}

void Object::SpreadActive(std::vector<Component*>& affected) {
    const bool now = active && (!parent || parent->activeInTree);
    // Descendants depend on this flag alone, so an unchanged one ends the walk. If a parent is
    // activated while its child is switched off itself, the child stays inactive and nothing
    // beneath it is touched.
    if (std::exchange(activeInTree, now) == now) return;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->SpreadActive(affected);
}

void Object::SetLayerOfTree(int value) {
    ForTree([&](Object& object) { object.layer = value; });
}

Object& Object::Root() { return parent ? parent->Root() : *this; }

void Object::SetParent(Ref<Object> newParent, bool keepWorldPose) {
    Object* target = newParent.Get();
    if (target == parent || IsDestroyed()) return;
    // IsInside also counts the object itself. A cycle would make the walks up to the root endless.
    if (target && target->IsInside(*this)) throw std::logic_error{Path() + " cannot become its own descendant"};

    // Measured before the move, since afterwards they would follow from the new parent.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    // Read while still in the old tree: an object taken out of a kept tree to become a root stays
    // kept, and one that gains a parent relies on its new root.
    kept = !target && Root().kept;
    Insert(Detach(), target);
    if (rect) rect->Refresh();
    if (keepWorldPose) {
        const Vec3 inherited = target ? target->WorldScale() : Vec3{1};
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 3 under a parent scaled by 2 becomes a local 1.5. Where the
            // parent's scale is 0 no factor would do, and the local scale stays as it was.
            if (inherited[axis] != 0) localScale[axis] = scale[axis] / inherited[axis];
        }
        SetRotation(rotation);
        SetPosition(position);
    }
    // Comes last, so callbacks set off by the new parent's activity see the final pose.
    RefreshActive();
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

int Object::Depth() const {
    int depth = 0;
    for (const Object* above = parent; above; above = above->parent) ++depth;
    return depth;
}

namespace {

// Returns a separate list, so the caller may add, move or destroy objects while going through it.
std::vector<Ref<Object>> Living(const std::vector<std::unique_ptr<Object>>& objects) {
    std::vector<Ref<Object>> living;
    for (const auto& object : objects) {
        if (!object->IsDestroyed()) living.push_back(*object);
    }
    return living;
}

}  // namespace

std::vector<Ref<Object>> Object::Children() const { return Living(children); }
std::vector<Ref<Object>> Object::Roots() { return Living(ChildrenOf(nullptr)); }

// Counts destroyed siblings that are not freed yet, so it can be higher than the place in
// Children().
int Object::SiblingIndex() const {
    const Siblings& siblings = ChildrenOf(parent);
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    Siblings& siblings = ChildrenOf(parent);
    auto self = Detach();
    // The list is one shorter here. Among three siblings, MoveToLast passes 3, which is clamped to
    // 2, the end of the remaining two.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void Object::MoveToLast() { SetSiblingIndex(static_cast<int>(ChildrenOf(parent).size())); }

// Matches one name per level, and tries the next child of the same name if the rest of the path
// fails: "a/b" is found under a second "a" when the first has no "b". Inactive objects count too.
Ref<Object> Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->IsDestroyed() || child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return *child;
        if (auto found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

// Goes depth first, so a match deep inside an earlier child wins over a later direct child.
Ref<Object> Object::FindDeep(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->IsDestroyed()) continue;
        if (child->name == descendantName) return *child;
        if (auto found = child->FindDeep(descendantName)) return found;
    }
    return {};
}

std::string Object::Path() const { return parent ? parent->Path() + "/" + name : name; }

// Gives the first active match, parents before children and roots in their order.
Ref<Object> Object::FindInScene(std::string_view objectName) {
    Object* found = nullptr;
    for (const auto& root : ChildrenOf(nullptr)) {
        root->ForTree([&](Object& object) {
            if (!found && object.activeInTree && object.name == objectName) found = &object;
        });
    }
    return found;
}

std::vector<Ref<Object>> Object::FindTagged(std::string_view wantedTag) {
    std::vector<Ref<Object>> found;
    for (const auto& root : ChildrenOf(nullptr)) {
        root->ForTree([&](Object& object) {
            if (object.activeInTree && object.tag == wantedTag) found.push_back(object);
        });
    }
    return found;
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components.emplace_back(std::move(component));
    attached.owner = this;
    // On a destroyed object the component is marked first, so Reconcile passes it over and
    // OnCreate never runs.
    if (IsDestroyed()) attached.DestroyComponent();
    Lifecycle::Reconcile({&attached});
}

// Frees the component's memory at once, so Lifecycle takes it off its update lists beforehand.
void Object::Free(const Component& component) {
    std::erase_if(components, [&](const auto& own) { return own.get() == &component; });
}

// Looks at the object's own components before its children's. Unless `inactiveToo` is set, an
// inactive object closes off its whole branch.
Component* Object::FirstBelow(bool (*matches)(const Component&), bool inactiveToo) const {
    if (!inactiveToo && !activeInTree) return nullptr;
    for (const auto& component : components) {
        if (!component->IsDestroyed() && matches(*component)) return component.get();
    }
    for (const auto& child : children) {
        if (Component* found = child->FirstBelow(matches, inactiveToo)) return found;
    }
    return nullptr;
}

// The pointers hold only until destroyed components are next freed.
std::vector<Component*> Object::ComponentsOfTree() const {
    std::vector<Component*> found;
    ForTree([&](const Object& object) {
        for (const auto& component : object.components) {
            if (!component->IsDestroyed()) found.push_back(component.get());
        }
    });
    return found;
}

}  // namespace zorvers
