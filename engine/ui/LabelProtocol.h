#pragma once
#include <string>

namespace engine {

// What every label offers, so menu items and tools can change any label's text.
class LabelProtocol {
public:
    virtual ~LabelProtocol() = default;
    virtual void setString(const std::string& text) = 0;   // cheap when the text is unchanged
    virtual const std::string& getString() const = 0;
};

enum class TextHAlignment { Left, Center, Right };

}  // namespace engine
