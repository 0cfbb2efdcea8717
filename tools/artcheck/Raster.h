#pragma once
// The art's shapes as points of colour, roughly as the window draws them: a
// fill covers its outline, a stroke is centred on it. Enough to tell what
// lies under a text and whether two drawings look alike; texts are left out.
#include <vector>

#include "platform/ArtTypes.h"

namespace artcheck {

// A shape where the checked symbol draws it: its clip's origin and opacity.
struct Placed {
    const platform::Shape* shape = nullptr;
    float x = 0, y = 0;
    float alpha = 1;
    float scale = 1;  // of that clip
};

// What the point shows once every shape is drawn, in order, over `under`.
platform::Color colorAt(const std::vector<Placed>& shapes, float px, float py, platform::Color under);

// Whether the shape, where it is placed, paints the point with its fill, or
// with its stroke (a line's too).
bool fillsAt(const Placed& p, float px, float py);
bool strokesAt(const Placed& p, float px, float py);

// A small picture of an area: cells of `cell` px, each the mean of four points.
struct Thumbnail {
    int w = 0, h = 0;
    std::vector<platform::Color> cells;
};
Thumbnail thumbnail(const std::vector<Placed>& shapes, float x, float y, float w, float h, float cell);

// Each cell the mean of it and its eight neighbours: an edge half a pixel off
// then changes its cells by little.
Thumbnail blurred(const Thumbnail& t);

// How many cells of two thumbnails of one area differ by more than
// `tolerance` in some channel (0 to 255), with b moved by up to `shift` cells
// each way to fit a best; counting stops at `enough`.
int differingCells(const Thumbnail& a, const Thumbnail& b, int tolerance, int shift, int enough);

// The colour of a over b, a's alpha times `alpha`.
platform::Color over(platform::Color top, float alpha, platform::Color under);

}  // namespace artcheck
