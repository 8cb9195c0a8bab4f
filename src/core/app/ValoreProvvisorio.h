// A value held for a while: for the guard's life the place holds the value
// given, then the value it had comes back, also when an exception passes.
// The named guards of the subsystems (a recount's suspended immediate
// calculation, a print's signal, a borrowed printer...) are made on it.
#pragma once

#include <utility>

template <class T> class ValoreProvvisorio {
public:
    ValoreProvvisorio(T& dove, T valore) : dove_(dove), prima_(std::exchange(dove, std::move(valore))) {}
    ~ValoreProvvisorio() { dove_ = std::move(prima_); }
    ValoreProvvisorio(const ValoreProvvisorio&) = delete;
    ValoreProvvisorio& operator=(const ValoreProvvisorio&) = delete;

private:
    T& dove_;
    T prima_;
};
