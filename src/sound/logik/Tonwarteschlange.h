#pragma once
// PulseAudio's client library takes the queue it asks the sound server for from the environment
// variable PULSE_LATENCY_MSEC when a stream connects.

#include <QByteArray>
#include <QtGlobal>

inline constexpr const char* Pulse_Latenzvariable = "PULSE_LATENCY_MSEC";

// Asks for a queue of `ms` milliseconds for every stream the program opens, unless the user has
// set one. The program calls this before its first thread starts: changing the environment while
// another thread reads it is unsafe, and the sound player is made on a thread of its own.
inline void Tonwarteschlange_vorgeben(int ms) {
    if (ms > 0 && !qEnvironmentVariableIsSet(Pulse_Latenzvariable)) {
        qputenv(Pulse_Latenzvariable, QByteArray::number(ms));
    }
}
