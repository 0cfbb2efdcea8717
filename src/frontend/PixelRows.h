#pragma once

#include <cstdint>

namespace frontend {

// Rows of premultiplied ARGB pixels, done as cairo's pixman does them, to the byte.
// Each row has a scalar form and, where the processor has them, SSE2 and AVX2 forms
// that give the same bytes; the plain calls take the fastest form there is.
enum class RowPath { Scalar, Sse2, Avx2 };

// The fastest form this processor runs.
RowPath fastestRowPath();

// Premultiplied source over the destination, the source times a / 255.
void blendRow(std::uint32_t* d, const std::uint32_t* s, int n, std::uint32_t a);
// The same over an opaque colour, without reading what is there.
void fadeRow(std::uint32_t* d, const std::uint32_t* s, int n, std::uint32_t a, std::uint32_t ground);

// The same rows on a chosen form; a form the processor lacks falls back to the next below.
void blendRowOn(RowPath path, std::uint32_t* d, const std::uint32_t* s, int n, std::uint32_t a);
void fadeRowOn(RowPath path, std::uint32_t* d, const std::uint32_t* s, int n, std::uint32_t a, std::uint32_t ground);

}  // namespace frontend
