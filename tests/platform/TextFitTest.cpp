// Fitting a text into its box: its own size when it fits, smaller (down to the floor) and wrapped when not.
#include <gtest/gtest.h>

#include "platform/TextFit.h"

namespace {

// Every character is half the font size wide; a line is 1.25 font sizes high.
class FixedMeasure : public engine::TextMeasure {
  public:
    float width(const std::string& line, float size, bool) override {
        return float(line.size()) * size * 0.5f;
    }
    float lineHeight(float size, bool) override { return size * 1.25f; }
};

} // namespace

TEST(TextFit, ShrinksThenWrapsAndReportsWhatStillSpills) {
    FixedMeasure m;
    const struct {
        const char* what;
        const char* text;
        float boxW, boxH, size;
        float fitted;
        const char* lines;
        bool fits;
    } cases[] = {
        {"fits as it is", "PLAY", 200, 40, 20, 20, "PLAY", true},
        {"shrinks on one line", "SETTINGS", 72, 30, 20, 18, "SETTINGS", true},
        {"wraps in a tall box", "one two three", 80, 60, 20, 20, "one two\nthree", true},
        {"shrinks to fit two lines", "one two three four", 80, 40, 20, 16, "one two\nthree four", true},
        {"stops at the floor", "a very long sentence here", 40, 20, 20, 15, "a\nvery\nlong\nsentence\nhere",
         false},
        {"no box, no limit", "anything at all", 0, 0, 20, 20, "anything at all", true},
        {"keeps its own breaks", "top\nbottom", 200, 60, 20, 20, "top\nbottom", true},
    };
    for (const auto& k : cases) {
        const engine::FittedText f = engine::fitText(k.text, k.boxW, k.boxH, k.size, true, m);
        EXPECT_EQ(f.fontSize, k.fitted) << k.what;
        EXPECT_EQ(f.text, k.lines) << k.what;
        EXPECT_EQ(f.fits, k.fits) << k.what;
        EXPECT_GE(f.fontSize, engine::textFloor(k.size)) << k.what;
    }
}
