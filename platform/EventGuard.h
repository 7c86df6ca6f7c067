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

// Binds a signal to a handler of the form `void Handler(QObject* Sender)`; the signal's own
// arguments are not passed on.
template <typename SenderType, typename Signal, typename Receiver>
void BindEvent(SenderType* Sender, Signal Event, Receiver* Target,
               void (Receiver::*Handler)(QObject*)) {
    QObject::connect(Sender, Event, Target,
                     [Sender, Target, Handler] { Guard([&] { (Target->*Handler)(Sender); }); });
}
