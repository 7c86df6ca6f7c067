// The up-down control held down: it steps at once when an arrow goes down, keeps stepping
// while the arrow is held, and lets go when a modal window takes the input away.
#include "UpDown.h"

#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

class HeldUpDown : public testing::Test {
protected:
    void SetUp() override {
        Control.setMin(0);
        Control.setMax(1000);
        Control.setPosition(500);
        Control.resize(19, 29);
        Control.show();
        QObject::connect(&Control, &TUpDown::Click, [this](TUDBtnType B) {
            Reports.push_back(B);
            if (OnReport) OnReport();
        });
    }
    void TearDown() override {
        for (QToolButton* Arrow : {Control.UpButton(), Control.DownButton()})
            if (Arrow->isDown()) QTest::mouseRelease(Arrow, Qt::LeftButton);
    }

    // Waits until the held arrow has reported this often; false after a generous time.
    bool WaitForReports(std::size_t Count) {
        return QTest::qWaitFor([&] { return Reports.size() >= Count; }, 10000);
    }
    // Long enough for several repeats of a held arrow.
    static int SeveralRepeats(const QToolButton* Arrow) {
        return Arrow->autoRepeatDelay() + 4 * Arrow->autoRepeatInterval();
    }

    TUpDown Control;
    std::vector<TUDBtnType> Reports;
    std::function<void()> OnReport;
};

} // namespace

TEST_F(HeldUpDown, StepsWhenTheArrowGoesDownAndNotAgainWhenItComesUp) {
    QTest::mousePress(Control.DownButton(), Qt::LeftButton);
    EXPECT_EQ(Reports, std::vector<TUDBtnType>{btPrev});
    EXPECT_EQ(Control.Position(), 499);
    QTest::mouseRelease(Control.DownButton(), Qt::LeftButton);
    EXPECT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Control.Position(), 499);
}

TEST_F(HeldUpDown, EveryRepeatOfAHeldArrowIsOneReportedStep) {
    QTest::mousePress(Control.UpButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitForReports(4));
    QTest::mouseRelease(Control.UpButton(), Qt::LeftButton);
    const std::size_t Count = Reports.size();
    EXPECT_EQ(Reports, std::vector<TUDBtnType>(Count, btNext));
    EXPECT_EQ(Control.Position(), 500 + static_cast<int>(Count));
    // Let go, the arrow stays quiet.
    QTest::qWait(SeveralRepeats(Control.UpButton()));
    EXPECT_EQ(Reports.size(), Count);
}

TEST_F(HeldUpDown, AHeldArrowStopsReportingAtTheLimit) {
    Control.setPosition(998);
    QTest::mousePress(Control.UpButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitForReports(2));
    QTest::qWait(SeveralRepeats(Control.UpButton()));
    QTest::mouseRelease(Control.UpButton(), Qt::LeftButton);
    EXPECT_EQ(Reports, (std::vector<TUDBtnType>{btNext, btNext}));
    EXPECT_EQ(Control.Position(), 1000);
}

TEST_F(HeldUpDown, AModalWindowOpenedByTheReportEndsTheRepeat) {
    // As a command's error box does: the box stays up for longer than the repeat delay, and
    // the release of the mouse goes to the box, not to the arrow.
    OnReport = [this] {
        QDialog Box;
        Box.setModal(true);
        QTimer::singleShot(SeveralRepeats(Control.UpButton()), &Box, &QDialog::accept);
        Box.exec();
    };
    QTest::mousePress(Control.UpButton(), Qt::LeftButton);
    EXPECT_EQ(Reports.size(), 1u);
    EXPECT_FALSE(Control.UpButton()->isDown());
    OnReport = nullptr;
    QTest::qWait(SeveralRepeats(Control.UpButton()));
    EXPECT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Control.Position(), 501);
}

TEST_F(HeldUpDown, AModalWindowOpenedWhileAnArrowIsHeldEndsTheRepeat) {
    QTest::mousePress(Control.DownButton(), Qt::LeftButton);
    QDialog Box;
    Box.setWindowModality(Qt::ApplicationModal);
    Box.show();
    QTest::qWait(SeveralRepeats(Control.DownButton()));
    Box.close();
    QTest::qWait(SeveralRepeats(Control.DownButton()));
    EXPECT_EQ(Reports, std::vector<TUDBtnType>{btPrev});
    EXPECT_FALSE(Control.DownButton()->isDown());
}
