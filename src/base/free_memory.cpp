#include "base/free_memory.h"

#include <malloc.h>

namespace vl {

void return_free_memory() {
    malloc_trim(0);
}

}  // namespace vl
