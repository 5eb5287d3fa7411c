// Lowering the program's share of the processor.
#pragma once

namespace platform {

// Puts the process in the idle scheduling class, so that it runs only when nothing else wants
// the processor; where that class is refused, the lowest nice level. False when neither worked.
bool LowerToIdlePriority();

}  // namespace platform
