#pragma once

namespace quorvel {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InBack, OutBack };

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Maps progress from 0 to 1 onto the curve.
float Eased(Ease ease, float t);

}  // namespace quorvel
