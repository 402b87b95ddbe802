#pragma once
// How a text sits in its box: at its own size when it fits, else smaller down to a floor size, wrapped
// at the box's width on the way, so a longer language never spills over its box or a control. Renderers
// measure with their fonts and draw what this returns.
//
//   FittedText f = fitText("Einstellungen speichern", 200, 40, 30, true, measure);
//   // f.fontSize <= 30, f.text has its line breaks, f.fits is false only when even the floor spills
#include <string>

namespace engine {

// Widths and line heights in canvas units at a font size in canvas units.
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    virtual float width(const std::string& line, float fontSize, bool bold) = 0;
    virtual float lineHeight(float fontSize, bool bold) = 0;
};

struct FittedText {
    std::string text; // with the line breaks the box needs
    float fontSize = 0;
    bool fits = true;
    float width = 0, height = 0; // of the fitted block
};

// The smallest size a text of `fontSize` may shrink to.
float textFloor(float fontSize);
// A zero-width box means no limit across; a zero-height box no limit down. A floor of 0 is textFloor's.
FittedText fitText(const std::string& text, float boxW, float boxH, float fontSize, bool bold, TextMeasure& m,
                   float floor = 0);

} // namespace engine
