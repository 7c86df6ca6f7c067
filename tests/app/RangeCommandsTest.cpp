#include "RangeFixture.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

// The frame's Y end after its X span went from Old to New: the end times the ratio of the
// spans held as a double.
double Scaled(double Y, Ext NewSpan, Ext OldSpan) {
    return static_cast<double>(Ext(Y) * static_cast<double>(NewSpan / OldSpan));
}

// A Y end after Times shifts by the same step, each sum held as a double.
double Shifted(double Y, Ext By, int Times) {
    for (int I = 0; I < Times; ++I) Y = static_cast<double>(Y + By);
    return Y;
}

const Ext Tenth = 1.0L / 10;
const Ext Hundredth = 1.0L / 100;

template <typename... Moves>
std::vector<Move> Seq(Moves... M) {
    return {M...};
}

// From the start, the boxes at "1.1" and "1.2" by steps of 1 and 0.1, then one more move.
std::vector<Move> FromOnePointOneAndOnePointTwo(Move Last) {
    return Seq(Times(Key::LUp, 11), StepItem(1), Times(Key::LUp, 1), StepItem(2),
               Times(Key::HDown, 8), StepItem(1), Times(Key::HDown, 8), Last);
}

using YEnds = std::optional<std::pair<double, double>>;

YEnds Y(double Min, double Max) { return std::pair(Min, Max); }
// The start's Y range scaled by the ratio of a new X span to 20.
YEnds StartYScaledTo(Ext Span) { return Y(Scaled(-10, Span, 20), Scaled(10, Span, 20)); }

const YEnds NotChecked; // after a chain of scalings

} // namespace

using RangeCommandsTest = RangeTest;

TEST_F(RangeCommandsTest, SequencesFromTheStart) {
    const struct {
        const char* Name;
        std::vector<Move> Moves;
        const char* MinText;
        const char* MaxText;
        double XMin, XMax;
        YEnds Y;
        bool LastRedrew;
    } Rows[] = {
        {"left end up", Seq(Times(Key::LUp, 1)), "-9", "10", -9, 10, StartYScaledTo(19), true},
        {"left end up by 100 passes the right end", Seq(StepItem(4), Times(Key::LUp, 1)), "-10",
         "10", -10, 10, Y(-10, 10), false},
        {"right end down by 100 passes the left end", Seq(StepItem(4), Times(Key::HDown, 1)), "-10",
         "10", -10, 10, Y(-10, 10), false},
        {"left end up onto the right end", Seq(Times(Key::LUp, 19), Times(Key::LUp, 1)), "9", "10",
         9, 10, NotChecked, false},
        {"1.1 plus 0.1 reads as the right end", FromOnePointOneAndOnePointTwo(Times(Key::LUp, 1)),
         "1.1", "1.2", 1.1, 1.2, NotChecked, false},
        {"1.2 minus 0.1 reads as the left end", FromOnePointOneAndOnePointTwo(Times(Key::HDown, 1)),
         "1.1", "1.2", 1.1, 1.2, NotChecked, false},
        {"left end down is never refused", Seq(StepItem(4), Times(Key::LDown, 1)), "-110", "10",
         -110, 10, Y(-60, 60), true},
        {"right end up is never refused", Seq(StepItem(4), Times(Key::HUp, 1)), "-10", "110", -10,
         110, Y(-60, 60), true},
        {"-10 plus one hundred tenths", Seq(StepItem(1), Times(Key::LUp, 100)), "0", "10", 0, 10,
         NotChecked, true},
        {"10 plus ten hundredths", Seq(StepItem(0), Times(Key::HUp, 10)), "-10", "10.1", -10, 10.1,
         NotChecked, true},
        {"shift left by 10", Seq(StepItem(3), Times(Key::Left, 1)), "0", "20", 0, 20, Y(-10, 10),
         true},
        {"shift right by a tenth", Seq(StepItem(1), Times(Key::Right, 1)), "-10.1", "9.9", -10.1,
         9.9, StartYScaledTo(Ext(9.9) - Ext(-10.1)), true},
        {"ten shifts up by 1", Seq(Times(Key::Up, 10)), "-10", "10", -10, 10, Y(-20, 0), true},
        // The lower Y end ends a little below 0: nothing rounds the Y ends to decimals.
        {"a hundred shifts down by a tenth", Seq(StepItem(1), Times(Key::Down, 100)), "-10", "10",
         -10, 10, Y(Shifted(-10, Tenth, 100), Shifted(10, Tenth, 100)), true},
        {"shifts of hundredths up and down",
         Seq(StepItem(0), Times(Key::Up, 3), Times(Key::Down, 1)), "-10", "10", -10, 10,
         Y(Shifted(Shifted(-10, -Hundredth, 3), Hundredth, 1),
           Shifted(Shifted(10, -Hundredth, 3), Hundredth, 1)),
         true},
        {"a shifted window scales about Y = 0", Seq(Times(Key::Up, 1), Times(Key::HUp, 1)), "-10",
         "11", -10, 11, Y(Scaled(-11, 21, 20), Scaled(9, 21, 20)), true},
        {"choosing a step alone", Seq(StepItem(0)), "-10", "10", -10, 10, Y(-10, 10), false},
        {"a step chosen after a shift", Seq(Times(Key::Left, 1), StepItem(4)), "-9", "11", -9, 11,
         Y(-10, 10), false},
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Name);
        Form.reset();
        Form = std::make_unique<TForm1>();
        Form->show();
        for (std::size_t I = 0; I + 1 < R.Moves.size(); ++I) Do(R.Moves[I]);
        const RangeState Before = State();
        MarkPicture();
        Do(R.Moves.back());
        const RangeState After = State();
        EXPECT_EQ(After.MinText, R.MinText);
        EXPECT_EQ(After.MaxText, R.MaxText);
        EXPECT_EQ(After.XMin, R.XMin);
        EXPECT_EQ(After.XMax, R.XMax);
        if (R.Y) {
            EXPECT_EQ(After.YMin, R.Y->first);
            EXPECT_EQ(After.YMax, R.Y->second);
        }
        EXPECT_EQ(RedrawnSinceMarked(), R.LastRedrew);
        if (!R.LastRedrew) {
            EXPECT_EQ(After, Before);
        }
    }
    EXPECT_TRUE(Messages.Texts().empty());
    EXPECT_TRUE(Errors.Texts().empty());
}

