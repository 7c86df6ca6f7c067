// The value of the expression at the X of its box.
#include "WindowFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

const std::string NoX = "没有X的值以供计算......";
const std::string ValueError = "表达式解析错误，可能是X取值有误或表达式不规范......";

} // namespace

using ValueTest = WindowTest;

TEST_F(ValueTest, StartStateGivesFiveFromTheButtonAndTheMenu) {
    const std::function<void()> Presses[] = {
        [this] { Click(Form->Bitbtn2); },
        [this] { Form->N7->trigger(); },
    };
    for (const auto& Press : Presses) {
        // Emptied before each press, so that the menu round cannot pass on the "5" that the button
        // left there.
        Form->edtResult->clear();
        Press();
        EXPECT_EQ(Form->edtResult->text(), "5");
    }
    // Nothing else of the window changes.
    EXPECT_FALSE(HasPicture());
    EXPECT_EQ(CurvePlot->Count(), 0);
    EXPECT_EQ(Form->Edit1->text(), "2X+3");
    EXPECT_EQ(Form->edtXvalue->text(), "1");
    EXPECT_TRUE(Messages.Texts().empty());
    EXPECT_TRUE(Errors.Texts().empty());
}

TEST_F(ValueTest, ShowsTheValueOrOneMessageAndKeepsThePreviousResult) {
    // The results also fix how values are written: 2*1E15+3 is 2000000000000003, sixteen digits,
    // and appears as 2E15, while 2*0.00004+3 appears in full as 3.00008. Blanks inside and around
    // an expression are accepted, but an expression of blanks alone is an error.
    const struct {
        const char* Expression;
        const char* X;
        const char* Result; // nullptr: the previous result stays
        // Empty means that no message may appear; a case has either a result or a message, not
        // both.
        std::string Message;
    } Cases[] = {
        {"2X+3", "-2", "-1", ""},
        {"2X+3", "  1.5  ", "6", ""}, // blanks around the number
        {"  2 X + 3 ", "0.00004", "3.00008", ""},
        {"1/3*3", "0", "0.999999999999999", ""},
        {"2X+3", "1E15", "2E15", ""},
        {"2X+3", "", nullptr, NoX},         // no character at all
        {"2X+3", " ", nullptr, ValueError}, // a blank is a character, and no number
        {"2X+3", "abc", nullptr, ValueError},
        {"2X+3", "1,5", nullptr, ValueError},
        {"2X+3", "1E400", nullptr, ValueError}, // beyond the double range
        {"", "1", nullptr, ValueError},
        {"   ", "1", nullptr, ValueError},
        {"1/X", "0", nullptr, ValueError},
        {"foo(X)", "1", nullptr, ValueError}, // a name the function list does not hold
        {"2x+3", "1", nullptr, ValueError},
        {"2*-X", "3", nullptr, ValueError},      // too few operands
        {"sqrt(X)", "-1", nullptr, ValueError},  // outside the domain
        {"exp(X)", "1000", nullptr, ValueError}, // overflow
        {"X$", "1", nullptr, ValueError},        // an illegal character
        {"X+函数", "1", nullptr, ValueError},
    };
    for (const auto& C : Cases) {
        // The recorder keeps the messages of the earlier cases, so each case is judged by the
        // growth of the list.
        const size_t Before = Messages.Texts().size();
        // A marker that no case computes: if it is still there afterwards, the failed value did
        // not touch the result box.
        Form->edtResult->setText("previous");
        Form->Edit1->setText(QString::fromUtf8(C.Expression));
        Form->edtXvalue->setText(C.X);
        Click(Form->Bitbtn2);
        const std::string Name = std::string("'") + C.Expression + "' at '" + C.X + "'";
        EXPECT_EQ(Form->edtResult->text(), C.Result ? C.Result : "previous") << Name;
        if (C.Message.empty()) {
            EXPECT_EQ(Messages.Texts().size(), Before) << Name;
        } else {
            // Fatal, because back() in the next check needs a message to be there.
            ASSERT_EQ(Messages.Texts().size(), Before + 1) << Name;
            EXPECT_EQ(Messages.Texts().back(), C.Message) << Name;
        }
        EXPECT_EQ(Form->Edit1->text(), QString::fromUtf8(C.Expression)) << Name;
    }
    EXPECT_TRUE(Errors.Texts().empty());
    EXPECT_FALSE(HasPicture());
}

TEST_F(ValueTest, AFailedValueLeavesTheWindowComputing) {
    Form->edtXvalue->setText("0");
    Form->Edit1->setText("1/X");
    Click(Form->Bitbtn2);
    EXPECT_EQ(Messages.Texts(), std::vector<std::string>{ValueError});
    // Same expression, valid X: 1/4 gives 0.25, so nothing of the failed division carries over
    // into the next value.
    Form->edtXvalue->setText("4");
    Click(Form->Bitbtn2);
    EXPECT_EQ(Form->edtResult->text(), "0.25");
    Draw("sin(X)");
    EXPECT_EQ(CurvePlot->Count(), 1);
    // Still the one message of the failed value; neither the later value nor the curve added
    // another.
    EXPECT_EQ(Messages.Texts().size(), 1u);
}
