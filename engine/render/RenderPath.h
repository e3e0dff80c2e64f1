#pragma once

namespace engine {

/// How a window draws: SDL's accelerated renderer (textures on the GPU), our software span
/// renderer, or the GPU where there is a real one (an OpenGL driver that rasterises on the CPU
/// is slower than our own spans, so Auto passes it over).
enum class RenderPath { Auto, Gpu, Software };

}  // namespace engine
