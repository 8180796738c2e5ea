#pragma once

#include <string>

namespace bench {

// The processor's model and the machine's number of cores, as "AMD EPYC, 8
// cores": a figure means little without the machine it came from.
std::string machine();

// The load averages over 1, 5 and 15 minutes, as the kernel gives them: a
// figure measured while others ran is no figure for a quiet machine.
std::string load_average();

}  // namespace bench
