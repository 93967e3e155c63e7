/*
 * Clears the upper vector register halves with vzeroupper on x86-64 under GCC or Clang when the
 * processor reports AVX; on other builds it does nothing.
 */
#include "app/VectorState.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>

namespace brenvik {
namespace {

__attribute__((target("avx"))) void zeroUpper() {
    _mm256_zeroupper();
}

}  // namespace

void ClearUpperVectorState() {
    // The processor is queried once; later calls read the cached answer.
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) zeroUpper();
}

}  // namespace brenvik

#else

namespace brenvik {

void ClearUpperVectorState() {}

}  // namespace brenvik

#endif
