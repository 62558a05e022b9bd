#pragma once
// A label drawn from a digit atlas: one picture row of fixed-size cells, the first cell
// holding startCharMap and the rest following in ASCII order. Characters outside the
// atlas are skipped (their cell stays empty). With a maximum width, a text wider than it
// is drawn with smaller cells (same shape, centred on the row) so it never runs over.
// The text's cells are put together into one picture of its own when a changed text is
// first drawn, so a frame draws the label as one quad.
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

    // The widest the label may be, in its own units; 0 (the default) for no limit.
    void setMaxWidth(float width);
    float getMaxWidth() const { return maxWidth_; }
    // The size of the cells as drawn, 1 unless the text is shrunk to the maximum width.
    float getCellScale() const { return cellScale_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) override;
    // The picture of the current text (null while the text is empty), made afresh the
    // first time it is asked for or drawn after the text changed.
    Texture2D* getTextTexture();

protected:
    LabelAtlas();

private:
    void layOut();        // content size and cell scale from the text and the maximum width
    void composeText();   // the text's own picture

    RefPtr<Texture2D> texture_;      // the atlas
    RefPtr<Texture2D> textTexture_;  // the text's cells, side by side
    bool textChanged_ = true;        // textTexture_ shows an older text
    std::string text_;
    int itemWidth_ = 0, itemHeight_ = 0;
    char startChar_ = '0';
    float maxWidth_ = 0;
    float cellScale_ = 1;
    int columns_ = 0, rows_ = 0;   // cells in the atlas picture
};

}  // namespace engine
