#include "screen/expects.h"

#include <cstdio>
#include <cstdlib>

namespace screen {

void fault(std::string_view expected, std::source_location where) {
    std::fprintf(stderr, "ashgrave: fault at %s:%u in %s: expected %.*s\n", where.file_name(),
                 static_cast<unsigned>(where.line()), where.function_name(),
                 static_cast<int>(expected.size()), expected.data());
    std::fflush(nullptr);
    std::abort();
}

}  // namespace screen
