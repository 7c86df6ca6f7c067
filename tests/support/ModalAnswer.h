// Answers the next modal window from inside its own loop: polls until one is open, hands it to
// the answer (which must close it), and gives up after a while so that a missing box fails the
// test instead of hanging it.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

struct ModalAnswer {
    bool Seen = false;
};

inline std::shared_ptr<ModalAnswer> AnswerNextModal(std::function<void(QWidget*)> Answer,
                                                    int Attempts = 500) {
    auto State = std::make_shared<ModalAnswer>();
    auto Poll = std::make_shared<std::function<void(int)>>();
    *Poll = [State, Answer = std::move(Answer), Poll](int Left) {
        if (QWidget* Modal = QApplication::activeModalWidget()) {
            State->Seen = true;
            Answer(Modal);
            *Poll = nullptr; // breaks the cycle of the shared function
            return;
        }
        if (Left == 0) {
            *Poll = nullptr;
            return;
        }
        QTimer::singleShot(10, [Poll, Left] {
            if (*Poll) (*Poll)(Left - 1);
        });
    };
    QTimer::singleShot(0, [Poll, Attempts] {
        if (*Poll) (*Poll)(Attempts);
    });
    return State;
}
