#pragma once
// Paints on the CPU the pixels that one copy of a texture part puts on screen: scaled to
// the size it is drawn at, flipped, turned, tinted, and cut to the pixels that show. The
// software renderer keeps such copies, so scaling, turning and tinting cost one pass
// when the copy is made instead of one on every frame.
//
//   CopyRequest rq;              // source pixels, part, size on screen, turn, tint
//   PaintedCopy copy = CopyPainter::paint(rq);
//   // copy.rgba holds copy.width x copy.height pixels, placed at (offsetX, offsetY)
//   // inside the painted area (dstWidth x dstHeight, or the turned box around it)
#include <cstdint>
#include <vector>
#include "engine/platform/Texture2D.h"

namespace engine {

struct CopyRequest {
    const uint8_t* pixels = nullptr;   // the source's shown box, RGBA, top row first
    PixelBox shown;                    // where those pixels sit in the whole picture
    PixelBox part;                     // the part of the picture the quad shows
    int dstWidth = 0, dstHeight = 0;   // the quad on screen, before the turn, in pixels
    float angle = 0;                   // clockwise degrees about the quad's centre
    bool flipX = false, flipY = false;
    bool linear = false;               // filtered rather than nearest-pixel sampling
    uint8_t tint[4] = {255, 255, 255, 255};   // colour and opacity multipliers
    bool opaqueSource = false;         // every shown pixel is at full alpha
};

struct PaintedCopy {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;          // 0 when nothing shows
    int offsetX = 0, offsetY = 0;       // top-left of the pixels inside the painted area
    int areaWidth = 0, areaHeight = 0;  // the painted area (the turned box when turned)
    bool translucent = false;           // some pixel is below full alpha
};

class CopyPainter {
public:
    static PaintedCopy paint(const CopyRequest& request);
    // The box a dstWidth x dstHeight quad turned by angle degrees covers, in whole pixels.
    static void turnedArea(int dstWidth, int dstHeight, float angle, int* width, int* height);
};

}  // namespace engine
