#pragma once
// Decoded RGBA pixels of a PNG/JPG file, and PNG writing (screenshots, tests).
#include <string>
#include <vector>

namespace engine {

class Image {
public:
    // false and a log line naming the file and reason on failure.
    bool initWithImageFile(const std::string& fullPath);
    bool initWithRawData(int width, int height, const uint8_t* rgba);
    bool saveToPNG(const std::string& path) const;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    const std::vector<uint8_t>& getData() const { return rgba_; }   // top row first
    // RGBA of one pixel, (0,0) top-left; zero outside the picture.
    uint32_t pixelAt(int x, int y) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> rgba_;
};

}  // namespace engine
