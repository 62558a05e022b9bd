#include "engine/ui/LabelTTF.h"

#include <cmath>
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/FontRasterizer.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Texture2D.h"

namespace engine {

namespace {
const char* const kDefaultFont = "DejaVuSans-Bold.ttf";   // shipped in Resources/fonts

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
    if (fontPath_.empty() || FontRasterizer::lineHeight(fontPath_, static_cast<int>(std::lround(size_))) <= 0) {
        logError("LabelTTF: no usable font for '%s'", fontFile.c_str());
        return false;
    }
    dimensions_ = dimensions;
    alignment_ = alignment;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    text_ = text;
    render();
    return true;
}

void LabelTTF::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    render();
    Redraw::request();
}

void LabelTTF::setFontSize(float size) {
    if (size <= 0 || size == size_) return;
    size_ = size;
    render();
}

void LabelTTF::setDimensions(const Size& dimensions) {
    if (dimensions == dimensions_) return;
    dimensions_ = dimensions;
    render();
}

void LabelTTF::setHorizontalAlignment(TextHAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    render();
}

void LabelTTF::render() {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    auto align = alignment_ == TextHAlignment::Center ? FontRasterizer::Align::Center
               : alignment_ == TextHAlignment::Right  ? FontRasterizer::Align::Right
                                                      : FontRasterizer::Align::Left;
    if (!FontRasterizer::rasterize(fontPath_, static_cast<int>(std::lround(size_)), text_, dimensions_.width,
                                   dimensions_.width, dimensions_.height, align, &rgba, &w, &h)) {
        texture_.reset();
        setContentSize(Size());
        return;
    }
    if (w <= 0 || h <= 0) {
        texture_.reset();
    } else if (texture_) {
        texture_->updatePixels(w, h, rgba.data());
    } else {
        texture_ = Texture2D::createFromSurfacePixels(w, h, rgba.data());
    }
    setContentSize(Size(static_cast<float>(w), static_cast<float>(h)));
}

void LabelTTF::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) {
    if (!texture_) return;
    float w = static_cast<float>(texture_->getPixelsWide()), h = static_cast<float>(texture_->getPixelsHigh());
    Vec2 corners[4] = {nodeToWorld.apply(Vec2(0, 0)), nodeToWorld.apply(Vec2(w, 0)), nodeToWorld.apply(Vec2(w, h)),
                       nodeToWorld.apply(Vec2(0, h))};
    renderer.drawTexturedQuad(texture_, Rect(0, 0, w, h), corners, Color4B(color_.r, color_.g, color_.b, opacity),
                              BlendMode::Normal);
}

}  // namespace engine
