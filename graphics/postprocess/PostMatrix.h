// 4x4 matrix arithmetic of the fullscreen passes: column-major float arrays
// as GL stores them.
#pragma once

#include <array>

namespace qx::client::graphics {

using Matrix4 = std::array<float, 16>;

// a x b.
Matrix4 MultiplyMatrix4(const Matrix4& a, const Matrix4& b);
// The inverse by cofactor expansion; false (inverse untouched) when the
// determinant lies strictly between -1e-12 and 1e-12.
bool InvertMatrix4(const Matrix4& m, Matrix4& inverse);

}  // namespace qx::client::graphics
