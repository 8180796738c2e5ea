/*
 * Reports a program fault on stderr, with the program's name, where it was found and what was
 * expected, then aborts the process.
 */
#include "screen/expects.h"

#include <cstdio>
#include <cstdlib>

#include "screen/program_name.h"

namespace screen {

void fault(std::string_view expected, std::source_location where) {
    std::fprintf(stderr, "%s: fault at %s:%u in %s: expected %.*s\n", program_name, where.file_name(),
                 static_cast<unsigned>(where.line()), where.function_name(),
                 static_cast<int>(expected.size()), expected.data());
    // Flushes all output streams, which abort need not do.
    std::fflush(nullptr);
    std::abort();
}

}  // namespace screen
