// The event guard: every event binding of a window runs its handler through Guard, so that an
// exception a command does not handle reaches the application's default handler instead of
// Qt's event loop.
#pragma once

#include "Application.h"

#include <QObject>

#include <utility>

template <typename Handler>
void Guard(Handler&& Run) noexcept {
    try {
        std::forward<Handler>(Run)();
    } catch (...) {
        HandleEscapedException(std::current_exception());
    }
}

// Binds a signal to a handler of the form `void Handler(QObject* Sender, Args...)`: the
// handler gets the sender and as many of the signal's first arguments as it takes; the others
// are not passed on.
template <typename SenderType, typename Signal, typename Receiver, typename... Args>
void BindEvent(SenderType* Sender, Signal Event, Receiver* Target,
               void (Receiver::*Handler)(QObject*, Args...)) {
    QObject::connect(Sender, Event, Target, [Sender, Target, Handler](Args... Arguments) {
        Guard([&] { (Target->*Handler)(Sender, Arguments...); });
    });
}
