/*
 * Checks the replaceable handler behind ShowMessage, including the default that writes to standard
 * error. SetMessageHandler returns the handler it replaces, and an empty one selects the default.
 * The setting outlives a test, so the tests end with the default in place.
 */
#include "Messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Messages, TheDefaultWritesTheTextAsOneLineToStandardError) {
    SetMessageHandler({});
    testing::internal::CaptureStderr();
    ShowMessage("函数元个数超过要求值......");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "函数元个数超过要求值......\n");
}

TEST(Messages, AHandlerReceivesEveryTextUntilItIsReplaced) {
    std::vector<std::string> First;
    std::vector<std::string> Second;
    const MessageHandler Default =
        SetMessageHandler([&](std::string_view Text) { First.emplace_back(Text); });
    ShowMessage("a");
    // Replaced now holds the handler that fills First, which is why "c" lands there later.
    const MessageHandler Replaced =
        SetMessageHandler([&](std::string_view Text) { Second.emplace_back(Text); });
    ShowMessage("b");
    EXPECT_EQ(First, std::vector<std::string>{"a"});
    EXPECT_EQ(Second, std::vector<std::string>{"b"});

    // Handing back what a setter returned restores it.
    SetMessageHandler(Replaced);
    ShowMessage("c");
    EXPECT_EQ(First, (std::vector<std::string>{"a", "c"}));

    SetMessageHandler(Default);
    testing::internal::CaptureStderr();
    ShowMessage("d");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "d\n");
}

TEST(Messages, AHandlerMayReplaceItselfWhileItRuns) {
    int Calls = 0;
    SetMessageHandler([&](std::string_view) {
        ++Calls;
        // The swap happens inside the running call, so this handler must stay valid until it
        // returns; the next message already goes to standard error.
        SetMessageHandler({});
    });
    testing::internal::CaptureStderr();
    ShowMessage("once");
    ShowMessage("then to stderr");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "then to stderr\n");
    EXPECT_EQ(Calls, 1);
}

} // namespace
