// The 3x4 matrix type the bone and camera records are made of, apart from
// the functions on it (app/Math3D.h), so that a record holding one does not
// recompile with every change of the maths.
#pragma once

namespace qx::client {

// Row-major, three rows of four: the rotation in columns 0..2, the
// translation in column 3. A point p maps to (row · (p, 1)) for each row.
using Matrix34 = float[3][4];

}  // namespace qx::client
