/*
 * Breaks a text into lines for a box and shrinks the font by one unit at a time until the block
 * fits or the floor size is reached. Each size is wrapped afresh, because a smaller font changes
 * where the lines break. Widths and heights come from the caller's TextMeasure, so the result
 * holds only for the font it measures.
 */
#include "platform/TextFit.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace engine {

namespace {

// Texts at phone size stay readable down to this size, and no text shrinks below 70 % of its own.
constexpr float kSmallestReadable = 15.0f;
constexpr float kShrinkShare = 0.7f;
// A line's height includes the font's leading above and below; the ink of one line may use that room.
constexpr float kLeadingShare = 0.2f;

struct Block {
    std::vector<std::string> lines;
    float width = 0;
};

Block wrap(const std::string& text, float boxW, float size, bool bold, TextMeasure& m) {
    Block b;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::string line;
        std::istringstream words(paragraph);
        for (std::string word; words >> word;) {
            const std::string longer = line.empty() ? word : line + " " + word;
            // A word wider than the box is not broken: it gets a line of its own, the block
            // measures too wide, and fitText goes on to a smaller size.
            if (!line.empty() && boxW > 0 && m.width(longer, size, bold) > boxW) {
                b.lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
        }
        // A blank paragraph ends up here with an empty line, so it keeps its height in the block.
        b.lines.push_back(line);
    }
    for (const auto& l : b.lines)
        b.width = std::max(b.width, m.width(l, size, bold));
    return b;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i)
        out += (i ? "\n" : "") + lines[i];
    return out;
}

} // namespace

float textFloor(float fontSize) {
    // At 30 the floor is 21; at 18 it is 15, not 12.6; at 12 it stays 12, so the floor never
    // exceeds the asked size.
    return std::min(fontSize, std::max(kSmallestReadable, fontSize * kShrinkShare));
}

FittedText fitText(const std::string& text, float boxW, float boxH, float fontSize, bool bold, TextMeasure& m,
                   float floorSize) {
    FittedText out;
    const float floor = floorSize > 0 ? std::min(floorSize, fontSize) : textFloor(fontSize);
    for (float size = fontSize;; size = std::max(floor, size - 1.0f)) {
        const Block b = wrap(text, boxW, size, bold, m);
        const float height = float(b.lines.size()) * m.lineHeight(size, bold);
        const bool across = boxW <= 0 || b.width <= boxW + 0.5f;
        // At size 30 the block may be 6.5 units taller than the box: 6 of leading and 0.5 of
        // tolerance.
        const bool down = boxH <= 0 || height - kLeadingShare * size <= boxH + 0.5f;
        out = FittedText{joined(b.lines), size, across && down, b.width, height};
        if (out.fits || size <= floor) return out;
    }
}

} // namespace engine
