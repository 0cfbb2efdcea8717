/*
 * Lays rows of premultiplied pixels over the destination or over one solid colour, in blocks of
 * eight, then four, then singly. blendRowOn and fadeRowOn cap the form asked for, and each loop
 * returns the index it reached, where the next one carries on. The forms share one rounding rule,
 * so a pixel's result does not depend on which loop took it. The fastest form is worked out once
 * at start-up, and blendRow and fadeRow go straight to it.
 */
#include "frontend/PixelRows.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace frontend {

namespace {

// Each byte of x times a / 255, rounded as pixman does.
inline std::uint32_t scaleBytes(std::uint32_t x, std::uint32_t a) {
    // Two bytes are worked on at once, each with 16 bits of room. The largest value, 255 * 255 +
    // 128 = 65153, still fits, so nothing carries into the neighbour.
    std::uint32_t lo = (x & 0x00ff00ffu) * a + 0x00800080u;
    // Adding t / 256 before dividing by 256 gives the rounded division by 255: 128 * 128 + 128 =
    // 16512, plus 64 is 16576, and 16576 / 256 gives 64.
    lo = ((lo + ((lo >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    std::uint32_t hi = ((x >> 8) & 0x00ff00ffu) * a + 0x00800080u;
    // The other two bytes were shifted down to be multiplied; their results already lie in the
    // upper half of each lane, so they are masked in place and not shifted.
    hi = (hi + ((hi >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return lo | hi;
}

#if defined(__SSE2__)
// Four pixels at a time, as 16-bit lanes of two pixels each.
inline __m128i mulLanes(__m128i x, __m128i a) {
    // (t + t / 256) / 256 is t * 257 / 65536 for these t.
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, a), _mm_set1_epi16(128));
    // mulhi keeps the upper 16 bits of the product, which is the division by 65536: 16512 * 257 /
    // 65536 gives 64, the same as scaleBytes.
    return _mm_mulhi_epu16(t, _mm_set1_epi16(257));
}
// Copies lane 3 of each pixel, its alpha, over all four of its lanes, so one multiplication can
// weigh every channel by it.
inline __m128i alphaLanes(__m128i x) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xff), 0xff); }
// s (already times its alpha) over u.
inline __m128i overLanes(__m128i s, __m128i u) {
    // For premultiplied pixels no channel is above its alpha, so the sum stays within 255.
    return _mm_add_epi16(s, mulLanes(u, _mm_sub_epi16(_mm_set1_epi16(255), alphaLanes(s))));
}

#if defined(__x86_64__) && defined(__GNUC__)
// The target attribute lets these functions use AVX2 while the rest is built without it. They may
// therefore be called only once the processor has been checked, as usable() ensures.
#define ORVENNE_AVX2 1
// The same rows eight pixels at a time, where the processor has AVX2.
__attribute__((target("avx2"))) inline __m256i mulLanes8(__m256i x, __m256i a) {
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, a), _mm256_set1_epi16(128));
    return _mm256_mulhi_epu16(t, _mm256_set1_epi16(257));
}
__attribute__((target("avx2"))) inline __m256i overLanes8(__m256i s, __m256i u) {
    const __m256i sa = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xff), 0xff);
    return _mm256_add_epi16(s, mulLanes8(u, _mm256_sub_epi16(_mm256_set1_epi16(255), sa)));
}
// Returns how many pixels were done, a multiple of 8. For n = 15 it does 8, blendRows4 the next 4
// and the scalar loop the last 3.
__attribute__((target("avx2"))) int blendRows8(std::uint32_t* d, const std::uint32_t* s, int n, std::uint32_t a) {
    const __m256i zero = _mm256_setzero_si256(), alphaMask = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    const __m256i by = _mm256_set1_epi16(static_cast<short>(a));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i px = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        // Eight fully transparent pixels change nothing, so the destination is neither read nor
        // written.
        if (_mm256_testz_si256(px, px)) continue;
        auto* to = reinterpret_cast<__m256i*>(d + i);
        // Eight opaque pixels at full strength hide what is below them and are copied as they are.
        if (a == 255 && _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(px, alphaMask), alphaMask)) == -1) {
            _mm256_storeu_si256(to, px);
            continue;
        }
        // Unpacking and the later packing both work within each 128-bit half, so the pixels come
        // back in their own order.
        __m256i lo = _mm256_unpacklo_epi8(px, zero), hi = _mm256_unpackhi_epi8(px, zero);
        if (a != 255) {
            lo = mulLanes8(lo, by);
            hi = mulLanes8(hi, by);
        }
        const __m256i under = _mm256_loadu_si256(to);
        lo = overLanes8(lo, _mm256_unpacklo_epi8(under, zero));
        hi = overLanes8(hi, _mm256_unpackhi_epi8(under, zero));
        _mm256_storeu_si256(to, _mm256_packus_epi16(lo, hi));
    }
    return i;
}
__attribute__((target("avx2"))) int fadeRows8(std::uint32_t* d, const std::uint32_t* s, int n, std::uint32_t a,
                                              std::uint32_t ground) {
    const __m256i zero = _mm256_setzero_si256(), by = _mm256_set1_epi16(static_cast<short>(a));
    const __m256i g = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(ground)), zero);
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    const __m256i under = mulLanes8(g, _mm256_set1_epi16(static_cast<short>(255 - a)));
    int i = 0;
    // Transparent pixels are not skipped here as they are in blendRows8: the ground colour must
    // still replace what the row held.
    for (; i + 8 <= n; i += 8) {
        const __m256i px = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        __m256i lo = mulLanes8(_mm256_unpacklo_epi8(px, zero), by);
        __m256i hi = mulLanes8(_mm256_unpackhi_epi8(px, zero), by);
        // An opaque pixel times a has alpha exactly a, so the share worked out before the loop
        // fits all eight. One pixel that is not opaque sends the block to the general form, which
        // takes each pixel's own alpha.
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(px, alphaMask), alphaMask)) == -1) {
            lo = _mm256_add_epi16(lo, under);
            hi = _mm256_add_epi16(hi, under);
        } else {
            lo = overLanes8(lo, g);
            hi = overLanes8(hi, g);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}
