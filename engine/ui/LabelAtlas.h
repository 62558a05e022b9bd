#pragma once
// A label drawn from a digit atlas: one picture row of fixed-size cells, the first cell
// holding startCharMap and the rest following in ASCII order. Characters outside the
// atlas are skipped (their cell stays empty).
#include <string>
#include <vector>
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/LabelProtocol.h"

namespace engine {
class Texture2D;

class LabelAtlas : public Node, public LabelProtocol {
public:
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile,
                              int itemWidth, int itemHeight, char startCharMap);
    bool initWithString(const std::string& text, const std::string& charMapFile,
                        int itemWidth, int itemHeight, char startCharMap);
    ~LabelAtlas() override;
    const char* getClassName() const override { return "LabelAtlas"; }
    std::string getDumpText() const override { return text_; }

    void setString(const std::string& text) override;
    const std::string& getString() const override { return text_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) override;

protected:
    LabelAtlas();

private:
    RefPtr<Texture2D> texture_;
    std::string text_;
    int itemWidth_ = 0, itemHeight_ = 0;
    char startChar_ = '0';
    int columns_ = 0, rows_ = 0;   // cells in the atlas picture
};

}  // namespace engine
