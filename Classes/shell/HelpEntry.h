#pragma once
// One row of the "How to play" screen: a picture from the content, a title and a line or
// two of text. The rows, in the order shown, are the game's controls, then every item and
// obstacle of the world, then how powers show.
#include <string>
#include <vector>

struct HelpEntry {
    std::string picture;   // a picture file along the search paths ("items/desk.png")
    std::string title;
    std::string text;

    static const std::vector<HelpEntry>& all();
};
