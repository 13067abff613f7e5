#include "base/Component.h"

#include "base/Filer.h"

namespace porvane
{
TComponent::TComponent(TComponent* owner) : FOwner{owner}
{
    if (owner == nullptr)
        return;
    FDesigning = owner->FDesigning;
    owner->FComponents.push_back(this);
}

TComponent::~TComponent()
{
    FAlive.reset();
    DestroyComponents();
    if (FOwner != nullptr)
        std::erase(FOwner->FComponents, this);
}

bool TComponent::Destroying() const
{
    return FDestroying || (FOwner != nullptr && FOwner->Destroying());
}

void TComponent::Publish(TFiler& /*filer*/) {}

// Where a component without a window sits on the form while that is designed.
void TComponent::DefineProperties(TFiler& filer)
{
    filer.Field("Left", FDesignLeft, FDesignLeft != 0);
    filer.Field("Top", FDesignTop, FDesignTop != 0);
}

void TComponent::DestroyComponents()
{
    BeginDestroying();
    while (!FComponents.empty())
        delete FComponents.back();
}
}
