#include "EventGuard.h"
#include "Application.h"
#include "Dialogs.h"
#include "ErrorBoxRecorder.h"
#include "Exceptions.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <stdexcept>
#include <string>
#include <vector>

namespace {

class Target : public QObject {
public:
    void Fail(QObject*) {
        ++Runs;
        throw EConvertError("'abc' is not a valid floating point value");
    }
    void FailForeign(QObject*) { throw std::runtime_error("out of luck"); }
    int Runs = 0;
};

// A widget whose own event handler throws: no binding guards it.
class Throwing : public QWidget {
protected:
    void mousePressEvent(QMouseEvent*) override { throw EZeroDivide(); }
};

} // namespace

TEST(EventGuard, AnEscapingExceptionReachesTheDefaultHandlerOnce) {
    ErrorBoxRecorder Boxes;
    QPushButton Button;
    Target Receiver;
    BindEvent(&Button, &QPushButton::clicked, &Receiver, &Target::Fail);
    Button.show();
    QTest::mouseClick(&Button, Qt::LeftButton);
    QTest::mouseClick(&Button, Qt::LeftButton);
    // The button keeps working after the first failure.
    EXPECT_EQ(Receiver.Runs, 2);
    EXPECT_EQ(Boxes.Texts(),
              (std::vector<std::string>(2, "'abc' is not a valid floating point value.")));
}

TEST(EventGuard, ForeignExceptionsAreShownToo) {
    ErrorBoxRecorder Boxes;
    QPushButton Button;
    Target Receiver;
    BindEvent(&Button, &QPushButton::clicked, &Receiver, &Target::FailForeign);
    Button.show();
    QTest::mouseClick(&Button, Qt::LeftButton);
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{"out of luck."});
}

TEST(EventGuard, TheApplicationCatchesWhatAnEventHandlerThrows) {
    // Qt's own frames are built without exception support: unwinding through them skips their
    // clean-up and leaks the event's data. That is why every binding has its own guard; the
    // application's catch only keeps the program alive, and its leak is expected here.
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
    ErrorBoxRecorder Boxes;
    Throwing Widget;
    Widget.resize(20, 20);
    Widget.show();
    QTest::mousePress(&Widget, Qt::LeftButton, {}, QPoint(5, 5));
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{"Floating point division by zero."});
}
