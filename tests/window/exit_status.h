#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <optional>

namespace window_test {

// Whether a program ended, by exit() and not by a signal, with `code`; from
// the wait status it left, none while it still runs.
inline testing::AssertionResult exits_with(std::optional<int> status, int code) {
    if (!status) return testing::AssertionFailure() << "the program still runs";
    if (!WIFEXITED(*status))
        return testing::AssertionFailure() << "the program died of signal " << WTERMSIG(*status);
    if (WEXITSTATUS(*status) != code)
        return testing::AssertionFailure() << "exit code " << WEXITSTATUS(*status);
    return testing::AssertionSuccess();
}

}  // namespace window_test