namespace {

// The decimal text of Count steps of 10^-Places, written as the range boxes show numbers:
// no trailing zeros, no point without decimals.
std::string DecimalText(long long Count, int Places) {
    const bool Negative = Count < 0;
    std::string Digits = std::to_string(Negative ? -Count : Count);
    const auto Decimals = static_cast<std::size_t>(Places);
    if (Digits.size() <= Decimals) Digits.insert(0, Decimals + 1 - Digits.size(), '0');
    Digits.insert(Digits.size() - Decimals, ".");
    while (Digits.back() == '0') Digits.pop_back();
    if (Digits.back() == '.') Digits.pop_back();
    return (Negative && Digits != "0" ? "-" : "") + Digits;
}

} // namespace

TEST_F(RangeCommandsTest, EveryStepStartsFromTheDecimalOfTheBox) {
    const struct {
        Key What;
        int Item;
        int Presses;
        QLineEdit* TForm1::*Box;
        long long Start; // in units of the step
        int Direction;
        int Places;
    } Walks[] = {
        {Key::LUp, 1, 100, &TForm1::edtXmin, -100, 1, 1},    // -10 to 0 by tenths
        {Key::HUp, 0, 10, &TForm1::edtXmax, 1000, 1, 2},     // 10 to 10.1 by hundredths
        {Key::HDown, 0, 150, &TForm1::edtXmax, 100, -1, 2},  // 1 to -0.5 by hundredths
        {Key::Right, 1, 130, &TForm1::edtXmin, -100, -1, 1}, // -10 to -23 by tenths
    };
    for (const auto& W : Walks) {
        Form.reset();
        Form = std::make_unique<TForm1>();
        Form->show();
        if (W.What == Key::HDown) Do(Times(Key::HDown, 9)); // the right end at 1
        Do(StepItem(W.Item));
        QLineEdit* Box = Form.get()->*W.Box;
        for (int I = 1; I <= W.Presses; ++I) {
            Do(Times(W.What, 1));
            const std::string Expected = DecimalText(W.Start + W.Direction * I, W.Places);
            ASSERT_EQ(Box->text().toStdString(), Expected) << "press " << I;
            const RangeState S = State();
            ASSERT_EQ(S.XMin, static_cast<double>(StrToFloat(S.MinText))) << "press " << I;
            ASSERT_EQ(S.XMax, static_cast<double>(StrToFloat(S.MaxText))) << "press " << I;
        }
    }
}

