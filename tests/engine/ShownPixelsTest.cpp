/*
 * Checks how a picture is cut down to the smallest box that holds its pixels with non-zero alpha,
 * and whether that box contains a pixel that isn't fully opaque. Small pictures drawn as text are
 * turned into RGBA bytes and passed to both forms of ShownPixels::cut, the one taking a pointer
 * and the one taking a vector, which must agree. The box and flag are compared first, then the
 * size of the kept data, and last its alpha values.
 */
#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include <vector>
#include "engine/platform/ShownPixels.h"

using namespace engine;

namespace {

// A picture drawn from rows of characters: '.' clear, '#' opaque, '+' half covered.
std::vector<uint8_t> picture(const std::vector<std::string>& rows) {
    std::vector<uint8_t> rgba;
    for (const std::string& row : rows) {
        for (char c : row) {
            const uint8_t alpha = c == '#' ? 255 : c == '+' ? 128 : 0;
            // Alpha is the fourth byte of a pixel, which is why the checks below read at offset 3.
            rgba.insert(rgba.end(), {10, 20, 30, alpha});
        }
    }
    return rgba;
}

TEST(ShownPixelsTest, TheBoxHoldsEveryCoveredPixelAndKnowsWhetherAnyIsTranslucent) {
    // Translucency is judged inside the box: a clear margin that gets cut off doesn't count, but a
    // hole does. A picture with nothing to show gives an empty box and counts as translucent.
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        PixelBox box;
        bool translucent;
    } cases[] = {
        {"opaque all over", {"###", "###"}, {0, 0, 3, 2}, false},
        {"nothing shows", {"...", "..."}, {0, 0, 0, 0}, true},
        {"one pixel", {"....", "..#.", "...."}, {2, 1, 1, 1}, false},
        {"opaque with a clear margin", {".....", ".###.", ".###.", "....."}, {1, 1, 3, 2}, false},
        {"a hole inside", {"###", "#.#", "###"}, {0, 0, 3, 3}, true},
        {"a soft edge", {"+##", "###"}, {0, 0, 3, 2}, true},
        {"a soft pixel on the last row's end", {"####", "###+"}, {0, 0, 4, 2}, true},
        {"rows of different reach", {"..#...", "#.....", "....#."}, {0, 0, 5, 3}, true},
        {"one row, shown only at its ends", {"#..#"}, {0, 0, 4, 1}, true},
    };
    for (const Case& c : cases) {
        // The width comes from the first row, so a new case needs at least one row and rows of
        // equal length.
        const int width = static_cast<int>(c.rows[0].size()), height = static_cast<int>(c.rows.size());
        const std::vector<uint8_t> rgba = picture(c.rows);
        for (bool moved : {false, true}) {
            // The vector form gets a copy because rgba is still needed as the reference for the
            // comparison below.
            ShownPixels s = moved ? ShownPixels::cut(width, height, std::vector<uint8_t>(rgba))
                                  : ShownPixels::cut(width, height, rgba.data());
            EXPECT_EQ(s.box, c.box) << c.what << " " << s.box.x << "," << s.box.y << " " << s.box.width << "x"
                                    << s.box.height;
            EXPECT_EQ(s.translucent, c.translucent) << c.what;
            // The size must match before the loops index the data. For "one pixel", the box at 2,1
            // keeps 4 bytes, and its alpha at index 3 is compared with byte (1 * 4 + 2) * 4 + 3 =
            // 27 of the source.
            ASSERT_EQ(s.pixels.size(), static_cast<size_t>(c.box.width) * c.box.height * 4) << c.what;
            // The kept pixels are the box's, row by row.
            for (int y = 0; y < c.box.height; ++y)
                for (int x = 0; x < c.box.width; ++x)
                    EXPECT_EQ(s.pixels[(static_cast<size_t>(y) * c.box.width + x) * 4 + 3],
                              rgba[(static_cast<size_t>(c.box.y + y) * width + c.box.x + x) * 4 + 3])
                        << c.what;
        }
    }
}

}  // namespace
