#include "scaling.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace vcl {

int mulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return 0;
    const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
    const std::int64_t d = denominator;
    const std::int64_t half = std::llabs(d) / 2;
    // Round the magnitude, then put the sign back: halves go away from zero.
    const bool negative = (product < 0) != (d < 0);
    const std::int64_t magnitude = (std::llabs(product) + half) / std::llabs(d);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

int keepCentre(int designStart, int size, int designExtent, int newExtent)
{
    const int half = size / 2;
    return mulDiv(designStart + half, newExtent, designExtent) - half;
}

ScaleFactor fitWithin(ScaleFactor scale, int width, int height, const Bounds& room)
{
    if (width <= 0 || height <= 0 || room.width <= 0 || room.height <= 0)
        return scale;
    // Each extent that does not fit gives the factor that makes it fill the
    // room exactly; the height's, if still needed, is the smaller of the two.
    if (scale.apply(width) > room.width)
        scale = {room.width, width};
    if (scale.apply(height) > room.height)
        scale = {room.height, height};
    return scale;
}

namespace {

int within(int start, int size, int areaStart, int areaSize)
{
    return std::max(areaStart, std::min(start, areaStart + areaSize - size));
}

}  // namespace

Bounds placeWithin(const Bounds& window, const Bounds& area)
{
    return {within(window.left, window.width, area.left, area.width),
            within(window.top, window.height, area.top, area.height), window.width, window.height};
}

}  // namespace vcl
