/*
 * Sorts a renderer by its object's position unless a subclass overrides it.
 */
#include "engine/render/RendererComponent.h"

#include "engine/core/Transform.h"

namespace engine {

Vector3 RendererComponent::SortPoint() const { return transform()->position(); }

}  // namespace engine
