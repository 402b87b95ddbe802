#pragma once
// What every maker that makes servable copies does at the end of its making: `copies` copies of its
// template, at the template's place, half size at native size and shown, go to the holder manager, which
// gives each to the first free holder of its kind or destroys it. Every copy takes taps, whatever its
// template's state.
class Maker;

void handOutMakerCopies(Maker& maker, int copies);
