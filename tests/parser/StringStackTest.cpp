/*
 * Checks the string stack, whose elements lie in FList with the top last and whose number is
 * FCount. Reading a missing element gives the text "NONE" instead of an exception and leaves the
 * stack unchanged. Since "NONE" can also be pushed, callers must go by FCount to know whether
 * anything is there. The tests also push elements taken from the stack itself while it grows.
 */
#include "NumberText.h"
#include "parser.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

TEST(StringStack, AnEmptyStackAnswersNoneAndStaysEmpty) {
    TStringStack Stack;
    EXPECT_EQ(Stack.Pop(), "NONE");
    EXPECT_EQ(Stack.Peek(), "NONE");
    EXPECT_EQ(Stack.PeekSecond(), "NONE");
    EXPECT_EQ(Stack.FCount, 0);
    EXPECT_EQ(Stack.FList.Count(), 0);

    // Still fully usable after the failed reads.
    Stack.Push("5");
    // A count lowered by the failed Pop would show here as 0 instead of 1.
    EXPECT_EQ(Stack.FCount, 1);
    EXPECT_EQ(Stack.Peek(), "5");
}

TEST(StringStack, ReadsTopAndSecondAndPopsInReverseOrder) {
    TStringStack Stack;
    Stack.Push("2");
    EXPECT_EQ(Stack.Peek(), "2");
    EXPECT_EQ(Stack.PeekSecond(), "NONE");

    Stack.Push("sin");
    Stack.Push("(");
    EXPECT_EQ(Stack.FList.Lines(), (Texts{"2", "sin", "("}));
    EXPECT_EQ(Stack.FCount, 3);
    EXPECT_EQ(Stack.Peek(), "(");
    EXPECT_EQ(Stack.PeekSecond(), "sin");

    EXPECT_EQ(Stack.Pop(), "(");
    EXPECT_EQ(Stack.Pop(), "sin");
    EXPECT_EQ(Stack.Pop(), "2");
    EXPECT_EQ(Stack.FCount, 0);
    EXPECT_EQ(Stack.Pop(), "NONE");
    EXPECT_EQ(Stack.FCount, 0);
}

TEST(StringStack, StoresEveryTextAsPushed) {
    TStringStack Stack;
    Stack.Push(" 1.50 ");
    Stack.Push("");
    Stack.Push("NONE");
    EXPECT_EQ(Stack.FList.Lines(), (Texts{" 1.50 ", "", "NONE"}));
    // Only the count tells a stored "NONE" from the missing element.
    EXPECT_EQ(Stack.Pop(), "NONE");
    EXPECT_EQ(Stack.FCount, 2);
    EXPECT_EQ(Stack.Pop(), "");
    EXPECT_EQ(Stack.FCount, 1);
    EXPECT_EQ(Stack.Pop(), " 1.50 ");
    EXPECT_EQ(Stack.FCount, 0);
}

// The elements share one buffer; an element read from the stack may be pushed onto it again.
TEST(StringStack, TakesItsOwnElementsBackWhileItsBufferGrows) {
    TStringStack Stack;
    Stack.Push("abc");
    Stack.Push(Stack.Pop());
    EXPECT_EQ(Stack.FList.Lines(), Texts{"abc"});

    Texts Expected{"abc"};
    std::string Long = "abc";
    // Each round adds a copy of the top and then a text twice as long: "abc" is followed by "abc"
    // and "abcabc". Twelve rounds give 1 + 2*12 = 25 elements, the longest of 3*4096 letters.
    for (int I = 0; I < 12; ++I) {
        Stack.Push(Stack.Peek()); // the top doubled, then widened
        Expected.push_back(Expected.back());
        Long += Long;
        Stack.Push(Long);
        Expected.push_back(Long);
    }
    EXPECT_EQ(Stack.FCount, 25);
    EXPECT_EQ(Stack.FList.Lines(), Expected);
    while (Stack.FCount > 0) {
        EXPECT_EQ(Stack.Pop(), Expected.back());
        Expected.pop_back();
    }
}

TEST(StringStack, TheMissingElementIsNoBracketAndNoNumber) {
    TStringStack Stack;
    // Callers may compare the result with a bracket without checking for an empty stack, but
    // reading it as a number throws.
    EXPECT_NE(Stack.Peek(), "(");
    EXPECT_THROW(StrToFloat(Stack.Pop()), EConvertError);
}

} // namespace
