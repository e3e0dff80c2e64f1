/*
 * Turns the component's tagged text into coloured runs and draws them at the object's position.
 */
#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RichText.h"

namespace engine {

void TextMesh::Render(RenderContext& ctx) {
    if (_text.empty() || _color.a <= 0.f) return;
    // Font size 13, character size 1 and scale 1 give 1.3; fabs keeps mirrored objects visible.
    float height = _characterSize * static_cast<float>(_fontSize) * 0.1f * std::fabs(transform()->lossyScale().y);
    if (height <= 0.f) return;
    ctx.Text(RichText::Parse(_text, _color), transform()->position(), height, _anchor, _bold);
}

}  // namespace engine
