// Giving back to the system the memory a large piece of work freed.
#pragma once

namespace platform {

// The heap's free pages go back to the system: after a composition the decoded picture and the
// exposition's bitmap are freed, but the allocator would keep their pages for the program's
// whole run.
void ReturnFreeMemory();

}  // namespace platform
