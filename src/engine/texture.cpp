// Textures on the renderer, and run-time textures from bottom-up pixel rows.
#include "engine/texture.h"

#include <SDL.h>

#include <atomic>
#include <vector>

namespace lomberhal::engine {

namespace {
std::atomic<std::uint64_t> nextId{1};
}

Texture::Texture(SDL_Texture* native) : native_(native) {
  if (native_) {
    SDL_QueryTexture(native_, nullptr, nullptr, &width_, &height_);
    id_ = nextId.fetch_add(1, std::memory_order_relaxed);
  }
}

Texture& Texture::operator=(Texture&& o) noexcept {
  if (this != &o) {
    Reset();
    native_ = o.native_;
    width_ = o.width_;
    height_ = o.height_;
    id_ = o.id_;
    o.native_ = nullptr;
    o.id_ = 0;
  }
  return *this;
}

void Texture::Reset() {
  if (native_) SDL_DestroyTexture(native_);
  native_ = nullptr;
  width_ = height_ = 0;
  id_ = 0;
}

Texture Texture::FromPixels(SDL_Renderer* renderer, int width, int height, std::span<const Rgba8> pixels) {
  if (renderer == nullptr || width <= 0 || height <= 0 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return {};
  // ARGB8888, the window's own channel order: the software renderer blends
  // such a texture onto the window along its fast path.
  SDL_Texture* t =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (t == nullptr) return {};
  // The game gives row 0 as the bottom row; SDL wants the top row first.
  std::vector<Uint32> packed(pixels.size());
  for (int row = 0; row < height; ++row) {
    const Rgba8* src = pixels.data() + static_cast<std::size_t>(height - 1 - row) * width;
    Uint32* dst = packed.data() + static_cast<std::size_t>(row) * width;
    for (int x = 0; x < width; ++x)
      dst[x] = Uint32{src[x].a} << 24 | Uint32{src[x].r} << 16 | Uint32{src[x].g} << 8 | src[x].b;
  }
  SDL_UpdateTexture(t, nullptr, packed.data(), width * static_cast<int>(sizeof(Uint32)));
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return Texture(t);
}

}  // namespace lomberhal::engine
