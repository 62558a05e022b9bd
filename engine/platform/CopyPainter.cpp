#include "engine/platform/CopyPainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {
constexpr float kDegToRad = 0.017453292519943295f;

// Reads the source picture in whole-picture coordinates; transparent outside what shows.
struct Source {
    const uint8_t* pixels;
    PixelBox shown;

    const uint8_t* at(int x, int y) const {
        static const uint8_t kClear[4] = {0, 0, 0, 0};
        const int sx = x - shown.x, sy = y - shown.y;
        if (sx < 0 || sy < 0 || sx >= shown.width || sy >= shown.height) return kClear;
        return pixels + (static_cast<size_t>(sy) * shown.width + sx) * 4;
    }
};

// Nearest-pixel sampling the way SDL's scaled copies do it: the centre of each target
// pixel, stepped in 16.16 fixed point.
std::vector<int> nearestIndices(int from, int count, int to, bool flip) {
    std::vector<int> out(static_cast<size_t>(to));
    const int64_t step = (static_cast<int64_t>(count) << 16) / to;
    for (int i = 0; i < to; ++i) {
        const int k = flip ? to - 1 - i : i;
        out[i] = from + static_cast<int>((k * step + step / 2) >> 16);
    }
    return out;
}

// Colour and opacity multipliers as SDL applies them (value * multiplier / 255), looked up.
class Tint {
public:
    explicit Tint(const uint8_t tint[4]) : plain_(tint[0] == 255 && tint[1] == 255 && tint[2] == 255 && tint[3] == 255) {
        if (plain_) return;
        for (int c = 0; c < 4; ++c)
            for (int v = 0; v < 256; ++v) table_[c][v] = static_cast<uint8_t>(v * tint[c] / 255);
    }
    bool isPlain() const { return plain_; }
    void apply(uint8_t* out, const uint8_t* in) const {
        if (plain_) {
            std::memcpy(out, in, 4);
            return;
        }
        for (int c = 0; c < 4; ++c) out[c] = table_[c][in[c]];
    }

private:
    bool plain_;
    uint8_t table_[4][256];
};

// The columns x of a row where start + x * step lies in [0, limit).
void rowSpan(float start, float step, float limit, int count, int* from, int* to) {
    if (std::fabs(step) < 1e-6f) {
        if (start < 0 || start >= limit) *from = *to = 0;
        return;
    }
    float a = (0 - start) / step, b = (limit - start) / step;
    if (a > b) std::swap(a, b);
    *from = std::max(*from, static_cast<int>(std::floor(a)) - 1);
    *to = std::min(*to, static_cast<int>(std::ceil(b)) + 1);
    *from = std::max(0, *from), *to = std::min(count, *to);
}

// Filtered sample at a point in picture coordinates (pixel centres at +0.5), clamped to
// the part, so edges do not bleed in from outside it.
void linearSample(const Source& src, const PixelBox& part, float x, float y, uint8_t out[4]) {
    x = std::min(std::max(x - 0.5f, static_cast<float>(part.x)), static_cast<float>(part.x + part.width - 1));
    y = std::min(std::max(y - 0.5f, static_cast<float>(part.y)), static_cast<float>(part.y + part.height - 1));
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, part.x + part.width - 1), y1 = std::min(y0 + 1, part.y + part.height - 1);
    const float fx = x - x0, fy = y - y0;
    const uint8_t *a = src.at(x0, y0), *b = src.at(x1, y0), *c = src.at(x0, y1), *d = src.at(x1, y1);
    for (int k = 0; k < 4; ++k) {
        const float top = a[k] + (b[k] - a[k]) * fx, bottom = c[k] + (d[k] - c[k]) * fx;
        out[k] = static_cast<uint8_t>(top + (bottom - top) * fy + 0.5f);
    }
}

