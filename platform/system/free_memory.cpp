// Giving back to the system the memory a large piece of work freed.
#include "platform/system/free_memory.h"

#include <malloc.h>

namespace platform {

void ReturnFreeMemory() {
    malloc_trim(0);
}

}  // namespace platform
