#pragma once

#include <utility>

// Sets a flag for the length of a scope and puts the old value back however
// the scope is left, so a failed rebuild never leaves a guard flag stuck.
template <typename T> class FlagGuard
{
public:
    FlagGuard(T &flag, T value)
        : m_flag(flag)
        , m_saved(std::exchange(flag, std::move(value)))
    { }
    ~FlagGuard() { m_flag = std::move(m_saved); }
    FlagGuard(const FlagGuard &) = delete;
    FlagGuard &operator=(const FlagGuard &) = delete;

private:
    T &m_flag;
    T m_saved;
};

// Runs a callable when the scope ends.
template <typename F> class ScopeExit
{
public:
    explicit ScopeExit(F f)
        : m_f(std::move(f))
    { }
    ~ScopeExit() { m_f(); }
    ScopeExit(const ScopeExit &) = delete;
    ScopeExit &operator=(const ScopeExit &) = delete;

private:
    F m_f;
};
