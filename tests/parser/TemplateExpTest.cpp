#include "parser.h"

#include <gtest/gtest.h>

#include <string>

TEST(TemplateExp, IsWhatFollowsTheFirstBlankOfTheTrimmedLineTrimmed) {
    const struct {
        std::string Line;
        std::string Expression;
    } Cases[] = {
        {"直线 2X+3", "2X+3"},
        {"正弦曲线 5sin(X)", "5sin(X)"},
        {"   lead X^2", "X^2"},                    // blanks before the label
        {"sum \t  X + 1 \t ", "X + 1"},            // blanks and controls around, inner kept
        {"a b c", "b c"},                          // only the first blank separates
        {"X^2", ""},                               // no blank
        {"  X^2\t ", ""},                          // blanks only at the ends
        {"", ""},                                  // the empty line
        {" \t\r ", ""},                            // blanks and controls only
        {"label\tX+1", ""},                        // a tab does not separate
        {"label\tX + 1", "+ 1"},                   // the blank inside the expression does
        {"标签\u3000X", ""},                       // nor does a full-width blank
        {"函数\u3000X 1", "1"},                    // whose bytes hold no 32
        {"\xEF\xBF\xBD \xEF\xBF\xBDX", "\uFFFDX"}, // replacement marks are characters
        {std::string("a \0b", 4), "b"},            // a 0 byte is a control character
        {std::string("a b\0", 4), "b"},
    };
    for (const auto& C : Cases) EXPECT_EQ(GetTemplateExp(C.Line), C.Expression) << C.Line;
}
