// A texture on the window's renderer: pictures from the assets, run-time
// textures made from pixel arrays, and rendered text. Move-only; destroying
// it frees the GPU copy. An empty texture draws nothing.
#pragma once

#include <cstdint>
#include <span>

#include "engine/color.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace lomberhal::engine {

class Texture {
 public:
  Texture() = default;
  // Takes ownership of a texture made on a renderer.
  explicit Texture(SDL_Texture* native);
  ~Texture() { Reset(); }
  Texture(Texture&& o) noexcept : native_(o.native_), width_(o.width_), height_(o.height_), id_(o.id_) {
    o.native_ = nullptr;
    o.id_ = 0;
  }
  Texture& operator=(Texture&& o) noexcept;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // An RGBA texture of width × height from pixels given bottom row first, each
  // row left to right; bilinear filtering, clamped at the edges, alpha-blended.
  // The pixels are uploaded and not kept. Empty when the sizes do not match.
  static Texture FromPixels(SDL_Renderer* renderer, int width, int height, std::span<const Rgba8> pixels);

  explicit operator bool() const { return native_ != nullptr; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  SDL_Texture* Native() const { return native_; }
  // Different for every native texture made in this run (0 when empty), so
  // that drawings cached from a texture never outlive it: SDL may hand a
  // freed texture's address to the next one.
  std::uint64_t Id() const { return id_; }
  void Reset();

 private:
  SDL_Texture* native_ = nullptr;
  int width_ = 0, height_ = 0;
  std::uint64_t id_ = 0;
};

}  // namespace lomberhal::engine
