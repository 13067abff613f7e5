// Builds a form's components from its resource.
#pragma once

#include "ui/streaming/FormBindings.h"

namespace porvane
{
// The text of a resource that is linked into this module.
std::string_view EmbeddedResource(const char* name);

// Creates the components in their stored order with the root as owner, sets their properties, connects their
// references and then calls Loaded on each. A fault raises EReadError, which names the property.
void LoadComponents(TComponent& root, std::string_view resource, const TFormBindings& bindings);
}