#endif
#endif

#if defined(__SSE2__)
// Starts at i, not 0, and returns an index into the whole row, so it can follow blendRows8 or run
// alone.
int blendRows4(std::uint32_t* d, const std::uint32_t* s, int i, int n, std::uint32_t a) {
    const __m128i zero = _mm_setzero_si128(), alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i by = _mm_set1_epi16(static_cast<short>(a));
    for (; i + 4 <= n; i += 4) {
        const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(px, zero)) == 0xffff) continue;
        auto* to = reinterpret_cast<__m128i*>(d + i);
        if (a == 255 && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(px, alphaMask), alphaMask)) == 0xffff) {
            _mm_storeu_si128(to, px);
            continue;
        }
        __m128i lo = _mm_unpacklo_epi8(px, zero), hi = _mm_unpackhi_epi8(px, zero);
        if (a != 255) {
            lo = mulLanes(lo, by);
            hi = mulLanes(hi, by);
        }
        const __m128i under = _mm_loadu_si128(to);
        lo = overLanes(lo, _mm_unpacklo_epi8(under, zero));
        hi = overLanes(hi, _mm_unpackhi_epi8(under, zero));
        _mm_storeu_si128(to, _mm_packus_epi16(lo, hi));
    }
    return i;
}

int fadeRows4(std::uint32_t* d, const std::uint32_t* s, int i, int n, std::uint32_t a, std::uint32_t ground) {
    const __m128i zero = _mm_setzero_si128(), by = _mm_set1_epi16(static_cast<short>(a));
    const __m128i g = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(ground)), zero);
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    // Under opaque pixels the colour shows by the same amount everywhere.
    const __m128i under = mulLanes(g, _mm_set1_epi16(static_cast<short>(255 - a)));
    for (; i + 4 <= n; i += 4) {
        const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(px, alphaMask), alphaMask)) == 0xffff) {
            const __m128i lo = _mm_add_epi16(mulLanes(_mm_unpacklo_epi8(px, zero), by), under);
            const __m128i hi = _mm_add_epi16(mulLanes(_mm_unpackhi_epi8(px, zero), by), under);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
            continue;
        }
        const __m128i lo = overLanes(mulLanes(_mm_unpacklo_epi8(px, zero), by), g);
        const __m128i hi = overLanes(mulLanes(_mm_unpackhi_epi8(px, zero), by), g);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
    }
    return i;
}
#endif

RowPath detectFastest() {
#if defined(ORVENNE_AVX2)
    if (__builtin_cpu_supports("avx2")) return RowPath::Avx2;
#endif
#if defined(__SSE2__)
    return RowPath::Sse2;
#else
    return RowPath::Scalar;
#endif
}

const RowPath kFastest = detectFastest();

// A form asked for but not there is taken as the best one that is.
RowPath usable(RowPath path) { return path > kFastest ? kFastest : path; }

}  // namespace

RowPath fastestRowPath() { return kFastest; }

void blendRowOn(RowPath path, std::uint32_t* d, const std::uint32_t* s, int n, std::uint32_t a) {
    // Relies on RowPath being declared from slowest to fastest: Avx2 asked for where kFastest is
    // Sse2 becomes Sse2.
    path = usable(path);
    int i = 0;
#if defined(ORVENNE_AVX2)
    if (path == RowPath::Avx2) i = blendRows8(d, s, n, a);
#endif
#if defined(__SSE2__)
    // Runs after the AVX2 loop too, as up to seven pixels can be left over.
    if (path != RowPath::Scalar) i = blendRows4(d, s, i, n, a);
#endif
    for (; i < n; ++i) {
        if (s[i] == 0) continue;
        const std::uint32_t t = a == 255 ? s[i] : scaleBytes(s[i], a);
        // The weight is the alpha after scaling. Source 0x80800000 at a = 255 over white: 255 -
        // 128 = 127, so white becomes 0x7f7f7f7f and the sum is 0xffff7f7f.
        d[i] = t + scaleBytes(d[i], 255 - (t >> 24));
    }
}

void fadeRowOn(RowPath path, std::uint32_t* d, const std::uint32_t* s, int n, std::uint32_t a, std::uint32_t ground) {
    path = usable(path);
    int i = 0;
#if defined(ORVENNE_AVX2)
    if (path == RowPath::Avx2) i = fadeRows8(d, s, n, a, ground);
#endif
#if defined(__SSE2__)
    if (path != RowPath::Scalar) i = fadeRows4(d, s, i, n, a, ground);
#endif
    for (; i < n; ++i) {
        const std::uint32_t t = scaleBytes(s[i], a);
        // With an opaque ground the alpha comes out as t's alpha plus 255 minus the same, so the
        // row is opaque whatever the source holds.
        d[i] = t + scaleBytes(ground, 255 - (t >> 24));
    }
}

void blendRow(std::uint32_t* d, const std::uint32_t* s, int n, std::uint32_t a) { blendRowOn(kFastest, d, s, n, a); }

void fadeRow(std::uint32_t* d, const std::uint32_t* s, int n, std::uint32_t a, std::uint32_t ground) {
    fadeRowOn(kFastest, d, s, n, a, ground);
}

}  // namespace frontend
