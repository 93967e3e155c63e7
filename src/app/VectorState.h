#pragma once

namespace brenvik {

// Clears the upper halves of the processor's vector registers. Some libraries the windows
// load (seen after Qt has painted) leave them in use; the core's plain SSE code that then
// calls the maths library runs several times slower until something clears them. Long
// numeric work calls this first; it does nothing where there is nothing to clear.
void ClearUpperVectorState();

}  // namespace brenvik
