#pragma once

namespace platform {

// The one object of a device facility that the application talks to: made
// with the facility's default constructor on first use, unless another one
// (a test's stand-in) was installed. `installer(nullptr)` goes back to the
// default on the next call. Ownership stays with whoever installed it.
template <class T>
class Installable
{
public:
    static T *instance()
    {
        if (!s_installe)
            s_installe = new T;
        return s_installe;
    }

    static void installer(T *objet) { s_installe = objet; }

protected:
    Installable() = default;
    ~Installable() = default;

    // Forgets `objet` if it is the installed one (for a destructor).
    static void oublier(const T *objet)
    {
        if (s_installe == objet)
            s_installe = nullptr;
    }

private:
    static inline T *s_installe = nullptr;
};

} // namespace platform
