/*
 * Gathers function pointers as registration objects are constructed, for RunAll to call later.
 */
#include "content/Registration.h"

#include <vector>

namespace content {
namespace {

// A local static is built on first use, whichever file registers first.
std::vector<void (*)()>& Registrations() {
    static std::vector<void (*)()> registrations;
    return registrations;
}

} // namespace

Registration::Registration(void (*registerContent)()) {
    Registrations().push_back(registerContent);
}

void Registration::RunAll() {
    for (auto registerContent : Registrations()) {
        registerContent();
    }
}

} // namespace content
