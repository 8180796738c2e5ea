// An X error is told apart as a partial copy's by the serial numbers of the
// copies' requests; only such an error leaves the window to be drawn whole.

#include <gtest/gtest.h>

#include "screen/partial_copies.h"

namespace screen {
namespace {

TEST(PartialCopies, ClaimsTheErrorsOfTheCopiesRequestsAlone) {
    PartialCopies copies;
    copies.begin(10);
    copies.end(13);  // requests 10, 11 and 12
    copies.begin(20);
    copies.end(21);
    struct Case {
        unsigned long serial;
        bool claimed;
    };
    for (const Case& c : {Case{9, false}, Case{10, true}, Case{12, true}, Case{13, false}, Case{19, false},
                          Case{20, true}, Case{21, false}}) {
        SCOPED_TRACE(c.serial);
        EXPECT_EQ(copies.claim_error(c.serial), c.claimed);
        EXPECT_EQ(copies.take_failure(), c.claimed) << "a claimed error leaves the window to be drawn whole";
        EXPECT_FALSE(copies.failed()) << "once";
    }
}

TEST(PartialCopies, AnErrorThatComesDuringTheCopyIsItsToo) {
    PartialCopies copies;
    copies.begin(30);
    EXPECT_FALSE(copies.claim_error(29));
    EXPECT_TRUE(copies.claim_error(31));
    copies.end(33);
    EXPECT_TRUE(copies.failed());
}

TEST(PartialCopies, ForgetsCopiesOnceLaterRequestsHaveBeenAnswered) {
    PartialCopies copies;
    copies.begin(10);
    copies.end(13);
    copies.forget_before(12);  // request 12's error may still come
    EXPECT_TRUE(copies.claim_error(12));
    copies.forget_before(13);
    EXPECT_FALSE(copies.claim_error(12)) << "forgotten: its errors would have come by now";
}

TEST(PartialCopiesDeathTest, OneCopyAtATime) {
    EXPECT_DEATH(
        {
            PartialCopies copies;
            copies.begin(1);
            copies.begin(2);
        },
        "expected one partial copy at a time");
    EXPECT_DEATH(PartialCopies{}.end(1), "expected a partial copy under way");
}

}  // namespace
}  // namespace screen
