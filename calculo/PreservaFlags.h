#pragma once
// The floating-point status flags kept as they were while the object lives:
// a check may raise flags (an overflow on absurd data) without an analysis
// that tests the flags ever seeing them.
#include <cfenv>

namespace RotinasCalculo {

class PreservaFlags {
public:
    PreservaFlags() { std::fegetexceptflag(&flags_, FE_ALL_EXCEPT); }
    ~PreservaFlags() { std::fesetexceptflag(&flags_, FE_ALL_EXCEPT); }
    PreservaFlags(const PreservaFlags&) = delete;
    PreservaFlags& operator=(const PreservaFlags&) = delete;

private:
    std::fexcept_t flags_;
};

} // namespace RotinasCalculo