// Cuts the painted area down to the pixels that show and notes whether any pixel left in
// that box is below full alpha (an edge or a hole that needs blending).
void trim(std::vector<uint8_t> area, int width, int height, PaintedCopy* copy) {
    copy->areaWidth = width;
    copy->areaHeight = height;
    int x0 = width, y0 = height, x1 = -1, y1 = -1;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = area.data() + static_cast<size_t>(y) * width * 4 + 3;
        int first = 0;
        while (first < width && row[first * 4] == 0) ++first;
        if (first == width) continue;
        int last = width - 1;
        while (row[last * 4] == 0) --last;
        x0 = std::min(x0, first), x1 = std::max(x1, last);
        if (y1 < 0) y0 = y;
        y1 = y;
    }
    if (x1 < 0) return;
    copy->offsetX = x0;
    copy->offsetY = y0;
    copy->width = x1 - x0 + 1;
    copy->height = y1 - y0 + 1;
    bool translucent = false;
    for (int y = y0; y <= y1 && !translucent; ++y) {
        const uint8_t* row = area.data() + (static_cast<size_t>(y) * width + x0) * 4 + 3;
        for (int x = 0; x < copy->width; ++x)
            if (row[x * 4] != 255) {
                translucent = true;
                break;
            }
    }
    copy->translucent = translucent;
    if (copy->width == width && copy->height == height) {
        copy->rgba = std::move(area);
        return;
    }
    copy->rgba.resize(static_cast<size_t>(copy->width) * copy->height * 4);
    for (int y = 0; y < copy->height; ++y) {
        const uint8_t* from = area.data() + (static_cast<size_t>(y0 + y) * width + x0) * 4;
        std::memcpy(copy->rgba.data() + static_cast<size_t>(y) * copy->width * 4, from, static_cast<size_t>(copy->width) * 4);
    }
}

std::vector<uint8_t> paintUpright(const CopyRequest& rq, const Source& src) {
    const int w = rq.dstWidth, h = rq.dstHeight;
    std::vector<uint8_t> area(static_cast<size_t>(w) * h * 4);
    const Tint tint(rq.tint);
    if (rq.linear) {
        const float sx = static_cast<float>(rq.part.width) / w, sy = static_cast<float>(rq.part.height) / h;
        for (int y = 0; y < h; ++y) {
            const int ky = rq.flipY ? h - 1 - y : y;
            for (int x = 0; x < w; ++x) {
                const int kx = rq.flipX ? w - 1 - x : x;
                uint8_t px[4];
                linearSample(src, rq.part, rq.part.x + (kx + 0.5f) * sx, rq.part.y + (ky + 0.5f) * sy, px);
                tint.apply(&area[(static_cast<size_t>(y) * w + x) * 4], px);
            }
        }
        return area;
    }
    // Source columns and rows as offsets into the shown box, -1 where nothing shows.
    std::vector<int> cols = nearestIndices(rq.part.x, rq.part.width, w, rq.flipX);
    std::vector<int> rows = nearestIndices(rq.part.y, rq.part.height, h, rq.flipY);
    for (int& c : cols) c = (c < src.shown.x || c >= src.shown.x + src.shown.width) ? -1 : c - src.shown.x;
    for (int& r : rows) r = (r < src.shown.y || r >= src.shown.y + src.shown.height) ? -1 : r - src.shown.y;
    for (int y = 0; y < h; ++y) {
        if (rows[y] < 0) continue;
        uint8_t* out = &area[static_cast<size_t>(y) * w * 4];
        if (y > 0 && rows[y] == rows[y - 1]) {   // enlarged: the row above again
            std::memcpy(out, out - static_cast<size_t>(w) * 4, static_cast<size_t>(w) * 4);
            continue;
        }
        const uint8_t* in = src.pixels + static_cast<size_t>(rows[y]) * src.shown.width * 4;
        if (tint.isPlain()) {
            for (int x = 0; x < w; ++x)
                if (cols[x] >= 0) std::memcpy(out + x * 4, in + cols[x] * 4, 4);
        } else {
            for (int x = 0; x < w; ++x)
                if (cols[x] >= 0) tint.apply(out + x * 4, in + cols[x] * 4);
        }
    }
    return area;
}

