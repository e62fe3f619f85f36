#pragma once

namespace vitrino {

// Installs a service implementation (a message sink, a progress sink, a clock) for the lifetime of
// this object and puts the previous one back afterwards.
template <typename Service, Service* (*Install)(Service*)>
class ScopedInstall {
public:
    explicit ScopedInstall(Service& service) : m_previous(Install(&service)) {}
    ~ScopedInstall() { Install(m_previous); }
    ScopedInstall(const ScopedInstall&) = delete;
    ScopedInstall& operator=(const ScopedInstall&) = delete;

private:
    Service* m_previous;
};

} // namespace vitrino