TEST_F(RangeCommandsTest, EachControlReportsAtMost500PressesMoreInOneDirection) {
    // The right end never refuses going up: 500 presses widen it by 5, later ones do nothing.
    Do(StepItem(0));
    Do(Times(Key::HUp, 500));
    EXPECT_EQ(Form->edtXmax->text(), "15");
    MarkPicture();
    Do(Times(Key::HUp, 3));
    EXPECT_EQ(Form->edtXmax->text(), "15");
    EXPECT_FALSE(RedrawnSinceMarked());
    Do(Times(Key::HDown, 1));
    EXPECT_EQ(Form->edtXmax->text(), "14.99");
    Do(Times(Key::HUp, 1));
    EXPECT_EQ(Form->edtXmax->text(), "15");

    // Refused steps use up the presses as well: after 500 refused ups of the left end by 100
    // no up press is left for the smallest step.
    Do(StepItem(4));
    Do(Times(Key::LUp, 500));
    EXPECT_EQ(Form->edtXmin->text(), "-10");
    Do(StepItem(0));
    Do(Times(Key::LUp, 1));
    EXPECT_EQ(Form->edtXmin->text(), "-10");
    Do(Times(Key::LDown, 1));
    EXPECT_EQ(Form->edtXmin->text(), "-10.01");
    Do(Times(Key::LUp, 2));
    EXPECT_EQ(Form->edtXmin->text(), "-10");

    // And the other way: from 500 more up presses to 500 more down presses on the right end.
    Do(Times(Key::HDown, 1000));
    EXPECT_EQ(Form->edtXmax->text(), "5");
    Do(Times(Key::HDown, 1));
    EXPECT_EQ(Form->edtXmax->text(), "5");
    EXPECT_TRUE(Messages.Texts().empty());
}

TEST_F(RangeCommandsTest, EachToolBarButtonDoesWhatItsGroupButtonDoes) {
    const std::pair<const char*, const char*> Pairs[] = {
        {"SpeedButton12", "SpeedButton1"}, // "向左移动坐标轴" and "左"
        {"SpeedButton13", "SpeedButton2"}, // "向右移动坐标轴" and "右"
        {"SpeedButton14", "SpeedButton3"}, // "向上移动坐标轴" and "上"
        {"SpeedButton7", "SpeedButton4"},  // "向下移动坐标轴" and "下"
    };
    // Two presses at a step of 0.1 with a curve on the picture, from the start.
    const auto PressTwice = [this](const char* Name) {
        Form.reset();
        Form = std::make_unique<TForm1>();
        Form->show();
        Draw("X/2+1");
        Do(StepItem(1));
        auto* Button = Form->findChild<QAbstractButton*>(Name);
        EXPECT_NE(Button, nullptr) << Name;
        if (Button == nullptr) return std::pair(State(), QImage());
        Click(Button);
        Click(Button);
        return std::pair(State(), Form->Image1->Picture().Bitmap()->Image().copy());
    };
    const RangeState Start{"-10", "10", -10, 10, -10, 10};
    for (const auto& [Tool, Group] : Pairs) {
        const auto [ToolState, ToolPicture] = PressTwice(Tool);
        const auto [GroupState, GroupPicture] = PressTwice(Group);
        EXPECT_EQ(ToolState, GroupState) << Tool;
        EXPECT_NE(GroupState, Start) << Group;
        EXPECT_TRUE(ToolPicture == GroupPicture) << Tool;
    }
}
