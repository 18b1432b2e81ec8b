#include "Raster.h"

#include <gtest/gtest.h>
#include <webp/decode.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace tw::baker {
namespace {

// Two saturated colours on a clear field: where a lossy picture shows what lies under its clear pixels.
TEST(RasterTest, ABakedPictureShowsItsDrawing) {
    Drawing drawing;
    drawing.svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -100 200 200">
        <circle r="60" fill="none" stroke="#ffd21e" stroke-width="5"/>
        <rect x="-30" y="-13" width="60" height="26" rx="13" fill="#46c8ff" transform="rotate(25)"/></svg>)svg";
    drawing.left = drawing.top = -100;
    drawing.width = drawing.height = 200;
    const Raster raster(drawing);
    const std::string file = raster.webp();
    int width = 0;
    int height = 0;
    const std::unique_ptr<std::uint8_t, decltype(&WebPFree)> decoded(
        WebPDecodeBGRA(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), &width, &height), WebPFree);
    ASSERT_NE(decoded, nullptr);
    ASSERT_EQ(width, raster.pixelsAcross());
    ASSERT_EQ(height, raster.pixelsDown());

    // The drawing is premultiplied, as the game shows a picture.
    cairo_surface_flush(raster.surface());
    const std::uint8_t* drawn = cairo_image_surface_get_data(raster.surface());
    const int stride = cairo_image_surface_get_stride(raster.surface());
    long long total = 0;
    int largest = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* shown = decoded.get() + (static_cast<std::ptrdiff_t>(y) * width + x) * 4;
            const std::uint8_t* truth = drawn + static_cast<std::ptrdiff_t>(y) * stride + x * 4;
            for (int channel = 0; channel < 3; ++channel) {
                const int difference = std::abs((shown[channel] * shown[3] + 127) / 255 - truth[channel]);
                total += difference;
                largest = std::max(largest, difference);
            }
        }
    }
    // Black left under the clear pixels rang into the edges: 0.46 of a level on average, against 0.19.
    EXPECT_LT(static_cast<double>(total) / (width * height * 3), 0.3);
    EXPECT_LE(largest, 40);
}

} // namespace
} // namespace tw::baker
