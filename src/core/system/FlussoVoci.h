// One description of a file layout serves both directions: the same sequence
// of calls writes the items when the stream wraps a writer and reads them back
// when it wraps a reader.  The layouts of the system file and of its frame
// section are written once this way, so writer and reader cannot drift apart.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/app/TestoFile.h"

class FlussoVoci {
public:
    explicit FlussoVoci(ScrittoreTesto& s) : s_(&s) {}
    explicit FlussoVoci(LettoreTesto& l) : l_(&l) {}

    bool Lettura() const { return l_ != nullptr; }
    LettoreTesto& Lettore() { return *l_; }
    ScrittoreTesto& Scrittore() { return *s_; }

    // One number item whose element type in the file is F, kept in memory in
    // `v`; a value read outside F, or outside [min, max], fails the read.
    template <typename F, typename T>
    void Voce(T& v, int64_t min = std::numeric_limits<F>::min(), int64_t max = std::numeric_limits<F>::max()) {
        if (l_) {
            v = static_cast<T>(l_->Intero(std::max<int64_t>(min, std::numeric_limits<F>::min()),
                                          std::min<int64_t>(max, std::numeric_limits<F>::max())));
        } else {
            s_->Numero(static_cast<int64_t>(v));
        }
    }
    // An item that holds no value of ours: written as `valore`, read and dropped.
    template <typename F>
    void Riempitivo(int64_t valore) {
        if (l_)
            l_->Intero(std::numeric_limits<F>::min(), std::numeric_limits<F>::max());
        else
            s_->Numero(valore);
    }
    void FineRiga() {
        if (s_) s_->FineRiga();
    }

private:
    ScrittoreTesto* s_ = nullptr;
    LettoreTesto* l_ = nullptr;
};
