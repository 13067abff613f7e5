// Components: named objects that own one another and can be loaded from a form resource.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace porvane
{
class TFiler;

class TObject
{
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* sender)>;

// Calls an event's handler when it has one.
template <class Event, class... Arguments>
void Raise(const Event& event, Arguments&&... arguments)
{
    if (event)
        event(std::forward<Arguments>(arguments)...);
}

// An owner frees its components, the youngest first. A component that is freed earlier leaves its owner's list.
class TComponent : public TObject
{
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    TComponent* Owner() const { return FOwner; }
    const std::vector<TComponent*>& Components() const { return FComponents; }

    // Inherited from the owner at construction.
    bool Designing() const { return FDesigning; }
    void SetDesigning(bool designing) { FDesigning = designing; }

    // True from the moment that this component or one of its owners begins to be taken apart.
    bool Destroying() const;

    // Names the properties that a form resource may hold.
    virtual void Publish(TFiler& filer);
    // Names the stored entries that are no properties; they are written after those.
    virtual void DefineProperties(TFiler& filer);
    // The component in whose block of the resource this one stands; null for the form's own block.
    virtual TComponent* ParentComponent() const { return nullptr; }
    virtual void SetParentComponent(TComponent* /*parent*/) {}
    // Called once the whole resource has been read and its references are in place.
    virtual void Loaded() {}

    std::string Name;

protected:
    // For destructors that need their components gone while they are still whole themselves.
    void DestroyComponents();
    void BeginDestroying() { FDestroying = true; }

private:
    template <class T>
    friend class Watched;

    TComponent* FOwner;
    std::vector<TComponent*> FComponents;
    std::shared_ptr<bool> FAlive = std::make_shared<bool>();
    bool FDesigning = false;
    bool FDestroying = false;
    int FDesignLeft = 0;
    int FDesignTop = 0;
};

// Makes a component that its owner frees.
template <class T, class OwnerType, class... Arguments>
T* Create(OwnerType& owner, Arguments&&... arguments)
{
    return new T(&owner, std::forward<Arguments>(arguments)...);
}

// Frees a component ahead of its owner. The variable is cleared first, so nothing reaches the component through it
// while it goes.
template <class T>
void FreeAndNil(T*& component)
{
    delete std::exchange(component, nullptr);
}

// A pointer that only looks, and turns null when the component has been freed.
template <class T>
class Watched
{
public:
    Watched(T* component = nullptr) : FComponent{component}
    {
        if (component != nullptr)
            FAlive = component->FAlive;
    }

    T* Get() const { return FAlive.expired() ? nullptr : FComponent; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

private:
    T* FComponent;
    std::weak_ptr<bool> FAlive;
};
}
