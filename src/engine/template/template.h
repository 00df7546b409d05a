#pragma once

#include "engine/scene/node.h"

namespace quorvel {

// Builds assets/templates/PATH.xml as the last child of `parent` and runs its creation hooks. A
// mistake in the template throws BadFile and leaves nothing behind.
Ref<Node> Instantiate(std::string_view path, const Ref<Node>& parent);
// The same from a text.
Ref<Node> InstantiateXml(std::string_view xml, const Ref<Node>& parent);

// Builds as Instantiate does but runs no hook, to look at a template as it is written.
Ref<Node> Build(std::string_view path, const Ref<Node>& parent);

// Throws as Instantiate would, but runs no hook and keeps nothing.
void CheckTemplate(std::string_view path);

}  // namespace quorvel
