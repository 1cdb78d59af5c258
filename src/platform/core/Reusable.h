#pragma once

#include "platform/core/Base.h"

#include <utility>
#include <vector>

namespace platform {

/// Storage that a call made every frame borrows and gives back, so that its vectors keep their capacity and a steady
/// frame allocates nothing. A nested call, while the first still holds one, borrows another. Main thread only.
///
///     static RunLocal<Reusable<Scratch>> s_scratch;
///     Reusable<Scratch>::Loan scratch = s_scratch->Borrow();   // scratch->list.clear() before use
template <class T>
class Reusable {
public:
    class Loan {
    public:
        explicit Loan(Reusable& owner) : m_owner(&owner), m_value(owner.Take()) {}
        Loan(const Loan&) = delete;
        Loan& operator=(const Loan&) = delete;
        ~Loan() { m_owner->m_kept.push_back(std::move(m_value)); }

        T& operator*() { return m_value; }
        T* operator->() { return &m_value; }

    private:
        Reusable* m_owner;
        T m_value;
    };

    Loan Borrow() { return Loan(*this); }

private:
    T Take() {
        if (m_kept.empty())
            return T{};
        T value = std::move(m_kept.back());
        m_kept.pop_back();
        return value;
    }

    std::vector<T> m_kept;
};

} // namespace platform
