/*
 * Turns text and a font into a textured quad in two stages, so that size is known at once and
 * pixels are made late. Creation and the setters end in relayout(), which measures the text, sets
 * the content size and marks the pixels stale by zeroing pixelScale_. draw() then compares that
 * scale with the one it needs and calls renderPixels() when they differ enough. The stages share
 * layout_, so a change to text, size, box or alignment has to go through relayout() to reach the
 * screen.
 */
#include "engine/ui/LabelTTF.h"

#include <algorithm>
#include <cmath>
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/FontRasterizer.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Texture2D.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
const char* const kDefaultFont = "DejaVuSans-Bold.ttf";   // shipped in Resources/fonts
constexpr float kMaxTextureSide = 4096;
// Relative, not absolute: pixels made at scale 2 still serve 2.03 (1.5% off) but are made again
// for 2.05 (2.5% off).
constexpr float kRescaleTolerance = 0.02f;

// Tries the name as given, then under fonts/, then the default font in the same two places.
// "Title" is looked up as "Title.ttf" and then "fonts/Title.ttf"; a dot anywhere in the name stops
// the suffix being added. An empty name goes straight to the default. The result is empty when the
// default is missing too, which initWithString() has to check.
std::string resolveFont(const std::string& fontFile) {
    auto* fu = FileUtils::getInstance();
    std::string name = fontFile;
    if (!name.empty() && name.find('.') == std::string::npos) name += ".ttf";
    std::string full = name.empty() ? "" : fu->findFullPath(name);
    if (full.empty() && !name.empty()) full = fu->findFullPath("fonts/" + name);
    if (!full.empty()) return full;
    log("LabelTTF: font '%s' not found, using %s", fontFile.c_str(), kDefaultFont);
    full = fu->findFullPath(kDefaultFont);
    if (full.empty()) full = fu->findFullPath(std::string("fonts/") + kDefaultFont);
    return full;
}
}  // namespace

LabelTTF::LabelTTF() = default;
LabelTTF::~LabelTTF() = default;

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontFile, float size) {
    return create(text, fontFile, size, Size(), TextHAlignment::Center);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontFile, float size,
                           const Size& dimensions, TextHAlignment alignment) {
    auto* label = new LabelTTF();
    if (label->initWithString(text, fontFile, size, dimensions, alignment)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontFile, float size,
                              const Size& dimensions, TextHAlignment alignment) {
    if (!Node::init()) return false;
    fontPath_ = resolveFont(fontFile);
    size_ = size > 0 ? size : 12;
    // Asking for the line height proves that the font can be used at this size before any layout
    // relies on it.
    if (fontPath_.empty() || FontRasterizer::lineHeight(fontPath_, static_cast<int>(std::lround(size_))) <= 0) {
        logError("LabelTTF: no usable font for '%s'", fontFile.c_str());
        return false;
    }
    dimensions_ = dimensions;
    alignment_ = alignment;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Assigned directly because setString() returns early when the text equals the current one, so
    // an empty label would never be laid out.
    text_ = text;
    relayout();
    return true;
}

void LabelTTF::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void LabelTTF::setFontSize(float size) {
    if (size <= 0 || size == size_) return;
    size_ = size;
    relayout();
}

void LabelTTF::setDimensions(const Size& dimensions) {
    if (dimensions == dimensions_) return;
    dimensions_ = dimensions;
    relayout();
}

void LabelTTF::setHorizontalAlignment(TextHAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    relayout();
}

void LabelTTF::relayout() {
    // Zero makes the next draw() render again even if the scale has not moved. The old texture may
    // stay until then, since renderPixels() can refill it.
    pixelScale_ = 0;
    Redraw::request();
    if (!FontRasterizer::layout(fontPath_, static_cast<int>(std::lround(size_)), text_, dimensions_.width,
                                dimensions_.width, dimensions_.height, &layout_)) {
        // On failure the empty layout gives a content size of zero and makes draw() return before
        // it touches a texture.
        layout_ = FontRasterizer::Layout();
        texture_.reset();
    }
    setContentSize(Size(static_cast<float>(layout_.width), static_cast<float>(layout_.height)));
}

// Output pixels per unit of the label: the director's scale times the larger of the
// label's two drawn axes (the sharper one is served).
float LabelTTF::drawnScale(const AffineTransform& t) {
    // The lengths of the transformed x and y axes, so rotation does not change the result. Axes
    // drawn at 1.5 and 1 under a design scale of 2 give 3.
    const float own = std::max(std::hypot(t.a, t.b), std::hypot(t.c, t.d));
    const float scale = Director::getInstance()->getDesignScale() * own;
    return std::isfinite(scale) && scale > 0 ? scale : 1;
}

void LabelTTF::renderPixels(float scale) {
    // A texture side stays within what every renderer takes, whatever the window's size.
    const float longest = static_cast<float>(std::max(layout_.width, layout_.height));
    // A layout 2048 units wide asked for at scale 3 is rendered at 2, which makes it 4096 pixels
    // wide.
    if (longest > 0) scale = std::min(scale, kMaxTextureSide / longest);
    auto align = alignment_ == TextHAlignment::Center ? FontRasterizer::Align::Center
               : alignment_ == TextHAlignment::Right  ? FontRasterizer::Align::Right
                                                      : FontRasterizer::Align::Left;
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    // Stored whether or not rendering succeeds, so zero means out of date and not failed.
    pixelScale_ = scale;
    if (!FontRasterizer::render(fontPath_, static_cast<int>(std::lround(size_)), layout_, align, scale, &rgba, &w,
                                &h) ||
        w <= 0 || h <= 0) {
        texture_.reset();
    } else if (texture_) {
        texture_->updatePixels(w, h, rgba.data());
    } else {
        texture_ = Texture2D::createFromSurfacePixels(w, h, rgba.data());
    }
}

void LabelTTF::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) {
    if (layout_.width <= 0 || layout_.height <= 0) return;
    const float wanted = drawnScale(nodeToWorld);
    // A small change (a label nudged by an animation) keeps the pixels it has.
    if (pixelScale_ <= 0 || std::fabs(wanted / pixelScale_ - 1) > kRescaleTolerance) renderPixels(wanted);
    if (!texture_) return;
    // The quad is sized in label units and the source rectangle in pixels, so a denser texture
    // sharpens the text without enlarging it.
    const Size box = getContentSize();
    const float pw = static_cast<float>(texture_->getPixelsWide()), ph = static_cast<float>(texture_->getPixelsHigh());
    Vec2 corners[4] = {nodeToWorld.apply(Vec2(0, 0)), nodeToWorld.apply(Vec2(box.width, 0)),
                       nodeToWorld.apply(Vec2(box.width, box.height)), nodeToWorld.apply(Vec2(0, box.height))};
    renderer.drawTexturedQuad(texture_, Rect(0, 0, pw, ph), corners, Color4B(color_.r, color_.g, color_.b, opacity),
                              BlendMode::Normal);
}

}  // namespace engine
