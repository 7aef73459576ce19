#pragma once

#include <QObject>
#include <utility>

// The course service's answers carry no request id: an answer goes to whoever listens to its
// signal at that moment. A request that got no answer (a logout, a relay error, no token)
// would leave its receiver listening, and that receiver would take the next request's answer.
// So every request drops the earlier receivers of its answer signal before it connects its own.
namespace KyOneAnswer {

// Drops every receiver of signal, connects receiver's slot to it, then sends.
template<typename Session, typename Signal, typename Receiver, typename Slot, typename Send>
void request(Session *session, Signal signal, const Receiver *receiver, Slot slot, Send &&send)
{
    QObject::disconnect(session, signal, nullptr, nullptr);
    QObject::connect(session, signal, receiver, slot);
    std::forward<Send>(send)();
}

// The answer slot took its answer: nobody listens to that signal any longer.
template<typename Session, typename Signal> void taken(Session *session, Signal signal)
{
    QObject::disconnect(session, signal, nullptr, nullptr);
}

// The answer slot took its answer: this receiver no longer listens; others stay connected.
template<typename Session, typename Signal, typename Receiver>
void taken(Session *session, Signal signal, const Receiver *receiver)
{
    QObject::disconnect(session, signal, receiver, nullptr);
}

} // namespace KyOneAnswer
