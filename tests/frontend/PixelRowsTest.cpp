// The SIMD row forms must give the scalar form's bytes on any row.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "frontend/PixelRows.h"

using frontend::RowPath;

namespace {

// Premultiplied pixels mixing the cases the fast forms skip or shortcut:
// clear, opaque, and translucent.
std::uint32_t randomPixel(std::mt19937& rng) {
    const std::uint32_t kind = rng() % 4;
    if (kind == 0) return 0;
    const std::uint32_t alpha = kind == 1 ? 255 : rng() % 256;
    auto channel = [&] { return alpha == 0 ? 0u : static_cast<std::uint32_t>(rng() % (alpha + 1)); };
    return alpha << 24 | channel() << 16 | channel() << 8 | channel();
}

struct Rows {
    std::vector<std::uint32_t> under, source;
};

// Widths around the 4- and 8-pixel steps and odd tails, at several offsets into the buffers.
constexpr int kWidths[] = {0, 1, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 33, 64, 67, 1283};
constexpr int kOffsets[] = {0, 1, 2, 3};
constexpr std::uint32_t kAlphas[] = {0, 1, 127, 128, 254, 255};
constexpr RowPath kFastPaths[] = {RowPath::Sse2, RowPath::Avx2};

Rows randomRows(std::mt19937& rng, int n, int offset) {
    Rows r{std::vector<std::uint32_t>(n + offset + 1), std::vector<std::uint32_t>(n + offset + 1)};
    for (auto& p : r.under) p = randomPixel(rng);
    for (auto& p : r.source) p = randomPixel(rng);
    // Some rows all clear or all opaque, so whole blocks take the shortcuts.
    if (rng() % 3 == 0)
        for (auto& p : r.source) p = rng() % 2 ? 0 : (p | 0xff000000u);
    return r;
}

TEST(PixelRowsTest, FastFormsMatchScalarByteForByte) {
    std::mt19937 rng(26);
    for (const RowPath path : kFastPaths)
        for (const int n : kWidths)
            for (const int offset : kOffsets)
                for (const std::uint32_t a : kAlphas)
                    for (int round = 0; round < 4; ++round) {
                        SCOPED_TRACE(testing::Message() << "path " << static_cast<int>(path) << " width " << n
                                                        << " offset " << offset << " alpha " << a);
                        const Rows r = randomRows(rng, n, offset);
                        const std::uint32_t ground = 0xff000000u | (rng() & 0xffffffu);

                        auto slow = r.under, fast = r.under;
                        frontend::blendRowOn(RowPath::Scalar, slow.data() + offset, r.source.data() + offset, n, a);
                        frontend::blendRowOn(path, fast.data() + offset, r.source.data() + offset, n, a);
                        ASSERT_EQ(slow, fast) << "blend";

                        slow = r.under;
                        fast = r.under;
                        frontend::fadeRowOn(RowPath::Scalar, slow.data() + offset, r.source.data() + offset, n, a,
                                            ground);
                        frontend::fadeRowOn(path, fast.data() + offset, r.source.data() + offset, n, a, ground);
                        ASSERT_EQ(slow, fast) << "fade";
                    }
}

// The plain calls on known pixels, rounded as cairo rounds them.
TEST(PixelRowsTest, PlainCallsAndKnownPixels) {
    std::uint32_t d[] = {0xff0000ffu, 0xff00ff00u, 0xffffffffu};
    const std::uint32_t s[] = {0x80800000u, 0u, 0xff102030u};
    frontend::blendRow(d, s, 3, 255);
    EXPECT_EQ(d[0], 0xff80007fu);  // half red over blue
    EXPECT_EQ(d[1], 0xff00ff00u);  // clear leaves what is there
    EXPECT_EQ(d[2], 0xff102030u);  // opaque replaces

    std::uint32_t f[1];
    const std::uint32_t opaque[] = {0xffff0000u};
    frontend::fadeRow(f, opaque, 1, 128, 0xff000000u);
    EXPECT_EQ(f[0], 0xff800000u);  // half way to black
}

}  // namespace
