#pragma once

#include "calendar/memorialindex.h"

namespace Module1 {

// The program's memorial index, read from the Mass memorial table.
MemorialIndex massMemorialIndex();

} // namespace Module1
