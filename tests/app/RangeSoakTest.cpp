// Many random range, shift, step and draw commands in a row: the window's ranges and lists
// stay consistent after every one of them.
#include "RangeFixture.h"

#include <random>

namespace {

// A few curves, among them one that faults at X = 0, one defined only on a half-line and one
// that the draw command refuses.
const char* const Curves[] = {"2X+3", "1/X", "sqrt(X)", "sin(X)", "X$"};

QStringList Keys() {
    QStringList Keys;
    for (const std::string& Key : CurvePlot->FExpList.Lines()) Keys << QString::fromStdString(Key);
    return Keys;
}

} // namespace

using RangeSoakTest = RangeTest;

TEST_F(RangeSoakTest, TenThousandRandomCommandsKeepTheRangeAndTheListsConsistent) {
    std::mt19937 Random(20240611);
    const Key Presses[] = {Key::LUp,  Key::LDown, Key::HUp, Key::HDown,
                           Key::Left, Key::Right, Key::Up,  Key::Down};
    std::uniform_int_distribution<int> Kind(0, 99);
    std::uniform_int_distribution<int> Press(0, 7), Item(0, 4), Curve(0, 4);
    for (int Command = 0; Command < 10000; ++Command) {
        const int K = Kind(Random);
        if (K < 85) {
            Do(Times(Presses[Press(Random)], 1));
        } else if (K < 95) {
            Do(StepItem(Item(Random)));
        } else if (K < 99) {
            Draw(Curves[Curve(Random)]);
        } else {
            Click(Form->Button2);
        }
        const RangeState S = State();
        const long double Lo = StrToFloat(S.MinText), Hi = StrToFloat(S.MaxText);
        ASSERT_LT(Lo, Hi) << "command " << Command;
        ASSERT_EQ(S.XMin, static_cast<double>(Lo)) << "command " << Command;
        ASSERT_EQ(S.XMax, static_cast<double>(Hi)) << "command " << Command;
        ASSERT_LT(S.YMin, S.YMax) << "command " << Command;
        ASSERT_EQ(Items(Form->lstExp), Keys()) << "command " << Command;
    }
    EXPECT_TRUE(Errors.Texts().empty());
}
