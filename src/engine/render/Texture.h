#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Image.h"
#include "engine/render/Tracked.h"

namespace velo {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct Sampling {
    bool repeat = false;  ///< Otherwise the edge is stretched.
    bool mipmaps = true;  ///< Keeps a picture that is drawn small from sparkling.
    bool smooth = true;
};

/// A picture for materials. Its pixels are made or decoded when first drawn, so a run that draws nothing pays nothing.
class Texture : public Tracked<Texture> {
    struct Key {};

public:
    enum class Kind { Flat, Cube, Target };

    static TexturePtr FromImage(Image image, Sampling sampling = {});
    /// `paint` is given the middle of each pixel, in 0..1.
    static TexturePtr FromFunction(int width, int height, std::function<Color(Vec2)> paint, Sampling sampling = {});
    /// A PNG by its path under the assets folder, such as "images/logo.png". A missing file is logged as an error.
    /// Each call makes a texture of its own: share it through `Resources` or a static.
    static TexturePtr FromAsset(std::string_view path, Sampling sampling = {});
    /// A sky or its reflection. `paint` is given unit directions.
    static TexturePtr CubeMap(int size, std::function<Color(Vec3)> paint);
    /// For a camera to draw into; `RenderSystem::Read` gives its pixels.
    static TexturePtr RenderTarget(int width, int height);

    Texture(Key, Kind kind, int width, int height, Sampling sampling);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Kind GetKind() const { return kind_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return {width_, height_}; }
    const Sampling& GetSampling() const { return sampling_; }
    /// Those of its pixels, known without making them: only a picture made from an image has one.
    int Channels() const { return make_ ? 4 : pixels_.channels; }

    /// A cube map's faces lie one above the other: +x, -x, +y, -y, +z, -z. A render target has none.
    const Image& Pixels() const;
    /// Overwrites the part of a flat texture whose bottom-left corner is (x, y). It must fit, with as many channels.
    void Write(int x, int y, const Image& patch);

    /// The rows from `first` up to but not including `top`.
    struct Rows {
        int first = 0, top = 0;
    };
    /// For the backend: what `Write` has changed since the last call.
    Rows TakeChangedRows() { return std::exchange(changed_, {}); }

private:
    Kind kind_;
    int width_, height_;
    Sampling sampling_;
    Rows changed_;
    mutable std::function<Image()> make_;
    mutable Image pixels_;
};

}  // namespace velo
