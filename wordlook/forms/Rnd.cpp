/*
 * Keeps the one process-wide generator, so all callers share and advance one sequence.
 */
#include "Rnd.h"

namespace forms {

float Rnd() noexcept
{
    static RandomGenerator generator;
    return generator.Next();
}

} // namespace forms