// Each target pixel's centre is turned back into the upright quad and sampled there; the
// turned-back point moves by a fixed step along a row.
std::vector<uint8_t> paintTurned(const CopyRequest& rq, const Source& src, int areaW, int areaH) {
    std::vector<uint8_t> area(static_cast<size_t>(areaW) * areaH * 4);
    const Tint tint(rq.tint);
    const float c = std::cos(rq.angle * kDegToRad), s = std::sin(rq.angle * kDegToRad);
    const float w = static_cast<float>(rq.dstWidth), h = static_cast<float>(rq.dstHeight);
    const float toSrcX = rq.part.width / w, toSrcY = rq.part.height / h;
    const int lastX = rq.part.x + rq.part.width - 1, lastY = rq.part.y + rq.part.height - 1;
    for (int y = 0; y < areaH; ++y) {
        const float py = y + 0.5f - areaH / 2.0f, px0 = 0.5f - areaW / 2.0f;
        const float u0 = px0 * c + py * s + w / 2, v0 = -px0 * s + py * c + h / 2;
        int from = 0, to = areaW;
        rowSpan(u0, c, w, areaW, &from, &to);
        rowSpan(v0, -s, h, areaW, &from, &to);
        uint8_t* out = &area[(static_cast<size_t>(y) * areaW + from) * 4];
        // From the row's start each time: summed steps drift by a pixel across a wide area.
        for (int x = from; x < to; ++x, out += 4) {
            const float u = u0 + c * x, v = v0 - s * x;
            if (u < 0 || v < 0 || u >= w || v >= h) continue;
            const float fu = rq.flipX ? w - u : u, fv = rq.flipY ? h - v : v;
            if (rq.linear) {
                uint8_t sample[4];
                linearSample(src, rq.part, rq.part.x + fu * toSrcX, rq.part.y + fv * toSrcY, sample);
                tint.apply(out, sample);
                continue;
            }
            const int sx = std::min(rq.part.x + static_cast<int>(fu * toSrcX), lastX);
            const int sy = std::min(rq.part.y + static_cast<int>(fv * toSrcY), lastY);
            tint.apply(out, src.at(sx, sy));
        }
    }
    return area;
}
}  // namespace

void CopyPainter::turnedArea(int dstWidth, int dstHeight, float angle, int* width, int* height) {
    const float c = std::fabs(std::cos(angle * kDegToRad)), s = std::fabs(std::sin(angle * kDegToRad));
    // A hair of slack so a quarter turn does not round up a pixel.
    *width = static_cast<int>(std::ceil(dstWidth * c + dstHeight * s - 1e-3f));
    *height = static_cast<int>(std::ceil(dstWidth * s + dstHeight * c - 1e-3f));
}

PaintedCopy CopyPainter::paint(const CopyRequest& rq) {
    PaintedCopy copy;
    if (!rq.pixels || rq.dstWidth <= 0 || rq.dstHeight <= 0 || rq.part.empty()) return copy;
    const Source src{rq.pixels, rq.shown};
    int areaW = rq.dstWidth, areaH = rq.dstHeight;
    if (rq.angle != 0) turnedArea(rq.dstWidth, rq.dstHeight, rq.angle, &areaW, &areaH);
    if (areaW <= 0 || areaH <= 0) return copy;
    std::vector<uint8_t> area = rq.angle == 0 ? paintUpright(rq, src) : paintTurned(rq, src, areaW, areaH);
    const bool inside = rq.part.x >= rq.shown.x && rq.part.y >= rq.shown.y &&
                        rq.part.x + rq.part.width <= rq.shown.x + rq.shown.width &&
                        rq.part.y + rq.part.height <= rq.shown.y + rq.shown.height;
    if (rq.angle == 0 && rq.opaqueSource && rq.tint[3] == 255 && inside) {
        // An opaque picture scaled whole: every pixel shows, nothing to look for.
        copy.rgba = std::move(area);
        copy.width = copy.areaWidth = areaW;
        copy.height = copy.areaHeight = areaH;
        copy.translucent = false;
        return copy;
    }
    trim(std::move(area), areaW, areaH, &copy);
    return copy;
}

}  // namespace engine
